// The data window of an administrative-testing case: its controls in each
// currency, the kind rule, the limits of its boxes.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmCOA_Dati.h"
#include "modale.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using velto::frmCOA_Dati;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

QString Testo(QWidget& f, const char* nome) { return Figlio<QLabel>(f, nome)->text(); }
// `isVisible` is true only when the control and every ancestor are shown, so this reports a
// control as hidden while its window is not on screen.
bool Visibile(QWidget& f, const char* nome) { return Figlio<QWidget>(f, nome)->isVisible(); }

QStringList Voci(QWidget& f, const char* nome) {
    QStringList voci;
    auto* elenco = Figlio<QComboBox>(f, nome);
    // The item texts are taken in list order, so the comparisons below check the order of the
    // entries as well as their wording.
    for (int i = 0; i < elenco->count(); ++i) voci << elenco->itemText(i);
    return voci;
}

// The six controls of the increase and pages groups, all shown or all hidden.
QString Gruppi(QWidget& f) {
    QString s;
    for (const char* nome : {"Label1", "dfMaggiorazione", "Label6", "Label7", "Label5", "wfNUMEROPAGINE"})
        s += Visibile(f, nome) ? "1" : "0";
    return s;
}

TEST(frmCOA_Dati, ControlliDellaValuta) {
    // The two currency modes. The whole-number box `wfImporto` is expected only when `ModoLire` is
    // nonzero. The decimal box `dfImporto` and `Image1` are expected only when it is 0.
    for (int lire : {-1, 0}) {
        SCOPED_TRACE(lire);
        velto::Gen.ModoLire = lire;
        CatenaDialoghi catena;
        // No field is set, so pressing `cmdProsegui` with the window's own values is what closes
        // it.
        catena.Premi("frmCOA_Dati", {}, "cmdProsegui").Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "INPUT DATI PARCELLA PER COLLAUDO AMMINISTRATIVO");
            EXPECT_EQ(Testo(f, "Label2"), "PERIODO TARIFFARIO");
            EXPECT_EQ(Voci(f, "cboDecreti"), (QStringList{"D.M. 13-04-1976  dal   06/05/76  al  18/07/81",
                                                          "D.M. 29-06-1981  dal   19/07/81  al  30/06/87",
                                                          "D.M. 11-06-1987  dopo lo 01/07/87"}));
            EXPECT_EQ(Testo(f, "Label3"), "TIPOLOGIA DI COLLAUDO");
            EXPECT_EQ(Voci(f, "cboTipo"),
                      (QStringList{"1 - COLLAUDO AMMINISTRATIVO", "2 - CERTIFICATO REGOLARE ESECUZIONE"}));
            EXPECT_EQ(Testo(f, "Label4"), "IMPORTO DEI LAVORI COLLAUDATI");
            EXPECT_EQ(Testo(f, "Label1"), "MAGGIORAZIONE PER COLLAUDO IN CORSO D'OPERA");
            EXPECT_EQ(Testo(f, "Label6"), "%");
            EXPECT_EQ(Testo(f, "Label7"), "max 30%");
            EXPECT_EQ(Testo(f, "Label5"), "NUMERO FACCIATE DEI DOCUMENTI CONTABILI REVISIONATI");
            EXPECT_EQ(Figlio<QWidget>(f, "cmdProsegui")->property("text").toString(), "&O.K.");
            // `Line1` is only looked up as a `QFrame`. None of its properties are checked.
            Figlio<QFrame>(f, "Line1");
            EXPECT_EQ(Visibile(f, "wfImporto"), lire != 0);
            EXPECT_EQ(Visibile(f, "dfImporto"), lire == 0);
            EXPECT_EQ(Visibile(f, "Image1"), lire == 0);
            EXPECT_EQ(Gruppi(f), "111111");
        });
        auto& dati = velto::Istanza<frmCOA_Dati>();
        catena.Esegui([&] {
            dati.Mostra();
            // O.K. leaves an exit kind of -1.
            EXPECT_EQ(dati.TipodiUscita(), -1);
            dati.Scarica();
        });
        // The chain's report is streamed only when the chain did not complete, so a failure shows
        // which step was not reached.
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
}

TEST(frmCOA_Dati, LimitiDelleCaselle) {
    auto& dati = velto::Istanza<frmCOA_Dati>();
    // The limits are read from the boxes without the window ever being shown.
    EXPECT_EQ(dati.dfImporto().ValoreMin(), 0);
    EXPECT_EQ(dati.dfImporto().NumeroCifreDecimali(), 2);
    EXPECT_EQ(dati.wfImporto().ValoreMin(), 0);
    EXPECT_EQ(dati.wfImporto().ValoreMax(), 1e12);
    EXPECT_EQ(dati.dfMaggiorazione().ValoreMin(), 0);
    EXPECT_EQ(dati.dfMaggiorazione().ValoreMax(), 30);
    EXPECT_EQ(dati.dfMaggiorazione().NumeroCifreDecimali(), 2);
    // The page count fits the case file's 16-bit field.
    EXPECT_EQ(dati.wfNUMEROPAGINE().ValoreMax(), 32767);
    dati.Scarica();
}

// The kind picked by the user hides and shows both groups; O.K. zeroes the
// boxes it hid, whatever they held.
TEST(frmCOA_Dati, TipoSceltoDallUtente) {
    velto::Gen.ModoLire = -1;
    CatenaDialoghi catena;
    catena
        .Premi(
            "frmCOA_Dati",
            {{"dfMaggiorazione", "12,5"}, {"wfNUMEROPAGINE", "80"}, {"cboTipo", "2 - CERTIFICATO REGOLARE ESECUZIONE"}},
            "cmdProsegui")
        .Controlla([](QWidget& f) { EXPECT_EQ(Gruppi(f), "111111"); });
    auto& dati = velto::Istanza<frmCOA_Dati>();
    catena.Esegui([&] {
        dati.Mostra();
        // After O.K. with kind 2, every control of both groups is hidden. Both boxes read 0
        // although 12,5 and 80 were typed.
        EXPECT_EQ(Gruppi(dati), "000000");
        EXPECT_EQ(dati.dfMaggiorazione().Valore(), 0);
        EXPECT_EQ(dati.wfNUMEROPAGINE().Valore(), 0);
        dati.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();

    // Picking kind 2 and then kind 1 shows the increase box again. A value typed afterwards is
    // kept: "12,5" reads as 12.5.
    CatenaDialoghi ritorno;
    ritorno.Premi("frmCOA_Dati",
                  {{"cboTipo", "2 - CERTIFICATO REGOLARE ESECUZIONE"},
                   {"cboTipo", "1 - COLLAUDO AMMINISTRATIVO"},
                   {"dfMaggiorazione", "12,5"}},
                  "cmdProsegui");
    ritorno.Esegui([&] {
        dati.Mostra();
        EXPECT_EQ(dati.dfMaggiorazione().Valore(), 12.5);
        dati.Scarica();
    });
    EXPECT_TRUE(ritorno.Completa()) << ritorno.Rapporto().toStdString();
}

// The kind set by the routine applies the rule before the window is shown.
TEST(frmCOA_Dati, TipoImpostatoDallaRoutine) {
    auto& dati = velto::Istanza<frmCOA_Dati>();
    // `SelezionaTipo` takes the list index, so 1 selects "2 - CERTIFICATO REGOLARE ESECUZIONE".
    dati.SelezionaTipo(1);
    EXPECT_EQ(dati.cboTipo().currentText(), "2 - CERTIFICATO REGOLARE ESECUZIONE");
    // `isHidden` is used because the window is not shown here, so `isVisible` would be false for
    // every control.
    EXPECT_TRUE(dati.dfMaggiorazione().isHidden());
    EXPECT_TRUE(dati.wfNUMEROPAGINE().isHidden());
    // Index 0 shows both boxes again, still before any showing of the window.
    dati.SelezionaTipo(0);
    EXPECT_FALSE(dati.dfMaggiorazione().isHidden());
    EXPECT_FALSE(dati.wfNUMEROPAGINE().isHidden());
    dati.Scarica();
}

// 30,01 is refused with the box's message and O.K. waits for a value the
// box takes.
TEST(frmCOA_Dati, MaggiorazioneOltreTrentaRifiutata) {
    velto::Gen.ModoLire = 0;
    CatenaDialoghi catena;
    // 30,01 exceeds the maximum of 30, so the first O.K. leaves the window active and the message
    // "Troppo grande" is answered. The second O.K. with 30 closes the window.
    catena.Premi("frmCOA_Dati", {{"dfMaggiorazione", "30,01"}}, "cmdProsegui")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Troppo grande")
        .Premi("frmCOA_Dati", {{"dfMaggiorazione", "30"}}, "cmdProsegui");
    auto& dati = velto::Istanza<frmCOA_Dati>();
    catena.Esegui([&] {
        dati.Mostra();
        // The maximum is inclusive: exactly 30 is accepted.
        EXPECT_EQ(dati.dfMaggiorazione().Valore(), 30);
        dati.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

}  // namespace
