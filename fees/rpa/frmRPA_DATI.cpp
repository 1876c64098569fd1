/*
 * Builds the data window of the survey fee as two stacked pages, and keeps each row's inputs
 * consistent as the user edits them. CreaControlli runs the page builders, which fill the pointer
 * arrays, and only then connects every box to its rule handler by row index: i for a scale, j for
 * a section group. The handlers read and write only the sibling boxes of that same row. Warnings
 * and focus moves depend on isVisible(), so values set from code before the window is shown pass
 * the rules silently. The window is hidden only after every numeric box is accepted.
 */
#include "frmRPA_DATI.h"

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
#include "messaggio.h"
#include "pagine_con_opzioni.h"
#include "wholefield.h"

namespace velto {

namespace {

// Fixed height of every input box built by the helpers below.
constexpr int kAltezzaRiga = 24;
// The counts are 32-bit fields of the case.
constexpr double kMassimoConteggio = 2147483647;

// Builds indexed object names: Indice("dfETTARI", 2) gives "dfETTARI(2)".
QString Indice(const QString& nome, int indice) { return QString("%1(%2)").arg(nome).arg(indice); }

// Letters of the five check columns: kLettere[k] names column k, so k = 0, i = 0 gives
// "chkMAGG_B(0)". Only indices 0 to 4 are read.
const char* const kLettere = "bcdef";

// Decimal box with lower bound minimo: 0 for hectares, widths and km, 3 for the slope.
Decifield* Casella(QWidget* genitore, const QString& nome, double minimo) {
    auto* casella = new Decifield(genitore);
    casella->setObjectName(nome);
    casella->setValoreMin(minimo);
    casella->setFixedHeight(kAltezzaRiga);
    return casella;
}

// Whole-number box capped at kMassimoConteggio; no minimum is set here.
Wholefield* Conteggio(QWidget* genitore, const QString& nome) {
    auto* casella = new Wholefield(genitore);
    casella->setObjectName(nome);
    casella->setValoreMax(kMassimoConteggio);
    casella->setFixedHeight(kAltezzaRiga);
    return casella;
}

QLabel* Testata(QWidget* genitore, const QString& nome, const QString& testo) {
    QLabel* etichetta = Etichetta(genitore, nome, testo);
    etichetta->setAlignment(Qt::AlignCenter);
    return etichetta;
}

}  // namespace

// No control menu: no close box, no minimise or maximise buttons.
frmRPA_DATI::frmRPA_DATI(QWidget* genitore) : Finestra(genitore) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// Page 0 is added before page 1, so a page's index in the stack equals the index p of its option
// in Sequenza.
void frmRPA_DATI::CreaControlli() {
    setWindowTitle("ONORARIO RELATIVO A RILIEVI PIANO-ALTIMETRICI");
    auto* colonna = new QVBoxLayout(this);
    pagine_ = new QStackedLayout;
    colonna->addLayout(pagine_);
    pagine_->addWidget(Rilievi());
    pagine_->addWidget(Altri());
    auto* piede = new QHBoxLayout;
    piede->addWidget(Sequenza());
    piede->addStretch();
    cmdESCI_ = Pulsante(this, "cmdESCI", "&FINE INPUT DATI");
    piede->addWidget(cmdESCI_, 0, Qt::AlignBottom);
    connect(cmdESCI_, &QPushButton::clicked, this, &frmRPA_DATI::cmdESCI_Click);
    colonna->addLayout(piede);

    // The arrays are filled by the builders above, so these connections must follow them. Each
    // lambda captures the row index by value and ignores the Validate flag, so these handlers
    // never reject an input; they only correct sibling boxes.
    for (int i = 0; i < ScaleRPA; ++i) {
        connect(dfETTARI_[i], &Decifield::Validate, this, [this, i](bool&) { dfETTARI_Validate(i); });
        connect(dfMAGG_A_[i], &Decifield::Validate, this, [this, i](bool&) { dfMAGG_A_Validate(i); });
        // All five checks of row i share one handler and pass themselves, so the handler can
        // untick just the box that was ticked.
        for (QCheckBox* casella : {chkMAGG_[0][i], chkMAGG_[1][i], chkMAGG_[2][i], chkMAGG_[3][i], chkMAGG_[4][i]})
            connect(casella, &QCheckBox::toggled, this, [this, i, casella] { chkMAGG_Click(i, casella); });
    }
    for (int j = 0; j < GruppiSezioniRPA; ++j) {
        connect(dfLarghezza_[j], &Decifield::Validate, this, [this, j](bool&) { dfLarghezza_Validate(j); });
        connect(wfNum_sez_[j], &Wholefield::Validate, this, [this, j](bool&) { wfNum_sez_Validate(j); });
    }
}

// setChecked does not emit clicked, so ScegliPagina does not run here; the stack is set to page 0
// directly to match the checked option.
void frmRPA_DATI::AlCaricamento() {
    CentraForm(*this);
    pagine_->setCurrentIndex(0);
    opzioni_[0]->setChecked(true);
}

// Page 0: the grid of the scales, the legend under it.
QGroupBox* frmRPA_DATI::Rilievi() {
    auto* pagina = new QGroupBox("RILIEVI PLANO-ALTIMETRICI", this);
    pagina->setObjectName("fraFRAME_INPUT(0)");
    auto* colonna = new QVBoxLayout(pagina);
    colonna->addWidget(Griglia());
    colonna->addWidget(Legenda());
    colonna->addStretch();
    return pagina;
}

// A row per scale, in one grid so that each scale stands on its row: the
// scale, its hectares, slope a and the checks b to f.
QGroupBox* frmRPA_DATI::Griglia() {
    auto* riquadro = new QGroupBox(this);
    riquadro->setObjectName("frm_INPUT0_2");
    auto* griglia = new QGridLayout(riquadro);
    // Headers sit on grid row 1, with "MAGGIORAZIONI" spanning columns 2 to 7 on row 0. Letters a
    // to f head columns 2 to 7, and scale row i goes on grid row 2 + i.
    griglia->addWidget(Testata(riquadro, "lblSCALA_TITOLO", "SCALA"), 1, 0);
    griglia->addWidget(Testata(riquadro, "lblETTARI", "ETTARI"), 1, 1);
    griglia->addWidget(Testata(riquadro, "lblMAGGIORAZIONI", "MAGGIORAZIONI"), 0, 2, 1, 6);
    for (int k = 0; k < 6; ++k)
        griglia->addWidget(Testata(riquadro, Indice("lblLETTERA", k), QString(QChar('a' + k))), 1, 2 + k);
    // Both tables follow the order of the scale rows i.
    const char* const testi[ScaleRPA] = {"1 : 200", "1 : 500", "1 : 1.000", "1 : 2.000", "1 : 5.000", "1 : 10.000"};
    const char* const suggerimenti[ScaleRPA] = {
        "100 punti per ettaro ed equidistanza di 20 cm.",   "70 punti per ettaro ed equidistanza di 50 cm.",
        "30 punti per ettaro ed equidistanza di 100 cm.",   "20 punti per ettaro ed equidistanza di 100 cm.",
        "14 punti per ettaro ed equidistanza di 2.500 cm.", "8 punti per ettaro ed equidistanza di 2.500 cm."};
    for (int i = 0; i < ScaleRPA; ++i) {
        QLabel* etichetta = Etichetta(riquadro, Indice("lblSCALA", i), testi[i]);
        etichetta->setToolTip(suggerimenti[i]);
        griglia->addWidget(etichetta, 2 + i, 0);
        dfETTARI_[i] = Casella(riquadro, Indice("dfETTARI", i), 0);
        // The minimum of 3 matches the legend's threshold for surcharge a. Zero is admitted
        // separately just below.
        dfMAGG_A_[i] = Casella(riquadro, Indice("dfMAGG_A", i), 3);
        // A slope of 0 means no slope surcharge: the program writes it, and
        // the user may leave or type it.
        dfMAGG_A_[i]->setZeroAmmesso(true);
        dfMAGG_A_[i]->setFixedWidth(70);
        griglia->addWidget(dfETTARI_[i], 2 + i, 1);
        griglia->addWidget(dfMAGG_A_[i], 2 + i, 2);
        // Check k sits in column 3 + k, so b is in column 3, beside slope a in column 2.
        for (int k = 0; k < 5; ++k) {
            auto* casella = new QCheckBox(riquadro);
            casella->setObjectName(Indice(QString("chkMAGG_") + QChar(kLettere[k]).toUpper(), i));
            chkMAGG_[k][i] = casella;
            griglia->addWidget(casella, 2 + i, 3 + k, Qt::AlignCenter);
        }
    }
    griglia->setColumnMinimumWidth(1, 120);
    // The empty row after the last scale row takes any spare height, keeping the scale rows
    // together at the top.
    griglia->setRowStretch(2 + ScaleRPA, 1);
    return riquadro;
}

QGroupBox* frmRPA_DATI::Legenda() {
    auto* legenda = new QGroupBox("LEGENDA MAGGIORAZIONI PER PARTICOLARI DIFFICOLTÀ", this);
    legenda->setObjectName("frm_INPUT0_3");
    auto* righe = new QVBoxLayout(legenda);
    const struct {
        const char* nome;
        const char* testo;
    } kVoci[] = {
        {"lblMAGG_A", " a  -  Terreni con pendenza superiore al 3% ( fornire la pendenza in percentuale )"},
        {"lblMAGG_B", " b  -  Terreni alberati, chiusi da siepi o vigneti"},
        {"lblMAGG_C", " c  -  Terreni con bosco di alto fusto"},
        {"lblMAGG_D", " d  -  Terreni con bosco ceduo ( necessario taglio con ronchetto)"},
        {"lblMAGG_E", " e  -  Terreni acquitrinosi od invasi dalle acque"},
        {"lblMAGG_F", " f  -   Lavori in montagna a quota superiore a 1.300 m."},
    };
    // One label per entry, a to f from top to bottom.
    for (const auto& voce : kVoci) righe->addWidget(Etichetta(legenda, voce.nome, voce.testo));
    return legenda;
}

// Page 1: benchmarks and profiles side by side, the sections under them.
QGroupBox* frmRPA_DATI::Altri() {
    auto* pagina = new QGroupBox("PROFILI - SEZIONI - CAPISALDI", this);
    pagina->setObjectName("fraFRAME_INPUT(1)");
    auto* fila = new QHBoxLayout;
    fila->addWidget(Capisaldi());
    fila->addWidget(Profili());
    auto* colonna = new QVBoxLayout(pagina);
    colonna->addLayout(fila);
    colonna->addWidget(Sezioni());
    colonna->addStretch();
    return pagina;
}

QGroupBox* frmRPA_DATI::Capisaldi() {
    auto* riquadro = new QGroupBox("Rilievo con tecniche GPS di Capisaldi", this);
    riquadro->setObjectName("Frame1");
    auto* colonna = new QVBoxLayout(riquadro);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Etichetta(riquadro, "lblPUNTI", "n° di punti"));
    wfCapisaldi_ = Conteggio(riquadro, "wfCapisaldi");
    wfCapisaldi_->setFixedWidth(110);
    fila->addWidget(wfCapisaldi_);
    fila->addStretch();
    colonna->addLayout(fila);
    QLabel* nota = Etichetta(riquadro, "lblNOTA_PUNTI",
                             "Per ciascun punto con tolleranza planimetrica +/- 5 mm ed altimetrica +/- 10 mm ( "
                             "incluso raccordo topografico con 3 capisaldi e pilastrino in calcestruzzo)");
    nota->setWordWrap(true);
    colonna->addWidget(nota);
    return riquadro;
}

QGroupBox* frmRPA_DATI::Profili() {
    auto* riquadro = new QGroupBox("Profili longitudinali", this);
    riquadro->setObjectName("Frame2(3)");
    auto* griglia = new QGridLayout(riquadro);
    const char* const lunghezze[ProfiliRPA] = {"Scala 1:2.000 (lunghezze)    ", "Scala 1:5.000 (lunghezze)"};
    const char* const altezze[ProfiliRPA] = {"Scala  1:200 (altezze)", "Scala 1:500 (altezze)"};
    // Profile k uses grid rows 2k (lengths) and 2k + 1 (heights), and its km box spans both rows.
    // The "Km." header below spans all four rows in column 2. Only the second profile has a
    // tooltip.
    for (int k = 0; k < ProfiliRPA; ++k) {
        QLabel* lunghezza = Etichetta(riquadro, Indice("lblLUNGHEZZE", k), lunghezze[k]);
        if (k == 1)
            lunghezza->setToolTip(
                "Da eseguirsi se necessario, ad integrazione della cartografia ufficiale per tratti particolari di "
                "limitata lunghezza ( max 10 Km. )");
        griglia->addWidget(lunghezza, 2 * k, 0);
        griglia->addWidget(Etichetta(riquadro, Indice("lblALTEZZE", k), altezze[k]), 2 * k + 1, 0);
        dfKM_[k] = Casella(riquadro, Indice("dfKM", k), 0);
        griglia->addWidget(dfKM_[k], 2 * k, 1, 2, 1);
    }
    griglia->addWidget(Testata(riquadro, "lblKM", "Km."), 0, 2, 4, 1);
    return riquadro;
}

// Eighteen groups in three column pairs of six rows.
QGroupBox* frmRPA_DATI::Sezioni() {
    auto* riquadro = new QGroupBox("Sezioni trasversali per un minimo di 15 sezioni. Scala 1:200 - 1:100", this);
    riquadro->setObjectName("Frame2(2)");
    auto* griglia = new QGridLayout(riquadro);
    // Groups number down each column pair: j = c * kRighe + r. With six rows, the first box of the
    // second pair is j = 6. Row 0 of each pair holds the headers, so group rows start at grid row
    // 1.
    constexpr int kRighe = GruppiSezioniRPA / 3;
    for (int c = 0; c < 3; ++c) {
        griglia->addWidget(Testata(riquadro, Indice("lblLARGHEZZA", c), "Larghezza [ml.]"), 0, 2 * c);
        griglia->addWidget(Testata(riquadro, Indice("lblNUM_SEZ", c), "n° sezioni"), 0, 2 * c + 1);
        for (int r = 0; r < kRighe; ++r) {
            const int j = c * kRighe + r;
            dfLarghezza_[j] = Casella(riquadro, Indice("dfLarghezza", j), 0);
            wfNum_sez_[j] = Conteggio(riquadro, Indice("wfNum_sez", j));
            griglia->addWidget(dfLarghezza_[j], 1 + r, 2 * c);
            griglia->addWidget(wfNum_sez_[j], 1 + r, 2 * c + 1);
        }
    }
    return riquadro;
}

QGroupBox* frmRPA_DATI::Sequenza() {
    auto* sequenza = new QGroupBox("SEQUENZA INPUT DATI", this);
    sequenza->setObjectName("Frame5");
    auto* opzioni = new QHBoxLayout(sequenza);
    const char* const nomi[2] = {"optRPA", "optPSC"};
    const char* const testi[2] = {"RILIEVI PLANO-ALTIMETRICI", "PROFILI - SEZIONI E CAPISALDI"};
    for (int p = 0; p < 2; ++p) {
        // Option p pairs with page p of the stack; ScegliPagina receives both the option array and
        // the stack.
        opzioni_[p] = new QRadioButton(testi[p], sequenza);
        opzioni_[p]->setObjectName(nomi[p]);
        // Clicked, it takes the focus itself once the box being left accepts.
        opzioni_[p]->setFocusPolicy(Qt::TabFocus);
        opzioni->addWidget(opzioni_[p]);
        connect(opzioni_[p], &QRadioButton::clicked, this, [this, p] { ScegliPagina(*this, opzioni_, *pagine_, p); });
    }
    return sequenza;
}

void frmRPA_DATI::cmdESCI_Click() {
    // Each numeric box is paired with the index of the page it sits on: 0 for the scale grid, 1
    // for profiles, sections and benchmarks. The checks are not numeric boxes and are not listed.
    std::vector<std::pair<ControlloNumerico*, int>> caselle;
    for (int i = 0; i < ScaleRPA; ++i) {
        caselle.emplace_back(dfETTARI_[i], 0);
        caselle.emplace_back(dfMAGG_A_[i], 0);
    }
    for (Decifield* km : dfKM_) caselle.emplace_back(km, 1);
    for (int j = 0; j < GruppiSezioniRPA; ++j) {
        caselle.emplace_back(dfLarghezza_[j], 1);
        caselle.emplace_back(wfNum_sez_[j], 1);
    }
    caselle.emplace_back(wfCapisaldi_, 1);
    // If CaselleAccettate returns false, the window stays open.
    if (CaselleAccettate(caselle, opzioni_, *pagine_))
        Nascondi();
}

// Only the two clearing rules are needed. On a row of 0 hectares, rule 1 already zeroes the slope
// and unticks the checks. This leaves nothing for the slope and check handlers to warn about.
void frmRPA_DATI::ApplicaRegole() {
    for (int i = 0; i < ScaleRPA; ++i) dfETTARI_Validate(i);
    for (int j = 0; j < GruppiSezioniRPA; ++j) dfLarghezza_Validate(j);
}

void frmRPA_DATI::dfETTARI_Validate(int i) {
    // With nonzero hectares nothing changes. With 0, unticking a ticked box fires toggled, and
    // chkMAGG_Click returns at once because the box is no longer checked.
    if (dfETTARI_[i]->Valore() != 0)
        return;
    dfMAGG_A_[i]->setValore(0);
    for (int k = 0; k < 5; ++k) chkMAGG_[k][i]->setChecked(false);
}

void frmRPA_DATI::dfMAGG_A_Validate(int i) {
    // Acts only when hectares are 0 and the slope is not. For example, hectares 0 and slope 5 give
    // a warning if the window is shown, and the slope goes back to 0.
    if (dfETTARI_[i]->Valore() != 0 || dfMAGG_A_[i]->Valore() == 0)
        return;
    AvvisoEstensioneNulla();
    dfMAGG_A_[i]->setValore(0);
}

// Unticking from here runs this handler again, which then finds nothing to do.
void frmRPA_DATI::chkMAGG_Click(int i, QCheckBox* casella) {
    if (dfETTARI_[i]->Valore() != 0 || !casella->isChecked())
        return;
    AvvisoEstensioneNulla();
    casella->setChecked(false);
    // The focus moves only when the window is shown, as with the warnings.
    if (isVisible())
        dfETTARI_[i]->setFocus(Qt::OtherFocusReason);
}

void frmRPA_DATI::dfLarghezza_Validate(int j) {
    // This rule never warns: a count whose width is nonzero is left unchanged.
    if (dfLarghezza_[j]->Valore() == 0)
        wfNum_sez_[j]->setValore(0);
}

void frmRPA_DATI::wfNum_sez_Validate(int j) {
    // Acts only when the width is 0 and the count is not; a count of 0 without a width is
    // accepted.
    if (dfLarghezza_[j]->Valore() != 0 || wfNum_sez_[j]->Valore() == 0)
        return;
    AvvisoLarghezzaMancante();
    wfNum_sez_[j]->setValore(0);
}

// The warnings are for the user at the window: while the entry presets it,
// the rules clear silently.
void frmRPA_DATI::AvvisoEstensioneNulla() {
    if (isVisible())
        Messaggio("Non ci possono essere maggiorazioni se l'estensione è nulla", Pulsanti::OK, Icona::Informazione,
                  "AVVERTENZA");
}

void frmRPA_DATI::AvvisoLarghezzaMancante() {
    if (isVisible())
        Messaggio("Non si può dare il numero delle sezioni senza aver dato la corrispondente larghezza", Pulsanti::OK,
                  Icona::Informazione, "AVVERTENZA");
}

// std::array's operator[] does no range check: i must be below ScaleRPA, k below 5 or ProfiliRPA,
// and j below GruppiSezioniRPA.
Decifield& frmRPA_DATI::Ettari(int i) { return Controllo(dfETTARI_[i]); }
Decifield& frmRPA_DATI::Pendenza(int i) { return Controllo(dfMAGG_A_[i]); }
QCheckBox& frmRPA_DATI::Spunta(int k, int i) { return Controllo(chkMAGG_[k][i]); }
Decifield& frmRPA_DATI::Km(int k) { return Controllo(dfKM_[k]); }
Decifield& frmRPA_DATI::Larghezza(int j) { return Controllo(dfLarghezza_[j]); }
Wholefield& frmRPA_DATI::NumeroSezioni(int j) { return Controllo(wfNum_sez_[j]); }
Wholefield& frmRPA_DATI::wfCapisaldi() { return Controllo(wfCapisaldi_); }

}  // namespace velto
