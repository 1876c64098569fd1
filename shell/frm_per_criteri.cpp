/*
 * Builds the criteria window, fills it from the shared state Gen, and shows or hides frames to
 * match the chosen accessory-compensation criterion. On O.K. it checks the input boxes and builds
 * a fresh StatoGenerale from a copy of Gen's criteria plus the screen. It then writes that state
 * to the file, and copies it into Gen only after the write succeeds. AlCaricamento uses the
 * controls made by CreaControlli, so it must run after it. CriterioFuoriLuogo compares the stored
 * criterion with the fee code to decide whether to show a warning when the window loads.
 */
#include "frm_per_criteri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "criteri_per.h"
#include "decifield.h"
#include "linefield.h"
#include "messaggio.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// Flags are stored as the strings "SI" or "NO"; AlCaricamento ticks a box only when the stored
// value is exactly "SI".
std::string SiNo(const QCheckBox* casella) { return casella->isChecked() ? "SI" : "NO"; }

// Each group of options gets its own frame, because Qt makes radio buttons that share a parent
// exclusive with each other. This lets Frame1, Frame5 and Frame2 each hold one choice of their
// own.
QRadioButton* Opzione(QWidget* frame, QLayout* disposizione, const char* nome, const QString& didascalia) {
    auto* opzione = new QRadioButton(didascalia, frame);
    opzione->setObjectName(nome);
    disposizione->addWidget(opzione);
    return opzione;
}

// The check box is not added to any layout here; the caller places it.
QCheckBox* Casella(QWidget* frame, const QString& nome, const QString& didascalia) {
    auto* casella = new QCheckBox(didascalia, frame);
    casella->setObjectName(nome);
    return casella;
}

// A numeric box limited to the range 0 to massimo. For example, Percentualecompensi allows 0 to
// 60, matching its "max 60" label.
template <class Controllo>
Controllo* Numero(QWidget* frame, const QString& nome, double massimo) {
    auto* controllo = new Controllo(frame);
    controllo->setObjectName(nome);
    controllo->setValoreMin(0);
    controllo->setValoreMax(massimo);
    return controllo;
}

}  // namespace

// Strings are compared exactly, and any code not listed, including an empty one, gives false. For
// example, "COA" with "CALCOLATA" gives true, "SC1" with "NUOVA TARIFFA" gives true, and "PDL"
// with "ASSEGNATA" gives false.
bool CriterioFuoriLuogo(const std::string& codice, const std::string& criterio) {
    // A linear search by exact equality through a short literal list.
    const auto tra = [](const std::string& voce, std::initializer_list<const char*> elenco) {
        for (const char* e : elenco)
            if (voce == e) return true;
        return false;
    };
    // For these codes only the Calabria criterion is out of place.
    if (tra(codice, {"GEO", "AGP", "INC", "CS1", "CS2"})) return criterio == "CALABRIA";
    // "COA" is the reverse case: every criterion except Calabria is out of place.
    if (codice == "COA") return criterio != "CALABRIA";
    if (tra(codice, {"PDL", "SC1"})) return tra(criterio, {"NUOVA TARIFFA", "CALABRIA"});
    if (tra(codice, {"ESL", "SC2", "SUP"})) return tra(criterio, {"CALCOLATA", "CALABRIA"});
    return false;
}

void frmPER_Criteri::CreaControlli() {
    setWindowTitle(QStringLiteral("CRITERI"));
    auto* griglia = new QGridLayout(this);

    auto* Frame1 = new QGroupBox(QStringLiteral("PERCENTUALE COMPENSI ACCESSORI"), this);
    Frame1->setObjectName("Frame1");
    auto* v1 = new QVBoxLayout(Frame1);
    // In conferma, Option1, Option2, Option13 and Option3 map to "CALCOLATA", "ASSEGNATA", "NUOVA
    // TARIFFA" and "CALABRIA".
    Option1 = Opzione(Frame1, v1, "Option1", QStringLiteral("CALCOLATA  secondo FILE PERSONALIZZATO ( es. criterio CASMEZ)"));
    Option2 = Opzione(Frame1, v1, "Option2", QStringLiteral("ASSEGNATA per CONVENZIONE"));
    Option3 = Opzione(Frame1, v1, "Option3",
                      QStringLiteral("CRITERIO REGIONE CALABRIA PER ONORARI COLLAUDI TECNICI ED AMMINISTRATIVI"));
    Option13 = Opzione(Frame1, v1, "Option13", QStringLiteral("CALCOLATA secondo D.M. 4-4-01"));
    // toggled fires both for the button losing the check and for the one gaining it. Reacting only
    // to true runs mostraCriterio once per change.
    for (QRadioButton* opzione : {Option1, Option2, Option3, Option13})
        connect(opzione, &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta) mostraCriterio();
        });

    // Frame4, Frame5, Label2, Label5 and wholefield2 are members because mostraCriterio hides and
    // shows them.
    Frame4 = new QGroupBox(QStringLiteral("PERCENTUALE PER COMPENSI ACCESSORI"), this);
    Frame4->setObjectName("Frame4");
    auto* h4 = new QHBoxLayout(Frame4);
    Percentualecompensi = Numero<Decifield>(Frame4, "Percentualecompensi", 60);
    h4->addWidget(Percentualecompensi);
    h4->addWidget(Etichetta(Frame4, QStringLiteral("max 60")));

    Frame5 = new QGroupBox(QStringLiteral("RESIDENZA COLLAUDATORE"), this);
    Frame5->setObjectName("Frame5");
    auto* v5 = new QVBoxLayout(Frame5);
    Option8 = Opzione(Frame5, v5, "Option8", QStringLiteral("Entro 100 Km"));
    Option7 = Opzione(Frame5, v5, "Option7", QStringLiteral("Oltre 100 Km"));
    Option6 = Opzione(Frame5, v5, "Option6", QStringLiteral("Fuori Regione"));

    auto* Frame2 = new QGroupBox(QStringLiteral("ONORARI DIREZIONE LAVORI con Aliquote"), this);
    Frame2->setObjectName("Frame2");
    auto* v2 = new QVBoxLayout(Frame2);
    Option4 = Opzione(Frame2, v2, "Option4", QStringLiteral("CUMULATE"));
    Option5 = Opzione(Frame2, v2, "Option5", QStringLiteral("SEPARATE"));

    auto* Frame3 = new QGroupBox(QStringLiteral("NUMERO DECIMALI NELLE PERCENTUALI DI CALCOLO "), this);
    Frame3->setObjectName("Frame3");
    auto* g3 = new QGridLayout(Frame3);
    // Decimals range from 0 to 10, and 0 asks for the automatic choice, as the label beside the
    // box says.
    wholefield1 = Numero<Wholefield>(Frame3, "wholefield1", 10);
    g3->addWidget(Etichetta(Frame3, QStringLiteral("Tabelle A, C, F e similari")), 0, 0);
    g3->addWidget(wholefield1, 0, 1);
    g3->addWidget(Etichetta(Frame3, QStringLiteral("0 per criterio automatico")), 0, 2);
    Label2 = Etichetta(Frame3, "Label2", QStringLiteral("Compensi Accessori"));
    wholefield2 = Numero<Wholefield>(Frame3, "wholefield2", 10);
    Label5 = Etichetta(Frame3, "Label5", QStringLiteral("0 per criterio automatico"));
    g3->addWidget(Label2, 1, 0);
    g3->addWidget(wholefield2, 1, 1);
    g3->addWidget(Label5, 1, 2);

    auto* Frame9 = new QGroupBox(QStringLiteral("COMPENSI ACCESSORI SU"), this);
    Frame9->setObjectName("Frame9");
    auto* v9 = new QVBoxLayout(Frame9);
    // chkCA[0] maps to CompensiSuMaggiorazione and chkCA[1] to CompensiSuSorveglianza.
    chkCA[0] = Casella(Frame9, "chkCA_0", QStringLiteral("MAGGIORAZIONE INCARICO PARZIALE"));
    chkCA[1] = Casella(Frame9, "chkCA_1", QStringLiteral("SORVEGLIANZA"));
    v9->addWidget(chkCA[0]);
    v9->addWidget(chkCA[1]);

    auto* Frame8 = new QGroupBox(QStringLiteral("PARERE CONGRUITÀ ORDINE PROFESSIONALE"), this);
    Frame8->setObjectName("Frame8");
    auto* g8 = new QGridLayout(Frame8);
    chkStampaParere = Casella(Frame8, "chkStampaParere", QStringLiteral("Stampa "));
    dfQuotaFissa = Numero<Decifield>(Frame8, "dfQuotaFissa", 1000);
    dfQuotaPercentuale = Numero<Decifield>(Frame8, "dfQuotaPercentuale", 10);
    lfPresidente = new Linefield(Frame8);
    lfPresidente->setObjectName("lfPresidente");
    lfPresidente->setLunghezzaMax(256);
    g8->addWidget(chkStampaParere, 0, 0);
    g8->addWidget(Etichetta(Frame8, QStringLiteral("Quota fissa ( € )")), 1, 0);
    g8->addWidget(dfQuotaFissa, 1, 1);
    g8->addWidget(Etichetta(Frame8, QStringLiteral("Quota Percent.")), 2, 0);
    g8->addWidget(dfQuotaPercentuale, 2, 1);
    g8->addWidget(Etichetta(Frame8, QStringLiteral("Presidente dell'Ordine")), 3, 0);
    g8->addWidget(lfPresidente, 3, 1);

    auto* Frame6 = new QGroupBox(QStringLiteral("SPESE AGGIUNTIVE PER IL COMMITTENTE"), this);
    Frame6->setObjectName("Frame6");
    auto* g6 = new QGridLayout(Frame6);
    chkAggiuntive = Casella(Frame6, "chkAggiuntive", QStringLiteral("Stampa "));
    g6->addWidget(chkAggiuntive, 0, 0);
    // Slot 0 is unused, so the captions are indexed from 1 to 4, the same as chkSpese.
    const char* spese[] = {"", "Contr. INARCASSA ", "Contr. INPS ", "I.V.A. ", "Tassa Ordine per Rilascio Parere"};
    for (int i = 1; i <= 4; ++i) {
        chkSpese[i] = Casella(Frame6, QStringLiteral("chkSpese_%1").arg(i), QString::fromUtf8(spese[i]));
        g6->addWidget(chkSpese[i], i, 0);
        // Only INARCASSA, INPS and VAT have a percentage (0 to 100). The fee of the professional
        // order, at index 4, has only its check box.
        if (i <= 3) {
            dfPercentualeAggiuntive[i] =
                Numero<Decifield>(Frame6, QStringLiteral("dfPercentualeAggiuntive_%1").arg(i), 100);
            g6->addWidget(dfPercentualeAggiuntive[i], i, 1);
        }
    }

    auto* btnOK = Pulsante(this, "btnOK", QStringLiteral("&O.K."));
    connect(btnOK, &QPushButton::clicked, this, &frmPER_Criteri::conferma);

    // The left column holds Frame1, Frame4, Frame5 and Frame2; the right column holds Frame3,
    // Frame9, Frame8 and Frame6, with O.K. underneath.
    griglia->addWidget(Frame1, 0, 0);
    griglia->addWidget(Frame4, 1, 0);
    griglia->addWidget(Frame5, 2, 0);
    griglia->addWidget(Frame2, 3, 0);
    griglia->addWidget(Frame3, 0, 1);
    griglia->addWidget(Frame9, 1, 1);
    griglia->addWidget(Frame8, 2, 1);
    griglia->addWidget(Frame6, 3, 1);
    griglia->addWidget(btnOK, 4, 1, Qt::AlignRight);
}

void frmPER_Criteri::AlCaricamento() {
    CentraForm(*this);
    // The agreed percentage is loaded for every criterion, even though the box is shown only under
    // ASSEGNATA.
    Percentualecompensi->setValore(Gen.PercCompensiAssegnata);
    const std::string& criterio = Gen.CriterioCompensi;
    // "CALABRIA", and any value not named here, selects Option3.
    QRadioButton* scelta = criterio == "CALCOLATA"       ? Option1
                           : criterio == "ASSEGNATA"     ? Option2
                           : criterio == "NUOVA TARIFFA" ? Option13
                                                         : Option3;
    // If this button was already checked from an earlier opening, no toggled signal fires. The
    // explicit mostraCriterio call after it keeps the frames correct in that case too.
    scelta->setChecked(true);
    mostraCriterio();
    (Gen.AliquoteDL == "UNITE" ? Option4 : Option5)->setChecked(true);
    // A residence value other than the three known ones leaves the residence buttons as they were.
    const std::string& residenza = Gen.ResidenzaCollaudatore;
    if (residenza == "FUORIREGIONE") Option6->setChecked(true);
    if (residenza == "OLTRE100KM") Option7->setChecked(true);
    if (residenza == "ENTRO100KM") Option8->setChecked(true);
    wholefield1->setValore(Gen.DecimaliTabelle);
    wholefield2->setValore(Gen.DecimaliCompensi);
    chkCA[0]->setChecked(Gen.CompensiSuMaggiorazione == "SI");
    chkCA[1]->setChecked(Gen.CompensiSuSorveglianza == "SI");
    chkStampaParere->setChecked(Gen.StampaParere == "SI");
    chkAggiuntive->setChecked(Gen.StampaSpeseAggiuntive == "SI");
    chkSpese[1]->setChecked(Gen.ContributoInarcassa == "SI");
    chkSpese[2]->setChecked(Gen.ContributoINPS == "SI");
    chkSpese[3]->setChecked(Gen.ApplicaIVA == "SI");
    chkSpese[4]->setChecked(Gen.TassaOrdine == "SI");
    dfQuotaFissa->setValore(Gen.QuotaFissaOrdine);
    dfQuotaPercentuale->setValore(Gen.QuotaPercOrdine);
    lfPresidente->setTesto(QString::fromStdString(Gen.PresidenteOrdine));
    dfPercentualeAggiuntive[1]->setValore(Gen.PercInarcassa);
    dfPercentualeAggiuntive[2]->setValore(Gen.PercINPS);
    dfPercentualeAggiuntive[3]->setValore(Gen.PercIVA);

    // The check uses the criterion stored in Gen, not the one on screen, and an unknown or empty
    // fee code never warns.
    if (CriterioFuoriLuogo(Gen.CodiceParcella, criterio))
        Attenzione(QStringLiteral("IL CRITERIO PER I COMPENSI ACCESSORI NON SEMBRA \n\n"
                                  "IN ACCORDO CON IL TIPO DI PARCELLA DA CALCOLARE."),
                   Icona::Informazione);
}

// The agreed percentage belongs to "ASSEGNATA" only, the tester's residence
// to "CALABRIA" only; the decimals of the compensation percentage have no
// use under an agreed one.
void frmPER_Criteri::mostraCriterio() {
    const bool assegnata = Option2->isChecked();
    Frame4->setVisible(assegnata);
    Frame5->setVisible(Option3->isChecked());
    // Only the compensation decimals and their two labels are hidden; wholefield1 stays visible
    // for every criterion.
    for (QWidget* w : std::initializer_list<QWidget*>{wholefield2, Label2, Label5}) w->setVisible(!assegnata);
}

void frmPER_Criteri::conferma() {
    // A value refused by its box is never stored: a box on show says why and
    // keeps the focus; one hidden by a choice takes back its last accepted
    // value (the box left refused, or written from a hand-edited file).
    for (ControlloBase* controllo : std::initializer_list<ControlloBase*>{
             Percentualecompensi, wholefield1, wholefield2, dfQuotaFissa, dfQuotaPercentuale, lfPresidente,
             dfPercentualeAggiuntive[1], dfPercentualeAggiuntive[2], dfPercentualeAggiuntive[3]}) {
        // Boxes are checked in list order, so the first visible refused box stops the save.
        if (controllo->Accettabile()) continue;
        if (!controllo->isVisibleTo(this)) {
            controllo->RiprendiAccettato();
            continue;
        }
        // Returning here leaves both Gen and the file untouched, and the window stays open.
        controllo->SegnalaRifiuto();
        return;
    }

    // Fields this window does not set keep Gen's values through the copy. The residence also keeps
    // Gen's value unless Calabria is chosen and one of its options is checked.
    StatoGenerale nuovo;
    CopiaCriteri(Gen, nuovo);
    // The percentage is zeroed for every criterion except ASSEGNATA. For example, switching from
    // ASSEGNATA at 15 to CALCOLATA saves 0.
    nuovo.PercCompensiAssegnata = 0;
    if (Option1->isChecked()) {
        nuovo.CriterioCompensi = "CALCOLATA";
    } else if (Option2->isChecked()) {
        nuovo.CriterioCompensi = "ASSEGNATA";
        nuovo.PercCompensiAssegnata = Percentualecompensi->Valore();
    } else if (Option13->isChecked()) {
        nuovo.CriterioCompensi = "NUOVA TARIFFA";
    } else if (Option3->isChecked()) {
        nuovo.CriterioCompensi = "CALABRIA";
        if (Option6->isChecked()) nuovo.ResidenzaCollaudatore = "FUORIREGIONE";
        if (Option7->isChecked()) nuovo.ResidenzaCollaudatore = "OLTRE100KM";
        if (Option8->isChecked()) nuovo.ResidenzaCollaudatore = "ENTRO100KM";
    }
    // If Option4 is unchecked, "SEPARATE" is saved.
    nuovo.AliquoteDL = Option4->isChecked() ? "UNITE" : "SEPARATE";
    nuovo.CompensiSuMaggiorazione = SiNo(chkCA[0]);
    nuovo.CompensiSuSorveglianza = SiNo(chkCA[1]);
    nuovo.DecimaliTabelle = static_cast<std::uint8_t>(wholefield1->Valore());
    nuovo.DecimaliCompensi = static_cast<std::uint8_t>(wholefield2->Valore());
    nuovo.StampaParere = SiNo(chkStampaParere);
    nuovo.QuotaFissaOrdine = dfQuotaFissa->Valore();
    nuovo.QuotaPercOrdine = dfQuotaPercentuale->Valore();
    nuovo.PresidenteOrdine = lfPresidente->Testo().toStdString();
    nuovo.StampaSpeseAggiuntive = SiNo(chkAggiuntive);
    nuovo.ContributoInarcassa = SiNo(chkSpese[1]);
    nuovo.ContributoINPS = SiNo(chkSpese[2]);
    nuovo.ApplicaIVA = SiNo(chkSpese[3]);
    nuovo.TassaOrdine = SiNo(chkSpese[4]);
    nuovo.PercInarcassa = dfPercentualeAggiuntive[1]->Valore();
    nuovo.PercINPS = dfPercentualeAggiuntive[2]->Valore();
    nuovo.PercIVA = dfPercentualeAggiuntive[3]->Valore();

    // The shared criteria change only together with the file.
    try {
        ScriviCriteriPer(nuovo);
    } catch (const ErroreFile& errore) {
        // After a failed write the window stays open with its entries, so the user can try again.
        AvvisoErroreFile(errore);
        return;
    }
    // Gen receives the new criteria only after ScriviCriteriPer has returned without an error.
    CopiaCriteri(nuovo, Gen);
    Scarica();
}

}  // namespace velto
