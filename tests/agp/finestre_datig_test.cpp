// The general-data window of a price-update case.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmAGP_Datig.h"

#include <QAction>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using velto::frmAGP_Datig;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Radio buttons are found by their object names, such as "Decreti(0)" for the first entry of the
// decree group.
QRadioButton& Opzione(QWidget& f, const char* nome) { return *Figlio<QRadioButton>(f, nome); }

// Sets the three values as a caller does and shows the window, which the
// script answers.
void Mostra(CatenaDialoghi& catena, const QString& tipo, const QString& esecutore, const QString& periodo) {
    auto& datig = velto::Istanza<frmAGP_Datig>();
    // The setters and Mostra run inside Esegui, so the steps already scripted on the chain answer
    // the window once it is shown.
    catena.Esegui([&] {
        datig.TipoDiAggiornamento(tipo);
        datig.EsecutoreDellAggiornamento(esecutore);
        datig.PeriodoTariffario(periodo);
        datig.Mostra();
    });
    // The chain's report is attached so a failed run says which scripted step went unanswered.
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(FinestraDatig, DecretiConLeLoroDateEOpzioniDeiValori) {
    CatenaDialoghi catena;
    catena.Premi("frmAGP_Datig", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(Opzione(f, "Decreti(0)").text(), "D.M. 13-aprile-1976    dal 06-05-1976 al 18-07-1981");
        EXPECT_EQ(Opzione(f, "Decreti(1)").text(), "D.M. 29-giugno-1981    dal 19-07-1981 al 30-06-1987");
        EXPECT_EQ(Opzione(f, "Decreti(2)").text(), "D.M. 11-giugno-1987    dall' 01-07-1987 a  oggi");
        EXPECT_EQ(Opzione(f, "Option3").text(), "SÌ");
        EXPECT_EQ(Opzione(f, "Option4").text(), "NO");
        // The values passed to Mostra below select these: "NUOVE ANALISI" picks Option2, a stored
        // "NO" picks the "SÌ" answer, and period "3" picks the first decree.
        EXPECT_TRUE(Opzione(f, "Option2").isChecked());
        EXPECT_TRUE(Opzione(f, "Option3").isChecked());
        EXPECT_TRUE(Opzione(f, "Decreti(0)").isChecked());
    });
    // O.K. with nothing changed must give back the same three values.
    Mostra(catena, "NUOVE ANALISI", "NO", "3");
    auto& datig = velto::Istanza<frmAGP_Datig>();
    EXPECT_EQ(datig.TipoDiAggiornamento(), "NUOVE ANALISI");
    EXPECT_EQ(datig.EsecutoreDellAggiornamento(), "NO");
    EXPECT_EQ(datig.PeriodoTariffario(), "3");
    datig.Scarica();
}

// The window asks whether the author made the update; the value says
// whether the increase is due. "NO" stores "SI", and "SI" given back
// selects "NO" again.
TEST(FinestraDatig, RispostaNoMemorizzaSiERicaricataSelezionaNo) {
    CatenaDialoghi catena;
    // Answering "NO" and choosing the second decree before O.K.
    catena.Premi("frmAGP_Datig", {{"Option4", true}, {"Decreti(1)", true}}, "Command1");
    Mostra(catena, "SEMPLICE AGGIORNAMENTO", "NO", "5");
    auto& datig = velto::Istanza<frmAGP_Datig>();
    EXPECT_EQ(datig.EsecutoreDellAggiornamento(), "SI");
    // The decrees map in order to periods "3", "4" and "5", so Decreti(1) stores "4".
    EXPECT_EQ(datig.PeriodoTariffario(), "4");
    EXPECT_EQ(datig.TipoDiAggiornamento(), "SEMPLICE AGGIORNAMENTO");
    datig.Scarica();

    CatenaDialoghi ricarica;
    ricarica.Premi("frmAGP_Datig", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_TRUE(Opzione(f, "Option4").isChecked());
        EXPECT_FALSE(Opzione(f, "Option3").isChecked());
        EXPECT_TRUE(Opzione(f, "Decreti(1)").isChecked());
        // "SEMPLICE AGGIORNAMENTO" selects Option1 and the stored "SI" selects the "NO" answer.
        EXPECT_TRUE(Opzione(f, "Option1").isChecked());
    });
    // The values read back are fed through the setters again, so a second O.K. with nothing
    // changed must keep "SI".
    Mostra(ricarica, datig.TipoDiAggiornamento(), datig.EsecutoreDellAggiornamento(), datig.PeriodoTariffario());
    EXPECT_EQ(datig.EsecutoreDellAggiornamento(), "SI");
    datig.Scarica();
}

// The values change only at O.K.: a write selects, a close stores nothing
// and reports the close.
TEST(FinestraDatig, LeLettureRestituisconoCioCheOKHaMemorizzato) {
    auto& datig = velto::Istanza<frmAGP_Datig>();
    CatenaDialoghi catena;
    catena.Premi("frmAGP_Datig", {}, "Command1");
    Mostra(catena, "SEMPLICE AGGIORNAMENTO", "SI", "5");
    datig.Scarica();

    CatenaDialoghi chiusa;
    // The choices are changed and then the window is closed without O.K.
    chiusa.Chiudi("frmAGP_Datig", {{"Option2", true}, {"Option3", true}, {"Decreti(0)", true}});
    Mostra(chiusa, "NUOVE ANALISI", "NO", "4");
    // TipodiUscita of 0 is how the close is reported.
    EXPECT_EQ(datig.TipodiUscita(), 0);
    // Mostra passed "NUOVE ANALISI", "NO" and "4", yet the reads still give what the first O.K.
    // stored: the setters only select on screen.
    EXPECT_EQ(datig.TipoDiAggiornamento(), "SEMPLICE AGGIORNAMENTO");
    EXPECT_EQ(datig.EsecutoreDellAggiornamento(), "SI");
    EXPECT_EQ(datig.PeriodoTariffario(), "5");
}

// "Avvertenza" explains the increase and changes nothing: the choices on
// screen and the values stored stay as they were.
TEST(FinestraDatig, AvvertenzaMostraIlMessaggioENonCambiaNulla) {
    CatenaDialoghi catena;
    // The checks expect what Mostra selected, while the final reads expect Option2's "NUOVE
    // ANALISI", so Option2 counts only from the press onwards.
    catena.Premi("frmAGP_Datig", {{"Option2", true}}, "Command1").Controlla([](QWidget& f) {
        QAction* avvertenze = Figlio<QAction>(f, "Avvertenze");
        EXPECT_EQ(avvertenze->text(), "Avvertenza");
        // The warning is triggered while the window is still open, and the choices are checked
        // again right after it.
        avvertenze->trigger();
        EXPECT_TRUE(Opzione(f, "Option1").isChecked());
        EXPECT_TRUE(Opzione(f, "Option4").isChecked());
        EXPECT_TRUE(Opzione(f, "Decreti(2)").isChecked());
    });
    catena.Messaggio("articolo 23-b");
    Mostra(catena, "SEMPLICE AGGIORNAMENTO", "SI", "5");
    // The warning is the only message box shown during the run.
    ASSERT_EQ(catena.Messaggi().size(), 1u);
    const velto::MessaggioMostrato& messaggio = catena.Messaggi()[0];
    EXPECT_EQ(messaggio.testo,
              "Per il disposto dell'articolo 23-b si ha la maggiorazione per incarico parziale\n\n"
              "se l'aggiornamento viene eseguito da professionista non autore del progetto.\n\n"
              "Se, in ogni caso, non si desidera tale maggiorazione basta porre a SI l'opzione\n\n"
              "relativa all'aggiornamento eseguito dallo stesso progettista.");
    EXPECT_EQ(messaggio.titolo, "AVVERTENZA");
    EXPECT_EQ(messaggio.icona, velto::Icona::Informazione);
    EXPECT_EQ(messaggio.pulsanti, velto::Pulsanti::OK);
    auto& datig = velto::Istanza<frmAGP_Datig>();
    // Option2 sets the type at O.K., and the stored "SI" stays because its on-screen answer was
    // left as Mostra selected it.
    EXPECT_EQ(datig.TipoDiAggiornamento(), "NUOVE ANALISI");
    EXPECT_EQ(datig.EsecutoreDellAggiornamento(), "SI");
    datig.Scarica();
}

}  // namespace
