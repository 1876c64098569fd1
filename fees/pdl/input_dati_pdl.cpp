/*
 * Runs the data entry of a design and works-direction fee case as a chain of windows. InputPDL
 * fills caso_ step by step: insertion and saved case, fee kind, partial assignment, then lotti and
 * periods through percorso_, then testing. Each period row goes through amounts and Tab. B
 * services. With a positive works-direction amount, it also goes through other services, the Tab.
 * E coefficient and the variant reports. Every step returns false when a window is closed instead
 * of confirmed; the false climbs the chain, so the entry ends without ConcludiInserimento.
 */
#include "input_dati_pdl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "caso_pdl.h"
#include "decreti.h"
#include "file_caso_pdl.h"
#include "frmPDL_Altri.h"
#include "frmPDL_Cont.h"
#include "frmPDL_ImpPer.h"
#include "frmPDL_Importi.h"
#include "frmPDL_Perizie.h"
#include "frmPDL_Prestazio.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "percorso_lotti.h"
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
    bool DatiDelPeriodo(const std::string& tariffa);
    bool Importi(RigaPDL& riga, const std::string& tariffa);
    bool Prestazioni(const QString& lavori, const QString& titolo, std::string& tipo, std::string& lettere);
    bool Altri(RigaPDL& riga);
    bool Coefficiente(RigaPDL& riga);
    bool Perizie(RigaPDL& riga);
    bool Collaudo();

    CasoPDL caso_;
    // percorso_ is declared after caso_, so caso_ exists when percorso_ is built from its rows,
    // row count and lotto arrays. The three RigaPDL fields given are the ones holding class,
    // category and tariff.
    PercorsoLotti<RigaPDL, kMassimoRighePDL> percorso_{
        caso_.Righe,
        caso_.NumeroRighe,
        {&RigaPDL::ClasseRiga, &RigaPDL::CategoriaRiga, &RigaPDL::TariffaRiga},
        {caso_.NumeroLotti, caso_.PeriodiLotto, caso_.UltimaRigaLotto}};
    // Set by any row with a nonzero works-direction amount; only then does Collaudo ask its
    // question.
    bool direzionePresente_ = false;
};

bool InputPDL::Esegui() {
    // The case starts from defaults; LeggiCasoSalvato replaces caso_ when a saved case is opened.
    caso_ = CasoPDL{};
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }) || !TipoDiParcella(caso_.TipoParcella))
        return false;
    if (!IncaricoParziale("PARCELLA PER PROGETTAZIONE E D.L.", caso_.IncaricoParziale) || !Lotti() || !Collaudo())
        return false;
    return ConcludiInserimento(caso_, RecordCasoPDL);
}

// The saved case the user changes, with its lotti and periods as saved.
RecordAcconti InputPDL::LeggiCasoSalvato() {
    caso_ = LeggiCasoPDL(Gen.FileDati);
    percorso_.CasoSalvato(caso_.NumeroLotti, caso_.PeriodiLotto);
    return caso_.Acconti;
}

// Lotto after lotto, each with its class and its periods, over the rows of
// a saved case by position (percorso_lotti.h).
bool InputPDL::Lotti() {
    // PeriodiDelLotto raises this value with a string comparison. For the one-digit periods 1..5
    // that comparison orders like numbers, so after periods 3 and 2 it holds 3.
    caso_.TariffaMassima = "1";
    caso_.UltimaRigaLotto[0] = 0;
    return percorso_.Lotti([this] { return PeriodiDelLotto(); });
}

bool InputPDL::PeriodiDelLotto() {
    return percorso_.PeriodiDelLotto([this](const std::string& tariffa) {
        if (tariffa > caso_.TariffaMassima)
            caso_.TariffaMassima = tariffa;
        // Val turns the period text into its number, for example 4 for "4", stored by lotto and
        // period.
        caso_.TariffaLotto[percorso_.Lotto()][percorso_.Periodi()] = static_cast<std::int16_t>(Val(tariffa));
        return DatiDelPeriodo(tariffa);
    });
}

bool InputPDL::DatiDelPeriodo(const std::string& tariffa) {
    RigaPDL& riga = percorso_.Corrente();
    if (!Importi(riga, tariffa) ||
        !Prestazioni("", "PRESTAZIONI DI TABELLA B EFFETTUATE", riga.TipoPrestazioneRiga, riga.PrestazioniRiga))
        return false;
    // A zero or negative direction amount skips the other three windows, marking every flag N and
    // setting no reports.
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
    // The pointer order matches the window's box numbers 1..5, so one index serves copying in both
    // directions.
    double* const campi[] = {&riga.ImportoLavori, &riga.ImportoEspropri, &riga.ImportoSuppletivi,
                             &riga.ImportoEspropriPerizie, &riga.ImportoDirezioneLavori};
    for (int n = 1; n <= frmPDL_Importi::kImporti; ++n) importi.Importo(n, *campi[n - 1]);
    if (!Confermata(importi))
        return false;
    // The values are read back only after confirmation; a closed window leaves the row as it was.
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
    // Empty and N both count as unticked; any other text ticks the box.
    auto spuntata = [](const std::string& flag) { return flag != "N" && !flag.empty(); };
    altri.Check1().setChecked(spuntata(riga.Sorveglianza));
    altri.Check2().setChecked(spuntata(riga.MisureContabilita));
    altri.Check3().setChecked(spuntata(riga.RevisionePrezzi));
    // The box is also ticked when the row has supplementary works or expropriations in reports,
    // whatever the saved flag says.
    altri.Check4().setChecked(spuntata(riga.PerizieVariante) || riga.ImportoSuppletivi != 0 ||
                              riga.ImportoEspropriPerizie != 0);
    if (!Confermata(altri))
        return false;
    // Only S or N is written, which is what Coefficiente and Perizie test against S.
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
    return frmPDL_Cont::ChiediCoefficiente(riga.ClasseRiga, riga.CoefficienteTabE);
}

bool InputPDL::Perizie(RigaPDL& riga) {
    if (riga.PerizieVariante != "S") {
        riga.NumeroPerizie = 0;
        return true;
    }
    auto& perizie = Istanza<frmPDL_Perizie>();
    // A row without reports proposes 1.
    perizie.wfNumeroPerizie().setValore(riga.NumeroPerizie == 0 ? 1 : riga.NumeroPerizie);
    if (!Confermata(perizie))
        return false;
    // The box takes whole numbers from 0 to 10.
    riga.NumeroPerizie = static_cast<std::int16_t>(perizie.wfNumeroPerizie().Valore());
    // With a count of 0, the loop below asks nothing.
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
        // Sums the confirmed values, not the proposals.
        sommaSuppletivi += perizia.PeriziaLavSup;
        // Only reports with varied works ask for their services, in PERIZIA mode; the others are
        // stored as complete with no letters.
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
    // Without any direction amount, testing is set to NO without asking.
    if (!direzionePresente_) {
        caso_.Collaudo = "NO";
        return true;
    }
    return DomandaSiNo("ALTRE PRESTAZIONI", "COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?", "", caso_.Collaudo);
}

}  // namespace

void InputDatiPDL() {
    InputPDL input;
    // The result is not used: a closed window only ends this entry.
    input.Esegui();
}

}  // namespace velto
