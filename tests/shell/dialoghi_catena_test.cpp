// A case entry through the shared dialogs from start to end, as a fee kind's
// input routine drives them with the input-routine kit: header, new or
// changed case, class, advances.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "file_dati.h"
#include "finestra.h"
#include "frmGEN_Classe.h"
#include "frmGEN_Tipologia.h"
#include "inserimento_parcella.h"
#include "record_acconti.h"
#include "velto_gen.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using velto::frmGEN_Classe;
using velto::Gen;
using velto::Istanza;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// The smallest input routine, on the input-routine kit: one lotto whose
// class and category are the case's own records.
void InputDiProva() {
    std::string classeSalvata, categoriaSalvata;
    const bool aperto = velto::ApriInserimento([&] {
        velto::LetturaDati salvato(Gen.FileDati, velto::Origine::Programma);
        classeSalvata = salvato.testo();
        categoriaSalvata = salvato.testo();
        return velto::LeggiRecordAcconti(salvato);
    });
    if (!aperto)
        return;
    auto& classe = Istanza<frmGEN_Classe>();
    classe.setWindowTitle("LOTTO N. 1");
    if (!classeSalvata.empty()) {
        classe.Classe(velto::Q(classeSalvata));
        classe.Categoria(velto::Q(categoriaSalvata));
    }
    if (!velto::Confermata(classe))
        return;
    const std::string scelta = velto::S(classe.Classe()), categoria = velto::S(classe.Categoria());
    classe.Scarica();
    velto::ScritturaDati dati(Gen.FileDati);
    dati.record({scelta, categoria});
    velto::ConcludiInserimento(dati);
}

class CatenaCaso : public ::testing::Test {
protected:
    void SetUp() override {
        Gen.ModoLire = 0;
        Gen.CodiceParcella = "PDL";
        Gen.NomeFileIntestazione = "INT_PDL_E.DAP";
        Gen.FileDati = "INP_PDL_E.DAP";
    }
    velto::test::CartellaTemporanea cartella;
};

TEST_F(CatenaCaso, NuovoCasoScriveIntestazioneDatiEAcconti) {
    CatenaDialoghi catena;
    catena
        .Premi("frmGEN_Intestazione",
               {{"txtCommittente", "Comune di Lecce"}, {"txtIncarico", "Scuola media, ampliamento"}}, "Command1")
        .Premi("frmGEN_Classe", {{"comClasse", "1"}, {"comCategoria", "c"}}, "cmdCONFERMA")
        .Premi("frmGEN_Acconti",
               {{"dfAccontiRicevuti", "1500"}, {"optRiduzione1", true}, {"dfPercentualeRiduzione", "20"}}, "OK");
    catena.Esegui(InputDiProva);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), "\"Comune di Lecce\"\r\n\"Scuola media, ampliamento\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "\"1\",\"c\"\r\n20,1500,\"CONCORDATA\",1\r\n");
}

TEST_F(CatenaCaso, VariazioneRiproponeIlCasoESostituisceUnSoloRecordAcconti) {
    ScriviByte("INT_PDL_E.DAP", "\"Ditta Bianchi\"\r\n\"Capannone\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_PDL_E.DAP", "\"7\",\"b\"\r\n5,300.25,\"CONCORDATA\",3\r\n");
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtNote", "saldo"}}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmGEN_Classe", {{"comCategoria", "c"}}, "cmdCONFERMA")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(Figlio<QComboBox>(finestra, "comClasse")->currentText(), "7");
            EXPECT_EQ(Figlio<QComboBox>(finestra, "comCategoria")->currentText(), "b");
        })
        .Chiudi("frmGEN_Acconti", {{"dfAccontiRicevuti", "1"}})
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(Figlio<QWidget>(finestra, "dfAccontiRicevuti")->property("Valore").toDouble(), 300.25);
            EXPECT_TRUE(Figlio<QRadioButton>(finestra, "optRiduzione1")->isChecked());
            EXPECT_TRUE(Figlio<QRadioButton>(finestra, "optApplicazione3")->isChecked());
        });
    catena.Esegui(InputDiProva);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), "\"Ditta Bianchi\"\r\n\"Capannone\"\r\n\"\"\r\n\"saldo\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "\"7\",\"c\"\r\n5,300.25,\"CONCORDATA\",3\r\n");
}

// The header is saved by its own O.K.: a client's name corrected there stays
// when the next question is closed, while the case data stay as they were.
// A close on the header itself writes nothing.
TEST_F(CatenaCaso, ChiusuraDiUnDialogoDatiLasciaIlCasoSalvatoComEra) {
    const std::string dati = "\"7\",\"b\"\r\n5,300.25,\"CONCORDATA\",3\r\n";
    const std::string corretta = "\"Ditta Bianchi S.r.l.\"\r\n\"Capannone\"\r\n\"\"\r\n\"\"\r\n";
    ScriviByte("INT_PDL_E.DAP", "\"Ditta Bianchi\"\r\n\"Capannone\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_PDL_E.DAP", dati);
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Ditta Bianchi S.r.l."}}, "Command1")
        .Chiudi("frmGEN_NuovoCaso")
        .Chiudi("frmGEN_Intestazione", {{"txtCommittente", "Altro"}})
        .Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdNuova")
        .Esc("frmGEN_Classe", {{"comClasse", "2"}});
    catena.Esegui([] {
        InputDiProva();
        InputDiProva();
        InputDiProva();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), corretta);
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), dati);
}

// The statement kind of a fee kind without "SCISSA": the option and its help
// greyed but shown, the proposal ticked; a close ends the entry and leaves
// the kind as it was. The window is unloaded after each, so the next fee
// kind finds "SCISSA" offered again.
TEST_F(CatenaCaso, TipoDiParcellaSenzaScissa) {
    std::string tipo = "CONSUNTIVA";
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton")
        .Controlla([](QWidget& finestra) {
            const auto* scissa = finestra.findChild<QRadioButton*>("Option4");
            EXPECT_FALSE(scissa->isEnabled());
            EXPECT_TRUE(scissa->isVisible());
            EXPECT_FALSE(finestra.findChild<QWidget*>("Help4")->isEnabled());
            EXPECT_TRUE(finestra.findChild<QRadioButton*>("Option2")->isChecked());
        })
        .Chiudi("frmGEN_Tipologia");
    bool primo = false, secondo = true;
    catena.Esegui([&] {
        primo = velto::TipoDiParcella(tipo, false);
        secondo = velto::TipoDiParcella(tipo, false);
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_TRUE(primo);
    EXPECT_FALSE(secondo);
    EXPECT_EQ(tipo, "INTERROTTA");
    EXPECT_FALSE(Istanza<velto::frmGEN_Tipologia>().Caricata());
}

// An input file that could not be saved is said before the header dialog:
// nothing is typed, nothing written.
TEST_F(CatenaCaso, InputNonSalvabileAvvisaPrimaDellIntestazione) {
    Gen.FileDati = "manca/INP_PDL_E.DAP";  // a folder that is not there
    CatenaDialoghi catena;
    catena.Messaggio("INP_PDL_E.DAP");  // and no window after it
    catena.Esegui(InputDiProva);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    ASSERT_EQ(catena.Messaggi().size(), 1u);
    EXPECT_EQ(catena.Messaggi()[0].testo,
              "IL FILE manca/INP_PDL_E.DAP NON PUÒ ESSERE SALVATO:\n\n"
              "IMPOSSIBILE CREARE IL FILE: LA CARTELLA NON ESISTE\n\n"
              "I DATI DELLA PARCELLA NON POTREBBERO ESSERE SALVATI: L'INSERIMENTO NON PUÒ INIZIARE");
    EXPECT_EQ(catena.Messaggi()[0].titolo, "  ATTENZIONE !! ");
    EXPECT_EQ(catena.Messaggi()[0].icona, velto::Icona::Esclamativa);
    EXPECT_FALSE(std::filesystem::exists("manca"));
    EXPECT_FALSE(std::filesystem::exists("INT_PDL_E.DAP"));
}

// A save that fails all the same at the end (here a folder made under the
// input file's name during the entry) says why in words, and the entry ends
// without the advances dialog.
TEST_F(CatenaCaso, InputNonPiuSalvabileDiceIlMotivoESenzaAcconti) {
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Lecce"}}, "Command1")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget&) { std::filesystem::create_directory("INP_PDL_E.DAP"); })
        .Messaggio("INP_PDL_E.DAP");  // and no advances dialog after it
    catena.Esegui(InputDiProva);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    ASSERT_EQ(catena.Messaggi().size(), 1u);
    EXPECT_EQ(catena.Messaggi()[0].testo,
              "IL FILE INP_PDL_E.DAP NON PUÒ ESSERE SALVATO:\n\nIL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE");
    EXPECT_EQ(catena.Messaggi()[0].titolo, "  ATTENZIONE !! ");
    EXPECT_TRUE(std::filesystem::is_directory("INP_PDL_E.DAP"));
}

}  // namespace
