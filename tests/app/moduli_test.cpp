// Every fee kind the program registers (RegistraModuli), met as the user
// meets it: its "Input Dati" and "Calcolo" items enabled in both fee menus
// where the menu tree has them, each reaching the routine of its own fee
// code, and its button of the conversion window running its converter; and
// no item of the menus disabled. A new fee kind is covered here as soon as
// it is registered.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "conversione_euro.h"
#include "dispatch_parcelle.h"
#include "figlio.h"
#include "file_del_programma.h"
#include "frmGEN_Conversione.h"
#include "frmGEN_Main.h"
#include "messaggio.h"
#include "programma_pronto.h"
#include "registro.h"
#include "stampa_sbalzo.h"
#include "stampa_solaio_putrelle.h"
#include "stampa_solaio_traliccio.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::CartellaTemporanea;
using Codici = std::set<std::string>;

// The codes of the case files the program knows as its own: a code the menus
// reach beyond these fails ProvaVoci.
const std::vector<std::string> kCodici(std::begin(velto::kCodiciParcella), std::end(velto::kCodiciParcella));

// Where the menu tree has no item of a code: SUP is in the Euro menu only,
// CS2 has no items of its own.
bool NelMenu(const std::string& codice, bool euro) {
    if (codice == "CS2")
        return false;
    return euro || codice != "SUP";
}

// The codes whose routine of the kind asked for is registered, and that the
// menu has.
Codici Registrati(bool input, bool euro) {
    Codici codici;
    for (const std::string& codice : kCodici) {
        const velto::RoutineParcella routine = velto::RoutineDelCodice(codice);
        const bool registrata =
            input ? velto::TrovaAzione(routine.input) != nullptr : velto::TrovaCalcolo(routine.calcolo) != nullptr;
        if (registrata && NelMenu(codice, euro))
            codici.insert(codice);
    }
    return codici;
}

// The items of a fee menu captioned `testo`, in its submenus.
std::vector<QAction*> Voci(QWidget& principale, const char* menu, const QString& testo) {
    std::vector<QAction*> voci;
    for (QAction* sotto : principale.findChild<QMenu*>(menu)->actions())
        if (sotto->menu())
            for (QAction* voce : sotto->menu()->actions())
                if (voce->text() == testo)
                    voci.push_back(voce);
    return voci;
}

// Runs, in both fee menus, every item captioned `testo` through `attiva`
// (which triggers it and checks what followed): each must be enabled and
// store its fee code, and the codes stored must be those whose routine is
// registered.
void ProvaVoci(const QString& testo, bool input, const std::function<void(QAction&, bool euro)>& attiva) {
    velto::frmGEN_Main principale;
    for (const bool euro : {false, true}) {
        SCOPED_TRACE(euro ? "menu Euro" : "menu Lire");
        Codici raggiunti;
        for (QAction* voce : Voci(principale, euro ? "mnu_Parcelle_E_Item" : "mnu_Parcelle_Item", testo)) {
            SCOPED_TRACE(voce->objectName().toStdString());
            EXPECT_TRUE(voce->isEnabled());
            Gen.ModoLire = euro ? 0 : -1;
            Gen.CodiceParcella.clear();
            attiva(*voce, euro);
            EXPECT_FALSE(Gen.CodiceParcella.empty()) << "the item does nothing";
            if (!Gen.CodiceParcella.empty())
                raggiunti.insert(Gen.CodiceParcella);
        }
        EXPECT_EQ(raggiunti, Registrati(input, euro));
    }
}

class ModuliRegistrati : public ::testing::Test {
protected:
    void SetUp() override {
        velto::test::PreparaProgramma();
        // Without it the test would pass on nothing.
        ASSERT_FALSE(Registrati(true, false).empty());
    }
    void TearDown() override { velto::ImpostaRisponditore({}); }
    CartellaTemporanea cartella_;
};

// Every "Input Dati" item of the registered kinds stores its fee code,
// names the case files of the menu's currency and opens the kind's input,
// whose header dialog comes first: closed, the entry ends with nothing
// written.
TEST_F(ModuliRegistrati, VociInputDatiNeiDueMenu) {
    ProvaVoci("Input Dati", true, [](QAction& voce, bool euro) {
        velto::test::CatenaDialoghi catena;
        catena.Chiudi("frmGEN_Intestazione");
        catena.Esegui([&voce] { voce.trigger(); });
        if (Gen.CodiceParcella.empty())
            return;
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(Gen.FileDati, "INP_" + Gen.CodiceParcella + (euro ? "_E.DAP" : ".DAP"));
        // Start-up knows them as the program's own (file_del_programma.h).
        EXPECT_TRUE(velto::FileDelProgramma(Gen.FileDati));
        EXPECT_TRUE(velto::FileDelProgramma(Gen.NomeFileIntestazione));
        EXPECT_FALSE(std::filesystem::exists(Gen.FileDati));
        EXPECT_FALSE(std::filesystem::exists(Gen.NomeFileIntestazione));
    });
}

// Every "Input Dati" item, with a folder under the name of the case
// file it would write, says so naming the file before its first window, and
// the entry ends: no kind lets the user type a case that cannot be saved.
TEST_F(ModuliRegistrati, VociInputDatiConCasoNonSalvabile) {
    for (const std::string& codice : kCodici)
        for (const char* fine : {".DAP", "_E.DAP"})
            std::filesystem::create_directory(std::string("INP_") + codice + fine);
    ProvaVoci("Input Dati", true, [](QAction& voce, bool) {
        velto::test::CatenaDialoghi catena;
        catena.Messaggio("IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE");
        catena.Esegui([&voce] { voce.trigger(); });
        if (Gen.CodiceParcella.empty())
            return;
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        ASSERT_EQ(catena.Messaggi().size(), 1u);
        EXPECT_TRUE(catena.Messaggi()[0].testo.startsWith(
            QString::fromStdString("IL FILE " + Gen.FileDati + " NON PUÒ ESSERE SALVATO:")))
            << catena.Messaggi()[0].testo.toStdString();
        EXPECT_TRUE(std::filesystem::is_directory(Gen.FileDati));
        EXPECT_FALSE(std::filesystem::exists(Gen.NomeFileIntestazione));
    });
}

// Every "Calcolo" item stores its fee code and reaches the
// calculation dispatch, which here finds no professional's data.
TEST_F(ModuliRegistrati, VociCalcoloNeiDueMenu) {
    std::vector<QString> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& messaggio) {
        messaggi.push_back(messaggio.testo);
        return velto::Risposta::OK;
    });
    ProvaVoci("Calcolo", false, [&messaggi](QAction& voce, bool) {
        messaggi.clear();
        voce.trigger();
        if (Gen.CodiceParcella.empty())
            return;
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_TRUE(messaggi[0].startsWith("NON ESISTE IL FILE DEI DATI DEL PROFESSIONISTA"));
    });
}

// Every registered converter has its button, enabled only while the kind's
// Lire input file exists. Pressed, it asks first (Annulla changes nothing),
// then runs the kind's own converter: an empty Lire case is refused naming
// its file, and no Euro file appears.
TEST_F(ModuliRegistrati, PulsanteDiConversione) {
    int convertitori = 0;
    for (const std::string& codice : kCodici) {
        if (!velto::ConvertitoreRegistrato(codice))
            continue;
        SCOPED_TRACE(codice);
        ++convertitori;
        CartellaTemporanea cartella;
        auto& conversione = velto::Istanza<velto::frmGEN_Conversione>();
        const auto abilitati = [&conversione] {
            conversione.Scarica();
            conversione.Carica();  // the buttons are decided at every load
            std::vector<QPushButton*> pulsanti;
            for (QPushButton* pulsante : conversione.findChildren<QPushButton*>())
                if (pulsante->objectName().startsWith("cmdConverti_") && pulsante->isEnabled())
                    pulsanti.push_back(pulsante);
            return pulsanti;
        };
        EXPECT_TRUE(abilitati().empty());

        const std::string lire = std::string("INP_") + codice + ".DAP";
        velto::test::ScriviByte(std::string("INT_") + codice + ".DAP", "\"Comune\"\r\n\"Scuola\"\r\n\"\"\r\n\"\"\r\n");
        velto::test::ScriviByte(lire, "");
        const std::vector<QPushButton*> pulsanti = abilitati();
        ASSERT_EQ(pulsanti.size(), 1u);

        std::vector<velto::MessaggioMostrato> messaggi;
        velto::Risposta conferma = velto::Risposta::Annulla;
        velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& messaggio) {
            messaggi.push_back(messaggio);
            return messaggi.size() == 1 ? conferma : velto::Risposta::OK;
        });
        pulsanti[0]->click();
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].testo, "NON ESISTE UN CASO IN EURO DI QUESTO TIPO: NESSUN CASO SARÀ SOSTITUITO");

        messaggi.clear();
        conferma = velto::Risposta::OK;
        pulsanti[0]->click();
        velto::ImpostaRisponditore({});
        ASSERT_EQ(messaggi.size(), 2u);
        EXPECT_NE(messaggi[1].testo.indexOf(QString::fromStdString(lire)), -1) << messaggi[1].testo.toStdString();
        EXPECT_EQ(messaggi[1].titolo, "  ATTENZIONE !! ");
        EXPECT_FALSE(std::filesystem::exists(std::string("INT_") + codice + "_E.DAP"));
        EXPECT_FALSE(std::filesystem::exists(std::string("INP_") + codice + "_E.DAP"));
        conversione.Scarica();
    }
    EXPECT_GT(convertitori, 0);
}

// With every module registered no item of the menus, down to the last
// submenu, is disabled.
TEST_F(ModuliRegistrati, NessunaVoceDeiMenuSpenta) {
    velto::frmGEN_Main principale;
    QList<QAction*> voci = principale.menuBar()->actions();
    std::set<std::string> viste;
    for (qsizetype i = 0; i < voci.size(); ++i) {  // the submenus' items are added as they come
        const QAction* voce = voci[i];
        if (voce->isSeparator())
            continue;
        viste.insert(voce->objectName().toStdString());
        EXPECT_TRUE(voce->isEnabled()) << voce->objectName().toStdString();
        if (voce->menu())
            voci += voce->menu()->actions();
    }
    for (const char* voce : {"File_Esci", "PARCELLE_SC2_E_ID", "PARCELLE_SC2_E_VS", "INFORMA_SOLAIT"})
        EXPECT_TRUE(viste.count(voce)) << voce;
}

// The windows the program registers light up their menu items.
TEST_F(ModuliRegistrati, VociDelleFinestreRegistrate) {
    velto::frmGEN_Main principale;
    for (const char* voce :
         {"UTIL_CALCOLATRICE", "UTIL_OV_CL_COMBO", "UTIL_PERC_COMBO", "UTIL_MORA", "INAR_PENSIONE_INARCASSA", "VER_ST1",
          "ver_SC1", "VER_BALCONE", "VER_SBALZI_P", "VER_SOLAIO_P", "VER_SOLAIO_T"})
        EXPECT_TRUE(velto::test::Figlio<QAction>(principale, voce)->isEnabled()) << voce;
}

// The reports of the structural tools are saved in the working folder too:
// start-up knows them as the program's own.
TEST(FileDelProgramma, RapportiDelleStrutture) {
    for (const char* rapporto : {velto::kFileSbalzi, velto::kFileSolai, velto::kFileSolaioTraliccio})
        EXPECT_TRUE(velto::FileDelProgramma(rapporto)) << rapporto;
}

}  // namespace
