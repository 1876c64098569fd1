#include "input_dati_geo.h"

#include <QGroupBox>
#include <QLabel>
#include <filesystem>

#include "avviso_errore_file.h"
#include "caso_geo.h"
#include "controllo_numerico.h"
#include "errore_file.h"
#include "file_caso_geo.h"
#include "frmGEN_UNOIMPORTI.h"
#include "frmGEO_Classi.h"
#include "frmGEO_Importi.h"
#include "frmGEO_Prestazio.h"
#include "frmGEO_Tariffe.h"
#include "inserimento_parcella.h"
#include "tariffa_geo.h"
#include "velto_gen.h"

namespace velto {

namespace {

class InputGEO {
public:
    bool Esegui();

private:
    RecordAcconti LeggiCasoSalvato();
    bool Lotti();
    bool PeriodiDelLotto(const std::string& sottoclasse, bool correzione);
    QString PeriodoDaProporre(int periodi, int proposta, bool correzione) const;
    bool RigaDisponibile(int periodi, bool inserimento) const;
    void InserisciRiga();
    void LasciaLotto();
    bool Importi(RigaGEO& riga);
    bool Prestazioni(RigaGEO& riga);
    bool Costo();

    TariffaGEO tariffa_;
    std::array<QString, 6> etichette_{};
    CasoGEO caso_;
    bool variazione_ = false;
    int lottiSalvati_ = 0;
    std::array<int, kMassimoLottiGEO + 1> righeSalvate_{};  // rows of each saved lot

    int lotto_ = 0;
    int riga_ = 0;
    int ultimoPeriodo_ = 0;
};

bool InputGEO::Esegui() {
    // The whole table is checked before the first window.
    try {
        tariffa_ = LeggiTariffaGEO(UsoTabella::Inserimento);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return false;
    }
    for (int p = 1; p <= 5; ++p) etichette_[p] = Q(tariffa_.Etichette[p]);
    // A new case starts from empty rows and "NO", whatever an earlier entry
    // of the run left: its amounts may be of the other currency.
    caso_ = CasoGEO{};
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }) || !TipoDiParcella(caso_.TipologiaParcella) ||
        !IncaricoParziale("PARCELLA PER PRESTAZIONI GEOTECNICHE", caso_.IncaricoParziale) || !Lotti() || !Costo())
        return false;
    return ConcludiInserimento(caso_, RecordCasoGEO);
}

RecordAcconti InputGEO::LeggiCasoSalvato() {
    caso_ = LeggiCasoGEO(Gen.FileDati);
    variazione_ = true;
    lottiSalvati_ = caso_.NumeroLotti;
    for (int L = 1; L <= lottiSalvati_; ++L) righeSalvate_[L] = caso_.UltimaRigaLotto[L] - caso_.UltimaRigaLotto[L - 1];
    return caso_.Acconti;
}

// Lot after lot, each with its subclass and its periods. The rows of a saved
// case are walked by position: a lot begun while saved rows remain takes
// over the next one. At 10 lots or 20 rows the lots end as after
// "FINE INPUT SOTTOCLASSI".
bool InputGEO::Lotti() {
    auto& classi = Istanza<frmGEO_Classi>();
    while (lotto_ < kMassimoLottiGEO && riga_ < kMassimoRigheGEO) {
        const bool correzione = riga_ < caso_.NumeroRighe;
        const std::string& salvata = caso_.Righe[riga_ + 1].Sottoclasse;
        classi.Classe = correzione && !salvata.empty() ? Q(salvata) : QString("1");
        if (!Confermata(classi))
            return false;
        const std::string sottoclasse = S(classi.Classe);
        classi.Scarica();
        if (sottoclasse == "0")
            break;
        ++riga_;
        caso_.Righe[riga_].Sottoclasse = sottoclasse;
        ++lotto_;
        if (!PeriodiDelLotto(sottoclasse, correzione))
            return false;
    }
    caso_.NumeroLotti = static_cast<std::int16_t>(lotto_);
    caso_.NumeroRighe = static_cast<std::int16_t>(riga_);  // saved rows beyond it are dropped
    return true;
}

// `correzione`: the lot began on a saved row of a change.
bool InputGEO::PeriodiDelLotto(const std::string& sottoclasse, bool correzione) {
    const int configurati = tariffa_.PeriodiConfigurati();
    auto& tariffe = Istanza<frmGEO_Tariffe>();
    int periodi = 0;
    while (true) {
        const int proposta = periodi == 0 ? (lotto_ == 1 ? configurati : ultimoPeriodo_) : ultimoPeriodo_ + 1;
        const bool inserimento = variazione_ && lotto_ <= lottiSalvati_ && periodi + 1 > righeSalvate_[lotto_] &&
                                 riga_ + 1 <= caso_.NumeroRighe;
        if (proposta > configurati || !RigaDisponibile(periodi, inserimento))
            break;
        tariffe.Etichette = etichette_;
        tariffe.Tariffa = PeriodoDaProporre(periodi, proposta, correzione);
        if (!Confermata(tariffe))
            return false;
        const std::string tariffa = S(tariffe.Tariffa);
        tariffe.Scarica();
        if (tariffa.size() != 1 || tariffa[0] < '1' || tariffa[0] > '5') {
            // "FINE INPUT PERIODI", or O.K. with nothing selected.
            ultimoPeriodo_ = proposta;
            break;
        }
        ultimoPeriodo_ = tariffa[0] - '0';
        if (periodi > 0)
            ++riga_;
        ++periodi;
        if (inserimento)
            InserisciRiga();
        RigaGEO& riga = caso_.Righe[riga_];
        riga.Sottoclasse = sottoclasse;
        riga.PeriodoRiga = tariffa;
        caso_.PeriodoLotto[lotto_][periodi] = static_cast<std::int16_t>(ultimoPeriodo_);
        if (!Importi(riga))
            return false;
        if (riga.ImportoProgetto == 0 && riga.ImportoDiretto == 0)
            break;  // the row stays, with its period and zero amounts
        if (!Prestazioni(riga))
            return false;
        if (tariffa == "2")
            break;
    }
    if (periodi == 0) {
        // A lot without periods has no place in the case.
        LasciaLotto();
        return true;
    }
    caso_.PeriodiLotto[lotto_] = static_cast<std::int16_t>(periodi);
    caso_.UltimaRigaLotto[lotto_] = static_cast<std::int16_t>(riga_);
    return true;
}

// The lot's first period uses the row its subclass made; a further one needs
// a row of the table, and an insertion also room for the saved rows it
// moves down.
bool InputGEO::RigaDisponibile(int periodi, bool inserimento) const {
    if (periodi == 0)
        return true;
    if (periodi == kMassimoPeriodiGEO || riga_ == kMassimoRigheGEO)
        return false;
    return !inserimento || caso_.NumeroRighe < kMassimoRigheGEO;
}

// A lot begun on a saved row proposes that row's period; a saved lot taken
// over proposes the periods of its further saved rows, and after the last of
// them nothing, so that O.K. ends it as saved. Otherwise the walk's proposal.
QString InputGEO::PeriodoDaProporre(int periodi, int proposta, bool correzione) const {
    if (correzione && periodi == 0)
        return Q(caso_.Righe[riga_].PeriodoRiga);
    if (correzione && lotto_ <= lottiSalvati_) {
        if (periodi >= righeSalvate_[lotto_])
            return "0";
        if (riga_ + 1 <= caso_.NumeroRighe)
            return Q(caso_.Righe[riga_ + 1].PeriodoRiga);
    }
    return QString::number(proposta);
}

// A period beyond those of the saved lot: the saved rows from here on move
// down one place, so the following lots keep theirs.
void InputGEO::InserisciRiga() {
    for (int r = caso_.NumeroRighe; r >= riga_; --r) caso_.Righe[r + 1] = caso_.Righe[r];
    ++caso_.NumeroRighe;
    caso_.Righe[riga_] = RigaGEO{};
    caso_.Righe[riga_].ElencoPrestazioni = "a+b+c+d+e+f";
}

// The lot just begun ended before its first period: it is dropped and its
// row given back. A saved row taken over goes too, so the next lot offered
// is what followed it.
void InputGEO::LasciaLotto() {
    if (riga_ <= caso_.NumeroRighe) {
        for (int r = riga_; r < caso_.NumeroRighe; ++r) caso_.Righe[r] = caso_.Righe[r + 1];
        caso_.Righe[caso_.NumeroRighe] = RigaGEO{};
        --caso_.NumeroRighe;
        if (lotto_ <= lottiSalvati_) {
            if (righeSalvate_[lotto_] > 1) {
                --righeSalvate_[lotto_];
            } else {
                for (int L = lotto_; L < lottiSalvati_; ++L) righeSalvate_[L] = righeSalvate_[L + 1];
                righeSalvate_[lottiSalvati_] = 0;
                --lottiSalvati_;
            }
        }
    } else {
        caso_.Righe[riga_] = RigaGEO{};
    }
    --riga_;
    --lotto_;
}

bool InputGEO::Importi(RigaGEO& riga) {
    auto& importi = Istanza<frmGEO_Importi>();
    importi.Tipo = Q(caso_.TipologiaParcella);
    importi.Progetto().setValore(riga.ImportoProgetto);
    importi.Diretti().setValore(riga.ImportoDiretto);
    if (!Confermata(importi))
        return false;
    riga.ImportoProgetto = importi.Progetto().Valore();
    riga.ImportoDiretto = importi.Diretti().Valore();
    importi.Scarica();
    return true;
}

bool InputGEO::Prestazioni(RigaGEO& riga) {
    auto& servizi = Istanza<frmGEO_Prestazio>();
    servizi.TipoDiPrestazione = Q(riga.TipoPrestazione);
    servizi.StringaDellePrestazioni = Q(riga.ElencoPrestazioni);
    if (!Confermata(servizi))
        return false;
    riga.TipoPrestazione = S(servizi.TipoDiPrestazione);
    riga.ElencoPrestazioni = S(servizi.StringaDellePrestazioni);
    servizi.Scarica();
    return true;
}

bool InputGEO::Costo() {
    auto& costo = Istanza<frmGEN_UNOIMPORTI>();
    costo.setWindowTitle("COSTO INDAGINI E PROVE");
    costo.Frame().setTitle("");
    for (QLabel* etichetta : {&costo.Label1(), &costo.Label2(), &costo.Label11(), &costo.Label21()})
        etichetta->setText("");
    costo.Line1().hide();
    costo.Importo().setValore(caso_.CostoIndagini);
    if (!Confermata(costo))
        return false;
    caso_.CostoIndagini = costo.Importo().Valore();
    costo.Scarica();
    return true;
}

}  // namespace

void InputDatiGEO() {
    InputGEO input;
    input.Esegui();
}

}  // namespace velto
