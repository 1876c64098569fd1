// The menu bar: every item's name and caption, the currency mode set by the
// menu titles, items of windows not yet built disabled, the fixed messages.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "modale.h"
#include "registro.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::Figlio;

// Items as "name|caption", submenu items indented, separators as "-",
// headings (a separator with a title) as "=name|caption".
void Elenca(const QList<QAction*>& voci, const QString& rientro, QString& testo) {
    // Each action adds one line to testo, in menu order. Submenus recurse with two more spaces of
    // indent, so FILE gives "FILE|FILE" and then "  File_Esci|ESCI".
    for (QAction* voce : voci) {
        // A separator with no text is a plain divider and becomes "-". One with text is a heading,
        // written as "=name|caption", for example "  =PARCELLE_COS| 3 - COLLAUDO STATICO ( £ )".
        // The continue keeps a separator from also being written as an ordinary item.
        if (voce->isSeparator()) {
            testo += rientro + (voce->text().isEmpty() ? "-" : "=" + voce->objectName() + "|" + voce->text()) + "\n";
            continue;
        }
        // The caption is copied unchanged, so trailing spaces such as the one in "Ingegnere Capo "
        // are part of the text that kAlbero must match.
        testo += rientro + voce->objectName() + "|" + voce->text() + "\n";
        // Only actions that own a QMenu are descended into. Depth alone sets the indent, which is
        // how "Input Dati" under a parcel item ends up four spaces in.
        if (voce->menu())
            Elenca(voce->menu()->actions(), rientro + "  ", testo);
    }
}

// Looks an item up by its object name through Figlio, so the tests name items exactly as they
// appear before the "|" in kAlbero.
QAction* Voce(QWidget& finestra, const char* nome) { return Figlio<QAction>(finestra, nome); }

// The same lookup for submenus, for example "mnu_Parcelle_E_Item" or "PARCELLE_RPA_E", which the
// tests then open with popup.
QMenu* Menu(QWidget& finestra, const char* nome) { return Figlio<QMenu>(finestra, nome); }

// The whole menu bar as Elenca prints it, compared character for character. It keeps trailing
// spaces in captions and ends with a newline, because Elenca ends every line with one.
const char* const kAlbero = R"(FILE|FILE
  File_Esci|ESCI
CONF|CONFIGURAZIONE
  CONF_EDITOR|SCELTA DEGLI EDITOR
  -
  CONF_NOTA|Nota sui File di Configurazione
  CONF_FILE|I FILE di CONFIGURAZIONE
    CONFIG_COMPACCES|Compensi Accessori
    CONFIG_TUS|Tasso Ufficiale di Sconto
    CONFIG_CS1|Collaudo Statico con tabelle Revisione Calcoli ante D.M. 4-4-01
    CONFIG_CS2|Collaudo Statico con tabelle Revisione Calcoli D.M. 4-4-01
    CONFIG_INC|Ingegnere Capo 
    CONFIG_GEO|Prestazioni Geotecniche
PERS|PERSONALIZZAZIONE
  PERS_UTENTE|DATI DEL PROFESSIONISTA
  -
  PERS_CRITERI|CRITERI DI CALCOLO
  -
  PERS_EDITMEMO|Edita MEMO
Mnu_Utilita_Item|UTILITÀ
  UTIL_CALCOLATRICE|CALCOLATRICE - CONVERTITORE 
  -
  UTIL_LETTERA|LETTERA TRASMISSIONE ORDINE
    UTIL_LETTERA_ID|Introduzione Dati 
    UTIL_LETTERA_VS|Visualizzazione e Stampa 
  -
  UTIL_PERC_COMBO|PERCENTUALI a video 
  -
  UTIL_OV|ONORARI a video
    UTIL_OV_CL_COMBO|Contabilità Lavori 
  -
  UTIL_MORA|INTERESSI DI MORA
  -
  UTIL_CONVERTI|CONVERSIONE FILE DATI da LIRE a EURO
mnu_Parcelle_Item|PARCELLE ( £ )
  PARCELLE_AGP| 1 - AGGIORNAMENTO PREZZI ( £ )
    PARCELLE_AGP_ID|Input Dati
    PARCELLE_AGP_VS|Calcolo
  -
  PARCELLE_COA| 2 - COLLAUDO AMMINISTRATIVO ( £ )
    PARCELLE_COA_ID|Input Dati
    PARCELLE_COA_VS|Calcolo
  -
  =PARCELLE_COS| 3 - COLLAUDO STATICO ( £ )
  PARCELLE_CS1|    1  Versione con Tabelle ante D.M. 4-4-01
    PARCELLE_CS1_ID|Input Dati
    PARCELLE_CS1_VS|Calcolo
  -
  PARCELLE_INC| 4 - INGEGNERE CAPO ( £ )
    PARCELLE_INC_ID|Input Dati
    PARCELLE_INC_VS|Calcolo
  -
  =MnuSeparatore432| 5 - PROGETTAZIONE e DIREZIONE LAVORI ( £ )
  PARCELLE_PDL|    1  LL.PP. ante D.M. 4-4-01 e Lavori Privati
    PARCELLE_PDL_ID|Input Dati
    PARCELLE_PDL_VS|Calcolo
  PARCELLE_ESL_NT|    2  LL.PP.  D.M. 4-4-01
    PARCELLE_ESL_ID|Input Dati
    PARCELLE_ESL_VS|Calcolo
  -
  PARCELLE_GEO| 6 - PRESTAZIONI GEOTECNICHE ( £ )
    PARCELLE_GEO_ID|Input Dati
    PARCELLE_GEO_VS|Calcolo
  -
  =PARCELLE_PSC| 7 - SICUREZZA CANTIERI ( £ )
  PARCELLE_SC1|    1  Versione secondo C.N.I. e C.N.A.
    PARCELLE_SC1_ID|Input Dati
    PARCELLE_SC1_VS|Calcolo
  PARCELLE_SIC|    2  Versione secondo D.M. 4-4-01
    PARCELLE_SC2_ID|Input Dati
    PARCELLE_SC2_VS|Calcolo
  -
  PARCELLE_PES| 8 - PERIZIE ESTIMATIVE ( £ )
    PARCELLE_PES_ID|Input Dati
    PARCELLE_PES_VS|Calcolo
  -
  PARCELLE_PPE| 9 - PIANI PARTICELLARI DI ESPROPRIO ( £ )
    PARCELLE_PPE_ID|Input Dati
    PARCELLE_PPE_VS|Calcolo
  -
  PARCELLE_STC|10 - STATI DI CONSISTENZA ( £ )
    PARCELLE_STC_ID|Input Dati
    Parcelle_STC_VS|Calcolo
  -
  PARCELLE_RIM|11 - RILIEVI MANUFATTI ( £ )
    PARCELLE_RIM_ID|Input Dati
    PARCELLE_RIM_VS|Calcolo
  -
  PARCELLE_RPA|12 - RILIEVI PLANO ALTIMETRICI ( £ )
    PARCELLE_RPA_ID|Input Dati
    PARCELLE_RPA_VS|Calcolo
mnu_Parcelle_E_Item|PARCELLE ( € )
  PARCELLE_AGP_E| 1 - AGGIORNAMENTO PREZZI ( € )
    PARCELLE_AGP_E_ID|Input Dati
    PARCELLE_AGP_E_VS|Calcolo
  -
  PARCELLE_COA_E| 2 - COLLAUDO AMMINISTRATIVO ( € )
    PARCELLE_COA_E_ID|Input Dati
    PARCELLE_COA_E_VS|Calcolo
  -
  =PARCELLE_COS_E| 3 - COLLAUDO STATICO ( € )
  PARCELLE_CS1_E|    1  Versione con Tabelle ante D.M. 4-4-01
    PARCELLE_CS1_E_ID|Input Dati
    PARCELLE_CS1_E_VS|Calcolo
  -
  PARCELLE_INC_E| 4 - INGEGNERE CAPO ( € )
    PARCELLE_INC_E_ID|Input Dati
    PARCELLE_INC_E_VS|Calcolo
  -
  =mnuseparatore897| 5 - PROGETTAZIONE e DIREZIONE LAVORI ( € )
  PARCELLE_PDL_E|    1  LL.PP. ante D.M. 4-4-01 e Lavori Privati
    PARCELLE_PDL_E_ID|Input Dati
    PARCELLE_PDL_E_VS|Calcolo
  PARCELLE_ESL_E|    2  LL.PP.  D.M. 4-4-01
    PARCELLE_ESL_E_ID|Input Dati
    PARCELLE_ESL_E_VS|Calcolo
  -
  PARCELLE_GEO_E| 6 - PRESTAZIONI GEOTECNICHE ( € )
    PARCELLE_GEO_E_ID|Input Dati
    PARCELLE_GEO_E_VS|Calcolo
  -
  =PARCELLE_SICUR_E| 7 - SICUREZZA CANTIERI ( € )
  PARCELLE_SC1_E|    1  Versione secondo C.N.I. e C.N.A.
    PARCELLE_SC1_E_ID|Input Dati
    PARCELLE_SC1_E_VS|Calcolo
  PARCELLE_SC2_E|    2  Versione secondo D.M. 4-4-01
    PARCELLE_SC2_E_ID|Input Dati
    PARCELLE_SC2_E_VS|Calcolo
  -
  PARCELLE_PES_E| 8 - PERIZIE ESTIMATIVE ( € )
    PARCELLE_PES_E_ID|Input Dati
    PARCELLE_PES_E_VS|Calcolo
  -
  PARCELLE_PPE_E| 9 - PIANI PARTICELLARI DI ESPROPRIO ( € )
    PARCELLE_PPE_E_ID|Input Dati
    PARCELLE_PPE_E_VS|Calcolo
  -
  PARCELLE_STC_E|10 - STATI DI CONSISTENZA ( € )
    PARCELLE_STC_E_ID|Input Dati
    PARCELLE_STC_E_VS|Calcolo
  -
  PARCELLE_RIM_E|11 - RILIEVI MANUFATTI ( € )
    PARCELLE_RIM_E_ID|Input Dati
    PARCELLE_RIM_E_VS|Calcolo
  -
  PARCELLE_RPA_E|12 - RILIEVI PLANO ALTIMETRICI ( € )
    PARCELLE_RPA_E_ID|Input Dati
    PARCELLE_RPA_E_VS|Calcolo
  -
  PARCELLE_SUP_E|13 - SUPPORTO RESPONSABILE PROCEDIMENTO ( € )
    PARCELLE_SUP_E_ID|Input Dati
    PARCELLE_SUP_E_VS|Calcolo
INARCASSA|INARCASSA
  INAR_PENSIONE_INARCASSA|PENSIONE INARCASSA
GADGETS|GADGET
  VERIFICHE_SEZIONI|VERIFICHE SEZIONI in c.a.
    VER_ST1|a FLESSIONE sez. Rett., a T e doppia T (armatura pluristrato)
    ver_SC1|a FLESSIONE sez. CIRC. e ANULARI
  ELEMENTIPIETRA|STRUTTURE in PIETRA
    VER_BALCONE|BALCONE in PIETRA
  SOLAI|SOLAI
    VER_SOLAIO_T|A TRALICCIO (MONOCAMPATA)
    VER_SOLAIO_P|A PUTRELLE E TAVELLONI
    VER_SBALZI_P|sbalzi A PUTRELLE E TAVELLONI
INFORMA|AIUTO
  INFORMA_Avvertenze|NOTE OPERATIVE
  INFORMA_Note|MEMO
  INFORMA_Norme|NORME TARIFFARIE
  Informa_INAR|NORME INARCASSA
  -
  INFORMA_MANUALE|MANUALE VELTO2002
  -
  INFORMA_GADGETS|NOTE TECNICHE SUI GADGETS
    INFORMA_BALCONI|BALCONI IN PIETRA
    INFORMA_SOLAIT|SOLAI A TRALICCIO
  -
  Informa_Informazioni|INFORMAZIONI su VELTO2002
)";

// Builds the main window without loading anything and checks the full item tree against kAlbero.
TEST(Menu, OgniVoceConNomeEDidascalia) {
    velto::frmGEN_Main finestra;
    QString albero;
    // Starts from the menu bar's top-level actions with no indent, so the titles sit at column
    // zero.
    Elenca(finestra.menuBar()->actions(), "", albero);
    EXPECT_EQ(albero.toStdString(), kAlbero);
    // findChildren reaches every QAction in the window, not just those on the bar. Each one must
    // have an empty shortcut.
    for (QAction* voce : finestra.findChildren<QAction*>())
        EXPECT_TRUE(voce->shortcut().isEmpty()) << voce->objectName().toStdString();
}

// Each case presets Gen.ModoLire to prima, opens the menu title, and expects dopo. The utilities
// and Lire parcel menus turn 0 into -1, and the Euro parcel menu turns -1 into 0. Where prima
// equals dopo, the case shows only that opening the menu does not move the value off that start.
TEST(Menu, IlTitoloApertoFissaLaValuta) {
    velto::frmGEN_Main finestra;
    struct Caso {
        const char* menu;
        int prima;
        int dopo;
    };
    const Caso casi[] = {
        {"Mnu_Utilita_Item", 0, -1},
        {"mnu_Parcelle_Item", 0, -1},
        {"mnu_Parcelle_E_Item", -1, 0},
        {"CONF", -1, -1},
        {"PERS", 0, 0},
        {"FILE", -1, -1},
        {"INARCASSA", 0, 0},
        {"GADGETS", -1, -1},
        {"INFORMA", 0, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.menu);
        // Reset before every menu, so the expected value comes from that title alone and not from
        // the previous case.
        Gen.ModoLire = caso.prima;
        QMenu* menu = Menu(finestra, caso.menu);
        // Opening the menu is what sets the mode. It is hidden again before the next case opens
        // another menu.
        menu->popup(QPoint(0, 0));
        EXPECT_EQ(Gen.ModoLire, caso.dopo);
        menu->hide();
    }
    // Opening the Euro surveys submenu already stores its code.
    Gen.CodiceParcella = "PDL";
    // Only the submenu is opened, no item is triggered, yet the code changes from "PDL" to "RPA".
    Menu(finestra, "PARCELLE_RPA_E")->popup(QPoint(0, 0));
    EXPECT_EQ(Gen.CodiceParcella, "RPA");
}

// Routines are registered by name. An item is enabled only when a window or a registered routine
// stands behind it, and the calls list records the order in which they run.
TEST(Menu, VociAttiveSoloConFinestraORoutineRegistrata) {
    std::vector<std::string> chiamate;
    // The data file name is read when the routine runs, so it shows which menu was opened last:
    // "INP_PDL.DAP" after the Lire menu and "INP_PDL_E.DAP" after the Euro one.
    velto::RegistraAzione("InputDatiPDL", [&] { chiamate.push_back("InputDatiPDL " + Gen.FileDati); });
    // Also records the fee code. Both the Lire and Euro SC2 items are expected to run this same
    // routine with code "SC2".
    velto::RegistraAzione("InputDatiSIC",
                          [&] { chiamate.push_back("InputDatiSIC " + Gen.CodiceParcella + " " + Gen.FileDati); });
    velto::RegistraAzione("frmUTI_CALCOLATRI", [&] { chiamate.push_back("calcolatrice"); });
    velto::frmGEN_Main finestra;

    // Items backed by registered routines and items backed by windows, such as the criteria, user
    // data and editor choice, are all expected to be enabled.
    for (const char* attiva :
         {"PARCELLE_PDL_ID", "PARCELLE_PDL_E_ID", "PARCELLE_SC1_ID", "PARCELLE_SC2_ID", "PARCELLE_SC1_E_ID",
          "PERS_CRITERI", "PERS_UTENTE", "CONF_EDITOR", "INFORMA_Note", "UTIL_CALCOLATRICE", "UTIL_LETTERA_VS",
          "UTIL_CONVERTI", "PARCELLE_SC2_E_ID", "File_Esci"})
        EXPECT_TRUE(Voce(finestra, attiva)->isEnabled()) << attiva;
    // Calculation items and parcels with no registered routine stay disabled, even when their
    // Input Dati sibling is enabled.
    for (const char* spenta : {"PARCELLE_PDL_VS", "PARCELLE_SC2_E_VS", "PARCELLE_AGP_ID", "PARCELLE_CS1_ID",
                               "UTIL_MORA", "VER_SBALZI_P", "INAR_PENSIONE_INARCASSA"})
        EXPECT_FALSE(Voce(finestra, spenta)->isEnabled()) << spenta;

    // Each item runs in the currency of its menu, the second safety version
    // in both. The headings are titles, which the user cannot choose.
    Menu(finestra, "mnu_Parcelle_Item")->popup(QPoint(0, 0));
    // Triggered after the Lire menu was opened, so the routine sees the Lire data file name.
    Voce(finestra, "PARCELLE_PDL_ID")->trigger();
    Voce(finestra, "PARCELLE_SC2_ID")->trigger();
    // Headings are separators, checked here by name, so they cannot be triggered like the items
    // around them.
    for (const char* titolo : {"PARCELLE_COS", "MnuSeparatore432", "PARCELLE_PSC", "PARCELLE_SICUR_E"})
        EXPECT_TRUE(Voce(finestra, titolo)->isSeparator()) << titolo;
    // Reopening with the Euro menu makes the next two triggers use the "_E" data files.
    Menu(finestra, "mnu_Parcelle_E_Item")->popup(QPoint(0, 0));
    Voce(finestra, "PARCELLE_PDL_E_ID")->trigger();
    Voce(finestra, "PARCELLE_SC2_E_ID")->trigger();
    // The utilities menu sets ModoLire to -1, the value the criteria window is expected to see
    // below.
    Menu(finestra, "Mnu_Utilita_Item")->popup(QPoint(0, 0));
    Voce(finestra, "UTIL_CALCOLATRICE")->trigger();
    // The criteria from the settings menu: Lire after the utilities menu,
    // no fee code.
    velto::test::AlProssimoModale([&](QWidget* w) {
        // Records the window's class, the fee code in brackets and the currency mode, then closes
        // the window so the trigger below returns.
        chiamate.push_back(w->metaObject()->className() + (" [" + Gen.CodiceParcella + "] ") +
                           std::to_string(Gen.ModoLire));
        w->close();
    });
    Voce(finestra, "PERS_CRITERI")->trigger();
    // The order follows the triggers: the two Lire items, the two Euro items, the calculator, then
    // the criteria window with an empty code and -1.
    EXPECT_EQ(chiamate, (std::vector<std::string>{"InputDatiPDL INP_PDL.DAP", "InputDatiSIC SC2 INP_SC2.DAP",
                                                  "InputDatiPDL INP_PDL_E.DAP", "InputDatiSIC SC2 INP_SC2_E.DAP",
                                                  "calcolatrice", "velto::frmPER_Criteri [] -1"}));
}

TEST(Menu, FileDiConfigurazioneEMemoNelProgrammaScelto) {
    // Only the memo is created when missing. The six configuration files are never written, yet
    // each one is still launched with no message.
    velto::test::CartellaTemporanea cartella;  // the memo item creates MEMO.RTF when missing
    velto::test::RegistroMessaggi registro;
    // A path with a space is still expected as a single program, not split into arguments.
    Gen.PercorsoEditor = "/opt/editor di testo";
    Gen.PercorsoWordProcessor = "/usr/bin/wp";
    velto::frmGEN_Main finestra;
    const std::pair<const char*, const char*> voci[] = {
        {"CONFIG_COMPACCES", "CAC.CFG"}, {"CONFIG_TUS", "TUS.CFG"}, {"CONFIG_CS1", "CS1.CFG"},
        {"CONFIG_CS2", "CS2.CFG"},       {"CONFIG_INC", "INC.CFG"}, {"CONFIG_GEO", "GEO.CFG"},
    };
    // Triggered in array order, so launch i in the register matches voci[i].
    for (const auto& [voce, file] : voci) Voce(finestra, voce)->trigger();
    Voce(finestra, "PERS_EDITMEMO")->trigger();
    // Seven launches: six configuration files in the text editor, then the memo in the word
    // processor.
    ASSERT_EQ(registro.avvii.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(registro.avvii[i].programma, "/opt/editor di testo");
        EXPECT_EQ(registro.avvii[i].argomenti, QStringList{voci[i].second});
    }
    // The memo goes to the word processor, with the bare file name as its only argument.
    EXPECT_EQ(registro.avvii[6].programma, "/usr/bin/wp");
    EXPECT_EQ(registro.avvii[6].argomenti, QStringList{"MEMO.RTF"});
    EXPECT_TRUE(registro.messaggi.empty());
}

TEST(Menu, NotaSuiFileDiConfigurazione) {
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main finestra;
    Voce(finestra, "CONF_NOTA")->trigger();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    // The text is compared exactly, including the padding spaces before each blank line.
    EXPECT_EQ(registro.messaggi[0].titolo, "NOTA SUI FILE DI CONFIGURAZIONE");
    EXPECT_EQ(registro.messaggi[0].icona, velto::Icona::Informazione);
    EXPECT_EQ(registro.messaggi[0].testo,
              "I file di configurazione, necessari al calcolo di alcune tipologie di parcelle, \n\n"
              "possono essere personalizzati seguendo le indicazioni contenute negli stessi    \n\n"
              "file forniti come esempio assieme alla procedura ed editabili dal presente menù.");
}

TEST(Menu, NoteTecnichePdf) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main finestra;
    struct Caso {
        std::string lettore;
        const char* voce;
        const char* messaggio;  // nullptr: the reader starts on the document
        const char* documento;
    };
    // An empty reader path and a path to a missing program each give their own warning. An
    // existing program is launched with the note's PDF name.
    const Caso casi[] = {
        {"", "INFORMA_BALCONI",
         "NON È INDICATO IL PROGRAMMA DI VISUALIZZAZIONE DEI FILE PDF DA UTILIZZARE\n\n"
         "RICHIAMARE L'APPOSITA OPZIONE - SCELTA DEGLI EDITOR - E INSERIRE I DATI RICHIESTI     \n\n",
         nullptr},
        {"/non/esiste/AcroRd32.exe", "INFORMA_SOLAIT",
         "IL PROGRAMMA DI VISUALIZZAZIONE DEI FILE PDF NON SI TROVA NELLA POSIZIONE INDICATA\n\n"
         "RICHIAMARE L'APPOSITA OPZIONE - SCELTA DEGLI EDITOR - E INSERIRE I DATI ESATTI     \n\n",
         nullptr},
        {"/bin/sh", "INFORMA_BALCONI", nullptr, "BALCONI.PDF"},
        {"/bin/sh", "INFORMA_SOLAIT", nullptr, "SOLAIATRALICCIO.PDF"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.voce);
        // Cleared on each pass, so the counts below refer to this case only.
        registro.messaggi.clear();
        registro.avvii.clear();
        // The reader path is set before the trigger. The finestra was built once and is reused
        // across the cases.
        Gen.PercorsoLettorePDF = caso.lettore;
        Voce(finestra, caso.voce)->trigger();
        if (caso.messaggio) {
            ASSERT_EQ(registro.messaggi.size(), 1u);
            EXPECT_EQ(registro.messaggi[0].titolo, "  ATTENZIONE !! ");
            EXPECT_EQ(registro.messaggi[0].icona, velto::Icona::Esclamativa);
            EXPECT_EQ(registro.messaggi[0].testo.toStdString(), caso.messaggio);
            // No launch happens once a warning is shown.
            EXPECT_TRUE(registro.avvii.empty());
        } else {
            EXPECT_TRUE(registro.messaggi.empty());
            ASSERT_EQ(registro.avvii.size(), 1u);
            EXPECT_EQ(registro.avvii[0].programma, "/bin/sh");
            // The document is passed as a bare file name, with no folder.
            EXPECT_EQ(registro.avvii[0].argomenti, QStringList{caso.documento});
        }
    }
}

TEST(Menu, GuideInHtmlAccantoAlFileHlp) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    // Only the norms guide is written. The warnings guide is left missing on purpose.
    velto::test::ScriviByte("NORME.html",
                            "<html><head><title>Norme tariffarie</title></head><body>L. 143/1949</body></html>");
    velto::frmGEN_Main finestra;

    Voce(finestra, "INFORMA_Avvertenze")->trigger();
    ASSERT_EQ(registro.messaggi.size(), 1u);
    // The missing guide is reported by name, with the .html extension.
    EXPECT_EQ(registro.messaggi[0].testo, "NON ESISTE IL FILE DI GUIDA avvertenze.html");

    Voce(finestra, "INFORMA_Norme")->trigger();
    // Opening the existing guide adds no message; the count is still the one from the missing
    // guide.
    EXPECT_EQ(registro.messaggi.size(), 1u);
    QWidget* guida = nullptr;
    // Scans the visible top-level windows for one holding a QTextBrowser. If several match, the
    // last one found is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QTextBrowser*>())
            guida = w;
    ASSERT_NE(guida, nullptr);
    // The window title comes from the html <title>, and the body text shows up in the browser.
    EXPECT_EQ(guida->windowTitle(), "Norme tariffarie");
    EXPECT_TRUE(Figlio<QTextBrowser>(guida)->toPlainText().contains("L. 143/1949"));
}

}  // namespace

namespace {

TEST(Menu, InformazioniConLaVersione) {
    velto::frmGEN_Main finestra;
    QString titolo, versione;
    // The callback is set before the trigger. It reads the title and the version label from inside
    // the window and then closes it.
    velto::test::AlProssimoModale([&](QWidget* w) {
        titolo = w->windowTitle();
        versione = Figlio<QLabel>(w, "Label2")->text();
        w->close();
    });
    Voce(finestra, "Informa_Informazioni")->trigger();
    EXPECT_TRUE(titolo.startsWith("VELTO 2002")) << titolo.toStdString();
    EXPECT_TRUE(titolo.endsWith("INFORMAZIONI")) << titolo.toStdString();
    // The version label is expected with its leading space.
    EXPECT_EQ(versione, " VERSIONE : 3.02.02");
}

}  // namespace
