#include "input_dati_esl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "caso_esl.h"
#include "file_caso_esl.h"
#include "frmESL_PrestazioniBase.h"
#include "frmESL_PrestazioniIntegrative.h"
#include "frmGEN_Classe.h"
#include "frmPDL_Altri.h"
#include "frmPDL_Cont.h"
#include "frmPDL_Importi.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

class InputESL {
public:
    bool Esegui();

private:
    bool Lotti();
    bool Importi(LottoESL& lotto);
    bool PrestazioniBase(LottoESL& lotto, bool spuntaTutte);
    bool PrestazioniIntegrative(LottoESL& lotto);
    bool MisureContabilita(LottoESL& lotto);
    bool Coefficiente(LottoESL& lotto);
    bool Collaudo();

    // A new case unless the saved one is read: every lotto starts as new.
    // Its lotto count stays the saved one until the lotti are done.
    CasoESL caso_;
    bool direzionePresente_ = false;
};

bool InputESL::Esegui() {
    if (!ApriInserimento([this] {
            caso_ = LeggiCasoESL(Gen.FileDati);
            return caso_.Acconti;
        }) ||
        !TipoDiParcella(caso_.TipologiaESL, false) || !Lotti() || !Collaudo())
        return false;
    return ConcludiInserimento(caso_, RecordCasoESL);
}

// The saved lotti shown one by one, then new ones, until "FINE" or the
// twentieth lotto, which ends the list as "FINE" would.
bool InputESL::Lotti() {
    auto& classe = Istanza<frmGEN_Classe>();
    int i = 0;
    while (i < kMassimoLottiESL) {
        const LottoESL& salvato = caso_.Lotti[i + 1];
        ProponiClasseLotto(i + 1, i + 1 <= caso_.NumeroLottiESL, salvato.ClasseESL, salvato.CategoriaESL);
        if (!Confermata(classe))
            return false;
        if (classe.Classe() == "0")
            break;
        ++i;
        LottoESL& lotto = caso_.Lotti[i];
        // A saved lotto with an amount has been through the services dialogs.
        const bool nuovo =
            i > caso_.NumeroLottiESL || (lotto.ImportoProgettazioneESL <= 0 && lotto.ImportoDirezioneLavoriESL <= 0);
        lotto.ClasseESL = CarattereSingolo(S(classe.Classe()));
        lotto.CategoriaESL = CarattereSingolo(S(classe.Categoria()));
        classe.Scarica();
        if (!Importi(lotto))
            return false;
        if (lotto.ImportoProgettazioneESL <= 0 && lotto.ImportoDirezioneLavoriESL <= 0) {
            // Nothing to charge: no services asked, and never a Tab. E record.
            lotto.MisureContabilitaESL = "NO";
            lotto.CoefficienteTabEESL = 0;
            continue;
        }
        if (!PrestazioniBase(lotto, nuovo) || !PrestazioniIntegrative(lotto) || !MisureContabilita(lotto) ||
            !Coefficiente(lotto))
            return false;
    }
    classe.Scarica();
    caso_.NumeroLottiESL = static_cast<std::int16_t>(i);  // saved lotti beyond it are dropped
    return true;
}

bool InputESL::Importi(LottoESL& lotto) {
    auto& importi = Istanza<frmPDL_Importi>();
    importi.Label3().setText(Q(lotto.ClasseESL));
    importi.Label4().setText(Q(lotto.CategoriaESL));
    importi.Label5().setText("");
    importi.Label6().setText("");
    importi.setWindowTitle("PARCELLA PROGETTAZIONE e D.L. D.M. 4-4-01 : IMPORTI LAVORI nel LOTTO");
    importi.Frame3().hide();
    importi.Frame4().hide();
    importi.Importo(1, lotto.ImportoProgettazioneESL);
    importi.Importo(5, lotto.ImportoDirezioneLavoriESL);
    if (!Confermata(importi))
        return false;
    lotto.ImportoProgettazioneESL = importi.Importo(1);
    lotto.ImportoDirezioneLavoriESL = importi.Importo(5);
    if (lotto.ImportoDirezioneLavoriESL != 0)
        direzionePresente_ = true;
    importi.Scarica();
    return true;
}

// `spuntaTutte`: an empty string ticks every box (a lotto never through it).
bool InputESL::PrestazioniBase(LottoESL& lotto, bool spuntaTutte) {
    auto& servizi = Istanza<frmESL_PrestazioniBase>();
    servizi.SpuntaTutteSeVuota = spuntaTutte;
    servizi.StringaDellePrestazioni(Q(lotto.PrestazioniBaseESL));
    servizi.setWindowTitle("PRESTAZIONI DI TABELLA B EFFETTUATE");
    servizi.ImportoProgettazione(lotto.ImportoProgettazioneESL);
    servizi.ImportoDirezioneLavori(lotto.ImportoDirezioneLavoriESL);
    if (!Confermata(servizi))
        return false;
    lotto.PrestazioniBaseESL = S(servizi.StringaDellePrestazioni());
    servizi.Scarica();
    return true;
}

bool InputESL::PrestazioniIntegrative(LottoESL& lotto) {
    auto& servizi = Istanza<frmESL_PrestazioniIntegrative>();
    servizi.StringaDellePrestazioni(Q(lotto.PrestazioniIntegrativeESL));
    servizi.setWindowTitle("PRESTAZIONI DI TABELLA B1 EFFETTUATE");
    servizi.ImportoProgettazione(lotto.ImportoProgettazioneESL);
    servizi.ImportoDirezioneLavori(lotto.ImportoDirezioneLavoriESL);
    servizi.numeroaddetti().setValore(lotto.AddettiESL);
    if (!Confermata(servizi))
        return false;
    lotto.PrestazioniIntegrativeESL = S(servizi.StringaDellePrestazioni());
    // The box takes whole numbers from 0 to 999.
    lotto.AddettiESL = static_cast<std::int16_t>(std::lround(servizi.numeroaddetti().Valore()));
    servizi.Scarica();
    return true;
}

bool InputESL::MisureContabilita(LottoESL& lotto) {
    if (lotto.ImportoDirezioneLavoriESL == 0) {
        lotto.MisureContabilitaESL = "NO";
        lotto.CoefficienteTabEESL = 0;
        return true;
    }
    auto& altri = Istanza<frmPDL_Altri>();
    altri.Check2().setChecked(lotto.MisureContabilitaESL == "SI");
    if (!Confermata(altri))
        return false;
    lotto.MisureContabilitaESL = altri.Check2().isChecked() ? "SI" : "NO";
    altri.Scarica();
    return true;
}

// Tab. E coefficient: the type of building works for class 1, 0.70 for the
// other classes, 0 without works accounting.
bool InputESL::Coefficiente(LottoESL& lotto) {
    if (lotto.MisureContabilitaESL != "SI") {
        lotto.MisureContabilitaESL = "NO";
        lotto.CoefficienteTabEESL = 0;
        return true;
    }
    return frmPDL_Cont::ChiediCoefficiente(lotto.ClasseESL, lotto.CoefficienteTabEESL);
}

bool InputESL::Collaudo() {
    if (!direzionePresente_) {
        caso_.CollaudoESL = "NO";
        return true;
    }
    return DomandaSiNo("ULTERIORI PRESTAZIONI", "COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?", "", caso_.CollaudoESL);
}

}  // namespace

void InputDatiESL() {
    InputESL input;
    input.Esegui();
}

}  // namespace velto
