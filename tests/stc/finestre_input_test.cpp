// Whole entries of a condition-survey case through the real dialogs, each
// checked against the case file it must leave.
#include "battute.h"
#include "dispatch_parcelle.h"
#include "figlio.h"
#include "finestra_attiva.h"
#include "prova_input.h"
#include "registra_stc.h"
#include "selettore_data.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

// The window as a case fills it: the five quantities, the first day of the
// month of service, the increase.
void Mostrato(QWidget& f, const std::array<double, 5>& quantita, QDate data, bool maggiorazione) {
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Valore(f, "wholefield" + QString::number(n)), quantita[n - 1]) << n;
    EXPECT_EQ(Figlio<SelettoreData>(f, "DTPicker1")->Valore(), data);
    EXPECT_EQ(Spuntata<QCheckBox>(f, "Check1"), maggiorazione);
}

const std::string kIntestazione = "\"Comune di Roma\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n";
// The same header with the client corrected to "Altro" and confirmed.
const std::string kIntestazioneAltro = "\"Altro\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n";
const std::string kSalvato = "3000,2,10,600,0,2000,11,.25\r\n10,500000,\"CONCORDATA\",2\r\n";

// Entries start from the menu's dispatch, which names the case files of
// the currency and calls the registered input: the fixture sets only the
// code and the currency.
class InputSTC : public ProvaInput {
protected:
    InputSTC() : ProvaInput("STC", InputParcella) {}
    void SetUp() override {
        RegistraSTC();
        Gen.CodiceParcella = "STC";
        Gen.ModoLire = -1;
    }
    // A saved Lire case with the increase and an agreed reduction.
    static void Salvato() {
        ScriviByte("INT_STC.DAP", kIntestazione);
        ScriviByte("INP_STC.DAP", kSalvato);
    }
};

TEST_F(InputSTC, NuovoCasoConfermatoComEra) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmSTC_Dati", {}, "Command1")
        .Controlla([](QWidget& f) {
            Mostrato(f, {0, 0, 0, 0, 0}, QDate(1999, 6, 1), false);
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_STC.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "0,0,0,0,0,1999,6,0\r\n" + kAccontiNuovi);
}

TEST_F(InputSTC, NuovoCasoConTutteLeVoci) {
    CatenaDialoghi catena;
    catena.Intestazione()
        .Premi("frmSTC_Dati",
               {{"wholefield1", "3000"},
                {"wholefield2", "2"},
                {"wholefield3", "10"},
                {"wholefield4", "600"},
                {"Check1", true}},
               "Command1")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "3000,2,10,600,0,1999,6,.25\r\n" + kAccontiNuovi);
}

// The saved case comes back, with its increase ticked and its advances; any
// day of March 2001 stores the month; the increase confirmed stays .25.
TEST_F(InputSTC, VariazioneRiproponeIlCaso) {
    Salvato();
    CatenaDialoghi catena;
    catena.Intestazione()
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Figlio<QWidget>(f, "txtCommittente")->property("plainText"), "Comune di Roma");
        })
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmSTC_Dati", {{"wholefield5", "1500"}, {"DTPicker1", QDate(2001, 3, 31)}}, "Command1")
        .Controlla([](QWidget& f) {
            Mostrato(f, {3000, 2, 10, 600, 0}, QDate(2000, 11, 1), true);
        })
        .Acconti()
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 500000);
            EXPECT_EQ(Valore(f, "dfPercentualeRiduzione"), 10);
            EXPECT_TRUE(Spuntata(f, "optRiduzione1"));
            EXPECT_TRUE(Spuntata(f, "optApplicazione2"));
        });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "3000,2,10,600,1500,2001,3,.25\r\n10,500000,\"CONCORDATA\",2\r\n");
}

// A date typed whole over the saved one (November 2000, a month of 30
// days): its month and year are the case's.
TEST_F(InputSTC, DataDigitataSalvata) {
    Salvato();
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmSTC_Dati", {{"DTPicker1", "31012001"}}, "Command1")
        .Controlla([](QWidget& f) {
            Mostrato(f, {3000, 2, 10, 600, 0}, QDate(2000, 11, 1), true);
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "3000,2,10,600,0,2001,1,.25\r\n10,500000,\"CONCORDATA\",2\r\n");
}

// The date typed part by part through the keyboard, as in a date picker:
// Tab from the increase's tick box into the date, then `tasti`.
void DataAParti(QWidget& f, const std::vector<Battuta>& tasti) {
    if (!FinestraAttivaDi(f))
        return;
    Figlio<QCheckBox>(f, "Check1")->setFocus(Qt::TabFocusReason);
    Batti(f, {Tasto(Qt::Key_Tab)});
    EXPECT_EQ(f.focusWidget(), Figlio<SelettoreData>(f, "DTPicker1"));
    Batti(f, tasti);
}

// The day, Right, the month, Right, the year: the case stores that month and
// year. The window, shown again at the next entry, holds them; Right goes
// from the whole date to its month, which a month of one digit replaces.
TEST_F(InputSTC, DataDigitataAParti) {
    Salvato();
    const Battuta destra = Tasto(Qt::Key_Right);
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmSTC_Dati", {}, "Command1")
        .Controlla([&](QWidget& f) {
            DataAParti(f, {Testo("15"), destra, Testo("03"), destra, Testo("2000")});
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "3000,2,10,600,0,2000,3,.25\r\n10,500000,\"CONCORDATA\",2\r\n");

    CatenaDialoghi ancora;
    ancora.Variazione()
        .Premi("frmSTC_Dati", {}, "Command1")
        .Controlla([&](QWidget& f) {
            Mostrato(f, {3000, 2, 10, 600, 0}, QDate(2000, 3, 1), true);
            DataAParti(f, {destra, Testo("2"), destra, Testo("1999")});
        })
        .Acconti();
    Esegui(ancora);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "3000,2,10,600,0,1999,2,.25\r\n10,500000,\"CONCORDATA\",2\r\n");
}

// "NUOVA PARCELLA" starts from nothing: quantities, date, increase and
// advances of a new case.
TEST_F(InputSTC, NuovaScartaIlCasoSalvato) {
    Salvato();
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmSTC_Dati", {}, "Command1")
        .Controlla([](QWidget& f) {
            Mostrato(f, {0, 0, 0, 0, 0}, QDate(1999, 6, 1), false);
        })
        .Acconti()
        .Controlla([](QWidget& f) {
            EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 0);
            EXPECT_EQ(Valore(f, "dfPercentualeRiduzione"), 0);
        });
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), "0,0,0,0,0,1999,6,0\r\n" + kAccontiNuovi);
}

// A close box or Esc on the header, the question or the data window ends
// the entry: the case file stays byte for byte as it was, the header too
// unless its own O.K. saved it.
TEST_F(InputSTC, ChiusuraLasciaIFileComErano) {
    const std::function<void(CatenaDialoghi&)> chiusure[] = {
        [](CatenaDialoghi& c) {
            c.Chiudi("frmGEN_Intestazione", {{"txtCommittente", "Altro"}});
        },
        [](CatenaDialoghi& c) {
            c.Intestazione({{"txtCommittente", "Altro"}}).Chiudi("frmGEN_NuovoCaso");
        },
        [](CatenaDialoghi& c) {
            c.Variazione({{"txtCommittente", "Altro"}}).Chiudi("frmSTC_Dati", {{"wholefield1", "7"}});
        },
        [](CatenaDialoghi& c) {
            c.NuovaParcella({{"txtCommittente", "Altro"}}).Esc("frmSTC_Dati", {{"wholefield1", "7"}});
        },
    };
    for (std::size_t i = 0; i < std::size(chiusure); ++i) {
        SCOPED_TRACE(i);
        Salvato();
        CatenaDialoghi catena;
        chiusure[i](catena);
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INT_STC.DAP"), i == 0 ? kIntestazione : kIntestazioneAltro);
        EXPECT_EQ(LeggiByte("INP_STC.DAP"), kSalvato);
    }
}

// A Euro case: the same window, the same layout, the Euro files.
TEST_F(InputSTC, CasoInEuro) {
    Gen.ModoLire = 0;
    Salvato();
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi("frmSTC_Dati", {{"wholefield1", "2500"}, {"DTPicker1", QDate(1993, 1, 15)}}, "Command1")
        .Acconti({{"dfAccontiRicevuti", 258.23}});
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_STC_E.DAP"), "2500,0,0,0,0,1993,1,0\r\n0,258.23,\"\",1\r\n");
    EXPECT_EQ(LeggiByte("INT_STC_E.DAP"), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_STC.DAP"), kSalvato);
}

// A saved month the date picker cannot show (only a hand-edited file holds
// one) is refused naming the file, never moved into range: the case is not
// written.
TEST_F(InputSTC, DataSalvataFuoriCalendarioRifiutata) {
    for (const char* caso : {"3000,0,0,0,0,1992,12,0\r\n0,0,\"\",1\r\n", "3000,0,0,0,0,2001,4,0\r\n0,0,\"\",1\r\n"}) {
        SCOPED_TRACE(caso);
        ScriviByte("INT_STC.DAP", kIntestazione);
        ScriviByte("INP_STC.DAP", caso);
        CatenaDialoghi catena;
        catena.Variazione({{"txtCommittente", "Altro"}}).Messaggio("INP_STC.DAP");
        Esegui(catena);
        ASSERT_EQ(catena.Messaggi().size(), 1u);
        const QString testo = catena.Messaggi()[0].testo;
        EXPECT_TRUE(testo.contains("DA 1-1993 A 3-2001")) << testo.toStdString();
        EXPECT_EQ(LeggiByte("INP_STC.DAP"), caso);
        EXPECT_EQ(LeggiByte("INT_STC.DAP"), kIntestazioneAltro);
    }
}

}  // namespace
}  // namespace velto::test
