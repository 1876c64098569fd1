// The data window of a condition-survey case: its controls as it loads, the
// increase shown from Maggiorazione and stored from Check1, and an O.K. that
// never takes a value a box refused.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmSTC_Dati.h"
#include "modale.h"
#include "selettore_data.h"
#include "wholefield.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using velto::frmSTC_Dati;
using velto::Istanza;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

TEST(frmSTC_Dati, AlCaricamento) {
    CatenaDialoghi catena;
    catena.Premi("frmSTC_Dati", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "STATI DI CONSISTENZA");
        const char* const titoli[] = {"SUPERFICIE INTERESSATA DALL'INCARICO", "Numero delle PARTITE",
                                      "Numero dei MAPPALI", "COSTRUZIONI ADIBITE AD ABITAZIONI OD UFFICI",
                                      "COSTRUZIONI ADIBITE AD USO AGRICOLO"};
        for (int n = 1; n <= 5; ++n) {
            const QString numero = QString::number(n);
            auto* riquadro = Figlio<QGroupBox>(f, "Frame" + numero);
            EXPECT_EQ(riquadro->title(), titoli[n - 1]);
            auto* casella = Figlio<velto::Wholefield>(*riquadro, "wholefield" + numero);
            EXPECT_EQ(casella->Valore(), 0);
            EXPECT_EQ(casella->ValoreMin(), 0);
            EXPECT_EQ(casella->ValoreMax(), 2147483647.0);
        }
        EXPECT_EQ(Figlio<QLabel>(f, "Label1")->text(), "metri quadri");
        EXPECT_EQ(Figlio<QLabel>(f, "Label4")->text(), "metri cubi");
        EXPECT_EQ(Figlio<QLabel>(f, "Label5")->text(), "metri quadri");
        EXPECT_EQ(Figlio<QCheckBox>(f, "Check1")->text(), "Maggiorazione per fronti stradali in allargamento");
        EXPECT_FALSE(Figlio<QCheckBox>(f, "Check1")->isChecked());
        auto* data = Figlio<QGroupBox>(f, "Frame6");
        EXPECT_EQ(data->title(), "DATA DI ESPLETAMENTO DELLA PRESTAZIONE");
        EXPECT_EQ(Figlio<QLabel>(*data, "Label6")->text(), "( il giorno è ininfluente)");
        auto* picker = Figlio<velto::SelettoreData>(*data, "DTPicker1");
        EXPECT_EQ(picker->Valore(), QDate(2000, 8, 31));
        EXPECT_EQ(picker->PrimaData(), QDate(1993, 1, 1));
        EXPECT_EQ(picker->UltimaData(), QDate(2001, 3, 31));
    });
    auto& dati = Istanza<frmSTC_Dati>();
    catena.Esegui([&] {
        dati.Maggiorazione(0);
        dati.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(dati.TipodiUscita(), -1);
    EXPECT_EQ(dati.Maggiorazione(), 0);
    dati.Scarica();
}

// Check1 shows the increase exactly when it is 0.25; O.K. stores 0.25 or 0.
TEST(frmSTC_Dati, MaggiorazioneDaCheck1) {
    struct Caso {
        double data;
        bool spuntata;  // at opening
        bool spunta;    // by the user
        double letta;
    };
    const Caso casi[] = {
        {0, false, false, 0},   {0.25, true, true, 0.25}, {0.25, true, false, 0},
        {0, false, true, 0.25}, {0.5, false, false, 0},
    };
    auto& dati = Istanza<frmSTC_Dati>();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.data) + (caso.spunta ? " ticked" : " cleared"));
        CatenaDialoghi catena;
        catena.Premi("frmSTC_Dati", {{"Check1", caso.spunta}}, "Command1").Controlla([&caso](QWidget& f) {
            EXPECT_EQ(Figlio<QCheckBox>(f, "Check1")->isChecked(), caso.spuntata);
        });
        catena.Esegui([&] {
            dati.Maggiorazione(caso.data);
            dati.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(dati.Maggiorazione(), caso.letta);
        dati.Scarica();
    }
}

// A quantity beyond 2,147,483,647 (the case file's 32-bit field) is refused
// by its box, and O.K. stays until the box holds one it takes.
TEST(frmSTC_Dati, OKNonPrendeUnValoreRifiutato) {
    CatenaDialoghi catena;
    catena.Premi("frmSTC_Dati", {{"wholefield3", "2147483648"}}, "Command1")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Troppo grande")
        .Premi("frmSTC_Dati", {{"wholefield3", "2147483647"}}, "Command1");
    auto& dati = Istanza<frmSTC_Dati>();
    double letto = -1;
    catena.Esegui([&] {
        dati.Mostra();
        letto = dati.wholefield(3).Valore();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(letto, 2147483647.0);
    dati.Scarica();
}

// The date typed whole over the one the window holds (31 August 2000): one
// that does not exist, or lies outside January 1993 to March 2001, is
// refused with a message naming it and O.K. does nothing; a date typed that
// the box takes is the one O.K. leaves.
TEST(frmSTC_Dati, DataDigitata) {
    CatenaDialoghi catena;
    catena.Premi("frmSTC_Dati", {{"DTPicker1", "31022000"}}, "Command1")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("DATA NON ACCETTABILE : \nil giorno 31/02/2000 non esiste")
        .Premi("frmSTC_Dati", {{"DTPicker1", "01042001"}}, "Command1")
        .Messaggio("il giorno 01/04/2001 è fuori dalle date ammesse (dal 01/01/1993 al 31/03/2001)")
        .Premi("frmSTC_Dati", {{"DTPicker1", "29/02/2000"}}, "Command1");
    auto& dati = Istanza<frmSTC_Dati>();
    QDate letta;
    catena.Esegui([&] {
        dati.Mostra();
        letta = dati.DTPicker1().Valore();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(letta, QDate(2000, 2, 29));
    dati.Scarica();
}

}  // namespace
