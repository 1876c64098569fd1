/*
 * Builds the seven calculator panels of the permanent-load dialog as group boxes and reads their
 * state back. CreaPannelloPermanenti picks a builder by the panel's index. Each builder lays radio
 * options, numeric boxes and labels on a grid, and gives its options and boxes the object names
 * that SceltaPannello and ValorePannello later search for. Visibility rules are attached with
 * AlClic and run only when an option is clicked. Every panel ends with a footer row holding its
 * O.K. button.
 */
#include "pannelli_permanenti.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"

namespace velto {

namespace {

// The object name, not the text, is what SceltaPannello looks for: option i of "optNeve" is found
// as Indice("optNeve", i).
QRadioButton* Opz(QGroupBox* p, const char* nome, int i, const QString& testo) {
    auto* opzione = new QRadioButton(testo, p);
    opzione->setObjectName(Indice(nome, i));
    return opzione;
}

QLabel* Nota(QGroupBox* p, const QString& testo) {
    QLabel* nota = Etichetta(p, testo);
    nota->setWordWrap(true);
    QPalette blu = nota->palette();
    blu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    nota->setPalette(blu);
    return nota;
}

// Shows `mostra` and hides `nascondi` whenever one of `opzioni` is clicked,
// by what `regola` says for the clicked one.
template <class Regola>
void AlClic(const std::vector<QRadioButton*>& opzioni, Regola regola) {
    // The option itself is each connection's context, so a connection ends with its option. The
    // rule is copied into every connection and takes no argument, so it re-reads the checked
    // states rather than being told which option fired.
    for (QRadioButton* opzione : opzioni) QObject::connect(opzione, &QRadioButton::clicked, opzione, regola);
}

// The snow zones are numbered 1 and 2, not from 0, and both notes span all five grid columns below
// them.
void Neve(QGroupBox* p, QGridLayout* g) {
    g->addWidget(Opz(p, "optNeve", 1, "Zona I"), 0, 0);
    g->addWidget(Opz(p, "optNeve", 2, "Zona II"), 1, 0);
    g->addWidget(Etichetta(p, "Altezza località sul livello del mare "), 0, 1);
    g->addWidget(CasellaCarico(p, "dfAltezza", 5000, 100), 0, 2);
    g->addWidget(Etichetta(p, "ml."), 0, 3);
    g->addWidget(Etichetta(p, "Inclinazione della falda"), 1, 1);
    g->addWidget(CasellaCarico(p, "dfInclinazione", 60, 0), 1, 2);
    g->addWidget(Etichetta(p, "gradi"), 1, 3);
    g->addWidget(Nota(p,
                      "Si ricorda che questo tipo di sovraccarico non va cumulato sulle medesime superfici con i "
                      "carichi accidentali prescritti dalle norme."),
                 2, 0, 1, 5);
    g->addWidget(Nota(p,
                      "Naturalmente, a favore della sicurezza, occorre adottare il più gravoso fra il carico "
                      "da neve e quello accidentale."),
                 3, 0, 1, 5);
}

// One option per entry; `altra` is the option of the typed value, whose box
// and unit label show only while it is selected.
void ElencoConAltro(QGroupBox* p, QGridLayout* g, const char* nome, const std::vector<const char*>& testi, int altra,
                    int colonne, const QString& casella, double massimo, const QString& etichetta) {
    std::vector<QRadioButton*> opzioni;
    // This is the number of rows needed for every option but the typed one, rounded up. For
    // example, 9 roof entries in 2 columns give (8 + 1) / 2 = 4 rows, and 17 pavement entries in 3
    // columns give (16 + 2) / 3 = 6 rows.
    const int righe = (static_cast<int>(testi.size()) - 1 + colonne - 1) / colonne;
    int posto = 0;
    for (int i = 0; i < static_cast<int>(testi.size()); ++i) {
        QRadioButton* opzione = Opz(p, nome, i, testi[i]);
        opzioni.push_back(opzione);
        if (i == altra)
            continue;
        // The grid is filled column by column, and the counter skips `altra`. For the pavement,
        // with `altra` 13 and 6 rows, entries 0 to 12 take places 0 to 12. Entries 14 to 16 take
        // places 13 to 15, which are rows 1 to 3 of column 2.
        g->addWidget(opzione, posto % righe, posto / righe);
        ++posto;
    }
    auto* riga = new QHBoxLayout;
    riga->addWidget(opzioni[altra]);
    Decifield* valore = CasellaCarico(p, casella, massimo);
    QLabel* unita = Etichetta(p, etichetta, "Kg/mq.");
    riga->addWidget(valore);
    riga->addWidget(unita);
    riga->addStretch();
    g->addLayout(riga, righe, 0, 1, colonne);
    QRadioButton* scelta = opzioni[altra];
    // Only the typed option's state matters. Clicking any other option of the same group box
    // unchecks it, and so hides the box and its label.
    AlClic(opzioni, [scelta, valore, unita] {
        valore->setVisible(scelta->isChecked());
        unita->setVisible(scelta->isChecked());
    });
}

void Massetto(QGroupBox* p, QGridLayout* g) {
    const char* const testi[5] = {"Calcestruzzo", "Calcestruzzo magro di argilla espansa",
                                  "Argilla espansa impastata con cemento", "Calcestruzzo cellulare ad aria occlusa",
                                  "Altro tipo di Massetto"};
    // The thickness header serves the four materials measured in cm. The Kg/mq. label beside the
    // last box takes its place when the last option's typed weight is shown.
    QLabel* spessore = Etichetta(p, "lblMassetto0", "Spessore cm.");
    g->addWidget(spessore, 0, 1);
    QLabel* unita = Etichetta(p, "lblMassetto1", "Kg/mq.");
    std::vector<QRadioButton*> opzioni;
    std::vector<Decifield*> caselle;
    for (int j = 0; j < 5; ++j) {
        opzioni.push_back(Opz(p, "optMassetto", j, testi[j]));
        // Box j belongs to option j. The first four boxes take a thickness up to 30, and the last
        // takes a weight up to 500.
        caselle.push_back(CasellaCarico(p, Indice("dfMassetto", j), j < 4 ? 30 : 500));
        g->addWidget(opzioni[j], j + 1, 0);
        g->addWidget(caselle[j], j + 1, 1);
    }
    g->addWidget(unita, 5, 2);
    // The vectors are captured by value, so the rule keeps its own copies of the pointers. Only
    // the selected option's box stays visible.
    AlClic(opzioni, [opzioni, caselle, spessore, unita] {
        for (int j = 0; j < 5; ++j) caselle[j]->setVisible(opzioni[j]->isChecked());
        spessore->setVisible(!opzioni[4]->isChecked());
        unita->setVisible(opzioni[4]->isChecked());
    });
}

void Soffitto(QGroupBox* p, QGridLayout* g) {
    const char* const testi[6] = {"Intonaco in malta di calce spessore cm.",
                                  "Intonaco in gesso             spessore cm.",
                                  "Piccola orditura, rete metallica, rinzaffo in malta e intonaco",
                                  "Tavelline armate ( 2-3 cm.)  e intonaco",
                                  "Tavelline forate in laterizio ( 4 cm) , armate o no,  e intonaco",
                                  "Altro tipo di Soffitto"};
    std::vector<QRadioButton*> opzioni;
    for (int j = 0; j < 6; ++j) {
        opzioni.push_back(Opz(p, "optSoffitto", j, testi[j]));
        g->addWidget(opzioni[j], j, 0);
    }
    // Only the two plasters and the last option get a box; options 2 to 4 have none. The last
    // option's box is named "dfIntonaco(3)", and readers look it up by that name.
    Decifield* calce = CasellaCarico(p, "dfIntonaco(0)", 6, 1.5);
    Decifield* gesso = CasellaCarico(p, "dfIntonaco(1)", 6, 1.5);
    Decifield* altro = CasellaCarico(p, "dfIntonaco(3)", 500);
    QLabel* unita = Etichetta(p, "Label2", "Kg/mq.");
    g->addWidget(calce, 0, 1);
    g->addWidget(gesso, 1, 1);
    g->addWidget(altro, 5, 1);
    g->addWidget(unita, 5, 2);
    AlClic(opzioni, [opzioni, calce, gesso, altro, unita] {
        calce->setVisible(opzioni[0]->isChecked());
        gesso->setVisible(opzioni[1]->isChecked());
        altro->setVisible(opzioni[5]->isChecked());
        unita->setVisible(opzioni[5]->isChecked());
    });
}

// The examples' note stands in `piede`, beside the panel's O.K.: the column
// of the notes is too narrow for either example whole.
void Tramezzi(QGroupBox* p, QGridLayout* g, QHBoxLayout* piede) {
    QRadioButton* ripartiti = Opz(p, "optTramezzi", 1, "Tramezzi di peso < 150 Kg/mq");
    QRadioButton* altro = Opz(p, "optTramezzi", 2, "Altro tipo di carico");
    g->addWidget(ripartiti, 0, 0);
    struct Misura {
        const char* didascalia;
        const char* unita;
        double minimo, massimo, iniziale;
    };
    const Misura misure[4] = {{"Peso Tramezzo compreso doppio intonaco", "Kg/mq.", 0, 150, 110},
                              {"Altezza Tramezzo ", "ml.", 0, 6, 2.7},
                              {"Lunghezza Tramezzatura ", "ml.", 0, 10000, 0},
                              {"Area del solaio", "mq.", 0.1, 10000, 1}};
    std::vector<QWidget*> dimensioni;
    // Boxes and captions are numbered 1 to 4 and the unit labels 5 to 8. This leaves dfTramezzi(0)
    // for the typed weight below.
    for (int j = 1; j <= 4; ++j) {
        const Misura& m = misure[j - 1];
        Decifield* casella = CasellaCarico(p, Indice("dfTramezzi", j), m.massimo, m.iniziale);
        // The area's minimum of 0.1 keeps it above zero; the other measures may be 0.
        casella->setValoreMin(m.minimo);
        QLabel* didascalia = Etichetta(p, Indice("lbltramezzi", j), m.didascalia);
        QLabel* unita = Etichetta(p, Indice("lbltramezzi", j + 4), m.unita);
        g->addWidget(didascalia, j, 0);
        g->addWidget(casella, j, 1);
        g->addWidget(unita, j, 2);
        // These are the twelve widgets of the four measures, which the rule below switches as one
        // group.
        dimensioni.insert(dimensioni.end(), {casella, didascalia, unita});
    }
    auto* riga = new QHBoxLayout;
    riga->addWidget(altro);
    riga->addWidget(CasellaCarico(p, "dfTramezzi(0)", 500));
    riga->addWidget(Etichetta(p, "Label6(0)", "Kg/mq."));
    riga->addStretch();
    g->addLayout(riga, 5, 0, 1, 3);
    g->addWidget(Nota(p, "La ripartizione dei tramezzi è accettabile solo per peso a mq  inferiore a 150 Kg/mq."), 0, 3,
                 3, 1);
    // Each example on a line of its own and whole: the second starts a new
    // line, and the note is as wide as the longer one.
    QLabel* esempi = Nota(p, "Ad esempio tramezzo di forati da 8   : 110 Kg/mq.\ntramezzo di forati da 12 : 130 Kg/mq");
    LargaPerLeRighe(esempi, esempi->text());
    piede->addWidget(esempi);
    AlClic({ripartiti, altro}, [ripartiti, dimensioni] {
        for (QWidget* w : dimensioni) w->setVisible(ripartiti->isChecked());
    });
}

}  // namespace

QGroupBox* CreaPannelloPermanenti(QWidget* finestra, int indice) {
    // clang-format off
    const char* const titoli[7] = {"NEVE", "MANTI DI COPERTURA", "MASSETTO PENDENZE", "SOFFITTO", "TRAMEZZI",
                                   "IMPERMEABILIZZAZIONE", "PAVIMENTAZIONE comprensiva di letto di malta o sottofondo"};
    // clang-format on
    auto* p = new QGroupBox(titoli[indice - 1], finestra);
    p->setObjectName(Indice("frmSpecificaCarichi", indice));
    p->setStyleSheet("QGroupBox::title { color: rgb(0, 0, 255); }");
    auto* colonna = new QVBoxLayout(p);
    colonna->setSpacing(2);
    colonna->setContentsMargins(6, 2, 6, 4);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(0);
    colonna->addLayout(g);
    auto* piede = new QHBoxLayout;  // the O.K. at the right
    colonna->addLayout(piede);
    switch (indice) {
    case 1: Neve(p, g); break;
    case 2:
        ElencoConAltro(
            p, g, "optManto",
            {"Tegole curve(coppi) a due strati", "Tegole curve con sottoposto tavellonato forato",
             "Tegole piane ( marsigliesi )", "Tegole piane con sottoposto tavellonato forato",
             "Lamiere di ferro, ondulate e zincate ( 1 mm.)", "Lamiere di alluminio, ondulate e zincate ( 1 mm.)",
             "Lastre traslucide di resina, ondulate o nervate", "Lastre ondulate in cemento fibroso",
             "Altro tipo di manto"},
            8, 2, "dfManto", 1000, "Label3");
        break;
    case 3: Massetto(p, g); break;
    case 4: Soffitto(p, g); break;
    case 5: Tramezzi(p, g, piede); break;
    case 6:
        ElencoConAltro(
            p, g, "optImper",
            {"Asfalto con inerti ( 18-20 mm)", "Guaina bituminosa multistrato", "Altra Impermeabilizzazione"}, 2, 1,
            "dfImper", 200, "Label4");
        break;
    default:
        // For the pavement, the typed option is index 13, not the last, and the three entries
        // after it still go into the grid.
        ElencoConAltro(p, g, "optPAV",
                       {"GRES  ( 8/11   mm )", "ASFALTO  ( 18 mm )", "GRES  ( 12/15 mm )", "GRES  ( 16/20 mm )",
                        "GRES  ( 21/25 mm )", "PARQUET", "LINOLEUM", "MATTONELLE in cemento ", "MARMETTE in graniglia",
                        "PIANELLE ( 15 mm )", "PIANELLE  (35 mm )", "PIETRINI in cemento ( 25 mm )",
                        "Pavimenti alla VENEZIANA ( 50 mm )", "Altro tipo di pavimentazione", "ASFALTO  ( 40 mm )",
                        "PIETRINI in porfido    ( 40 mm )", "Pavimenti in MARMO ( 30 mm )"},
                       13, 3, "dfPavimento", 1000, "Label1");
        break;
    }
    // The stretch comes after anything Tramezzi put in the footer, so that note stays at the left
    // and O.K. at the right.
    piede->addStretch();
    // The dialog connects the button by the name Commando(indice).
    piede->addWidget(Pulsante(p, Indice("Commando", indice), "O.K."), 0, Qt::AlignBottom);
    return p;
}

int SceltaPannello(const QGroupBox& pannello, const char* nome, int da, int a, int nessuna) {
    // Options are searched by name anywhere under the panel, from `da` to `a` inclusive. The
    // lowest checked index wins and a missing name is skipped. If `da` is greater than `a`, the
    // result is `nessuna`.
    for (int i = da; i <= a; ++i)
        if (const auto* opzione = pannello.findChild<QRadioButton*>(Indice(nome, i)); opzione && opzione->isChecked())
            return i;
    return nessuna;
}

double ValorePannello(const QGroupBox& pannello, const QString& nome) {
    // A missing box reads as 0, the same as a box holding 0.
    const auto* casella = pannello.findChild<ControlloNumerico*>(nome);
    return casella ? casella->Valore() : 0;
}

}  // namespace velto
