/*
 * Builds and drives the building-survey data window. CreaControlli stacks three groups (plans,
 * elevations, sections) in gruppi_, and the option buttons in the footer choose which one shows.
 * Each of the sixteen case rows gets a quantity box, check boxes a and c, and a count box b,
 * stored in righe_ by case row. Signal handlers keep the rows consistent. A row whose quantity is
 * 0 loses a and c and has b set to 0. A group whose areas are all 0 has its count set to 0.
 * Applica stops these rules from triggering one another. cmdESCI_Click hides the window only once
 * every numeric box is accepted.
 */
#include "frmRIM_DATI.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "controlli_nominati.h"
#include "decifield.h"
#include "pagine_con_opzioni.h"
#include "wholefield.h"

namespace velto {

namespace {

// Heights shared by the scale column and the blocks, so that a scale stands
// beside its row.
constexpr int kAltezzaTitolo = 36;
constexpr int kAltezzaIntestazione = 18;
constexpr int kAltezzaRiga = 24;

// For example, Indice("lblSCALA", 2) gives "lblSCALA(2)".
QString Indice(const QString& nome, int indice) { return QString("%1(%2)").arg(nome).arg(indice); }

struct NomiRiga {
    QString quantita, a, b, c;
};

// The object names of the four controls of a case row. Plan rows carry their scale as an index;
// row 5 gives "dfMQ_PIANTA_IRR(2)" and "chkMAGG_PIA_A_IRR(2)".
NomiRiga Nomi(int riga) {
    // Odd rows are the irregular ones, as in RigaPianta.
    const QString tipo = riga % 2 ? "IRR" : "REG";
    if (riga < RigaProspetti) {
        const int scala = riga / 2;
        return {Indice("dfMQ_PIANTA_" + tipo, scala), Indice("chkMAGG_PIA_A_" + tipo, scala),
                Indice("wfMAGG_PIA_B_" + tipo, scala), Indice("chkMAGG_PIA_C_" + tipo, scala)};
    }
    const bool prospetti = riga < RigaSezioni;
    const QString quantita =
        prospetti ? (riga % 2 ? "dfMQ_PRO_IRR" : "dfmq_PRO_REG") : (riga % 2 ? "dfmc_sez_irr" : "dfmc_sez_reg");
    const QString area = prospetti ? "PRO" : "SEZ";
    return {quantita, "chkMAGG_" + area + "_A_" + tipo, "wfMAGG_" + area + "_B_" + tipo,
            "chkMAGG_" + area + "_C_" + tipo};
}

QLabel* Intestazione(QWidget* genitore, const QString& nome, const QString& testo) {
    QLabel* etichetta = Etichetta(genitore, nome, testo);
    etichetta->setFixedHeight(kAltezzaIntestazione);
    etichetta->setAlignment(Qt::AlignCenter);
    return etichetta;
}

}  // namespace

// The groups are created in the order plans, elevations, sections. Their stack indices 0, 1 and 2
// therefore match the options and the group numbers used in cmdESCI_Click.
void frmRIM_DATI::CreaControlli() {
    setWindowTitle("ONORARIO RELATIVO AI RILIEVI DEI MANUFATTI");
    auto* colonna = new QVBoxLayout(this);
    gruppi_ = new QStackedLayout;
    colonna->addLayout(gruppi_);

    std::array<int, ScaleRIM> regolari{}, irregolari{};
    for (int i = 0; i < ScaleRIM; ++i) {
        regolari[i] = RigaPianta(i, false);
        irregolari[i] = RigaPianta(i, true);
    }
    // Only plans and elevations have a count box. The sections group passes no name, so its call
    // returns nullptr, which is not kept.
    wfNumeroPiani_ =
        Gruppo("PIANTE",
               {Scale(),
                Blocco("Frame2(0)", 0, "Pianta di semplice disposizione e con ambienti in prevalenza regolari",
                       "METRI QUADRI", regolari, ScaleRIM),
                Blocco("Frame2(1)", 1, "Pianta complicata e con ambienti di varia forma e grandezza", "METRI QUADRI",
                       irregolari, ScaleRIM)},
               "Frame4", "Numero dei Piani", "wfNumeroPiani");
    wfNumeroProspetti_ = Gruppo(
        "PROSPETTI",
        {Blocco("Frame2(3)", 3, "Prospetti semplici ed in prevalenza regolari", "METRI QUADRI", {RigaProspetti}, 1),
         Blocco("Frame2(2)", 2, "Prospetti complicati", "METRI QUADRI", {RigaProspetti + 1}, 1)},
        "Frame1", "Numero dei Prospetti", "wfNumeroProspetti");
    Gruppo("SEZIONI",
           {Blocco("frmSEZ_1", 4, "Sezioni semplici e in prevalenza regolari", "METRI CUBI", {RigaSezioni}, 1),
            Blocco("fraSEZ_2", 5, "Sezioni complicate", "METRI CUBI", {RigaSezioni + 1}, 1)},
           "fraSEZ_3");
    colonna->addLayout(Piede());

    // This runs after every Blocco call, because the connections read the controls that Blocco
    // stored in righe_.
    for (int riga = 0; riga < RigheRIM; ++riga) Collega(riga);
    for (Wholefield* conteggio : {wfNumeroPiani_, wfNumeroProspetti_})
        connect(conteggio, &Wholefield::change, this, [this, conteggio] { ConteggioCambiato(conteggio); });
}

// Every opening starts on the plans group with its option checked.
void frmRIM_DATI::AlCaricamento() {
    CentraForm(*this);
    gruppi_->setCurrentIndex(0);
    opzioni_[0]->setChecked(true);
}

// A group of fraFRAME_INPUT, in the order of the options: its blocks side by
// side, under them its legend and the box of its count, if it has one
// (`conteggio` names it): the result.
Wholefield* frmRIM_DATI::Gruppo(const QString& titolo, std::initializer_list<QWidget*> blocchi, const QString& legenda,
                                const QString& etichetta, const QString& conteggio) {
    auto* gruppo = new QGroupBox(titolo, this);
    // The count taken before addWidget is this group's index in the stack.
    gruppo->setObjectName(Indice("fraFRAME_INPUT", gruppi_->count()));
    auto* fila = new QHBoxLayout;
    for (QWidget* blocco : blocchi) fila->addWidget(blocco);
    auto* piede = new QHBoxLayout;
    piede->addWidget(Legenda(legenda));
    piede->addStretch();
    Wholefield* casella = nullptr;
    if (!conteggio.isEmpty()) {
        // A 16-bit field of the case.
        casella = new Wholefield(this);
        casella->setObjectName(conteggio);
        casella->setValoreMax(32767);
        casella->setFixedSize(80, kAltezzaRiga);
        piede->addWidget(Etichetta(this, etichetta));
        piede->addWidget(casella);
    }
    auto* colonna = new QVBoxLayout(gruppo);
    colonna->addLayout(fila);
    colonna->addLayout(piede);
    colonna->addStretch();
    gruppi_->addWidget(gruppo);
    return casella;
}

// The scales beside the rows of the plan blocks.
QGroupBox* frmRIM_DATI::Scale() {
    auto* scale = new QGroupBox(this);
    scale->setObjectName("Frame3");
    auto* righe = new QVBoxLayout(scale);
    // Leaves room for a block's title and its "MAGGIORAZIONI" heading. "SCALA" then lines up with
    // the unit heading, and each scale label with its row.
    righe->addSpacing(kAltezzaTitolo + kAltezzaIntestazione + righe->spacing());
    righe->addWidget(Intestazione(scale, "lbl4_PIANTE", "SCALA"));
    const char* const testi[ScaleRIM] = {"1 : 10", "1 : 20", "1 : 50", "1 : 100", "1 : 200", "1 : 500"};
    for (int i = 0; i < ScaleRIM; ++i) {
        QLabel* etichetta = Etichetta(scale, Indice("lblSCALA", i), testi[i]);
        etichetta->setFixedHeight(kAltezzaRiga);
        righe->addWidget(etichetta);
    }
    righe->addStretch();
    return scale;
}

// The options that choose the group, and the end button.
QHBoxLayout* frmRIM_DATI::Piede() {
    auto* sequenza = new QGroupBox("SEQUENZA INPUT DATI", this);
    sequenza->setObjectName("Frame5");
    auto* opzioni = new QHBoxLayout(sequenza);
    const char* const nomi[3] = {"optPIANTE", "optPROSPETTI", "optSEZIONI"};
    const char* const testi[3] = {"PIANTE", "PROSPETTI", "SEZIONI"};
    for (int g = 0; g < 3; ++g) {
        // opzioni_[g] matches stack index g, which ScegliPagina uses to switch groups.
        opzioni_[g] = new QRadioButton(testi[g], sequenza);
        opzioni_[g]->setObjectName(nomi[g]);
        // Clicked, it takes the focus itself once the box being left accepts.
        opzioni_[g]->setFocusPolicy(Qt::TabFocus);
        opzioni->addWidget(opzioni_[g]);
        connect(opzioni_[g], &QRadioButton::clicked, this, [this, g] { ScegliPagina(*this, opzioni_, *gruppi_, g); });
    }
    auto* piede = new QHBoxLayout;
    piede->addWidget(sequenza);
    piede->addStretch();
    cmdESCI_ = Pulsante(this, "cmdESCI", "&FINE INPUT DATI");
    piede->addWidget(cmdESCI_, 0, Qt::AlignBottom);
    connect(cmdESCI_, &QPushButton::clicked, this, &frmRIM_DATI::cmdESCI_Click);
    return piede;
}

// A block of rows under its title, unit and surcharge headings; `righe`
// lists the case rows of its first `quante` rows of controls.
QGroupBox* frmRIM_DATI::Blocco(const QString& nome, int etichette, const QString& titolo, const QString& unita,
                               const std::array<int, ScaleRIM>& righe, int quante) {
    auto* blocco = new QGroupBox(this);
    blocco->setObjectName(nome);
    auto* griglia = new QGridLayout(blocco);
    QLabel* testata = Etichetta(blocco, Indice("Label8", etichette), titolo);
    testata->setWordWrap(true);
    testata->setFixedHeight(kAltezzaTitolo);
    griglia->addWidget(testata, 0, 0, 1, 4);
    griglia->addWidget(Intestazione(blocco, Indice("Label7", etichette), "MAGGIORAZIONI"), 1, 1, 1, 3);
    griglia->addWidget(Intestazione(blocco, Indice("lbl5_PIANTE", etichette), unita), 2, 0);
    griglia->addWidget(Intestazione(blocco, Indice("Label4", etichette), "a"), 2, 1);
    griglia->addWidget(Intestazione(blocco, Indice("Label5", etichette), "b"), 2, 2);
    griglia->addWidget(Intestazione(blocco, Indice("Label6", etichette), "c"), 2, 3);
    // The k-th row of controls sits at grid row 3 + k, under the three heading rows.
    for (int k = 0; k < quante; ++k) {
        const NomiRiga nomi = Nomi(righe[k]);
        // The controls are stored by case row, so any handler can reach them from the row number
        // alone.
        RigaControlli& riga = righe_[righe[k]];
        riga.quantita = new Decifield(blocco);
        riga.quantita->setObjectName(nomi.quantita);
        // Matches the file reader, which refuses negative areas and volumes.
        riga.quantita->setValoreMin(0);
        riga.a = new QCheckBox(blocco);
        riga.a->setObjectName(nomi.a);
        riga.b = new Wholefield(blocco);
        riga.b->setObjectName(nomi.b);
        // The same upper bound that the file reader enforces for b.
        riga.b->setValoreMax(MassimoImpiantiRIM);
        riga.c = new QCheckBox(blocco);
        riga.c->setObjectName(nomi.c);
        riga.quantita->setFixedHeight(kAltezzaRiga);
        riga.b->setFixedSize(60, kAltezzaRiga);
        griglia->addWidget(riga.quantita, 3 + k, 0);
        griglia->addWidget(riga.a, 3 + k, 1, Qt::AlignCenter);
        griglia->addWidget(riga.b, 3 + k, 2);
        griglia->addWidget(riga.c, 3 + k, 3, Qt::AlignCenter);
    }
    griglia->setColumnMinimumWidth(0, 110);
    // The stretch under the last row keeps the rows at the top, level with the scale column.
    griglia->setRowStretch(3 + quante, 1);
    return blocco;
}

QGroupBox* frmRIM_DATI::Legenda(const QString& nome) {
    auto* legenda = new QGroupBox("LEGENDA MAGGIORAZIONI", this);
    legenda->setObjectName(nome);
    auto* righe = new QVBoxLayout(legenda);
    righe->addWidget(Etichetta(legenda, " a  -  Rilievo delle strutture"));
    righe->addWidget(Etichetta(legenda, " b  -  Numero di impianti tecnologici complessi rilevati"));
    righe->addWidget(Etichetta(legenda, " c  -  Rilievo di manufatti soggetti a vincolo"));
    return legenda;
}

void frmRIM_DATI::Collega(int r) {
    const RigaControlli& riga = righe_[r];
    // The flag passed by Validate is left untouched, so the rule never blocks the entry itself.
    connect(riga.quantita, &Decifield::Validate, this, [this, r](bool&) { QuantitaConvalidata(r); });
    for (QCheckBox* casella : {riga.a, riga.c})
        connect(casella, &QCheckBox::toggled, this, [this, r, casella] { Spunta(r, casella); });
    connect(riga.b, &Wholefield::change, this, [this, r] { ImpiantiCambiati(r); });
}

void frmRIM_DATI::cmdESCI_Click() {
    // Maps a case row to its group: row 5 gives 0, row 12 gives 1, row 15 gives 2.
    auto gruppo = [](int riga) { return riga < RigaProspetti ? 0 : riga < RigaSezioni ? 1 : 2; };
    // Every numeric box of the window is paired with the index of the group that holds it.
    std::vector<std::pair<ControlloNumerico*, int>> caselle{{wfNumeroPiani_, 0}, {wfNumeroProspetti_, 1}};
    for (int r = 0; r < RigheRIM; ++r) {
        caselle.emplace_back(righe_[r].quantita, gruppo(r));
        caselle.emplace_back(righe_[r].b, gruppo(r));
    }
    if (CaselleAccettate(caselle, opzioni_, *gruppi_))
        Nascondi();
}

// Every rule only clears, and clearing again changes nothing: while a rule
// writes, the changes it makes start no rule.
template <class Regola>
void frmRIM_DATI::Applica(Regola regola) {
    // Example: QuantitaConvalidata clears a, the box emits toggled, and Spunta runs. Spunta
    // reaches this point and returns at once, because the rule in progress already covers it.
    if (regolaInCorso_)
        return;
    regolaInCorso_ = true;
    regola();
    regolaInCorso_ = false;
}

void frmRIM_DATI::Spunta(int riga, QCheckBox* casella) {
    Applica([&] {
        // A tick on a row whose quantity is 0 is undone immediately.
        if (casella->isChecked() && righe_[riga].quantita->Valore() == 0)
            casella->setChecked(false);
    });
}

// Any b entered on a row with quantity 0 is reset to 0.
void frmRIM_DATI::ImpiantiCambiati(int riga) {
    Applica([&] {
        if (righe_[riga].quantita->Valore() == 0)
            righe_[riga].b->setValore(0);
    });
}

void frmRIM_DATI::QuantitaConvalidata(int r) {
    Applica([&] {
        const RigaControlli& riga = righe_[r];
        if (riga.quantita->Valore() == 0) {
            riga.a->setChecked(false);
            riga.c->setChecked(false);
            riga.b->setValore(0);
        }
        // Section rows have no count box and get nullptr, so they skip the group check.
        Wholefield* conteggio = ConteggioDellaRiga(r);
        if (conteggio && GruppoVuoto(conteggio))
            conteggio->setValore(0);
    });
}

// A count typed while its group has no area is reset to 0.
void frmRIM_DATI::ConteggioCambiato(Wholefield* conteggio) {
    Applica([&] {
        if (GruppoVuoto(conteggio))
            conteggio->setValore(0);
    });
}

Wholefield* frmRIM_DATI::ConteggioDellaRiga(int riga) const {
    return riga < RigaProspetti ? wfNumeroPiani_ : riga < RigaSezioni ? wfNumeroProspetti_ : nullptr;
}

bool frmRIM_DATI::GruppoVuoto(const Wholefield* conteggio) const {
    // Any box other than wfNumeroPiani_ is taken as the elevations count, covering rows 12 and 13.
    const int prima = conteggio == wfNumeroPiani_ ? 0 : RigaProspetti;
    const int fine = conteggio == wfNumeroPiani_ ? RigaProspetti : RigaSezioni;
    double somma = 0;
    for (int r = prima; r < fine; ++r) somma += righe_[r].quantita->Valore();
    return somma == 0;
}

// Accessors for a case row's controls, numbered as in caso_rim.h, and for the two count boxes.
Decifield& frmRIM_DATI::Quantita(int riga) { return Controllo(righe_[riga].quantita); }
QCheckBox& frmRIM_DATI::SpuntaA(int riga) { return Controllo(righe_[riga].a); }
Wholefield& frmRIM_DATI::Impianti(int riga) { return Controllo(righe_[riga].b); }
QCheckBox& frmRIM_DATI::SpuntaC(int riga) { return Controllo(righe_[riga].c); }
Wholefield& frmRIM_DATI::wfNumeroPiani() { return Controllo(wfNumeroPiani_); }
Wholefield& frmRIM_DATI::wfNumeroProspetti() { return Controllo(wfNumeroProspetti_); }

}  // namespace velto
