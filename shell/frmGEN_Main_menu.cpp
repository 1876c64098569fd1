// The menu bar of the main window: every item with its name and caption.
#include <QCoreApplication>
#include <QMenuBar>
#include <filesystem>
#include <functional>
#include <system_error>

#include "avvio_programma.h"
#include "avviso_errore_file.h"
#include "dispatch_parcelle.h"
#include "frmGEN_Conversione.h"
#include "frmGEN_Guida.h"
#include "frmGEN_Informa.h"
#include "frmGEN_Lettera.h"
#include "frmGEN_Main.h"
#include "frmGEN_VisualizzaRTF.h"
#include "frmPER_Criteri.h"
#include "frmPER_Editor.h"
#include "frmPER_Utente.h"
#include "messaggio.h"
#include "registro.h"
#include "rtf.h"
#include "salvataggio.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr const char* kFileMemo = "MEMO.RTF";  // the personal notes, in the working folder

// Captions hold £, €, accented letters and other non-ASCII text; they are decoded as UTF-8 so that
// they reach the menu as written in this source.
QString Testo(const char* utf8) { return QString::fromUtf8(utf8); }

// The name goes on both the submenu and the action that opens it, so either one can be found by
// that name.
QMenu* Sottomenu(QMenu* menu, const char* nome, const char* didascalia) {
    QMenu* sotto = menu->addMenu(Testo(didascalia));
    sotto->setObjectName(nome);
    sotto->menuAction()->setObjectName(nome);
    return sotto;
}

// Without an azione the item triggers nothing here; VoceRegistrata and VoceDispatch connect their
// own handlers afterwards. Connecting in the menu's context means the handler is dropped together
// with the menu.
QAction* Voce(QMenu* menu, const char* nome, const char* didascalia, std::function<void()> azione = {}) {
    QAction* voce = menu->addAction(Testo(didascalia));
    voce->setObjectName(nome);
    if (azione)
        QObject::connect(voce, &QAction::triggered, menu, std::move(azione));
    return voce;
}

// An item that runs what another part of the program registered under
// `registrata`; disabled while nothing is registered there.
QAction* VoceRegistrata(QMenu* menu, const char* nome, const char* didascalia, const char* registrata) {
    // The lookup happens once, while the menus are built. An action registered after creaMenu has
    // run leaves this item disabled for the life of the window.
    const Azione* azione = TrovaAzione(registrata);
    QAction* voce = Voce(menu, nome, didascalia);
    voce->setEnabled(azione != nullptr);
    if (azione)
        QObject::connect(voce, &QAction::triggered, menu, [azione] { (*azione)(); });
    return voce;
}

void ApriPdf(const QString& documento) {
    // The program is checked before anything is started. An empty path and a path where no program
    // is found each get their own warning and leave the document unopened.
    const QString lettore = QString::fromStdString(Gen.PercorsoLettorePDF);
    if (lettore.isEmpty()) {
        Attenzione(
            "NON È INDICATO IL PROGRAMMA DI VISUALIZZAZIONE DEI FILE PDF DA UTILIZZARE\n\n"
            "RICHIAMARE L'APPOSITA OPZIONE - SCELTA DEGLI EDITOR - E INSERIRE I DATI RICHIESTI     \n\n");
        return;
    }
    if (!EsisteProgramma(lettore)) {
        Attenzione(
            "IL PROGRAMMA DI VISUALIZZAZIONE DEI FILE PDF NON SI TROVA NELLA POSIZIONE INDICATA\n\n"
            "RICHIAMARE L'APPOSITA OPZIONE - SCELTA DEGLI EDITOR - E INSERIRE I DATI ESATTI     \n\n");
        return;
    }
    AvviaProgramma(lettore, documento);
}

// The file name is relative, so it names the configuration file in the working folder that Carica
// entered.
void ApriConEditor(const char* file) { AvviaProgramma(QString::fromStdString(Gen.PercorsoEditor), file); }

// The memo in the word processor. A missing memo is created empty first,
// as the notes window creates it when it closes, so that the word processor
// opens a file that is there.
void EditaMemo() {
    // The error_code overload of exists returns false instead of throwing. A folder that cannot be
    // examined therefore falls through to SalvaFile, whose ErroreFile reports the cause.
    std::error_code illeggibile;  // a folder that cannot be looked into: the save says why
    if (!std::filesystem::exists(kFileMemo, illeggibile)) {
        try {
            SalvaFile(kFileMemo, TestoInRtf(""));
        } catch (const ErroreFile& errore) {
            AvvisoErroreFile(errore);
            // No memo could be created, so the word processor is not started on a missing file.
            return;
        }
    }
    AvviaProgramma(QString::fromStdString(Gen.PercorsoWordProcessor), kFileMemo);
}

void ApriMemo() {
    frmGEN_VisualizzaRTF finestra;  // a new window each time: the file is read afresh
    finestra.NomeFile = kFileMemo;
    finestra.setWindowTitle("MEMO");
    finestra.Mostra();
}

// One fee kind in the two fee menus.
struct VoceParcella {
    // Entries next to each other with the same gruppo form one block of the menu, and a separator
    // goes between blocks.
    int gruppo;
    const char* nome;  // Lire menu; nullptr: not in the Lire menu
    const char* didascalia;
    const char* nomeEuro;  // Euro menu; nullptr: not in the Euro menu
    const char* didascaliaEuro;
    const char* codice;                 // nullptr: a heading over the versions below it
    // These two names apply only in the Lire menu. The Euro menu always builds its names from
    // nomeEuro with _ID and _VS appended.
    const char* nomeInput = nullptr;    // Lire items named otherwise than
    const char* nomeCalcolo = nullptr;  // the entry's name + _ID / _VS
};

// The table's order is the menu's order. Entry 13 has no Lire name, so it appears only in the Euro
// menu. A group's heading (codice nullptr) is followed by one submenu for each of its versions, as
// in group 5: a heading, then PDL and ESL.
const VoceParcella kParcelle[] = {
    {1, "PARCELLE_AGP", " 1 - AGGIORNAMENTO PREZZI ( £ )", "PARCELLE_AGP_E", " 1 - AGGIORNAMENTO PREZZI ( € )", "AGP"},
    {2, "PARCELLE_COA", " 2 - COLLAUDO AMMINISTRATIVO ( £ )", "PARCELLE_COA_E", " 2 - COLLAUDO AMMINISTRATIVO ( € )",
     "COA"},
    {3, "PARCELLE_COS", " 3 - COLLAUDO STATICO ( £ )", "PARCELLE_COS_E", " 3 - COLLAUDO STATICO ( € )", nullptr},
    {3, "PARCELLE_CS1", "    1  Versione con Tabelle ante D.M. 4-4-01", "PARCELLE_CS1_E",
     "    1  Versione con Tabelle ante D.M. 4-4-01", "CS1"},
    {4, "PARCELLE_INC", " 4 - INGEGNERE CAPO ( £ )", "PARCELLE_INC_E", " 4 - INGEGNERE CAPO ( € )", "INC"},
    {5, "MnuSeparatore432", " 5 - PROGETTAZIONE e DIREZIONE LAVORI ( £ )", "mnuseparatore897",
     " 5 - PROGETTAZIONE e DIREZIONE LAVORI ( € )", nullptr},
    {5, "PARCELLE_PDL", "    1  LL.PP. ante D.M. 4-4-01 e Lavori Privati", "PARCELLE_PDL_E",
     "    1  LL.PP. ante D.M. 4-4-01 e Lavori Privati", "PDL"},
    {5, "PARCELLE_ESL_NT", "    2  LL.PP.  D.M. 4-4-01", "PARCELLE_ESL_E", "    2  LL.PP.  D.M. 4-4-01", "ESL",
     "PARCELLE_ESL_ID", "PARCELLE_ESL_VS"},
    {6, "PARCELLE_GEO", " 6 - PRESTAZIONI GEOTECNICHE ( £ )", "PARCELLE_GEO_E", " 6 - PRESTAZIONI GEOTECNICHE ( € )",
     "GEO"},
    {7, "PARCELLE_PSC", " 7 - SICUREZZA CANTIERI ( £ )", "PARCELLE_SICUR_E", " 7 - SICUREZZA CANTIERI ( € )", nullptr},
    {7, "PARCELLE_SC1", "    1  Versione secondo C.N.I. e C.N.A.", "PARCELLE_SC1_E",
     "    1  Versione secondo C.N.I. e C.N.A.", "SC1"},
    {7, "PARCELLE_SIC", "    2  Versione secondo D.M. 4-4-01", "PARCELLE_SC2_E", "    2  Versione secondo D.M. 4-4-01",
     "SC2", "PARCELLE_SC2_ID", "PARCELLE_SC2_VS"},
    {8, "PARCELLE_PES", " 8 - PERIZIE ESTIMATIVE ( £ )", "PARCELLE_PES_E", " 8 - PERIZIE ESTIMATIVE ( € )", "PES"},
    {9, "PARCELLE_PPE", " 9 - PIANI PARTICELLARI DI ESPROPRIO ( £ )", "PARCELLE_PPE_E",
     " 9 - PIANI PARTICELLARI DI ESPROPRIO ( € )", "PPE"},
    {10, "PARCELLE_STC", "10 - STATI DI CONSISTENZA ( £ )", "PARCELLE_STC_E", "10 - STATI DI CONSISTENZA ( € )", "STC",
     "PARCELLE_STC_ID", "Parcelle_STC_VS"},
    {11, "PARCELLE_RIM", "11 - RILIEVI MANUFATTI ( £ )", "PARCELLE_RIM_E", "11 - RILIEVI MANUFATTI ( € )", "RIM"},
    {12, "PARCELLE_RPA", "12 - RILIEVI PLANO ALTIMETRICI ( £ )", "PARCELLE_RPA_E",
     "12 - RILIEVI PLANO ALTIMETRICI ( € )", "RPA"},
    {13, nullptr, nullptr, "PARCELLE_SUP_E", "13 - SUPPORTO RESPONSABILE PROCEDIMENTO ( € )", "SUP"},
};

// "Input Dati" or "Calcolo": stores the fee code, then the dispatch. The
// item is disabled until the fee kind has registered its routine.
void VoceDispatch(QMenu* menu, const std::string& nome, const char* didascalia, const char* codice,
                  const std::string& routine, void (*dispatch)()) {
    // The item is enabled when the routine is registered either as an action or as a calculation;
    // which of the two it is does not matter here.
    QAction* voce = Voce(menu, nome.c_str(), didascalia);
    voce->setEnabled(TrovaAzione(routine) || TrovaCalcolo(routine));
    // The code is copied into the lambda, so the handler holds its own string.
    const std::string codiceParcella = codice;
    QObject::connect(voce, &QAction::triggered, menu, [codiceParcella, dispatch] {
        // The code is stored on every trigger, just before the dispatch is called.
        // Gen.CodiceParcella therefore holds this item's code rather than one left behind by an
        // earlier choice.
        Gen.CodiceParcella = codiceParcella;
        dispatch();
    });
}

}  // namespace

void frmGEN_Main::creaMenuParcelle(QMenu* menu, bool euro) {
    // A gruppo of 0 means no block has been placed yet, so no separator comes before the first
    // entry. In Lire, AGP (1) then COA (2) get a separator between them, while the COS heading (3)
    // and CS1 (3) do not.
    int gruppo = 0;
    for (const VoceParcella& v : kParcelle) {
        const char* nome = euro ? v.nomeEuro : v.nome;
        // A skipped entry leaves gruppo unchanged. For example, entry 13 in the Lire menu adds
        // neither a separator nor a group.
        if (!nome)
            continue;
        if (gruppo != 0 && v.gruppo != gruppo)
            menu->addSeparator();
        gruppo = v.gruppo;
        const char* didascalia = euro ? v.didascaliaEuro : v.didascalia;
        if (!v.codice) {
            // A title over its versions, not an item: nothing to choose that
            // would do nothing.
            menu->addSection(Testo(didascalia))->setObjectName(nome);
            continue;
        }
        QMenu* sotto = Sottomenu(menu, nome, didascalia);
        // Only the Euro RPA submenu sets its code as soon as it opens, before either of its items
        // is chosen.
        if (euro && std::string(v.codice) == "RPA")
            connect(sotto, &QMenu::aboutToShow, this, [] { Gen.CodiceParcella = "RPA"; });
        // One routine name is looked up for input and one for calculation; each of the two items
        // is enabled on its own name.
        const RoutineParcella routine = RoutineDelCodice(v.codice);
        // For example, Lire ESL gets "PARCELLE_ESL_ID" from nomeInput rather than
        // "PARCELLE_ESL_NT_ID", while Euro ESL gets "PARCELLE_ESL_E_ID". Lire STC's calculation
        // item is named "Parcelle_STC_VS", exactly as the table spells it.
        VoceDispatch(sotto, !euro && v.nomeInput ? v.nomeInput : std::string(nome) + "_ID", "Input Dati", v.codice,
                     routine.input, &InputParcella);
        VoceDispatch(sotto, !euro && v.nomeCalcolo ? v.nomeCalcolo : std::string(nome) + "_VS", "Calcolo", v.codice,
                     routine.calcolo, &CalcolaParcella);
    }
}

void frmGEN_Main::creaMenu() {
    QMenuBar* barra = menuBar();
    // This does the same as Sottomenu, but on the menu bar itself.
    const auto titolo = [&](const char* nome, const char* didascalia) {
        QMenu* menu = barra->addMenu(Testo(didascalia));
        menu->setObjectName(nome);
        menu->menuAction()->setObjectName(nome);
        return menu;
    };

    QMenu* file = titolo("FILE", "FILE");
    // ESCI ends the event loop directly with code 0, just as closing the main window does.
    Voce(file, "File_Esci", "ESCI", [] { QCoreApplication::exit(0); });

    QMenu* conf = titolo("CONF", "CONFIGURAZIONE");
    Voce(conf, "CONF_EDITOR", "SCELTA DEGLI EDITOR", [] { Istanza<frmPER_Editor>().Mostra(); });
    conf->addSeparator();
    Voce(conf, "CONF_NOTA", "Nota sui File di Configurazione", [] {
        Messaggio(Testo("I file di configurazione, necessari al calcolo di alcune tipologie di parcelle, \n\n"
                        "possono essere personalizzati seguendo le indicazioni contenute negli stessi    \n\n"
                        "file forniti come esempio assieme alla procedura ed editabili dal presente menù."),
                  Pulsanti::OK, Icona::Informazione, "NOTA SUI FILE DI CONFIGURAZIONE");
    });
    // Each configuration file opens in the editor from the program paths, by a name relative to
    // the working folder.
    QMenu* configurazioni = Sottomenu(conf, "CONF_FILE", "I FILE di CONFIGURAZIONE");
    Voce(configurazioni, "CONFIG_COMPACCES", "Compensi Accessori", [] { ApriConEditor("CAC.CFG"); });
    Voce(configurazioni, "CONFIG_TUS", "Tasso Ufficiale di Sconto", [] { ApriConEditor("TUS.CFG"); });
    Voce(configurazioni, "CONFIG_CS1", "Collaudo Statico con tabelle Revisione Calcoli ante D.M. 4-4-01",
         [] { ApriConEditor("CS1.CFG"); });
    Voce(configurazioni, "CONFIG_CS2", "Collaudo Statico con tabelle Revisione Calcoli D.M. 4-4-01",
         [] { ApriConEditor("CS2.CFG"); });
    Voce(configurazioni, "CONFIG_INC", "Ingegnere Capo ", [] { ApriConEditor("INC.CFG"); });
    Voce(configurazioni, "CONFIG_GEO", "Prestazioni Geotecniche", [] { ApriConEditor("GEO.CFG"); });

    QMenu* pers = titolo("PERS", "PERSONALIZZAZIONE");
    Voce(pers, "PERS_UTENTE", "DATI DEL PROFESSIONISTA", [] { Istanza<frmPER_Utente>().Mostra(); });
    pers->addSeparator();
    Voce(pers, "PERS_CRITERI", "CRITERI DI CALCOLO", [] {
        Gen.CodiceParcella.clear();  // no check that belongs to one fee kind
        Istanza<frmPER_Criteri>().Mostra();
    });
    pers->addSeparator();
    Voce(pers, "PERS_EDITMEMO", "Edita MEMO", &EditaMemo);

    QMenu* utilita = titolo("Mnu_Utilita_Item", "UTILITÀ");
    // Opening the Utilità, Lire or Euro menu sets Gen.ModoLire before any item in it is chosen.
    // The mode in force is always that of the last of these menus to be opened: -1 for Utilità and
    // Lire, 0 for Euro.
    connect(utilita, &QMenu::aboutToShow, this, [] { Gen.ModoLire = -1; });
    VoceRegistrata(utilita, "UTIL_CALCOLATRICE", "CALCOLATRICE - CONVERTITORE ", "frmUTI_CALCOLATRI");
    utilita->addSeparator();
    QMenu* lettera = Sottomenu(utilita, "UTIL_LETTERA", "LETTERA TRASMISSIONE ORDINE");
    Voce(lettera, "UTIL_LETTERA_ID", "Introduzione Dati ", [] { Istanza<frmGEN_Lettera>().Mostra(); });
    // Entering the letter's data opens frmGEN_Lettera, while printing it goes through
    // StampaLetteraDaMenu, which works from the file that window saved.
    Voce(lettera, "UTIL_LETTERA_VS", "Visualizzazione e Stampa ", &StampaLetteraDaMenu);
    utilita->addSeparator();
    VoceRegistrata(utilita, "UTIL_PERC_COMBO", "PERCENTUALI a video ", "frmUTI_PERCENTUAL");
    utilita->addSeparator();
    QMenu* onorari = Sottomenu(utilita, "UTIL_OV", "ONORARI a video");
    VoceRegistrata(onorari, "UTIL_OV_CL_COMBO", "Contabilità Lavori ", "frmUTI_CONTABILIT");
    utilita->addSeparator();
    VoceRegistrata(utilita, "UTIL_MORA", "INTERESSI DI MORA", "frmUTI_INTEREMORA");
    utilita->addSeparator();
    Voce(utilita, "UTIL_CONVERTI", "CONVERSIONE FILE DATI da LIRE a EURO",
         [] { Istanza<frmGEN_Conversione>().Mostra(); });

    QMenu* lire = titolo("mnu_Parcelle_Item", "PARCELLE ( £ )");
    connect(lire, &QMenu::aboutToShow, this, [] { Gen.ModoLire = -1; });
    // The same table builds both fee menus; only the names, captions and skipped entries differ
    // between Lire and Euro.
    creaMenuParcelle(lire, false);
    QMenu* euro = titolo("mnu_Parcelle_E_Item", "PARCELLE ( € )");
    connect(euro, &QMenu::aboutToShow, this, [] { Gen.ModoLire = 0; });
    creaMenuParcelle(euro, true);

    QMenu* inarcassa = titolo("INARCASSA", "INARCASSA");
    VoceRegistrata(inarcassa, "INAR_PENSIONE_INARCASSA", "PENSIONE INARCASSA", "frmINA_INPENSIONE");

    QMenu* gadget = titolo("GADGETS", "GADGET");
    QMenu* sezioni = Sottomenu(gadget, "VERIFICHE_SEZIONI", "VERIFICHE SEZIONI in c.a.");
    VoceRegistrata(sezioni, "VER_ST1", "a FLESSIONE sez. Rett., a T e doppia T (armatura pluristrato)",
                   "frmVER_FLESS_T1");
    VoceRegistrata(sezioni, "ver_SC1", "a FLESSIONE sez. CIRC. e ANULARI", "frmVER_FLESS_C1");
    QMenu* pietra = Sottomenu(gadget, "ELEMENTIPIETRA", "STRUTTURE in PIETRA");
    VoceRegistrata(pietra, "VER_BALCONE", "BALCONE in PIETRA", "frmVER_BALCONE");
    QMenu* solai = Sottomenu(gadget, "SOLAI", "SOLAI");
    VoceRegistrata(solai, "VER_SOLAIO_T", "A TRALICCIO (MONOCAMPATA)", "frmVER_SOLAIO_TRALIC");
    VoceRegistrata(solai, "VER_SOLAIO_P", "A PUTRELLE E TAVELLONI", "frmVER_SOLAIO_P");
    VoceRegistrata(solai, "VER_SBALZI_P", "sbalzi A PUTRELLE E TAVELLONI", "frmVER_SBALZI_P");

    QMenu* aiuto = titolo("INFORMA", "AIUTO");
    Voce(aiuto, "INFORMA_Avvertenze", "NOTE OPERATIVE", [] { ApriGuida("avvertenze.hlp"); });
    // This shows MEMO.RTF in a new frmGEN_VisualizzaRTF window. Edita MEMO, under
    // PERSONALIZZAZIONE, hands the same file to the word processor instead.
    Voce(aiuto, "INFORMA_Note", "MEMO", &ApriMemo);
    Voce(aiuto, "INFORMA_Norme", "NORME TARIFFARIE", [] { ApriGuida("NORME.HLP"); });
    Voce(aiuto, "Informa_INAR", "NORME INARCASSA", [] { ApriGuida("inarcassa.hlp"); });
    aiuto->addSeparator();
    Voce(aiuto, "INFORMA_MANUALE", "MANUALE VELTO2002", [] { ApriGuida("manuale.hlp"); });
    aiuto->addSeparator();
    QMenu* note = Sottomenu(aiuto, "INFORMA_GADGETS", "NOTE TECNICHE SUI GADGETS");
    // Both PDF notes go through ApriPdf, so a reader that is not configured or not found gives a
    // warning instead of opening the note.
    Voce(note, "INFORMA_BALCONI", "BALCONI IN PIETRA", [] { ApriPdf("BALCONI.PDF"); });
    Voce(note, "INFORMA_SOLAIT", "SOLAI A TRALICCIO", [] { ApriPdf("SOLAIATRALICCIO.PDF"); });
    aiuto->addSeparator();
    Voce(aiuto, "Informa_Informazioni", "INFORMAZIONI su VELTO2002", [] { Istanza<frmGEN_Informa>().Mostra(); });
}

}  // namespace velto
