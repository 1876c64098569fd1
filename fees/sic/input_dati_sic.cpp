#include "input_dati_sic.h"

#include <QLabel>

#include "caso_sic.h"
#include "file_caso_sic.h"
#include "frmGEN_Classe.h"
#include "frmSIC_Importi.h"
#include "frmSIC_Incrementi.h"
#include "frmSIC_Maggiorazioni.h"
#include "frmSIC_Prestazioni.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "velto_gen.h"

namespace velto {

namespace {

// The class and category of lotto `v`: a saved one proposed as it was, a
// new one as 1/a. False when the window was closed; `fine` after its end
// button.
bool ClasseLotto(VoceCasoSIC& voce, int v, bool salvata, bool& fine) {
    auto& classe = Istanza<frmGEN_Classe>();
    if (salvata) {
        classe.Classe(Q(voce.ClasseVoceSIC));
        classe.Label1().setText("LOTTO n° " + QString::number(v));
        if (voce.ClasseVoceSIC != "5" && voce.ClasseVoceSIC != "8")
            classe.Categoria(Q(voce.CategoriaVoceSIC));
    } else {
        classe.Label1().setText("NUOVO LOTTO");
        classe.Classe("1");
        classe.Categoria("a");
    }
    classe.setWindowTitle("CLASSE E CATEGORIA per il LOTTO");
    if (!Confermata(classe))
        return false;
    fine = classe.Classe() == "0";
    if (fine)
        return true;
    voce.ClasseVoceSIC = CarattereSingolo(S(classe.Classe()));
    voce.CategoriaVoceSIC = CarattereSingolo(S(classe.Categoria()));
    classe.Scarica();
    return true;
}

bool ImportiLotto(VoceCasoSIC& voce) {
    return frmSIC_Importi::ChiediImporti(voce.ClasseVoceSIC, voce.CategoriaVoceSIC, voce.CodiceTariffaVoceSIC,
                                         voce.ImportoProgettoVoceSIC, voce.ImportoEseguitoVoceSIC);
}

// The services window and the two windows behind it start afresh for each lotto.
void ScaricaServizi() {
    Istanza<frmSIC_Prestazioni>().Scarica();
    Istanza<frmSIC_Maggiorazioni>().Scarica();
    Istanza<frmSIC_Incrementi>().Scarica();
}

bool ServiziLotto(VoceCasoSIC& voce) {
    if (voce.PrestazioniVoceSIC.empty())
        voce.PrestazioniVoceSIC = PrestazioniNuoveSIC();
    if (voce.MaggiorazioniVoceSIC.empty())
        voce.MaggiorazioniVoceSIC = MaggiorazioniNuoveSIC(Gen.CodiceParcella);
    if (voce.IncrementiVoceSIC.empty())
        voce.IncrementiVoceSIC = IncrementiNuoviSIC();
    auto& servizi = Istanza<frmSIC_Prestazioni>();
    servizi.StringaPrestazioni(Q(voce.PrestazioniVoceSIC));
    servizi.StringaMaggiorazioni(Q(voce.MaggiorazioniVoceSIC));
    servizi.StringaIncrementi(Q(voce.IncrementiVoceSIC));
    const bool confermata = Confermata(servizi);
    if (confermata) {
        voce.PrestazioniVoceSIC = S(servizi.StringaPrestazioni());
        voce.MaggiorazioniVoceSIC = S(servizi.StringaMaggiorazioni());
        voce.IncrementiVoceSIC = S(servizi.StringaIncrementi());
    }
    ScaricaServizi();
    return confermata;
}

// Lotti one by one: the saved ones proposed first, then new ones, until the
// class window's end button or the twentieth lotto.
bool Lotti(CasoSIC& caso) {
    const bool sc2 = VersioneSC2(Gen.CodiceParcella);
    const int salvati = caso.NumeroVociSIC;
    int v = 0;
    while (v < kMassimoLottiSIC) {
        VoceCasoSIC& voce = caso.Voci[v + 1];
        bool fine = false;
        if (!ClasseLotto(voce, v + 1, v < salvati, fine))
            return false;
        if (fine)
            break;
        ++v;
        voce.CodiceTariffaVoceSIC.assign(1, sc2 ? '6' : '5');  // a literal here trips GCC 12's -Wrestrict
        caso.CodiceTariffaPeriodoSIC[v] = sc2 ? 6 : 5;
        if (!ImportiLotto(voce) || !ServiziLotto(voce))
            return false;
    }
    // Left through its end button, the class window would come back to the
    // next entry, of another kind or currency, as this one left it.
    Istanza<frmGEN_Classe>().Scarica();
    caso.NumeroLottiSIC = static_cast<std::int16_t>(v);
    caso.NumeroVociSIC = static_cast<std::int16_t>(v);
    return true;
}

}  // namespace

void InputDatiSIC() {
    CasoSIC caso;
    if (!ApriInserimento([&caso] {
            caso = LeggiCasoSIC(Gen.FileDati, Gen.CodiceParcella);
            return caso.Acconti;
        }) ||
        !TipoDiParcella(caso.TipoParcellaSIC, false) || !Lotti(caso))
        return;
    ConcludiInserimento(caso, RecordCasoSIC);
}

}  // namespace velto
