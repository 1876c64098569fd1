// Whole entries of a geotechnical case through the real dialogs, each checked
// against the case file it must leave.
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "avviso_tabelle_esempio.h"
#include "esempi_distribuiti.h"
#include "figlio.h"
#include "input_dati_geo.h"
#include "modale.h"
#include "prova_input.h"
#include "tariffa_geo_prova.h"

namespace velto::test {
namespace {

const std::string kIntestazione = "\"Comune di Roma\"\r\n\"Frana\"\r\n\"\"\r\n\"\"\r\n";

// The option `n` of the period window selected as shown, or none for 0.
std::function<void(QWidget&)> Periodo(int n) {
    return [n](QWidget& f) {
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(Spuntata(f, QString("Option%1").arg(p)), p == n) << p;
    };
}

std::function<void(QWidget&)> Classe(int n) {
    return [n](QWidget& f) {
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(Spuntata(f, QString("Option%1").arg(s)), s == n) << s;
    };
}

// The two amounts shown in the boxes of the currency.
std::function<void(QWidget&)> Importi(double progetto, double diretti) {
    return [progetto, diretti](QWidget& f) {
        const bool lire = Gen.InLire();
        EXPECT_EQ(Valore(f, lire ? "wfImporto1" : "dfImporto1"), progetto);
        EXPECT_EQ(Valore(f, lire ? "wfImporto2" : "dfImporto2"), diretti);
    };
}

class InputGEO : public ProvaInput {
protected:
    InputGEO() : ProvaInput("GEO", InputDatiGEO) {}
    void SetUp() override {
        Valuta(true);
        ScriviByte("GEO.CFG", TariffaGEOProva(5));
    }
    // Header, kind and partial assignment of a new case, as proposed.
    static CatenaDialoghi& Inizio(CatenaDialoghi& catena) {
        return catena.Intestazione().Premi("frmGEN_Tipologia", {}, "OKButton").Premi("frmGEN_SiNo", {}, "Command1");
    }
    static CatenaDialoghi& InizioVariazione(CatenaDialoghi& catena) {
        return catena.Variazione().Premi("frmGEN_Tipologia", {}, "OKButton").Premi("frmGEN_SiNo", {}, "Command1");
    }
    // A lot's subclass (0: as proposed).
    static CatenaDialoghi& Lotto(CatenaDialoghi& catena, int sottoclasse = 0) {
        Valori valori;
        if (sottoclasse)
            valori.push_back({QString("Option%1").arg(sottoclasse), true});
        return catena.Premi("frmGEO_Classi", valori, "Command1");
    }
    // A period (0: as proposed), its amounts in Lire, its services as
    // proposed (none after two zero amounts).
    static CatenaDialoghi& Riga(CatenaDialoghi& catena, int periodo, double progetto, double diretti) {
        Valori valori;
        if (periodo)
            valori.push_back({QString("Option%1").arg(periodo), true});
        catena.Premi("frmGEO_Tariffe", valori, "Command1")
            .Premi("frmGEO_Importi", {{"wfImporto1", progetto}, {"wfImporto2", diretti}}, "Command1");
        if (progetto != 0 || diretti != 0)
            catena.Premi("frmGEO_Prestazio", {}, "Command1");
        return catena;
    }
    static CatenaDialoghi& Fine(CatenaDialoghi& catena, double costo = 0) {
        return catena.Premi("frmGEO_Classi", {}, "Command2")
            .Premi("frmGEN_UNOIMPORTI", {{Gen.InLire() ? "Wholefield1" : "Decifield1", costo}}, "cmdOK")
            .Acconti();
    }
};

// First entry of the run without a saved case: no question new or change,
// "NORMALE", "NO", subclass 1, the latest period in use, amounts 0, complete
// services; the cost dialog bare. A lot begun at the last period closes.
TEST_F(InputGEO, PrimoInserimentoConLeProposte) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}, {"txtIncarico", "Frana"}})
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1")); })
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PARCELLA PER PRESTAZIONI GEOTECNICHE");
            EXPECT_EQ(Testo(f, "Label1"), "MAGGIORAZIONE PER INCARICO PARZIALE ?");
            EXPECT_TRUE(Spuntata(f, "OptionNO"));
        })
        .Premi("frmGEO_Classi", {}, "Command1")
        .Controlla(Classe(1))
        .Premi("frmGEO_Tariffe", {}, "Command1")
        .Controlla(Periodo(5))
        .Premi("frmGEO_Importi", {{"wfImporto1", 100000000.0}}, "Command1")
        .Controlla(Importi(0, 0))
        .Premi("frmGEO_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Option1")); })
        .Premi("frmGEO_Classi", {}, "Command2")
        .Premi("frmGEN_UNOIMPORTI", {}, "cmdOK")
        .Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "COSTO INDAGINI E PROVE");
            for (const char* nome : {"Label1", "Label2", "Label11", "Label21"}) EXPECT_EQ(Testo(f, nome), "") << nome;
            EXPECT_FALSE(Figlio<QFrame>(f, "Line1")->isVisible());
            EXPECT_TRUE(Visibile(f, "Wholefield1"));
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_GEO.DAP"), kIntestazione);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n5\r\n"
              "\"1\",\"5\",100000000,0,\"T\",\"\"\r\n0\r\n" +
                  kAccontiNuovi);
}

// GEO.CFG as shipped: "Input Dati" tells it as an example before the first
// window, worded for an input: no calculation runs.
TEST_F(InputGEO, TabellaDiEsempioDettaPerLInserimento) {
    velto::test::CopiaEsempio("GEO.CFG");
    InstallaAvvisoEsempio();
    CatenaDialoghi catena;
    Fine(Inizio(catena.Messaggio("GEO.CFG")));
    Esegui(catena);
    ASSERT_EQ(catena.Messaggi().size(), 1u);
    EXPECT_EQ(catena.Messaggi()[0].titolo, "  ATTENZIONE !! ");
    EXPECT_EQ(catena.Messaggi()[0].testo,
              "I VALORI DEL FILE GEO.CFG SONO QUELLI DI ESEMPIO FORNITI CON IL PROGRAMMA:\n"
              "VANNO SOSTITUITI CON LE TABELLE IN VIGORE.\n\n"
              "FINCHÉ NON SARANNO SOSTITUITI, I CALCOLI USERANNO I VALORI DI ESEMPIO.\n\n"
              "IL FILE SI TROVA NELLA CARTELLA DI LAVORO\n" +
                  QDir::currentPath() +
                  "\n(SOSTITUITI I VALORI, TOGLIERE LA PAROLA \"ESEMPIO\" DAL COMMENTO DI OGNI RIGA)");
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"), "\"NORMALE\",\"NO\"\r\n0,0\r\n0\r\n" + kAccontiNuovi);
}

TEST_F(InputGEO, FineAllaPrimaSottoclasse) {
    CatenaDialoghi catena;
    Fine(Inizio(catena));
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"), "\"NORMALE\",\"NO\"\r\n0,0\r\n0\r\n" + kAccontiNuovi);
}

// With five periods in use: a lot begun at 5 closes after it; one begun at 3
// is asked 4 and 5; one begun at 1 is asked 2, which closes it. A later lot
// is proposed the period its predecessor ended with. A design of -5,000,000
// with no directed works still asks the services.
TEST_F(InputGEO, LottiCominciatiA5A3EA1) {
    CatenaDialoghi catena;
    Inizio(catena);
    Lotto(catena);
    Riga(catena, 0, -5000000, 0);
    Lotto(catena, 2).Premi("frmGEO_Tariffe", {{"Option3", true}}, "Command1").Controlla(Periodo(5));
    catena.Premi("frmGEO_Importi", {{"wfImporto1", 200.0}}, "Command1").Premi("frmGEO_Prestazio", {}, "Command1");
    catena.Premi("frmGEO_Tariffe", {}, "Command1")
        .Controlla(Periodo(4))
        .Premi("frmGEO_Importi", {{"wfImporto2", 300.0}}, "Command1")
        .Premi("frmGEO_Prestazio", {}, "Command1");
    catena.Premi("frmGEO_Tariffe", {}, "Command1")
        .Controlla(Periodo(5))
        .Premi("frmGEO_Importi", {{"wfImporto1", 400.0}, {"wfImporto2", 500.0}}, "Command1")
        .Premi("frmGEO_Prestazio", {{"Option2", true}, {"Check1", true}, {"Check5", true}}, "Command1");
    Lotto(catena, 3);
    Riga(catena, 1, 600, 0);
    catena.Premi("frmGEO_Tariffe", {}, "Command1")
        .Controlla(Periodo(2))
        .Premi("frmGEO_Importi", {{"wfImporto1", 700.0}}, "Command1")
        .Premi("frmGEO_Prestazio", {}, "Command1");
    Fine(catena, 1000000);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n3,6\r\n1,1\r\n3,4\r\n2,6\r\n"
              "5\r\n3\r\n4\r\n5\r\n1\r\n2\r\n"
              "\"1\",\"5\",-5000000,0,\"T\",\"\"\r\n"
              "\"2\",\"3\",200,0,\"T\",\"\"\r\n"
              "\"2\",\"4\",0,300,\"T\",\"\"\r\n"
              "\"2\",\"5\",400,500,\"P\",\"a+e\"\r\n"
              "\"3\",\"1\",600,0,\"T\",\"\"\r\n"
              "\"3\",\"2\",700,0,\"T\",\"\"\r\n"
              "1000000\r\n" +
                  kAccontiNuovi);
}

// Two zero amounts close the lot; the row stays, with its period.
TEST_F(InputGEO, DueImportiNulliChiudonoIlLotto) {
    CatenaDialoghi catena;
    Inizio(catena);
    Lotto(catena, 4);
    Riga(catena, 3, 100, 0);
    Riga(catena, 0, 0, 0);
    Lotto(catena);
    Riga(catena, 0, 50, 0);  // proposed 4: the period the lot before ended with
    Riga(catena, 0, 60, 0);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n2,4\r\n2,2\r\n2,4\r\n3\r\n4\r\n4\r\n5\r\n"
              "\"4\",\"3\",100,0,\"T\",\"\"\r\n\"4\",\"4\",0,0,\"T\",\"\"\r\n"
              "\"1\",\"4\",50,0,\"T\",\"\"\r\n\"1\",\"5\",60,0,\"T\",\"\"\r\n0\r\n" +
                  kAccontiNuovi);
}

const std::string kSalvato =
    "\"SCISSA\",\"SI\"\r\n3,6\r\n1,1\r\n3,4\r\n2,6\r\n5\r\n3\r\n4\r\n5\r\n1\r\n2\r\n"
    "\"1\",\"5\",-5000000,0,\"T\",\"\"\r\n"
    "\"2\",\"3\",200,0,\"T\",\"\"\r\n"
    "\"2\",\"4\",0,300,\"T\",\"\"\r\n"
    "\"2\",\"5\",400,500,\"P\",\"a+e\"\r\n"
    "\"3\",\"1\",600,0,\"T\",\"\"\r\n"
    "\"3\",\"2\",700,0,\"T\",\"\"\r\n"
    "1000000\r\n10,500000,\"CONCORDATA\",2\r\n";

// Every window opens on the saved values; confirmed as they are, the case
// is written as it was.
TEST_F(InputGEO, VariazioneConfermataScriveGliStessiByte) {
    ScriviByte("INT_GEO.DAP", kIntestazione);
    ScriviByte("INP_GEO.DAP", kSalvato);
    CatenaDialoghi catena;
    InizioVariazione(catena);
    catena.Premi("frmGEO_Classi", {}, "Command1").Controlla(Classe(1));
    catena.Premi("frmGEO_Tariffe", {}, "Command1").Controlla(Periodo(5));
    catena.Premi("frmGEO_Importi", {}, "Command1").Controlla(Importi(-5000000, 0));
    catena.Premi("frmGEO_Prestazio", {}, "Command1");
    catena.Premi("frmGEO_Classi", {}, "Command1").Controlla(Classe(2));
    catena.Premi("frmGEO_Tariffe", {}, "Command1").Controlla(Periodo(3));
    catena.Premi("frmGEO_Importi", {}, "Command1").Controlla(Importi(200, 0));
    catena.Premi("frmGEO_Prestazio", {}, "Command1");
    catena.Premi("frmGEO_Tariffe", {}, "Command1").Controlla(Periodo(4));
    catena.Premi("frmGEO_Importi", {}, "Command1").Controlla(Importi(0, 300));
    catena.Premi("frmGEO_Prestazio", {}, "Command1");
    catena.Premi("frmGEO_Tariffe", {}, "Command1").Controlla(Periodo(5));
    catena.Premi("frmGEO_Importi", {}, "Command1").Controlla(Importi(400, 500));
    catena.Premi("frmGEO_Prestazio", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_TRUE(Spuntata(f, "Option2"));
        EXPECT_TRUE(Spuntata(f, "Check1"));
        EXPECT_TRUE(Spuntata(f, "Check5"));
    });
    catena.Premi("frmGEO_Classi", {}, "Command1").Controlla(Classe(3));
    Riga(catena, 0, 600, 0);
    Riga(catena, 0, 700, 0);
    catena.Premi("frmGEO_Classi", {}, "Command2")
        .Premi("frmGEN_UNOIMPORTI", {}, "cmdOK")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "Wholefield1"), 1000000); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"), kSalvato);
}

const std::string kTreLotti =
    "\"NORMALE\",\"NO\"\r\n3,3\r\n1,1\r\n1,2\r\n1,3\r\n5\r\n3\r\n1\r\n"
    "\"1\",\"5\",100,0,\"T\",\"\"\r\n"
    "\"2\",\"3\",200,0,\"T\",\"\"\r\n"
    "\"3\",\"1\",300,0,\"P\",\"a\"\r\n"
    "0\r\n" +
    kAccontiNuovi;

// A period added to lot 2 of three gets a new row before lot 3's, which
// keeps its own. After a saved lot's last period nothing is selected, so
// that O.K. would end it as saved.
TEST_F(InputGEO, VariazioneAggiungeUnPeriodoAlLotto2) {
    ScriviByte("INP_GEO.DAP", kTreLotti);
    CatenaDialoghi catena;
    InizioVariazione(catena);
    Lotto(catena);
    Riga(catena, 0, 100, 0);
    Lotto(catena).Controlla(Classe(2));
    Riga(catena, 0, 200, 0);
    catena.Premi("frmGEO_Tariffe", {{"Option4", true}}, "Command1")
        .Controlla(Periodo(0))
        .Premi("frmGEO_Importi", {{"wfImporto1", 800.0}}, "Command1")
        .Controlla(Importi(0, 0))
        .Premi("frmGEO_Prestazio", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "Check6")); })
        .Premi("frmGEO_Tariffe", {}, "Command2")
        .Controlla(Periodo(0));
    Lotto(catena).Controlla(Classe(3));
    Riga(catena, 0, 300, 0);
    catena.Premi("frmGEO_Tariffe", {}, "Command1").Controlla(Periodo(0));  // O.K. on nothing ends the lot
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n3,4\r\n1,1\r\n2,3\r\n1,4\r\n5\r\n3\r\n4\r\n1\r\n"
              "\"1\",\"5\",100,0,\"T\",\"\"\r\n"
              "\"2\",\"3\",200,0,\"T\",\"\"\r\n"
              "\"2\",\"4\",800,0,\"T\",\"\"\r\n"
              "\"3\",\"1\",300,0,\"P\",\"a\"\r\n"
              "0\r\n" +
                  kAccontiNuovi);
}

// A change ended with "FINE INPUT SOTTOCLASSI" at the second lot keeps the
// first lot's rows only.
TEST_F(InputGEO, VariazioneFinitaAlSecondoLotto) {
    ScriviByte("INP_GEO.DAP", kTreLotti);
    CatenaDialoghi catena;
    InizioVariazione(catena);
    Lotto(catena);
    Riga(catena, 0, 100, 0);
    Fine(catena);
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n5\r\n"
              "\"1\",\"5\",100,0,\"T\",\"\"\r\n0\r\n" +
                  kAccontiNuovi);
}

// "FINE INPUT PERIODI" at a lot's first period drops the lot and its row: in
// a new case, and in a change, where the saved row it took over goes too and
// the next lot is offered what followed it.
TEST_F(InputGEO, FineAlPrimoPeriodoLasciaIlLotto) {
    CatenaDialoghi nuovo;
    Inizio(nuovo);
    Lotto(nuovo, 2).Premi("frmGEO_Tariffe", {}, "Command2");
    Lotto(nuovo, 3);
    Riga(nuovo, 0, 100, 0);
    Fine(nuovo);
    Esegui(nuovo);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n5\r\n\"3\",\"5\",100,0,\"T\",\"\"\r\n0\r\n" + kAccontiNuovi);

    ScriviByte("INP_GEO.DAP", kTreLotti);
    CatenaDialoghi variazione;
    InizioVariazione(variazione);
    Lotto(variazione).Premi("frmGEO_Tariffe", {}, "Command2");
    Lotto(variazione).Controlla(Classe(2));
    variazione.Premi("frmGEO_Tariffe", {}, "Command1").Controlla(Periodo(3));
    variazione.Premi("frmGEO_Importi", {}, "Command1").Controlla(Importi(200, 0));
    variazione.Premi("frmGEO_Prestazio", {}, "Command1").Premi("frmGEO_Tariffe", {}, "Command2");
    Lotto(variazione).Controlla(Classe(3));
    Riga(variazione, 0, 300, 0);
    variazione.Premi("frmGEO_Tariffe", {}, "Command2");
    Fine(variazione);
    Esegui(variazione);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"NO\"\r\n2,2\r\n1,1\r\n1,2\r\n3\r\n1\r\n"
              "\"2\",\"3\",200,0,\"T\",\"\"\r\n"
              "\"3\",\"1\",300,0,\"P\",\"a\"\r\n"
              "0\r\n" +
                  kAccontiNuovi);
}

// No 11th lot and no 21st row is offered: ten lots end the lots, and so do
// two lots of ten periods (a lot takes no 11th period).
TEST_F(InputGEO, LimitiDelleTabelle) {
    CatenaDialoghi dieciLotti;
    Inizio(dieciLotti);
    std::string atteso = "\"NORMALE\",\"NO\"\r\n10,10\r\n";
    std::string righe;
    for (int L = 1; L <= 10; ++L) {
        Lotto(dieciLotti);
        Riga(dieciLotti, 0, L, 0);
        atteso += "1," + std::to_string(L) + "\r\n";
        righe += "\"1\",\"5\"," + std::to_string(L) + ",0,\"T\",\"\"\r\n";
    }
    for (int L = 1; L <= 10; ++L) atteso += "5\r\n";
    dieciLotti.Premi("frmGEN_UNOIMPORTI", {}, "cmdOK").Acconti();
    Esegui(dieciLotti);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"), atteso + righe + "0\r\n" + kAccontiNuovi);

    std::filesystem::remove("INP_GEO.DAP");
    CatenaDialoghi ventiRighe;
    Inizio(ventiRighe);
    atteso = "\"NORMALE\",\"NO\"\r\n2,20\r\n10,10\r\n10,20\r\n";
    righe.clear();
    for (int L = 1; L <= 2; ++L) {
        Lotto(ventiRighe);
        for (int q = 1; q <= 10; ++q) {
            Riga(ventiRighe, 1, q, 0);
            righe += "\"1\",\"1\"," + std::to_string(q) + ",0,\"T\",\"\"\r\n";
        }
    }
    for (int q = 1; q <= 20; ++q) atteso += "1\r\n";
    ventiRighe.Premi("frmGEN_UNOIMPORTI", {}, "cmdOK").Acconti();
    Esegui(ventiRighe);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"), atteso + righe + "0\r\n" + kAccontiNuovi);
}

// A close box or Esc on any dialog of the entry, the second showing of the
// lot window too, ends it: the saved case stays as it was and no advances
// dialog follows.
TEST_F(InputGEO, ChiusuraLasciaIlCasoSalvatoComEra) {
    UscitaAOgniPasso(
        {
            {"frmGEN_Intestazione", {}, "Command1"},
            {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE"},
            {"frmGEN_Tipologia", {}, "OKButton"},
            {"frmGEN_SiNo", {}, "Command1"},
            {"frmGEO_Classi", {}, "Command1"},
            {"frmGEO_Tariffe", {}, "Command1"},
            {"frmGEO_Importi", {}, "Command1"},
            {"frmGEO_Prestazio", {}, "Command1"},
            {"frmGEO_Classi", {}, "Command2"},
            {"frmGEN_UNOIMPORTI", {}, "cmdOK"},
        },
        [] { ScriviByte("INP_GEO.DAP", kTreLotti); },
        [](std::size_t) { EXPECT_EQ(LeggiByte("INP_GEO.DAP"), kTreLotti); });
}

// A Euro entry right after a Lire one of the run starts from empty rows and
// "NO": no Lire amount is offered in the Euro boxes.
TEST_F(InputGEO, EuroDopoUnInserimentoInLire) {
    CatenaDialoghi lire;
    lire.Intestazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1");
    Lotto(lire);
    Riga(lire, 0, 150000000, 0);
    Fine(lire);
    Esegui(lire);

    Valuta(false);
    CatenaDialoghi euro;
    euro.Intestazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Premi("frmGEN_SiNo", {}, "Command1")
        .Controlla([](QWidget& f) { EXPECT_TRUE(Spuntata(f, "OptionNO")); });
    Lotto(euro);
    euro.Premi("frmGEO_Tariffe", {}, "Command1")
        .Premi("frmGEO_Importi", {{"dfImporto1", "1234,56"}, {"dfImporto2", "0,5"}}, "Command1")
        .Controlla([](QWidget& f) { CaselleDellaValuta(f, {"Importo1"}); })
        .Controlla(Importi(0, 0))
        .Premi("frmGEO_Prestazio", {}, "Command1");
    Fine(euro, 99.99);
    Esegui(euro);
    EXPECT_EQ(
        LeggiByte("INP_GEO_E.DAP"),
        "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n5\r\n\"1\",\"5\",1234.56,.5,\"T\",\"\"\r\n99.99\r\n" + kAccontiNuovi);
    EXPECT_EQ(LeggiByte("INP_GEO.DAP"),
              "\"NORMALE\",\"SI\"\r\n1,1\r\n1,1\r\n5\r\n"
              "\"1\",\"5\",150000000,0,\"T\",\"\"\r\n0\r\n" +
                  kAccontiNuovi);
}

// GEO.CFG missing or malformed, or a saved case that does not read: a message
// naming the file, and the entry ends there.
TEST_F(InputGEO, FileIllegibiliFermanoLInserimento) {
    std::filesystem::remove("GEO.CFG");
    CatenaDialoghi senzaTabella;
    senzaTabella.Messaggio("GEO.CFG");
    Esegui(senzaTabella);

    ScriviByte("GEO.CFG", "\"P1\",\"c\"\r\n");
    CatenaDialoghi tabellaCorta;
    tabellaCorta.Messaggio("GEO.CFG");
    Esegui(tabellaCorta);

    ScriviByte("GEO.CFG", TariffaGEOProva(5));
    CasoIlleggibile("\"NORMALE\",\"NO\"\r\n1,1\r\n");
}

// A case file or header that could not be saved is said before the header
// dialog, naming the file and why, so that nothing is typed in vain: the
// entry ends with both files as they were, a protected one still protected.
// The permission bits decide for the superuser too, so a read-only file is
// refused whoever runs the program.
TEST_F(InputGEO, FileNonSalvabiliDettiPrimaDiOgniDialogo) {
    namespace fs = std::filesystem;
    const fs::perms solaLettura = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const std::string cartella = "IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE";
    const std::string protetto = "IL FILE È IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO";
    struct Caso {
        const char* file;
        bool comeCartella;  // otherwise a read-only file with the saved bytes
        const std::string& motivo;
    };
    const Caso casi[] = {
        {"INP_GEO.DAP", true, cartella},
        {"INP_GEO.DAP", false, protetto},
        {"INT_GEO.DAP", true, cartella},
        {"INT_GEO.DAP", false, protetto},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.file) + (caso.comeCartella ? " cartella" : " sola lettura"));
        for (const char* file : {"INT_GEO.DAP", "INP_GEO.DAP"}) fs::remove_all(file);
        ScriviByte("INT_GEO.DAP", kIntestazione);
        ScriviByte("INP_GEO.DAP", kSalvato);
        const std::string salvato = LeggiByte(caso.file);
        fs::remove(caso.file);
        if (caso.comeCartella) {
            fs::create_directory(caso.file);
        } else {
            ScriviByte(caso.file, salvato);
            fs::permissions(caso.file, solaLettura);
        }
        CatenaDialoghi catena;
        catena.Messaggio(caso.file);  // and no window after it
        Esegui(catena);
        ASSERT_EQ(catena.Messaggi().size(), 1u);
        EXPECT_EQ(catena.Messaggi()[0].testo.toStdString(),
                  std::string("IL FILE ") + caso.file + " NON PUÒ ESSERE SALVATO:\n\n" + caso.motivo +
                      "\n\nI DATI DELLA PARCELLA NON POTREBBERO ESSERE SALVATI: L'INSERIMENTO NON PUÒ INIZIARE");
        EXPECT_EQ(catena.Messaggi()[0].titolo, "  ATTENZIONE !! ");
        if (caso.comeCartella) {
            EXPECT_TRUE(fs::is_directory(caso.file));
        } else {
            EXPECT_EQ(LeggiByte(caso.file), salvato);
            EXPECT_EQ(fs::status(caso.file).permissions(), solaLettura);
        }
        const bool intestazione = caso.file == std::string("INT_GEO.DAP");
        EXPECT_EQ(LeggiByte(intestazione ? "INP_GEO.DAP" : "INT_GEO.DAP"), intestazione ? kSalvato : kIntestazione);
        EXPECT_EQ(velto::test::FileNellaCartella(),
                  (std::vector<std::string>{"GEO.CFG", "INP_GEO.DAP", "INT_GEO.DAP"}));
    }
}

// A GEO.CFG of one 50 MB item, no separator: refused at once, the real
// message box quoting only the item's beginning; no window opens.
TEST_F(InputGEO, TabellaDiUnaVoceEnorme) {
    ScriviByte("GEO.CFG", std::string(50 << 20, 'A'));
    QString testo;
    AlProssimoMessaggio(testo);
    QElapsedTimer tempo;
    tempo.start();
    InputDatiGEO();
    EXPECT_LT(tempo.elapsed(), 5000);  // under 1 s alone; a busy machine takes twice that
    EXPECT_EQ(testo, QString("IL FILE GEO.CFG NON È LEGGIBILE:\n\nIL DATO N. 1 (RIGA 1) VALE \"") + QString(40, 'A') +
                         "…\", MA DOVREBBE ESSERE UN TESTO TRA VIRGOLETTE");
    EXPECT_FALSE(std::filesystem::exists("INP_GEO.DAP"));
}

}  // namespace
}  // namespace velto::test
