/*
 * Builds the lattice floor window's controls: the data frames of the upper half, the three command
 * buttons, and four result panels that share one place in the lower half and start hidden. Places
 * come in twips and Tw turns them into pixels. CreaControlli sets the font, then builds the data,
 * then the results, then the events, and last binds the result boxes and marks to the data through
 * RisultatiLegati. CreaRisultati must follow CreaDati, because it reads the largest span and loads
 * of the data boxes to size the action boxes. CreaEventi must come after both, because it connects
 * controls of each half.
 */
#include "frmVER_SOLAIO_TRALIC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "didascalie_solaio_traliccio.h"
#include "elenchi_solaio.h"
#include "lavagna.h"
#include "segnalatore.h"

namespace velto {

namespace {

// Places are given in twips, 15 to a pixel.
int Tw(int twips) { return qRound(twips / 15.0); }

// A titled frame placed by twips: {200, 120, 3200, 615} becomes x 13, y 8, width 213, height 41
// pixels.
QGroupBox* Cornice(QWidget* genitore, const QString& nome, const QString& titolo, QRect twips, const char* colore) {
    auto* frame = new QGroupBox(titolo, genitore);
    frame->setObjectName(nome);
    frame->setGeometry(Tw(twips.x()), Tw(twips.y()), Tw(twips.width()), Tw(twips.height()));
    // Only the title subcontrol takes the colour, so the frame's contents keep the window's
    // palette.
    frame->setStyleSheet(QString("QGroupBox::title { color: %1; }").arg(colore));
    return frame;
}

// The layout is installed on the frame itself. Small margins and spacing keep the rows inside the
// frame heights the twips give.
QGridLayout* Griglia(QGroupBox* frame) {
    auto* griglia = new QGridLayout(frame);
    griglia->setContentsMargins(4, 0, 4, 2);
    griglia->setVerticalSpacing(1);
    griglia->setHorizontalSpacing(4);
    return griglia;
}

// Only WindowText changes. The label is returned so the call can sit inside addWidget or another
// call.
QLabel* Colorata(QLabel* etichetta, Qt::GlobalColor colore) {
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
    return etichetta;
}

// A text of the floor's tables: list items, and the row captions that the
// report cuts too.
QString Didascalia(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }

// Items go in the list's order, so the indexes AlCaricamento selects are positions in these lists.
QComboBox* Elenco(QWidget* genitore, const QString& nome, std::span<const std::string_view> voci) {
    auto* elenco = new QComboBox(genitore);
    elenco->setObjectName(nome);
    for (std::string_view voce : voci) elenco->addItem(Didascalia(voce));
    return elenco;
}

// A result box: locked, the design writes it; as wide as its widest
// figure `piuLarga` needs, at least as the design's place.
Decifield* Risultato(QWidget* genitore, const QString& nome, double piuLarga, int decimali = 2) {
    auto* casella = new Decifield(genitore);
    casella->setObjectName(nome);
    casella->setNumeroCifreDecimali(quint8(decimali));
    casella->setLocked(true);
    MostraPerIntero(casella, piuLarga);
    // At least 80 pixels. A wider minimum set by MostraPerIntero wins: 95 stays 95, while 60
    // becomes 80.
    casella->setFixedWidth(std::max(80, casella->minimumWidth()));
    return casella;
}

// The largest shear or moment the design writes: the loads and the span at
// their boxes' limits on the wider rib (two joists, 62 cm), the midspan
// moment at its smallest coefficient, 1 / 8. Every other figure the design
// shows is a diameter, a length or a stress within its allowable value.
double AzionePiuGrande(double luce, const std::array<double, 3>& carichi) {
    // The five bar texts are left empty, as a box the user leaves blank.
    const std::string_view nessuno = "";
    // The first item of each material, block, slab and coefficient list, and the wider rib. Only
    // the span and the loads come from the caller.
    const DatiSolaioTraliccio dati{kElencoTipoDiCls.front(),
                                   kElencoTipoDiFerro.front(),
                                   kElencoTavellone.front(),
                                   kElencoSolettina.front(),
                                   kElencoCoefficientiAppoggio.front(),
                                   kElencoCoefficientiAppoggio.front(),
                                   kElencoCoefficientiMezzeria.front(),
                                   {nessuno, nessuno, nessuno, nessuno, nessuno},
                                   luce,
                                   carichi,
                                   Nervatura::BiTRAVE};
    // Starts at 0, so if no action is written the boxes are sized for 0.
    double piuGrande = 0;
    // Only the four action boxes (indexes 1 to 4) are measured. The other result boxes are sized
    // by kCifraPiuLarga.
    for (const ScritturaRisultato& s : CalcolaSolaioTraliccio(dati).scritture)
        if (s.riquadro == Riquadro::dfRisultati && s.indice <= 4)
            piuGrande = std::max(piuGrande, s.valore);
    return piuGrande;
}

}  // namespace

// Builds the window's controls in the order the overview gives and binds the results to the data.
void frmVER_SOLAIO_TRALIC::CreaControlli() {
    setWindowTitle("PROGETTO SOLAI MONOCAMPATA A TRALICCIO E LATERIZIO MONOBLOCCO");
    QFont carattere = font();
    // Set before anything is built: the button and panel widening further on measure their size
    // hints in this font.
    carattere.setPointSize(8);
    setFont(carattere);
    CreaDati();
    CreaRisultati();
    CreaEventi();
    // The design goes with any change of the data, the bar layout drawn
    // from it too; the view options only show.
    RisultatiLegati::Legame legame{{}, {}, {optVisualizza_.begin(), optVisualizza_.end()}, [this] {
                                       // The design is dropped, so a bar drawing made after a data
                                       // change has no design to draw.
                                       progetto_.reset();
                                       // A bar drawing already on show is drawn again at once, so
                                       // the outdated bars leave the view.
                                       if (optVisualizza_[4]->isChecked())
                                           VisualizzaRisultati(4);
                                   }};
    // Every result box and every length box is bound. The allowable-stress boxes are not in this
    // list.
    for (int i = 1; i <= 24; ++i) legame.risultati.push_back(dfRisultati_[i]);
    for (int i = 1; i <= 7; ++i) legame.risultati.push_back(dfLunghezze_[i]);
    legame.segni.assign(lblAttenzione_.begin(), lblAttenzione_.end());
    risultati_.Lega(*this, legame);
}

void frmVER_SOLAIO_TRALIC::CreaDati() {
    // Option1_ checked means a storey's floor; AltezzaInsufficiente takes anything else as a roof.
    QGroupBox* Frame_00 = Cornice(this, "Frame_00", "POSIZIONE IMPALCATO", {200, 120, 3200, 615}, "blue");
    QGridLayout* posizione = Griglia(Frame_00);
    Option1_ = Opzione(Frame_00, "Option1", "di Piano");
    Option2_ = Opzione(Frame_00, "Option2", "di Copertura");
    posizione->addWidget(Option1_, 0, 0);
    posizione->addWidget(Option2_, 0, 1);

    QGroupBox* Frame_02 = Cornice(this, "Frame_02", "MATERIALI", {210, 825, 3200, 1455}, "blue");
    QGridLayout* materiali = Griglia(Frame_02);
    cmbTipoDiCls_ = Elenco(Frame_02, "cmbTipoDiCls", kElencoTipoDiCls);
    cmbTipoDiFerro_ = Elenco(Frame_02, "cmbTipoDiFerro", kElencoTipoDiFerro);
    cmbTavellone_ = Elenco(Frame_02, "cmbTavellone", kElencoTavellone);
    cmbTavellone_->setToolTip("I tipi di blocchi sono individuati da Larghezza x Altezza");
    QLabel* blocco = Etichetta(Frame_02, "lblTavellone", "Tipo di Blocco");
    blocco->setToolTip("Blocchi in laterizio aventi funzione principale di alleggerimento");
    materiali->addWidget(Etichetta(Frame_02, "Classe Cls"), 0, 0);
    materiali->addWidget(cmbTipoDiCls_, 0, 1);
    materiali->addWidget(Etichetta(Frame_02, "Tipo di Acciaio"), 1, 0);
    materiali->addWidget(cmbTipoDiFerro_, 1, 1);
    materiali->addWidget(blocco, 2, 0);
    materiali->addWidget(cmbTavellone_, 2, 1);

    QGroupBox* Frame_01 = Cornice(this, "Frame_01", "GEOMETRIA ", {240, 2400, 3200, 1575}, "blue");
    QGridLayout* geometria = Griglia(Frame_01);
    dfLuce_ = CasellaCarico(Frame_01, "dfLuce", 20, 4.9);
    cmbSolettina_ = Elenco(Frame_01, "cmbSolettina", kElencoSolettina);
    // Index 0 stays null. Schema reads only optSchema_[2], so any state but BiTRAVE checked counts
    // as MonoTRAVE.
    for (int i = 1; i <= 2; ++i)
        optSchema_[i] = Opzione(Frame_01, Indice("optSchema", i), i == 1 ? "MonoTRAVE" : "BiTRAVE");
    geometria->addWidget(Etichetta(Frame_01, "Luce netta [ml]"), 0, 0);
    geometria->addWidget(dfLuce_, 0, 1);
    geometria->addWidget(Etichetta(Frame_01, "Altezza  solettina [cm]"), 1, 0);
    geometria->addWidget(cmbSolettina_, 1, 1);
    auto* schemi = new QHBoxLayout;
    schemi->addWidget(optSchema_[1]);
    schemi->addWidget(optSchema_[2]);
    // The two rib options share the third row across both columns.
    geometria->addLayout(schemi, 2, 0, 1, 2);

    QGroupBox* Frame_07 = Cornice(this, "Frame_07", "VISUALIZZA RISULTATI", {200, 4080, 3200, 1725}, "blue");
    QGridLayout* viste = Griglia(Frame_07);
    viste->setVerticalSpacing(0);
    // The index of each caption is the one VisualizzaRisultati takes. Views 0 and 4 both use panel
    // 0.
    const char* didascalieViste[] = {"Schema input dati", "Sollecitazioni ", "Tensioni", "Tabella Ferri",
                                     "Disegno armature"};
    for (int i = 0; i <= 4; ++i) {
        optVisualizza_[i] = Opzione(Frame_07, Indice("optVisualizza", i), didascalieViste[i]);
        viste->addWidget(optVisualizza_[i], i, 0);
    }

    QGroupBox* Frame_04 = Cornice(this, "Frame_04", "CARICHI RIPARTITI a mq.", {3800, 120, 5100, 1335}, "blue");
    QGridLayout* carichi = Griglia(Frame_04);
    dfCR_[1] = CasellaCarico(Frame_04, "dfCR(1)", 10000);
    dfCR_[2] = CasellaCarico(Frame_04, "dfCR(2)", 10000, 200);
    dfCR_[3] = CasellaCarico(Frame_04, "dfCR(3)", 10000, 200);
    // Each load button is fixed at 500 × 300 twips, which is 33 × 20 pixels.
    const auto pulsanteCarico = [Frame_04](const char* nome) {
        QPushButton* pulsante = Pulsante(Frame_04, nome, QString());
        pulsante->setFixedSize(Tw(500), Tw(300));
        return pulsante;
    };
    cmdCALCOLAPERMANENTE_ = pulsanteCarico("cmdCALCOLAPERMANENTE");
    cmdCalc_Acc_ = pulsanteCarico("cmdCalc_Acc");
    // The entry before each row's button sits one place back, so row 0 (self-weight, dfCR_[1])
    // gets no button. Row 1's button fills dfCR_[2] and row 2's fills dfCR_[3].
    QPushButton* pulsantiCarichi[] = {nullptr, cmdCALCOLAPERMANENTE_, cmdCalc_Acc_};
    for (int i = 1; i <= 3; ++i) {
        // The captions table counts from 0, while the boxes count from 1.
        lblFR_04_[i] = Etichetta(Frame_04, Indice("lblFR_04", i), Didascalia(kDidascalieLblFR_04[i - 1]));
        dfCR_[i]->setFixedWidth(90);
        carichi->addWidget(lblFR_04_[i], i - 1, 0);
        carichi->addWidget(dfCR_[i], i - 1, 1);
        if (pulsantiCarichi[i - 1])
            carichi->addWidget(pulsantiCarichi[i - 1], i - 1, 2);
    }
    // The blue row's box is the one CalcolaPesoProprio writes.
    Colorata(lblFR_04_[1], Qt::blue);

    QGroupBox* Frame_03 =
        Cornice(this, "Frame_03", "COEFFICIENTI PER CALCOLO  MOMENTI", {3800, 1605, 5100, 975}, "blue");
    QGridLayout* coefficienti = Griglia(Frame_03);
    cmbCCM_SIN_ = Elenco(Frame_03, "cmbCCM_SIN", kElencoCoefficientiAppoggio);
    cmbCCM_MEZ_ = Elenco(Frame_03, "cmbCCM_MEZ", kElencoCoefficientiMezzeria);
    cmbCCM_DEX_ = Elenco(Frame_03, "cmbCCM_DEX", kElencoCoefficientiAppoggio);
    const std::pair<const char*, QComboBox*> colonne[] = {
        {"Incastro sin", cmbCCM_SIN_}, {"Mezzeria", cmbCCM_MEZ_}, {"Incastro dex", cmbCCM_DEX_}};
    for (int c = 0; c < 3; ++c) {
        coefficienti->addWidget(Etichetta(Frame_03, colonne[c].first), 0, c, Qt::AlignHCenter);
        coefficienti->addWidget(colonne[c].second, 1, c);
    }

    QGroupBox* Frame1 = Cornice(this, "Frame1", "DIAMETRI FERRI", {3800, 2655, 5100, 2160}, "blue");
    QGridLayout* ferri = Griglia(Frame1);
    ferri->setVerticalSpacing(0);
    const char* note[] = {"Per escludere un tipo di ferro porre il relativo diametro uguale a zero.",
                          "Per la scelta automatica del diametro lasciare il campo vuoto."};
    // The two notes take rows 0 and 1 across three columns, so the bar boxes start at row 2.
    for (int i = 0; i < 2; ++i) {
        QLabel* nota = Colorata(Etichetta(Frame1, Indice("lblNota", i), note[i]), Qt::blue);
        QFont piccolo = nota->font();
        piccolo.setPointSize(7);
        nota->setFont(piccolo);
        nota->setWordWrap(true);
        ferri->addWidget(nota, i, 0, 1, 3);
    }
    for (int i = 1; i <= 5; ++i) {
        cmbFERRI_[i] = Elenco(Frame1, Indice("cmbFERRI", i), ElencoFerri(i));
        // The user may type a diameter. With NoInsert a typed text never joins the list, and with
        // no completer it is not filled out to an item, so FerroFuoriElenco still compares it
        // against the fixed list.
        cmbFERRI_[i]->setEditable(true);
        cmbFERRI_[i]->setInsertPolicy(QComboBox::NoInsert);
        cmbFERRI_[i]->setCompleter(nullptr);
        cmbFERRI_[i]->setToolTip("VUOTO : scelta automatica  o  0 : se non si vuole il tipo di ferro o il diametro");
    }
    // Row, column of each bar box; "Moncone Corto" (5) stands before "Moncone Lungo" (4).
    const std::tuple<const char*, int, int, int> caselle[] = {{"Integrativo n. 1", 1, 2, 0},
                                                              {"Integrativo n. 2", 2, 2, 1},
                                                              {"Aggiuntivo", 3, 2, 2},
                                                              {"Moncone Corto", 5, 4, 0},
                                                              {"Moncone Lungo", 4, 4, 1}};
    // Each caption goes on its row and its box one row below. For example, "Moncone Corto" puts a
    // caption at row 4, column 0 and cmbFERRI_[5] at row 5.
    for (const auto& [testa, indice, riga, colonna] : caselle) {
        ferri->addWidget(Etichetta(Frame1, testa), riga, colonna, Qt::AlignHCenter);
        ferri->addWidget(cmbFERRI_[indice], riga + 1, colonna);
    }

    ComCalcola_ = Pulsante(this, "ComCalcola", "CALCOLA");
    // 4620, 5010, 1100, 860 twips become 308, 334, 73, 57 pixels.
    ComCalcola_->setGeometry(Tw(4620), Tw(5010), Tw(1100), Tw(860));
    ComCalcola_->setStyleSheet("background-color: #ffffc0;");
    ComCalcola_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    comSTAMPA_ = Pulsante(this, "comSTAMPA", "STAMPA");
    comSTAMPA_->setGeometry(Tw(6105), Tw(5010), Tw(1100), Tw(860));
    comSTAMPA_->setStyleSheet("background-color: #c0ffc0;");
    comSTAMPA_->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // Not a window button that takes the focus first: the exit never waits
    // on the span box's warning.
    ComEsci_ = new QPushButton(this);
    ComEsci_->setObjectName("ComEsci");
    // Enter does not press it by default.
    ComEsci_->setAutoDefault(false);
    ComEsci_->setFocusPolicy(Qt::TabFocus);
    ComEsci_->setGeometry(Tw(7560), Tw(5040), Tw(1095), Tw(825));
    ComEsci_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ComEsci_->setIconSize({32, 32});
    ComEsci_->setToolTip("Esci");
    // Wider than the design's place where caption and icon need more in
    // this font: the gap beside each button takes it, up to its neighbour.
    const std::pair<QPushButton*, QPushButton*> vicini[] = {{ComCalcola_, comSTAMPA_}, {comSTAMPA_, ComEsci_}};
    for (const auto& [pulsante, vicino] : vicini) {
        // For CALCOLA, STAMPA's x is 407 and Tw(60) is 4, so the largest width is max(73, 407 − 4
        // − 308) = 95.
        const int massima = std::max(pulsante->width(), vicino->x() - Tw(60) - pulsante->x());
        // The width is the size hint held between the present width and that limit: a hint of 110
        // gives 95, and one of 60 keeps 73. CALCOLA is resized first, which leaves STAMPA's x
        // unchanged for its own turn.
        pulsante->resize(std::clamp(pulsante->sizeHint().width(), pulsante->width(), massima), pulsante->height());
    }
}

void frmVER_SOLAIO_TRALIC::CreaRisultati() {
    const std::pair<const char*, int> pannelli[] = {{"DISEGNO SCHEMA ARMATURE", 8700},
                                                    {"SOLLECITAZIONI ", 6735},
                                                    {"TENSIONI ", 8700},
                                                    {"DISPOSIZIONE FERRI E LATERIZI", 6735}};
    // All four panels take the same rectangle. VisualizzaRisultati decides which one shows.
    for (int p = 0; p <= 3; ++p) {
        frmRISULTATI_[p] =
            Cornice(this, Indice("frmRISULTATI", p), pannelli[p].first, {200, 6000, pannelli[p].second, 4000}, "red");
        frmRISULTATI_[p]->hide();
    }
    // One drawing surface in panel 0 serves both the input scheme (view 0) and the bar layout
    // (view 4).
    Lavagna_ = new Lavagna(frmRISULTATI_[0]);
    Lavagna_->setObjectName("Lavagna");
    Lavagna_->setDimensioniTwips(8500, 3500);
    Lavagna_->move(Tw(100), Tw(285));

    // Result caption i comes from entry i − 1 of its table and goes in column 0 of row r.
    const auto riga = [this](QGroupBox* frame, QGridLayout* griglia, int r, int i) {
        lblFR_06_[i] = Etichetta(frame, Indice("lblFR_06", i), Didascalia(kDidascalieLblFR_06[i - 1]));
        griglia->addWidget(lblFR_06_[i], r, 0);
    };
    const auto testaVerde = [](QGroupBox* frame, QGridLayout* griglia, int colonna, const char* testo) {
        griglia->addWidget(Colorata(Etichetta(frame, testo), Qt::darkGreen), 0, colonna, Qt::AlignHCenter);
    };

    QGridLayout* azioni = Griglia(frmRISULTATI_[1]);
    // The span and load boxes' largest accepted values, so every action the design can write fits
    // its box.
    const double azione =
        AzionePiuGrande(dfLuce_->ValoreMax(), {dfCR_[1]->ValoreMax(), dfCR_[2]->ValoreMax(), dfCR_[3]->ValoreMax()});
    for (int i = 1; i <= 4; ++i) {
        riga(frmRISULTATI_[1], azioni, i - 1, i);
        dfRisultati_[i] = Risultato(frmRISULTATI_[1], Indice("dfRisultati", i), azione);
        azioni->addWidget(dfRisultati_[i], i - 1, 1);
    }
    // The stretch below the last row keeps the four rows together at the top.
    azioni->setRowStretch(4, 1);

    QGridLayout* tensioni = Griglia(frmRISULTATI_[2]);
    testaVerde(frmRISULTATI_[2], tensioni, 1, "CALCOLATE");
    testaVerde(frmRISULTATI_[2], tensioni, 3, "AMMESSE");
    // Row 0 holds the headers, so result i goes on row i − 4. Its mark and its allowable value
    // take index i − 5 and i − 4: result 5 pairs with lblAttenzione_[0] and dfVAmmessi_[1],
    // matching the check after each design.
    for (int i = 5; i <= 15; ++i) {
        riga(frmRISULTATI_[2], tensioni, i - 4, i);
        dfRisultati_[i] = Risultato(frmRISULTATI_[2], Indice("dfRisultati", i), kCifraPiuLarga);
        lblAttenzione_[i - 5] = Segnalatore(frmRISULTATI_[2], Indice("lblAttenzione", i - 5));
        tensioni->addWidget(lblAttenzione_[i - 5], i - 4, 2);
        // Locked: the design checks against its own tables, and the report
        // prints these beside its stresses.
        dfVAmmessi_[i - 4] = Risultato(frmRISULTATI_[2], Indice("dfVAmmessi", i - 4), kCifraPiuLarga);
        dfVAmmessi_[i - 4]->setRiempimento(
            "LA TENSIONE AMMESSA SEGUE LA CLASSE DEL CALCESTRUZZO, IL TIPO DI ACCIAIO E LA SOLETTA SCELTI.");
        tensioni->addWidget(dfRisultati_[i], i - 4, 1);
        tensioni->addWidget(dfVAmmessi_[i - 4], i - 4, 3);
    }
    // Row 12 takes the extra height below the eleven stress rows.
    tensioni->setRowStretch(12, 1);

    QGridLayout* armature = Griglia(frmRISULTATI_[3]);
    testaVerde(frmRISULTATI_[3], armature, 1, "    DIAMETRO     mm");
    testaVerde(frmRISULTATI_[3], armature, 2, "   LUNGHEZZA   ml.");
    for (int i = 16; i <= 24; ++i) {
        riga(frmRISULTATI_[3], armature, i - 15, i);
        // Results 23 and 24 go in the length column with three decimals and have no length box of
        // their own.
        const bool zona = i >= 23;
        dfRisultati_[i] = Risultato(frmRISULTATI_[3], Indice("dfRisultati", i), kCifraPiuLarga, zona ? 3 : 2);
        armature->addWidget(dfRisultati_[i], i - 15, zona ? 2 : 1);
        if (!zona) {
            // Results 16 to 22 each get the length box of the same row, dfLunghezze_[1] to [7].
            dfLunghezze_[i - 15] = Risultato(frmRISULTATI_[3], Indice("dfLunghezze", i - 15), kCifraPiuLarga);
            armature->addWidget(dfLunghezze_[i - 15], i - 15, 2);
        }
    }
    armature->setRowStretch(10, 1);
    // A narrow panel widens, up to the width of the wide ones, where its
    // captions need more room in this font.
    for (const int p : {1, 3}) {
        QGroupBox* pannello = frmRISULTATI_[p];
        pannello->ensurePolished();  // the frame's own margins are the style's
        // The panel keeps at least its width and at most Tw(8700) = 580 pixels. Panel 1 (449
        // pixels) grows toward its minimum size hint within that range.
        pannello->resize(std::clamp(pannello->minimumSizeHint().width(), pannello->width(), Tw(8700)),
                         pannello->height());
    }
}

}  // namespace velto
