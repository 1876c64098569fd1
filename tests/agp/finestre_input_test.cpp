// Whole entries of a price-update case through the real dialogs, each
// checked against the case file it must leave.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "clic.h"
#include "figlio.h"
#include "input_dati_agp.h"
#include "modale.h"
#include "velto_gen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

double Valore(QWidget& f, const char* casella) { return Figlio(f, casella)->property("Valore").toDouble(); }
bool Spuntata(QWidget& f, const char* nome) { return Figlio<QAbstractButton>(f, nome)->isChecked(); }
bool Visibile(QWidget& f, const char* nome) { return Figlio(f, nome)->isVisible(); }
QString Testo(QWidget& f, const char* nome) { return Figlio<QLabel>(f, nome)->text(); }
QString Scelta(QWidget& f, const char* lista) { return Figlio<QComboBox>(f, lista)->currentText(); }

const char* const TitoloClasse = "IMPORTO DEI LAVORI RICADENTI NELLA CLASSE E CATEGORIA INDICATA";

// Three lotti of a saved case, the advances of an agreed reduction.
const std::string CasoTreLotti =
    "\"NUOVE ANALISI\",\"SI\",\"4\",3\r\n"
    "\"1\",\"e\",125900000\r\n"
    "\"5\",\" \",7000000000\r\n"
    "\"7\",\"b\",2000000\r\n"
    "10,500000,\"CONCORDATA\",2\r\n";

class InputAGP : public ::testing::Test {
protected:
    void SetUp() override { Valuta(-1); }
    void Valuta(int modoLire) {
        Gen = velto::StatoGenerale{};
        Gen.ModoLire = modoLire;
        Gen.CodiceParcella = "AGP";
        Gen.NomeFileIntestazione = modoLire ? "INT_AGP.DAP" : "INT_AGP_E.DAP";
        Gen.FileDati = modoLire ? "INP_AGP.DAP" : "INP_AGP_E.DAP";
    }
    // The header of a new case and its general data as proposed.
    static CatenaDialoghi& Inizio(CatenaDialoghi& catena) {
        return catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}}, "Command1")
            .Premi("frmAGP_Datig", {}, "Command1");
    }
    static CatenaDialoghi& Variazione(CatenaDialoghi& catena) {
        return catena.Premi("frmGEN_Intestazione", {}, "Command1")
            .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
            .Premi("frmAGP_Datig", {}, "Command1");
    }
    static void Esegui(CatenaDialoghi& catena) {
        catena.Esegui(velto::InputDatiAGP);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    velto::test::CartellaTemporanea cartella;
};

// No saved case: no new-case question; the general data propose the simple
// update, the author's "SI" and the 1987 decree; the first lotto is new.
// "FINE" there saves a case of no lotti.
TEST_F(InputAGP, PrimoInserimentoFineAlPrimoLotto) {
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}}, "Command1")
        .Premi("frmAGP_Datig", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "AGGIORNAMENTO  PREZZI : DATI GENERALI");
            EXPECT_TRUE(Spuntata(f, "Option1"));
            EXPECT_FALSE(Spuntata(f, "Option2"));
            EXPECT_TRUE(Spuntata(f, "Option3"));
            EXPECT_FALSE(Spuntata(f, "Option4"));
            EXPECT_FALSE(Spuntata(f, "Decreti(0)"));
            EXPECT_FALSE(Spuntata(f, "Decreti(1)"));
            EXPECT_TRUE(Spuntata(f, "Decreti(2)"));
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), TitoloClasse);
            EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
            EXPECT_EQ(Scelta(f, "comClasse"), "1");
            EXPECT_EQ(Scelta(f, "comCategoria"), "a");
            EXPECT_TRUE(Visibile(f, "wfImporto"));
            EXPECT_FALSE(Visibile(f, "dfImporto"));
            EXPECT_EQ(Valore(f, "wfImporto"), 0);
        })
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_AGP.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"), "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n0,0,\"\",1\r\n");
}

// New lotti: a class 5 lotto has no category and stores a blank; an amount
// of 0 is refused with its message and the lotto stays on screen.
TEST_F(InputAGP, LottiNuoviClasseCinqueEImportoNulloRifiutato) {
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmAGP_Datig", {{"Option2", true}, {"Option4", true}, {"Decreti(0)", true}}, "Command1")
        .Premi("frmGEN_Classe", {{"comClasse", "7"}, {"comCategoria", "b"}}, "cmdCONFERMA")
        .Messaggio("VALORE NON ACCETTABILE : importo nullo !")
        .Premi("frmGEN_Classe", {{"wfImporto", "2500000"}}, "cmdCONFERMA")
        .Premi("frmGEN_Classe", {{"comClasse", "5"}, {"wfImporto", 800000000.0}}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            // The window is the same: its lists stay as the last lotto left them.
            EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
            EXPECT_EQ(Scelta(f, "comClasse"), "1");
            EXPECT_EQ(Valore(f, "wfImporto"), 0);
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    // "NO" to the author's question stores "SI": the increase is due.
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"),
              "\"NUOVE ANALISI\",\"SI\",\"3\",2\r\n"
              "\"7\",\"b\",2500000\r\n"
              "\"5\",\" \",800000000\r\n"
              "0,0,\"\",1\r\n");
}

// The user clicks into the amount box just left of its "0" and types
// 800000000: the click selected the whole "0", as Tab does, so the lotto is
// 800.000.000, not 8.000.000.000.
TEST_F(InputAGP, ClicNellImportoPoiCifreAlPostoDelloZero) {
    CatenaDialoghi catena;
    Inizio(catena)
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            velto::test::AttendiAttiva(f);
            auto* casella = Figlio<QLineEdit>(Figlio(f, "wfImporto"), "txtBase");
            ASSERT_EQ(casella->text(), "0");
            velto::test::ClicPrimaDellUltimo(casella);
            QTest::keyClicks(casella, "800000000");
            EXPECT_EQ(casella->text(), "800.000.000");
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"),
              "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n"
              "\"1\",\"a\",800000000\r\n"
              "0,0,\"\",1\r\n");
}

// Changing a saved case of three lotti: each shown pre-filled under its
// number (class 5 with no category passed back), then a new one; "FINE"
// there keeps the three, and the general data and advances as saved.
TEST_F(InputAGP, VariazioneDiTreLottiConfermataRiscriveGliStessiByte) {
    ScriviByte("INP_AGP.DAP", CasoTreLotti);
    CatenaDialoghi catena;
    Variazione(catena)
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Option2"));
            EXPECT_TRUE(Spuntata(f, "Option4"));  // saved "SI": not the author
            EXPECT_TRUE(Spuntata(f, "Decreti(1)"));
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "LOTTO n° 1");
            EXPECT_EQ(Scelta(f, "comClasse"), "1");
            EXPECT_EQ(Scelta(f, "comCategoria"), "e");
            EXPECT_EQ(Valore(f, "wfImporto"), 125900000);
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "LOTTO n° 2");
            EXPECT_EQ(Scelta(f, "comClasse"), "5");
            EXPECT_FALSE(Visibile(f, "comCategoria"));
            EXPECT_EQ(Valore(f, "wfImporto"), 7000000000);
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label1"), "LOTTO n° 3");
            EXPECT_EQ(Scelta(f, "comCategoria"), "b");
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), TitoloClasse);
            EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
            EXPECT_EQ(Scelta(f, "comClasse"), "1");
            EXPECT_EQ(Scelta(f, "comCategoria"), "a");
            EXPECT_EQ(Valore(f, "wfImporto"), 0);
        })
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"), CasoTreLotti);
}

// "FINE" on the second lotto of a saved three-lotto case keeps the first
// (as changed) and drops the others.
TEST_F(InputAGP, FineAlSecondoLottoNeTieneUno) {
    ScriviByte("INP_AGP.DAP", CasoTreLotti);
    CatenaDialoghi catena;
    Variazione(catena)
        .Premi("frmGEN_Classe", {{"comCategoria", "g"}, {"wfImporto", 130000000.0}}, "cmdCONFERMA")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"),
              "\"NUOVE ANALISI\",\"SI\",\"4\",1\r\n"
              "\"1\",\"g\",130000000\r\n"
              "10,500000,\"CONCORDATA\",2\r\n");
}

// The twentieth lotto confirmed ends the lotti: no 21st class dialog.
TEST_F(InputAGP, VentesimoLottoConcludeILotti) {
    CatenaDialoghi catena;
    Inizio(catena);
    for (int k = 1; k <= 20; ++k) catena.Premi("frmGEN_Classe", {{"wfImporto", 1000.0 * k}}, "cmdCONFERMA");
    catena.Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    std::string atteso = "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",20\r\n";
    for (int k = 1; k <= 20; ++k) atteso += "\"1\",\"a\"," + std::to_string(1000 * k) + "\r\n";
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"), atteso + "0,0,\"\",1\r\n");
}

// Euro: the decimal amount box, typed as a user types it, and the _E files.
TEST_F(InputAGP, InEuro) {
    Valuta(0);
    CatenaDialoghi catena;
    Inizio(catena)
        .Premi("frmGEN_Classe", {{"comClasse", "9"}, {"comCategoria", "c"}, {"dfImporto", "2582284,5"}}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Visibile(f, "dfImporto"));
            EXPECT_FALSE(Visibile(f, "wfImporto"));
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Premi("frmGEN_Acconti", {{"dfAccontiRicevuti", "100,5"}}, "OK");
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_AGP.DAP"));
    EXPECT_EQ(LeggiByte("INT_AGP_E.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"),
              "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",1\r\n"
              "\"9\",\"c\",2582284.5\r\n"
              "0,100.5,\"\",1\r\n");
}

// A close box on any dialog of the entry, or Esc on a window whose focus is
// on a button, ends it: the saved case stays byte for byte as it was, no
// advances dialog follows; the header keeps what its own O.K. saved.
TEST_F(InputAGP, ChiusuraDiOgniDialogoLasciaIFileComErano) {
    const std::string intestazione = "\"Comune di Roma\"\r\n\"Strada\"\r\n\"\"\r\n\"\"\r\n";
    const std::string confermata = "\"Comune di Roma\"\r\n\"Strada\"\r\n\"\"\r\n\"cambiata\"\r\n";
    struct Passo {
        const char* finestra;
        velto::test::Valori valori;
        const char* pulsante;
        bool esc;  // also left with Esc
    };
    const Passo passi[] = {
        {"frmGEN_Intestazione", {{"txtNote", "cambiata"}}, "Command1", false},
        {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE", true},
        {"frmAGP_Datig", {{"Option1", true}}, "Command1", true},
        {"frmGEN_Classe", {{"wfImporto", 5.0}}, "cmdCONFERMA", false},
        {"frmGEN_Classe", {}, "cmdCONFERMA", false},  // the second lotto
    };
    for (std::size_t chiusa = 0; chiusa < std::size(passi); ++chiusa) {
        for (const bool esc : {false, true}) {
            if (esc && !passi[chiusa].esc)
                continue;
            SCOPED_TRACE(std::to_string(chiusa) + " " + passi[chiusa].finestra + (esc ? " Esc" : " chiusa"));
            ScriviByte("INT_AGP.DAP", intestazione);
            ScriviByte("INP_AGP.DAP", CasoTreLotti);
            CatenaDialoghi catena;
            for (std::size_t n = 0; n < chiusa; ++n)
                catena.Premi(passi[n].finestra, passi[n].valori, passi[n].pulsante);
            if (esc)
                catena.Esc(passi[chiusa].finestra);
            else
                catena.Chiudi(passi[chiusa].finestra);
            Esegui(catena);
            EXPECT_EQ(LeggiByte("INP_AGP.DAP"), CasoTreLotti);
            EXPECT_EQ(LeggiByte("INT_AGP.DAP"), chiusa == 0 ? intestazione : confermata);
        }
    }
}

// A new case closed at its class dialog writes no case file, only the
// header confirmed before.
TEST_F(InputAGP, CasoNuovoChiusoNonScriveIlCaso) {
    CatenaDialoghi catena;
    Inizio(catena).Premi("frmGEN_Classe", {{"wfImporto", 5.0}}, "cmdCONFERMA").Chiudi("frmGEN_Classe");
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_AGP.DAP"));
    EXPECT_EQ(LeggiByte("INT_AGP.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}

// A saved case the statement could not use (a 1/h lotto): the message names
// the file, and the case is not written (the header is, by its own O.K.).
TEST_F(InputAGP, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    const std::string rotto = "\"NUOVE ANALISI\",\"SI\",\"4\",1\r\n\"1\",\"h\",125900000\r\n0,0,\"\",1\r\n";
    ScriviByte("INP_AGP.DAP", rotto);
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Altro"}}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Messaggio("INP_AGP.DAP");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"), rotto);
    EXPECT_EQ(LeggiByte("INT_AGP.DAP"), "\"Altro\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}

// "NUOVA PARCELLA" over a saved case starts from the new-case values and the
// advances of a new case.
TEST_F(InputAGP, NuovaParcellaRiparteDaUnCasoNuovo) {
    ScriviByte("INP_AGP.DAP", CasoTreLotti);
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdNuova")
        .Premi("frmAGP_Datig", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(Spuntata(f, "Option1"));
            EXPECT_TRUE(Spuntata(f, "Option3"));
            EXPECT_TRUE(Spuntata(f, "Decreti(2)"));
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO"); })
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_AGP.DAP"), "\"SEMPLICE AGGIORNAMENTO\",\"NO\",\"5\",0\r\n0,0,\"\",1\r\n");
}

}  // namespace
