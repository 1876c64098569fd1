#include "input_dati_pdl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "caso_pdl.h"
#include "decreti.h"
#include "file_caso_pdl.h"
#include "file_dati.h"
#include "frmGEN_Classe.h"
#include "frmPDL_Altri.h"
#include "frmPDL_Cont.h"
#include "frmPDL_ImpPer.h"
#include "frmPDL_Importi.h"
#include "frmPDL_Perizie.h"
#include "frmPDL_Prestazio.h"
#include "frmPDL_Tariffe.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

class InputPDL {
public:
    bool Esegui();

private:
    RecordAcconti LeggiCasoSalvato();
    bool Lotti();
    bool PeriodiDelLotto();
    bool NuovaRigaDisponibile() const;
    bool PeriodoSalvato() const;
    QString TariffaDaProporre(int proposta) const;
    void InserisciRiga();
    void LasciaLotto();
    bool DatiDelPeriodo(const std::string& tariffa);
    bool Importi(RigaPDL& riga, const std::string& tariffa);
    bool Prestazioni(const QString& lavori, const QString& titolo, std::string& tipo, std::string& lettere);
    bool Altri(RigaPDL& riga);
    bool Coefficiente(RigaPDL& riga);
    bool Perizie(RigaPDL& riga);
    bool Collaudo();

    CasoPDL caso_;
    int lottiSalvati_ = 0;
    std::array<std::int16_t, kMassimoLottiPDL + 1> periodiSalvati_{};

    int lotto_ = 0;
    int riga_ = 0;
    int periodiInseriti_ = 0;
    int ultimaTariffa_ = 0;
    bool correzione_ = false;  // the lotto is taken over from the saved case
    bool primoPeriodo_ = false;
    bool direzionePresente_ = false;
};

bool InputPDL::Esegui() {
    caso_ = CasoPDL{};
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }) || !TipoDiParcella(caso_.TipoParcella))
        return false;
    if (!IncaricoParziale("PARCELLA PER PROGETTAZIONE E D.L.", caso_.IncaricoParziale) || !Lotti() || !Collaudo())
        return false;
    ScritturaDati dati(Gen.FileDati);
    RecordCasoPDL(dati, caso_);
    return ConcludiInserimento(dati);
}

// The saved case the user changes, with its lotti and periods as saved.
RecordAcconti InputPDL::LeggiCasoSalvato() {
    caso_ = LeggiCasoPDL(Gen.FileDati);
    lottiSalvati_ = caso_.NumeroLotti;
    periodiSalvati_ = caso_.PeriodiLotto;
    return caso_.Acconti;
}

// Lotto after lotto, each with its class and its periods. The rows of a saved
// case are walked by position: a lotto begun while saved rows remain takes
// over the next one.
bool InputPDL::Lotti() {
    caso_.TariffaMassima = "1";
    caso_.UltimaRigaLotto[0] = 0;
    auto& classe = Istanza<frmGEN_Classe>();
    // A new lotto needs a free row; the tables hold 20 of each.
    while (lotto_ < kMassimoLottiPDL && riga_ < kMassimoRighePDL) {
        correzione_ = caso_.NumeroRighe > 0 && riga_ + 1 <= caso_.NumeroRighe;
        if (correzione_) {
            const RigaPDL& salvata = caso_.Righe[riga_ + 1];
            classe.Label1().setText("");
            classe.Classe(Q(salvata.ClasseRiga));
            if (salvata.ClasseRiga != "5" && salvata.ClasseRiga != "8")
                classe.Categoria(Q(salvata.CategoriaRiga));
        } else {
            classe.Label1().setText("NUOVO LOTTO");
            classe.Classe("1");
            classe.Categoria("a");
        }
        classe.setWindowTitle("CLASSE E CATEGORIA per il LOTTO n° " + QString::number(lotto_ + 1));
        if (!Confermata(classe))
            return false;
        if (classe.Classe() == "0")
            break;
        ++riga_;
        caso_.Righe[riga_].ClasseRiga = CarattereSingolo(S(classe.Classe()));
        caso_.Righe[riga_].CategoriaRiga = CarattereSingolo(S(classe.Categoria()));
        classe.Scarica();
        ++lotto_;
        periodiInseriti_ = 0;
        primoPeriodo_ = true;
        if (!PeriodiDelLotto())
            return false;
    }
    classe.Scarica();
    caso_.NumeroLotti = static_cast<std::int16_t>(lotto_);
    caso_.NumeroRighe = static_cast<std::int16_t>(riga_);  // saved rows beyond it are dropped
    return true;
}

// Whether the lotto may take one more period: its row must fit the table,
// and so must a saved row moved up to make room for it.
bool InputPDL::NuovaRigaDisponibile() const {
    if (primoPeriodo_)
        return true;
    const bool inserimento =
        lotto_ <= lottiSalvati_ && periodiInseriti_ + 1 > periodiSalvati_[lotto_] && riga_ + 1 <= caso_.NumeroRighe;
    return riga_ < kMassimoRighePDL && (!inserimento || caso_.NumeroRighe < kMassimoRighePDL);
}

// Whether the next period of the lotto is one the saved case gave it: the
// lotto is taken over and its saved rows are not all walked yet.
bool InputPDL::PeriodoSalvato() const {
    if (!correzione_)
        return false;
    if (primoPeriodo_)
        return true;
    return lotto_ <= lottiSalvati_ && periodiInseriti_ < periodiSalvati_[lotto_] && riga_ + 1 <= caso_.NumeroRighe;
}

// A saved period is proposed as saved, so that a change confirmed as it is
// leaves the case as it was; after a taken-over lotto's last saved period
// nothing is ticked, and O.K. ends the lotto. A new lotto gets the proposal.
QString InputPDL::TariffaDaProporre(int proposta) const {
    if (PeriodoSalvato())
        return Q(caso_.Righe[primoPeriodo_ ? riga_ : riga_ + 1].TariffaRiga);
    if (correzione_ && lotto_ <= lottiSalvati_)
        return "0";
    return QString::number(proposta);
}

bool InputPDL::PeriodiDelLotto() {
    auto& tariffe = Istanza<frmPDL_Tariffe>();
    while (true) {
        const int proposta = periodiInseriti_ == 0 ? (lotto_ == 1 ? 5 : ultimaTariffa_) : ultimaTariffa_ + 1;
        if (!PeriodoSalvato() && (proposta > 5 || !NuovaRigaDisponibile()))
            break;
        const RigaPDL& rigaLotto = caso_.Righe[riga_];
        tariffe.Tariffa(TariffaDaProporre(proposta));
        tariffe.Label3().setText(Q(rigaLotto.ClasseRiga));
        tariffe.Label4().setText(Q(rigaLotto.CategoriaRiga));
        tariffe.UltimoPeriodoEscluso = 0;
        if (!Confermata(tariffe))
            return false;
        const std::string tariffa = S(tariffe.Tariffa());
        tariffe.Scarica();
        if (tariffa > caso_.TariffaMassima)
            caso_.TariffaMassima = tariffa;
        if (tariffa == "0") {
            ultimaTariffa_ = proposta;
            if (primoPeriodo_) {
                // A lotto without periods has no place in the case.
                LasciaLotto();
                return true;
            }
            break;
        }
        ultimaTariffa_ = static_cast<int>(Val(tariffa));
        const std::string classe = rigaLotto.ClasseRiga;
        const std::string categoria = rigaLotto.CategoriaRiga;
        if (primoPeriodo_)
            primoPeriodo_ = false;
        else
            ++riga_;
        ++periodiInseriti_;
        // Room is made before the row is written: the saved row moved up
        // keeps its own class and period.
        if (lotto_ <= lottiSalvati_ && periodiInseriti_ > periodiSalvati_[lotto_])
            InserisciRiga();
        RigaPDL& riga = caso_.Righe[riga_];
        riga.ClasseRiga = classe;
        riga.CategoriaRiga = categoria;
        riga.TariffaRiga = CarattereSingolo(tariffa);
        caso_.TariffaLotto[lotto_][periodiInseriti_] = static_cast<std::int16_t>(ultimaTariffa_);
        if (!DatiDelPeriodo(tariffa))
            return false;
    }
    caso_.PeriodiLotto[lotto_] = static_cast<std::int16_t>(periodiInseriti_);
    caso_.UltimaRigaLotto[lotto_] = static_cast<std::int16_t>(riga_);
    return true;
}

// A period beyond those the saved lotto had: the saved rows from here on move
// up one place, so the following lotti keep theirs, and the period starts
// from the row defaults.
void InputPDL::InserisciRiga() {
    if (caso_.NumeroRighe >= kMassimoRighePDL)
        return;  // a full table: the row is taken as it stands
    for (int r = caso_.NumeroRighe; r >= riga_; --r) caso_.Righe[r + 1] = caso_.Righe[r];
    ++caso_.NumeroRighe;
    caso_.Righe[riga_] = RigaPDL{};
}

// The lotto just begun ended before its first period: it is dropped and its
// row given back. A saved row taken over goes too, so the next lotto offered
// is what followed it.
void InputPDL::LasciaLotto() {
    if (riga_ <= caso_.NumeroRighe) {
        for (int r = riga_; r < caso_.NumeroRighe; ++r) caso_.Righe[r] = caso_.Righe[r + 1];
        caso_.Righe[caso_.NumeroRighe] = RigaPDL{};
        --caso_.NumeroRighe;
        if (lotto_ <= lottiSalvati_) {
            if (periodiSalvati_[lotto_] > 1) {
                --periodiSalvati_[lotto_];
            } else {
                for (int i = lotto_; i < lottiSalvati_; ++i) periodiSalvati_[i] = periodiSalvati_[i + 1];
                periodiSalvati_[lottiSalvati_] = 0;
                --lottiSalvati_;
            }
        }
    } else {
        caso_.Righe[riga_] = RigaPDL{};
    }
    --riga_;
    --lotto_;
}

bool InputPDL::DatiDelPeriodo(const std::string& tariffa) {
    RigaPDL& riga = caso_.Righe[riga_];
    if (!Importi(riga, tariffa) ||
        !Prestazioni("", "PRESTAZIONI DI TABELLA B EFFETTUATE", riga.TipoPrestazioneRiga, riga.PrestazioniRiga))
        return false;
    if (!(riga.ImportoDirezioneLavori > 0)) {
        riga.Sorveglianza = riga.MisureContabilita = riga.RevisionePrezzi = riga.PerizieVariante = "N";
        riga.NumeroPerizie = 0;
        return true;
    }
    return Altri(riga) && Coefficiente(riga) && Perizie(riga);
}

bool InputPDL::Importi(RigaPDL& riga, const std::string& tariffa) {
    auto& importi = Istanza<frmPDL_Importi>();
    importi.Label3().setText(Q(riga.ClasseRiga));
    importi.Label4().setText(Q(riga.CategoriaRiga));
    importi.Label6().setText(Q(NomeDecreto(tariffa)));
    double* const campi[] = {&riga.ImportoLavori, &riga.ImportoEspropri, &riga.ImportoSuppletivi,
                             &riga.ImportoEspropriPerizie, &riga.ImportoDirezioneLavori};
    for (int n = 1; n <= frmPDL_Importi::kImporti; ++n) importi.Importo(n, *campi[n - 1]);
    if (!Confermata(importi))
        return false;
    for (int n = 1; n <= frmPDL_Importi::kImporti; ++n) *campi[n - 1] = importi.Importo(n);
    if (riga.ImportoDirezioneLavori != 0)
        direzionePresente_ = true;
    importi.Scarica();
    return true;
}

// `lavori` is given before every display: "PERIZIA" for the varied works of
// a report, empty for the services of a row.
bool InputPDL::Prestazioni(const QString& lavori, const QString& titolo, std::string& tipo, std::string& lettere) {
    auto& servizi = Istanza<frmPDL_Prestazio>();
    servizi.Lavori(lavori);
    servizi.setWindowTitle(titolo);
    servizi.TipoDiPrestazione(Q(tipo));
    servizi.StringaDellePrestazioni(Q(lettere));
    if (!Confermata(servizi))
        return false;
    tipo = S(servizi.TipoDiPrestazione());
    lettere = S(servizi.StringaDellePrestazioni());
    servizi.Scarica();
    return true;
}

bool InputPDL::Altri(RigaPDL& riga) {
    auto& altri = Istanza<frmPDL_Altri>();
    auto spuntata = [](const std::string& flag) { return flag != "N" && !flag.empty(); };
    altri.Check1().setChecked(spuntata(riga.Sorveglianza));
    altri.Check2().setChecked(spuntata(riga.MisureContabilita));
    altri.Check3().setChecked(spuntata(riga.RevisionePrezzi));
    altri.Check4().setChecked(spuntata(riga.PerizieVariante) || riga.ImportoSuppletivi != 0 ||
                              riga.ImportoEspropriPerizie != 0);
    if (!Confermata(altri))
        return false;
    auto flag = [](const QCheckBox& casella) { return std::string(casella.isChecked() ? "S" : "N"); };
    riga.Sorveglianza = flag(altri.Check1());
    riga.MisureContabilita = flag(altri.Check2());
    riga.RevisionePrezzi = flag(altri.Check3());
    riga.PerizieVariante = flag(altri.Check4());
    altri.Scarica();
    return true;
}

// Tab. E coefficient of works accounting: the type of building works for
// class I, 0.70 for the other classes, 0 without works accounting.
bool InputPDL::Coefficiente(RigaPDL& riga) {
    if (riga.MisureContabilita != "S") {
        riga.CoefficienteTabE = 0;
        return true;
    }
    if (riga.ClasseRiga != "1") {
        riga.CoefficienteTabE = 0.70;
        return true;
    }
    auto& cont = Istanza<frmPDL_Cont>();
    cont.Risposta(frmPDL_Cont::RispostaDelCoefficiente(riga.CoefficienteTabE));
    if (!Confermata(cont))
        return false;
    const double scelto = frmPDL_Cont::Coefficiente(cont.Risposta());
    if (scelto != 0)
        riga.CoefficienteTabE = scelto;
    else if (frmPDL_Cont::RispostaDelCoefficiente(riga.CoefficienteTabE) == "0")
        riga.CoefficienteTabE = 1.00;  // never 0 for a row with works accounting
    cont.Scarica();
    return true;
}

bool InputPDL::Perizie(RigaPDL& riga) {
    if (riga.PerizieVariante != "S") {
        riga.NumeroPerizie = 0;
        return true;
    }
    auto& perizie = Istanza<frmPDL_Perizie>();
    perizie.wfNumeroPerizie().setValore(riga.NumeroPerizie == 0 ? 1 : riga.NumeroPerizie);
    if (!Confermata(perizie))
        return false;
    // The box takes whole numbers from 0 to 10.
    riga.NumeroPerizie = static_cast<std::int16_t>(perizie.wfNumeroPerizie().Valore());
    perizie.Scarica();

    auto& impPer = Istanza<frmPDL_ImpPer>();
    double sommaSuppletivi = 0;
    for (int p = 1; p <= riga.NumeroPerizie; ++p) {
        PeriziaPDL& perizia = riga.Perizie[p];
        // The last report proposes what the row's supplementary works leave.
        const double suppletivi =
            p == riga.NumeroPerizie ? std::max(0.0, riga.ImportoSuppletivi - sommaSuppletivi) : perizia.PeriziaLavSup;
        impPer.Importo(frmPDL_ImpPer::LavSup, suppletivi);
        impPer.Importo(frmPDL_ImpPer::LavVar, perizia.PeriziaLavVar);
        impPer.Importo(frmPDL_ImpPer::EspropriPerizia, perizia.PeriziaEspropri);
        impPer.TipoPerizia(Q(perizia.PeriziaTipo));
        if (!Confermata(impPer))
            return false;
        perizia.PeriziaLavSup = impPer.Importo(frmPDL_ImpPer::LavSup);
        perizia.PeriziaLavVar = impPer.Importo(frmPDL_ImpPer::LavVar);
        perizia.PeriziaEspropri = impPer.Importo(frmPDL_ImpPer::EspropriPerizia);
        perizia.PeriziaTipo = S(impPer.Combo1().currentText());
        impPer.Scarica();
        sommaSuppletivi += perizia.PeriziaLavSup;
        if (perizia.PeriziaLavVar != 0) {
            if (!Prestazioni("PERIZIA", "PRESTAZIONI DI TABELLA B SUI LAVORI VARIATI", perizia.PeriziaTipoPrestazione,
                             perizia.PeriziaPrestazioni))
                return false;
        } else {
            perizia.PeriziaTipoPrestazione = "T";
            perizia.PeriziaPrestazioni.clear();
        }
    }
    return true;
}

bool InputPDL::Collaudo() {
    if (!direzionePresente_) {
        caso_.Collaudo = "NO";
        return true;
    }
    return DomandaSiNo("ALTRE PRESTAZIONI", "COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?", "", caso_.Collaudo);
}

}  // namespace

void InputDatiPDL() {
    InputPDL input;
    input.Esegui();
}

}  // namespace velto
