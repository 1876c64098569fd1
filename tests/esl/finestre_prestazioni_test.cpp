// The two services dialogs of a public-works design lotto: the boxes a
// services string ticks, what O.K. gives back, the frames the amounts show
// and the staff box of l4, which O.K. wants above 0 while l4 is ticked.
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "cambio_utente.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmESL_PrestazioniBase.h"
#include "frmESL_PrestazioniIntegrative.h"
#include "modale.h"
#include "registro_messaggi.h"
#include "wholefield.h"

namespace velto::test {
namespace {

const char* const kBase[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "l", "l1"};
const char* const kIntegrative[] = {"m",  "n",  "o1", "o2", "o3", "o4", "o5", "p", "q",
                                    "r1", "r2", "r3", "r4", "s",  "l2", "l3", "l4"};

// The letters of the ticked boxes, joined by "+".
template <std::size_t N>
QString Spuntate(QWidget& f, const char* const (&lettere)[N]) {
    QStringList spuntate;
    for (std::size_t i = 0; i < N; ++i) {
        if (Figlio<QCheckBox>(f, QString("Check%1").arg(i + 1))->isChecked())
            spuntate << lettere[i];
    }
    return spuntate.join('+');
}

bool Visibile(QWidget& f, const char* nome) { return Figlio(f, nome)->isVisible(); }

// The square of a box, where the window shows it.
QRect Quadratino(const QCheckBox& casella, const QWidget& finestra) {
    QStyleOptionButton opzione;
    opzione.initFrom(&casella);
    const QRect r = casella.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opzione, &casella);
    return r.translated(casella.mapTo(&finestra, QPoint()));
}

// The text of a caption as the label paints it (its margins and alignment,
// wrapped to its width), where the window shows it.
QRect TestoDipinto(const QLabel& didascalia, const QWidget& finestra) {
    const int m = didascalia.margin();
    const QRect spazio = didascalia.contentsRect().adjusted(m, m, -m, -m);
    return didascalia.fontMetrics()
        .boundingRect(spazio, int(didascalia.alignment()) | Qt::TextWordWrap, didascalia.text())
        .translated(didascalia.mapTo(&finestra, QPoint()));
}

// Every row of a services dialog shown: its box level with the first line of
// its caption (within a quarter of the box's height, as the rows of the other
// windows), the caption just right of the box, and the row below the whole
// caption of the row before it, close under it within one frame.
QStringList RigheStorte(QWidget& f, int righe) {
    QStringList storte;
    const QWidget* riquadro = nullptr;  // of the row above
    int fondo = -1;                     // of the caption above
    for (int n = 1; n <= righe; ++n) {
        const auto* casella = Figlio<QCheckBox>(f, QString("Check%1").arg(n));
        const auto* didascalia = Figlio<QLabel>(f, QString("Didascalia%1").arg(n));
        if (!casella->isVisible())
            continue;
        const QRect quadratino = Quadratino(*casella, f);
        const QRect testo = TestoDipinto(*didascalia, f);
        const int riga = didascalia->fontMetrics().height();
        const int primaRiga = testo.top() + riga / 2;
        const QString nome = didascalia->text().trimmed();
        if (std::abs(primaRiga - quadratino.center().y()) > quadratino.height() / 4)
            storte << QString("%1: box at y %2, its caption at y %3")
                          .arg(nome)
                          .arg(quadratino.center().y())
                          .arg(primaRiga);
        const int scarto = testo.left() - quadratino.right();
        if (scarto < 0 || scarto > 2 * riga)
            storte << QString("%1: caption %2 px right of its box").arg(nome).arg(scarto);
        if (quadratino.top() <= fondo)
            storte << QString("%1: box at y %2, over the caption above (to y %3)")
                          .arg(nome)
                          .arg(quadratino.top())
                          .arg(fondo);
        else if (casella->parentWidget() == riquadro && quadratino.top() - fondo > riga)
            storte << QString("%1: box at y %2, %3 px under the caption above")
                          .arg(nome)
                          .arg(quadratino.top())
                          .arg(quadratino.top() - fondo);
        riquadro = casella->parentWidget();
        fondo = testo.bottom();
    }
    return storte;
}

struct Caso {
    const char* stringa;
    bool spuntaTutte;
    double progettazione;
    double direzione;
    Valori valori;         // what the user does
    const char* mostrate;  // the ticked boxes as shown
    const char* letta;     // the string O.K. gives
};

TEST(frmESL_PrestazioniBase, CaselleDallaStringaEStringaDalleCaselle) {
    const char* const tutte = "a+b+c+d+e+f+g+h+i+l+l1";
    const Caso casi[] = {
        // A lotto never through the dialog: an empty string ticks every box.
        {"", true, 100, 100, {}, tutte, tutte},
        // One already through it and saved with no box ticked shows none.
        {"", false, 100, 100, {}, "", ""},
        {"c+l1", true, 100, 100, {}, "c+l1", "c+l1"},
        {"l", true, 100, 100, {}, "l", "l"},
        {"L", true, 100, 100, {}, "", ""},
        {"a ", true, 100, 100, {}, "", ""},
        {"a+a", true, 100, 100, {}, "a", "a"},
        {"a+b", true, 100, 100, {{"Check1", false}, {"Check11", true}}, "a+b", "b+l1"},
        // Hidden frames keep their boxes counting.
        {"", true, 0, 100, {}, tutte, tutte},
        {"a+l", true, -5, 0, {}, "a+l", "a+l"},
    };
    auto& servizi = Istanza<frmESL_PrestazioniBase>();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.stringa) + (caso.spuntaTutte ? " tutte" : "") + " " +
                     std::to_string(caso.progettazione) + " " + std::to_string(caso.direzione));
        CatenaDialoghi catena;
        catena.Premi("frmESL_PrestazioniBase", caso.valori, "Command1").Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PRESTAZIONI DI TABELLA B EFFETTUATE");
            EXPECT_EQ(Spuntate(f, kBase), caso.mostrate);
            for (const char* frame : {"Frame1", "Frame2", "Frame3"})
                EXPECT_EQ(Visibile(f, frame), caso.progettazione > 0) << frame;
            EXPECT_EQ(Visibile(f, "Frame4"), caso.direzione > 0);
        });
        catena.Esegui([&] {
            servizi.SpuntaTutteSeVuota = caso.spuntaTutte;
            servizi.StringaDellePrestazioni(caso.stringa);
            servizi.setWindowTitle("PRESTAZIONI DI TABELLA B EFFETTUATE");
            servizi.ImportoProgettazione(caso.progettazione);
            servizi.ImportoDirezioneLavori(caso.direzione);
            servizi.Mostra();
            servizi.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(servizi.StringaDellePrestazioni(), caso.letta);
    }
    servizi.SpuntaTutteSeVuota = true;
}

// Every frame, box and caption, blanks included.
TEST(frmESL_PrestazioniBase, RiquadriECaselle) {
    auto& servizi = Istanza<frmESL_PrestazioniBase>();
    servizi.Carica();
    EXPECT_EQ(servizi.windowTitle(), " PARCELLA PROGETTAZIONE E D.L. D.M. 4-4-01 : ALIQUOTE BASE ");
    EXPECT_EQ(Figlio<QGroupBox>(servizi, "Frame1")->title(), "PROGETTO PRELIMINARE");
    EXPECT_EQ(Figlio<QGroupBox>(servizi, "Frame2")->title(), "PROGETTO DEFINITIVO");
    EXPECT_EQ(Figlio<QGroupBox>(servizi, "Frame3")->title(), "PROGETTO ESECUTIVO");
    EXPECT_EQ(Figlio<QGroupBox>(servizi, "Frame4")->title(), "DIREZIONE DEI LAVORI");
    EXPECT_EQ(Figlio<QLabel>(servizi, "Didascalia1")->text(), " a  - Relazioni, planimetrie, schemi grafici");
    EXPECT_EQ(Figlio<QLabel>(servizi, "Didascalia8")->text(),
              " h  - Computo metrico estimativo definitivo, quadro economico, elenco prezzi ed eventuale analisi, "
              "quadro dell'incidenza percentuale della quantità di manodopera");
    EXPECT_EQ(Figlio<QLabel>(servizi, "Didascalia11")->text(), " l1 - Liquidazione.");
    EXPECT_EQ(Figlio<QCheckBox>(servizi, "Check11")->accessibleName(), " l1 - Liquidazione.");
    EXPECT_EQ(Figlio<QCheckBox>(servizi, "Check11")->parentWidget()->objectName(), "Frame4");
    EXPECT_EQ(Figlio<QCheckBox>(servizi, "Check3")->parentWidget()->objectName(), "Frame2");
    // A click on a caption clicks its box (a new window starts with every box ticked).
    servizi.MostraNonModale();
    auto* casella = Figlio<QCheckBox>(servizi, "Check2");
    const bool prima = casella->isChecked();
    velto::test::ClicDelMouse(*Figlio(servizi, "Didascalia2"));
    EXPECT_NE(casella->isChecked(), prima);
    velto::test::ClicDelMouse(*Figlio(servizi, "Didascalia2"));
    EXPECT_EQ(casella->isChecked(), prima);
    // The program's smallest screen holds it whole.
    EXPECT_LE(servizi.sizeHint().width(), 1024);
    EXPECT_LE(servizi.sizeHint().height(), 768);
    servizi.Scarica();

    auto& integrative = Istanza<frmESL_PrestazioniIntegrative>();
    integrative.Carica();
    EXPECT_EQ(integrative.windowTitle(), " PARCELLA PROGETTAZIONE E D.L. D.M. 4-4-01 : ALIQUOTE INTEGRATIVE");
    EXPECT_EQ(Figlio<QLabel>(integrative, "Didascalia3")->text(), " o1 -  Relazione di indagine geotecnica");
    EXPECT_EQ(Figlio<QLabel>(integrative, "Didascalia10")->text(), " r1  - Relazione di indagine geotecnica");
    EXPECT_EQ(Figlio<QCheckBox>(integrative, "Check14")->parentWidget()->objectName(), "Frame3");
    EXPECT_EQ(Figlio<QLabel>(integrative, "Didascalia17")->text(),
              " l4 -  Ufficio della direzione lavori, per ogni addetto con qualifica di direttore operativo.");
    EXPECT_EQ(Figlio<QLabel>(integrative, "Label1")->text(), "Numero addetti");
    EXPECT_EQ(Figlio<QLabel>(integrative, "Label1")->parentWidget()->objectName(), "Frame4");
    EXPECT_EQ(Figlio<Wholefield>(integrative, "numeroaddetti")->ValoreMax(), 999);
    EXPECT_LE(integrative.sizeHint().width(), 1024);
    EXPECT_LE(integrative.sizeHint().height(), 768);
    integrative.Scarica();
}

struct CasoIntegrative {
    const char* stringa;
    int addetti;
    Valori valori;
    const char* mostrate;
    bool addettiMostrati;
    const char* letta;
    int addettiLetti;
};

TEST(frmESL_PrestazioniIntegrative, CaselleEAddetti) {
    const CasoIntegrative casi[] = {
        // An empty string ticks nothing and hides the staff box.
        {"", 0, {}, "", false, "", 0},
        {"l2+l4", 3, {}, "l2+l4", true, "l2+l4", 3},
        {"m+o2+q", 0, {}, "m+o2+q", false, "m+o2+q", 0},
        // Unticking l4 hides the staff box and sets it to 0; ticked again, it
        // takes a count anew.
        {"l4", 5, {{"Check17", false}}, "l4", true, "", 0},
        {"l4", 5, {{"Check17", false}, {"Check17", true}, {"numeroaddetti", "2"}}, "l4", true, "l4", 2},
        {"", 0, {{"Check17", true}, {"numeroaddetti", "12"}}, "", false, "l4", 12},
    };
    auto& servizi = Istanza<frmESL_PrestazioniIntegrative>();
    for (const CasoIntegrative& caso : casi) {
        SCOPED_TRACE(std::string(caso.stringa) + " " + std::to_string(caso.addetti));
        CatenaDialoghi catena;
        catena.Premi("frmESL_PrestazioniIntegrative", caso.valori, "Command1").Controlla([&](QWidget& f) {
            EXPECT_EQ(Spuntate(f, kIntegrative), caso.mostrate);
            EXPECT_EQ(Visibile(f, "numeroaddetti"), caso.addettiMostrati);
            EXPECT_EQ(Visibile(f, "Label1"), caso.addettiMostrati);
            EXPECT_EQ(Figlio<Wholefield>(f, "numeroaddetti")->Valore(), caso.addetti);
        });
        int addetti = -1;
        catena.Esegui([&] {
            servizi.StringaDellePrestazioni(caso.stringa);
            servizi.setWindowTitle("PRESTAZIONI DI TABELLA B1 EFFETTUATE");
            servizi.ImportoProgettazione(100);
            servizi.ImportoDirezioneLavori(100);
            servizi.numeroaddetti().setValore(caso.addetti);
            servizi.Mostra();
            addetti = static_cast<int>(servizi.numeroaddetti().Valore());
            servizi.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(servizi.StringaDellePrestazioni(), caso.letta);
        EXPECT_EQ(addetti, caso.addettiLetti);
    }
}

// No more staff than the box takes: O.K. says why and stays.
TEST(frmESL_PrestazioniIntegrative, MilleAddettiRifiutati) {
    CatenaDialoghi catena;
    catena.Premi("frmESL_PrestazioniIntegrative", {{"numeroaddetti", "1000"}}, "Command1")
        .Controlla([](QWidget& f) { AttendiAttiva(f); })
        .Messaggio("Troppo grande")
        .Premi("frmESL_PrestazioniIntegrative", {{"numeroaddetti", "999"}}, "Command1");
    auto& servizi = Istanza<frmESL_PrestazioniIntegrative>();
    int addetti = -1;
    catena.Esegui([&] {
        servizi.StringaDellePrestazioni("l4");
        servizi.ImportoProgettazione(100);
        servizi.ImportoDirezioneLavori(100);
        servizi.Mostra();
        addetti = static_cast<int>(servizi.numeroaddetti().Valore());
        servizi.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(addetti, 999);
    EXPECT_EQ(servizi.StringaDellePrestazioni(), "l4");
}

// l4 ticked by a click with its staff left at 0: O.K. says that the service
// needs them, as the box says its own refusals (title, icon, the focus in
// the box, its 0 selected), and takes nothing. Then either a count typed over
// the 0 or l4 unticked lets O.K. through.
TEST(frmESL_PrestazioniIntegrative, L4SenzaAddettiRifiutato) {
    const struct {
        const char* rimedio;
        const char* letta;
        int addetti;
    } casi[] = {{"addetti", "l4", 2}, {"spunta", "", 0}};
    auto& servizi = Istanza<frmESL_PrestazioniIntegrative>();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.rimedio);
        RegistroMessaggi registro;
        AlProssimoModale([&](QWidget* f) {
            AttendiAttiva(*f);
            QLineEdit* addetti = RigaDi(*Figlio(*f, "numeroaddetti"));
            ClicDelMouse(*Figlio(*f, "Check17"));
            EXPECT_TRUE(addetti->isVisible());
            ClicDelMouse(*Figlio(*f, "Command1"));
            ASSERT_EQ(registro.messaggi.size(), 1u);
            EXPECT_EQ(registro.messaggi[0].testo,
                      "Zero !\nLA PRESTAZIONE l4 RICHIEDE IL NUMERO DEGLI ADDETTI:\n"
                      "SCRIVERLO, OPPURE TOGLIERE LA SPUNTA A l4");
            EXPECT_EQ(registro.messaggi[0].titolo, " VALORE NON ACCETTABILE ");
            EXPECT_EQ(registro.messaggi[0].icona, Icona::Critica);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(addetti->hasFocus());
            EXPECT_EQ(addetti->selectedText(), "0");
            EXPECT_EQ(servizi.StringaDellePrestazioni(), "");
            if (caso.addetti > 0)
                QTest::keyClick(addetti, Qt::Key_2);
            else
                ClicDelMouse(*Figlio(*f, "Check17"));
            ClicDelMouse(*Figlio(*f, "Command1"));
            EXPECT_EQ(registro.messaggi.size(), 1u);
            if (f->isVisible()) {
                ADD_FAILURE() << "O.K. refused again";
                f->close();
            }
        });
        servizi.StringaDellePrestazioni("");
        servizi.setWindowTitle("PRESTAZIONI DI TABELLA B1 EFFETTUATE");
        servizi.ImportoProgettazione(100);
        servizi.ImportoDirezioneLavori(100);
        servizi.numeroaddetti().setValore(0);
        servizi.Mostra();
        EXPECT_EQ(servizi.StringaDellePrestazioni(), caso.letta);
        EXPECT_EQ(servizi.numeroaddetti().Valore(), caso.addetti);
        servizi.Scarica();
    }
}

// With no works direction the frame of l4 is hidden: a saved l4 without
// staff cannot be mended there, and O.K. takes it as it is.
TEST(frmESL_PrestazioniIntegrative, L4NascostoNonRifiutato) {
    auto& servizi = Istanza<frmESL_PrestazioniIntegrative>();
    CatenaDialoghi catena;
    catena.Premi("frmESL_PrestazioniIntegrative", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_FALSE(Visibile(f, "Frame4"));
    });
    catena.EseguiCompleta([&] {
        servizi.StringaDellePrestazioni("m+l4");
        servizi.ImportoProgettazione(100);
        servizi.ImportoDirezioneLavori(0);
        servizi.numeroaddetti().setValore(0);
        servizi.Mostra();
    });
    EXPECT_TRUE(catena.Messaggi().empty());
    EXPECT_EQ(servizi.StringaDellePrestazioni(), "m+l4");
    servizi.Scarica();
}

// Each box beside its caption, on the screen of the run (1024 x 768, and
// 1280 x 1024 in a run of its own): both dialogs as the case input shows
// them, with every frame, without the works direction, without the design,
// the staff box of l4 shown and hidden. A frame hidden after the load
// leaves no room behind for the rows of the others to spread into.
TEST(PrestazioniESL, OgniCasellaAccantoAllaSuaDidascalia) {
    const QString schermo = qEnvironmentVariable("VELTO_SCHERMO", "1024x768");
    const QSize dimensioni = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(QString("%1x%2").arg(dimensioni.width()).arg(dimensioni.height()), schermo);
    QStringList integrative;
    for (const char* lettera : kIntegrative) integrative << lettera;
    const struct {
        bool base;
        QString stringa;
        double progettazione;
        double direzione;
    } casi[] = {
        {true, "", 100, 100},
        {true, "", 100, 0},
        {true, "", 0, 100},
        {false, "", 100, 100},
        {false, "", 100, 0},
        {false, "", 0, 100},
        {false, integrative.join('+'), 100, 100},
        {false, integrative.join('+'), 0, 100},
    };
    for (const auto& caso : casi) {
        frmESL_Prestazioni& servizi = caso.base ? static_cast<frmESL_Prestazioni&>(Istanza<frmESL_PrestazioniBase>())
                                                : Istanza<frmESL_PrestazioniIntegrative>();
        const QString nome = servizi.objectName();
        SCOPED_TRACE(nome.toStdString() + " \"" + caso.stringa.toStdString() + "\" " +
                     std::to_string(caso.progettazione) + " " + std::to_string(caso.direzione));
        CatenaDialoghi catena;
        catena.Premi(nome, {}, "Command1").Controlla([&](QWidget& f) {
            AttendiAttiva(f);
            const QStringList storte =
                RigheStorte(f, static_cast<int>(caso.base ? std::size(kBase) : std::size(kIntegrative)));
            EXPECT_TRUE(storte.isEmpty()) << storte.join('\n').toStdString();
        });
        catena.EseguiCompleta([&] {
            servizi.StringaDellePrestazioni(caso.stringa);
            servizi.setWindowTitle(caso.base ? "PRESTAZIONI DI TABELLA B EFFETTUATE"
                                             : "PRESTAZIONI DI TABELLA B1 EFFETTUATE");
            servizi.ImportoProgettazione(caso.progettazione);
            servizi.ImportoDirezioneLavori(caso.direzione);
            if (!caso.base)
                Istanza<frmESL_PrestazioniIntegrative>().numeroaddetti().setValore(caso.stringa.isEmpty() ? 0 : 3);
            servizi.Mostra();
            servizi.Scarica();
        });
    }
}

// A close leaves the string as it was given.
TEST(frmESL_PrestazioniBase, ChiusuraLasciaLaStringaData) {
    auto& servizi = Istanza<frmESL_PrestazioniBase>();
    CatenaDialoghi catena;
    catena.Chiudi("frmESL_PrestazioniBase", {{"Check1", false}});
    catena.Esegui([&] {
        servizi.StringaDellePrestazioni("a+c");
        servizi.ImportoProgettazione(100);
        servizi.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(servizi.TipodiUscita(), 0);
    EXPECT_EQ(servizi.StringaDellePrestazioni(), "a+c");
}

}  // namespace
}  // namespace velto::test
