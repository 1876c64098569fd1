// Whole entries of a static-testing case through the real dialogs, each
// checked against the case file it must leave.
#include "input_dati_cos.h"

#include <QGroupBox>
#include <filesystem>
#include <gtest/gtest.h>

#include "avviso_tabelle_esempio.h"
#include "esempi_distribuiti.h"
#include "figlio.h"
#include "prova_input.h"
#include "tariffa_prova.h"

namespace velto::test {
namespace {

// The period dialog with `periodo` ticked, 0 for none.
auto Proposto(int periodo) {
    return [periodo](QWidget& f) {
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Spuntata(f, QString("Option1(%1)").arg(i)), i == periodo) << i;
    };
}
auto Titolo(int lotto) {
    return [lotto](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), QString("CLASSE E CATEGORIA per il LOTTO n° %1").arg(lotto));
    };
}

// Lines 1 to 3 of a case with no amounts and no variations.
const std::string kSenzaImporti = "0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n";

class InputCOS : public ProvaInput {
protected:
    InputCOS() : ProvaInput("CS1", InputDatiCOS) {}
    void SetUp() override { Valuta("CS1", true); }
    // `Gen` for the code and the currency, and the code's tariff file.
    void Valuta(const std::string& codice, bool lire) {
        ProvaInput::Valuta(codice, lire);
        ScriviByte(codice + ".CFG", TariffaCinquePeriodi());
    }
    // A new case: header, data window with `dati`, revision "SI".
    static CatenaDialoghi& Nuovo(CatenaDialoghi& catena, Valori dati = {}) {
        return catena.Intestazione()
            .Premi("frmCOS_Dati", std::move(dati), "Command1")
            .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1");
    }
    // A change of the saved case, data and revision as saved.
    static CatenaDialoghi& Variazione(CatenaDialoghi& catena) {
        return catena.Variazione().Premi("frmCOS_Dati", {}, "Command1").Premi("frmGEN_SiNo", {}, "Command1");
    }
    // One period: the period dialog shown with `proposto` ticked (0: none),
    // `scelta` ticked (0: as proposed), then its verified amount.
    static CatenaDialoghi& Periodo(CatenaDialoghi& catena, int proposto, int scelta, double importo) {
        Valori valori;
        if (scelta != 0)
            valori.push_back({QString("Option1(%1)").arg(scelta), true});
        return catena.Premi("frmPDL_Tariffe", valori, "Command1")
            .Controlla(Proposto(proposto))
            .Premi("frmGEN_UNOIMPORTI", {{"Wholefield1", importo}}, "cmdOK");
    }
};

// The example of the case layout: P4 = 100,000,000 and P5 = 200,000,000,
// variations 10 and -5, one 1/a lot with periods 4 and 5. The second class
// dialog is for lot 2.
TEST_F(InputCOS, EsempioConDuePeriodiInUnLotto) {
    CatenaDialoghi catena;
    Nuovo(catena, {{"wfImportoCS4", 100000000.0},
                   {"wfImportoCS5", 200000000.0},
                   {"dfMaggiorazione1", "10"},
                   {"dfMaggiorazione5", "-5"}})
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "COLLAUDO STATICO");
            EXPECT_EQ(Testo(f, "Label1"), "REVISIONE DEI CALCOLI DI STABILITÀ ?");
            EXPECT_TRUE(Spuntata(f, "OptionNO"));
        })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) {
            Titolo(1)(f);
            EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
        });
    Periodo(catena, 5, 4, 60000000).Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "LAVORI VERIFICATI");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame")->title(), "Importo del Lotto");
        EXPECT_EQ(Testo(f, "Label1"), "CLASSE / CATEGORIA");
        EXPECT_EQ(Testo(f, "Label2"), "PERIODO TARIFFARIO");
        EXPECT_EQ(Testo(f, "Label11"), "1 / a");
        EXPECT_EQ(Testo(f, "Label21"), "D.M. 29-giugno-1981");
    });
    Periodo(catena, 5, 0, 70000000).Premi("frmGEN_Classe", {}, "cmdFINE").Controlla(Titolo(2)).Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"),
              "300000000\r\n0,0,0,100000000,200000000\r\n10,0,0,0,-5\r\n\"SI\"\r\n1,2\r\n2,2\r\n4\r\n5\r\n"
              "\"1\",\"a\",\"4\",60000000\r\n\"1\",\"a\",\"5\",70000000\r\n" +
                  kAccontiNuovi);
}

// "NO": five lines, no lots.
TEST_F(InputCOS, SenzaRevisioneCinqueRighe) {
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmCOS_Dati", {{"wfImportoCS2", 1500.0}}, "Command1")
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), "1500\r\n0,1500,0,0,0\r\n0,0,0,0,0\r\n\"NO\"\r\n0,0\r\n" + kAccontiNuovi);
}

// The proposals of new lots: 5 first, and choosing 5 ends the lot; the next
// lot again 5; 3 proposes 4, and "FINE" there leaves 4 as the next lot's
// proposal. A lot ended before its first period is dropped.
TEST_F(InputCOS, ProposteDeiPeriodi) {
    CatenaDialoghi catena;
    Nuovo(catena).Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 5, 0, 100).Premi("frmGEN_Classe", {{"comClasse", "2"}, {"comCategoria", "b"}}, "cmdCONFERMA");
    Periodo(catena, 5, 3, 200)
        .Premi("frmPDL_Tariffe", {}, "Command2")
        .Controlla(Proposto(4))
        .Premi("frmGEN_Classe", {{"comClasse", "9"}, {"comCategoria", "c"}}, "cmdCONFERMA")
        .Controlla(Titolo(3))
        .Premi("frmPDL_Tariffe", {}, "Command2")
        .Controlla(Proposto(4))
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla(Titolo(3))
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), kSenzaImporti +
                                            "\"SI\"\r\n2,2\r\n1,1\r\n1,2\r\n5\r\n3\r\n"
                                            "\"1\",\"a\",\"5\",100\r\n\"2\",\"b\",\"3\",200\r\n" +
                                            kAccontiNuovi);
}

// A verified amount of 0 removes its item; the two 1/a lots around it stay
// two lots, and a lot left without items goes.
TEST_F(InputCOS, ImportoNulloTolto) {
    CatenaDialoghi catena;
    Nuovo(catena).Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 5, 4, 100);
    Periodo(catena, 5, 0, 0);
    catena.Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 5, 0, 200);
    catena.Premi("frmGEN_Classe", {{"comClasse", "3"}}, "cmdCONFERMA");
    Periodo(catena, 5, 0, 0);
    catena.Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), kSenzaImporti +
                                            "\"SI\"\r\n2,2\r\n1,1\r\n1,2\r\n4\r\n5\r\n"
                                            "\"1\",\"a\",\"4\",100\r\n\"1\",\"a\",\"5\",200\r\n" +
                                            kAccontiNuovi);
}

// A saved case: a 1/a lot with periods 3 and 5, a 7/b lot in period 4,
// variations, and advances.
const std::string kSalvato =
    "300\r\n0,0,100,0,200\r\n2.5,0,0,0,-10\r\n\"SI\"\r\n2,3\r\n2,2\r\n1,3\r\n3\r\n5\r\n4\r\n"
    "\"1\",\"a\",\"3\",40\r\n\"1\",\"a\",\"5\",50\r\n\"7\",\"b\",\"4\",60\r\n"
    "10,500000,\"CONCORDATA\",2\r\n";

// Every saved slot is proposed with its saved period; after a lot's last
// saved slot nothing is ticked and O.K. ends it: confirmed unchanged, the
// file comes back byte for byte.
TEST_F(InputCOS, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte("INP_CS1.DAP", kSalvato);
    CatenaDialoghi catena;
    Variazione(catena).Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "OptionSI")); });
    catena.Premi("frmGEN_Classe", {}, "cmdCONFERMA").Controlla([](QWidget& f) {
        EXPECT_EQ(Testo(f, "Label1"), "");
        EXPECT_EQ(VoceScelta(f, "comCategoria"), "a");
    });
    Periodo(catena, 3, 0, 40).Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "Wholefield1"), 40); });
    // 6 would follow the 5: the lot ends without the period dialog.
    Periodo(catena, 5, 0, 50).Premi("frmGEN_Classe", {}, "cmdCONFERMA").Controlla([](QWidget& f) {
        EXPECT_EQ(VoceScelta(f, "comClasse"), "7");
    });
    Periodo(catena, 4, 0, 60)
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Controlla(Proposto(0))
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla([](QWidget& f) { EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO"); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), kSalvato);
}

// A saved lot ended at its first period goes with the item it took over:
// the next lot offered is what followed it.
TEST_F(InputCOS, LottoSenzaPeriodiTolto) {
    ScriviByte("INP_CS1.DAP", kSalvato);
    CatenaDialoghi catena;
    Variazione(catena).Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    catena.Premi("frmPDL_Tariffe", {}, "Command2")
        .Controlla(Proposto(3))
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla(Titolo(1));
    // 6 would follow the 5: the lot ends without the period dialog.
    Periodo(catena, 5, 0, 50).Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 4, 0, 60).Premi("frmPDL_Tariffe", {}, "Command1").Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"),
              "300\r\n0,0,100,0,200\r\n2.5,0,0,0,-10\r\n\"SI\"\r\n2,2\r\n1,1\r\n1,2\r\n5\r\n4\r\n"
              "\"1\",\"a\",\"5\",50\r\n\"7\",\"b\",\"4\",60\r\n"
              "10,500000,\"CONCORDATA\",2\r\n");
}

// A period added to the second saved lot gets a new item; the third lot
// keeps its own.
TEST_F(InputCOS, PeriodoAggiuntoAlSecondoLotto) {
    ScriviByte("INP_CS1.DAP",
               "0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n3,3\r\n1,1\r\n1,2\r\n1,3\r\n5\r\n4\r\n5\r\n"
               "\"1\",\"a\",\"5\",10\r\n\"2\",\"a\",\"4\",20\r\n\"3\",\"a\",\"5\",30\r\n");
    CatenaDialoghi catena;
    Variazione(catena).Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 5, 0, 10).Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 4, 0, 20);
    Periodo(catena, 0, 5, 25)
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "Wholefield1"), 0); })
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(VoceScelta(f, "comClasse"), "3"); });
    Periodo(catena, 5, 0, 30).Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"),
              "0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n3,4\r\n1,1\r\n2,3\r\n1,4\r\n5\r\n4\r\n5\r\n5\r\n"
              "\"1\",\"a\",\"5\",10\r\n\"2\",\"a\",\"4\",20\r\n\"2\",\"a\",\"5\",25\r\n"
              "\"3\",\"a\",\"5\",30\r\n" +
                  kAccontiNuovi);
}

// A saved lot of class 5: its class shown, no category list, and its saved
// period proposed.
TEST_F(InputCOS, LottoSalvatoDiClasseCinque) {
    const std::string salvato =
        "0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n4\r\n\"5\",\" \",\"4\",10\r\n" + kAccontiNuovi;
    ScriviByte("INP_CS1.DAP", salvato);
    CatenaDialoghi catena;
    Variazione(catena).Premi("frmGEN_Classe", {}, "cmdCONFERMA").Controlla([](QWidget& f) {
        EXPECT_EQ(VoceScelta(f, "comClasse"), "5");
        EXPECT_FALSE(Visibile(f, "comCategoria"));
    });
    Periodo(catena, 4, 0, 10).Premi("frmPDL_Tariffe", {}, "Command1").Premi("frmGEN_Classe", {}, "cmdFINE").Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), salvato);
}

// "CS2": no period dialog, every lot one item of period "1" under the 2001
// decree; its own files.
TEST_F(InputCOS, CS2UnPeriodoPerLotto) {
    Valuta("CS2", true);
    CatenaDialoghi catena;
    Nuovo(catena)
        .Premi("frmGEN_Classe", {{"comClasse", "7"}, {"comCategoria", "b"}}, "cmdCONFERMA")
        .Premi("frmGEN_UNOIMPORTI", {{"Wholefield1", 80.0}}, "cmdOK")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label11"), "7 / b");
            EXPECT_EQ(Testo(f, "Label21"), "D.M. 4-aprile-2001 ");
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Controlla(Titolo(2))
        .Acconti();
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_CS1.DAP"));
    EXPECT_EQ(LeggiByte("INP_CS2.DAP"), kSenzaImporti +
                                            "\"SI\"\r\n1,1\r\n1,1\r\n1\r\n"
                                            "\"7\",\"b\",\"1\",80\r\n" +
                                            kAccontiNuovi);
}

// Euro: the decimal boxes, amounts with cents, the _E files.
TEST_F(InputCOS, InEuro) {
    Valuta("CS1", false);
    CatenaDialoghi catena;
    Nuovo(catena, {{"dfImportoCS5", "1234,56"}})
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Premi("frmPDL_Tariffe", {}, "Command1")
        .Premi("frmGEN_UNOIMPORTI", {{"Decifield1", "1000,5"}}, "cmdOK")
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_CS1.DAP"));
    EXPECT_EQ(LeggiByte("INP_CS1_E.DAP"),
              "1234.56\r\n0,0,0,0,1234.56\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n5\r\n"
              "\"1\",\"a\",\"5\",1000.5\r\n" +
                  kAccontiNuovi);
}

// Twenty items: no further period and no further lot is offered.
TEST_F(InputCOS, VentiVociFermanoLInserimento) {
    CatenaDialoghi catena;
    Nuovo(catena);
    std::string lotti, codici, voci;
    for (int k = 1; k <= 18; ++k) {
        catena.Premi("frmGEN_Classe", {}, "cmdCONFERMA");
        Periodo(catena, 5, 0, k);
        lotti += "1," + std::to_string(k) + "\r\n";
        codici += "5\r\n";
        voci += "\"1\",\"a\",\"5\"," + std::to_string(k) + "\r\n";
    }
    catena.Premi("frmGEN_Classe", {}, "cmdCONFERMA");
    Periodo(catena, 5, 3, 19);
    Periodo(catena, 4, 0, 20).Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), kSenzaImporti + "\"SI\"\r\n19,20\r\n" + lotti + "2,20\r\n" + codici +
                                            "3\r\n4\r\n" + voci + "\"1\",\"a\",\"3\",19\r\n" +
                                            "\"1\",\"a\",\"4\",20\r\n" + kAccontiNuovi);
}

// A close box or Esc on any dialog of the entry ends it: the saved case
// stays byte for byte as it was and no advances dialog follows.
TEST_F(InputCOS, ChiusuraDiOgniDialogoLasciaIFileComErano) {
    UscitaAOgniPasso(
        {
            {"frmGEN_Intestazione", {}, "Command1"},
            {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE"},
            {"frmCOS_Dati", {{"wfImportoCS1", 7.0}}, "Command1"},
            {"frmGEN_SiNo", {}, "Command1"},
            {"frmGEN_Classe", {}, "cmdCONFERMA"},
            {"frmPDL_Tariffe", {}, "Command1"},
            {"frmGEN_UNOIMPORTI", {{"Wholefield1", 9.0}}, "cmdOK"},
            {"frmPDL_Tariffe", {}, "Command1"},  // the second period of the lot
        },
        [] { ScriviByte("INP_CS1.DAP", kSalvato); },
        [](std::size_t) { EXPECT_EQ(LeggiByte("INP_CS1.DAP"), kSalvato); });
}

// CS1.CFG as shipped: the entry tells it as an example once, worded for an
// input (no calculation runs), though the data window reads it again.
TEST_F(InputCOS, TabellaDiEsempioDettaPerLInserimento) {
    velto::test::CopiaEsempio("CS1.CFG");
    InstallaAvvisoEsempio();
    CatenaDialoghi catena;
    catena.Intestazione()
        .Messaggio("I VALORI DEL FILE CS1.CFG SONO QUELLI DI ESEMPIO")
        .Premi("frmCOS_Dati", {}, "Command1")
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Acconti();
    Esegui(catena);
    ASSERT_EQ(catena.Messaggi().size(), 1u);
    const QString testo = catena.Messaggi()[0].testo;
    EXPECT_TRUE(testo.contains("FINCHÉ NON SARANNO SOSTITUITI, I CALCOLI USERANNO I VALORI DI ESEMPIO."));
    EXPECT_FALSE(testo.contains("IL CALCOLO PROSEGUE"));
    EXPECT_EQ(LeggiByte("INP_CS1.DAP"), kSenzaImporti + "\"NO\"\r\n0,0\r\n" + kAccontiNuovi);
}

// A tariff file that does not read: the message names it and the entry
// ends before the data window, writing no case.
TEST_F(InputCOS, FileTariffeIllegibile) {
    ScriviByte("CS1.CFG", "\"Periodo\",\"c\"\r\n");
    CatenaDialoghi catena;
    catena.Intestazione().Messaggio("CS1.CFG");
    Esegui(catena);
    EXPECT_FALSE(std::filesystem::exists("INP_CS1.DAP"));
}

// A saved case no entry writes (a slot of period 7): the message names the
// file and nothing of the case is written.
TEST_F(InputCOS, CasoSalvatoIlleggibile) {
    CasoIlleggibile("0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n\"SI\"\r\n1,1\r\n1,1\r\n7\r\n\"1\",\"a\",\"7\",5\r\n");
}

}  // namespace
}  // namespace velto::test
