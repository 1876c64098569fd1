// The two windows of the appraisal fee: the tariff-period chooser and the
// lot window, as loaded, in each currency, and what their buttons leave.
#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmPES_Dati.h"
#include "frmPES_Tariffe.h"
#include "modale.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

using velto::frmPES_Dati;
using velto::frmPES_Tariffe;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Each helper finds a child of the window by object name through Figlio and reads the one property
// the tests compare: a label's text, a button's caption, visibility or a combo box's current item.
QString Testo(QWidget& f, const char* nome) { return Figlio<QLabel>(f, nome)->text(); }
QString Pulsante(QWidget& f, const char* nome) { return Figlio<QPushButton>(f, nome)->text(); }
// isVisible is true only while the widget and all its parents are shown, so this gives the
// expected answer only inside a Controlla check, while the window is on screen.
bool Visibile(QWidget& f, const char* nome) { return Figlio<QWidget>(f, nome)->isVisible(); }
QString Scelta(QWidget& f, const char* nome) { return Figlio<QComboBox>(f, nome)->currentText(); }

// The explanation is read whole, without scrolling either way.
void SpiegazioneIntera(QWidget& f) {
    auto* spiegazione = Figlio<QPlainTextEdit>(f, "Spiegazione");
    EXPECT_TRUE(spiegazione->isReadOnly());
    // A horizontal maximum of 0 means no line is wider than the view, so nothing is hidden to the
    // right.
    EXPECT_EQ(spiegazione->horizontalScrollBar()->maximum(), 0);
    // The bottom of the last line, where the cursor stands at the end.
    QTextCursor fine = spiegazione->textCursor();
    fine.movePosition(QTextCursor::End);
    // If the last line's bottom is within the viewport's height, the text from top to end fits in
    // the view and needs no vertical scrolling.
    EXPECT_LE(spiegazione->cursorRect(fine).bottom(), spiegazione->viewport()->height());
}

// The period window with `proposta`, answered by `catena`; the period it leaves.
QString Periodo(CatenaDialoghi& catena, const QString& proposta) {
    // The window is reached by reference through Istanza. The lambda sets the proposal, shows the
    // window and unloads it, and the chain answers the window while it is shown. The period is
    // then read back after Scarica.
    auto& tariffe = velto::Istanza<frmPES_Tariffe>();
    catena.Esegui([&] {
        tariffe.Tariffa(proposta);
        tariffe.Mostra();
        tariffe.Scarica();
    });
    // Completa is false if any step queued on the chain was not used. Rapporto's text is then
    // printed beside the failure.
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    return tariffe.Tariffa();
}

TEST(frmPES_Tariffe, TestiEProposta) {
    CatenaDialoghi catena;
    // Controlla sees the window as first shown, before the press and its empty value list, so it
    // checks the state loaded with the proposal passed to Periodo below.
    catena.Premi("frmPES_Tariffe", {}, "Command1").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "PERIZIE ESTIMATIVE : ESECUZIONE DELLA PRESTAZIONE");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "PERIODO DI VALIDITÀ DEL");
        const char* decreti[] = {" D.M. 25-febbraio-1965", " D.M. 18-novembre-1971", " D.M. 13-aprile-1976",
                                 " D.M. 29-giugno-1981", " D.M. 11-giugno-1987"};
        for (int i = 0; i < 5; ++i) {
            auto* opzione = Figlio<QRadioButton>(f, QString("Option%1").arg(i + 1));
            EXPECT_EQ(opzione->text(), decreti[i]);
            EXPECT_EQ(opzione->parentWidget()->objectName(), "Frame1");
            EXPECT_TRUE(opzione->isEnabled());
            // Index 2 is Option3, the one the proposal "3" ticks; every other option must load
            // unticked.
            EXPECT_EQ(opzione->isChecked(), i == 2);
        }
        EXPECT_EQ(Figlio<QPlainTextEdit>(f, "Spiegazione")->toPlainText(),
                  "Fornire partendo dal meno recente i periodi tariffari in cui la prestazione si è svolta.");
        SpiegazioneIntera(f);
        EXPECT_EQ(Pulsante(f, "Command1"), "&O.K.");
        EXPECT_EQ(Pulsante(f, "Command2"), "FINE INPUT PERIODI");
    });
    // O.K. with nothing changed gives back the ticked proposal unchanged.
    EXPECT_EQ(Periodo(catena, "3"), "3");
}

// O.K. gives the option ticked; FINE gives "0" whatever is ticked; with a
// proposal that is not a period nothing is ticked and O.K. gives "0".
TEST(frmPES_Tariffe, PulsantiDanoIlPeriodoOZero) {
    // Each case is a proposal, the values set before the press, the button, and the period
    // expected. For example, proposal "5" with Option1 ticked and O.K. gives "1": the option
    // ticked last counts, not the proposal.
    const struct {
        const char* proposta;
        velto::test::Valori valori;
        const char* pulsante;
        const char* periodo;
    } casi[] = {
        {"5", {{"Option1", true}}, "Command1", "1"},
        {"5", {}, "Command2", "0"},
        {"0", {}, "Command1", "0"},
        {"", {{"Option4", true}}, "Command1", "4"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.proposta) + " " + c.pulsante);
        // A fresh chain for each case, so a step left unused in one case cannot answer the window
        // of the next.
        CatenaDialoghi catena;
        catena.Premi("frmPES_Tariffe", c.valori, c.pulsante);
        EXPECT_EQ(Periodo(catena, c.proposta), c.periodo);
    }
}

TEST(frmPES_Dati, StatoAlCaricamentoNelleDueValute) {
    // ModoLire -1 shows the whole-number amount box; 0 shows the decimal box and Image1 instead,
    // as the visibility checks below expect.
    for (int lire : {-1, 0}) {
        SCOPED_TRACE(lire);
        velto::Gen.ModoLire = lire;
        CatenaDialoghi catena;
        catena.Premi("frmPES_Dati", {}, "Command2").Controlla([&](QWidget& f) {
            EXPECT_EQ(Testo(f, "Label2"), "CLASSE");
            EXPECT_EQ(Scelta(f, "Combo1"), "1");
            // Nine classes, with class 1 preselected, whose name Label6 shows on load.
            EXPECT_EQ(Figlio<QComboBox>(f, "Combo1")->count(), 9);
            EXPECT_FALSE(Figlio<QComboBox>(f, "Combo1")->isEditable());
            EXPECT_EQ(Testo(f, "Label6"), "I - COSTRUZIONI EDILIZIE.");
            EXPECT_EQ(Testo(f, "Label3"), "TIPO DI PERIZIA");
            EXPECT_EQ(Scelta(f, "Combo2"), "SOMMARIA");
            auto* tipi = Figlio<QComboBox>(f, "Combo2");
            EXPECT_FALSE(tipi->isEditable());
            ASSERT_EQ(tipi->count(), 3);
            EXPECT_EQ(tipi->itemText(1), "PARTICOLAREGGIATA");
            EXPECT_EQ(tipi->itemText(2), "ANALITICA");
            EXPECT_EQ(Testo(f, "Label4"), "IMPORTO PERIZIA");
            EXPECT_EQ(Visibile(f, "wfImportoPerizia"), lire != 0);
            EXPECT_EQ(Visibile(f, "dfImportoPerizia"), lire == 0);
            EXPECT_EQ(Visibile(f, "Image1"), lire == 0);
            EXPECT_EQ(Testo(f, "Label1"), "COEFFICIENTE DI DIFFICOLTÀ");
            EXPECT_EQ(Testo(f, "Label5"), "max 25%");
            EXPECT_EQ(Figlio<QPlainTextEdit>(f, "Spiegazione")->toPlainText(),
                      "Fornire i dati relativi ad ogni lotto di perizia ricadente nel periodo tariffario "
                      "precedentemente indicato.\n"
                      "I dati di ogni lotto vengono introdotti premendo il pulsante O.K.\n"
                      "Dopo aver confermato l'ultimo lotto del periodo occorre uscire dalla presente maschera "
                      "premendo il pulsante FINE DEI LOTTI NEL PERIODO.");
            SpiegazioneIntera(f);
            EXPECT_EQ(Pulsante(f, "Command1"), "&O.K.");
            EXPECT_EQ(Pulsante(f, "Command2"), "&FINE DEI LOTTI NEL PERIODO");
            // lblUscita reads "lbl" while the window is shown. It is set only when a button closes
            // the window: "0" for FINE, as checked just below, and "DIVERSO DA 0" for an accepted
            // O.K.
            EXPECT_EQ(Testo(f, "lblUscita"), "lbl");
        });
        auto& dati = velto::Istanza<frmPES_Dati>();
        catena.Esegui([&] {
            dati.Mostra();
            EXPECT_EQ(dati.lblUscita().text(), "0");
            dati.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
}

TEST(frmPES_Dati, LimitiDelleCaselle) {
    auto& dati = velto::Istanza<frmPES_Dati>();
    // Amounts start at 0 in both currencies. Difficulty runs from 0 to 25 with two decimals,
    // matching the "max 25%" label and the file reader's refusal of 25.01.
    EXPECT_EQ(dati.wfImportoPerizia().ValoreMin(), 0);
    EXPECT_EQ(dati.dfImportoPerizia().ValoreMin(), 0);
    EXPECT_EQ(dati.dfImportoPerizia().NumeroCifreDecimali(), 2);
    EXPECT_EQ(dati.difficolta().ValoreMin(), 0);
    EXPECT_EQ(dati.difficolta().ValoreMax(), 25);
    EXPECT_EQ(dati.difficolta().NumeroCifreDecimali(), 2);
    dati.Scarica();
}

// The name of the class follows every change of the list, by the user or by
// the caller.
TEST(frmPES_Dati, NomeDiOgniClasse) {
    const char* nomi[] = {"I - COSTRUZIONI EDILIZIE.",
                          "II - IMPIANTI INDUSTRIALI COMPLETI.",
                          "III - IMPIANTI DI SERVIZI GENERALI.",
                          "IV - IMPIANTI ELETTRICI.",
                          "V - MACCHINE ISOLATE.",
                          "VI - FERROVIE E STRADE.",
                          "VII - OPERE IDRAULICHE.",
                          "VIII - ACQUEDOTTI e FOGNATURE.",
                          "IX - PONTI , MANUFATTI ISOLATI, STRUTTURE SPECIALI."};
    auto& dati = velto::Istanza<frmPES_Dati>();
    dati.Carica();
    // Carica loads the window without showing it. adjustSize fits it to its contents with class
    // 1's name, giving the size every other class must keep.
    dati.adjustSize();
    const QSize misura = dati.size();
    // Starting at 9, whose name is the longest, and then going back through 1 to 8 checks that
    // both growing and shrinking names leave the size alone.
    for (int classe : {9, 1, 2, 3, 4, 5, 6, 7, 8}) {
        // The change is made by code, not by the user, and Label6 must still follow it.
        dati.Combo1().setCurrentText(QString::number(classe));
        EXPECT_EQ(dati.Label6().text(), nomi[classe - 1]);
        dati.adjustSize();
        EXPECT_EQ(dati.size(), misura) << classe;  // the window keeps still
    }
    dati.Scarica();
    CatenaDialoghi catena;
    // The first showing has "6" chosen by the user, then FINE. The second follows the caller's
    // preset of "4". Both use Command2, so neither lot is taken.
    catena.Premi("frmPES_Dati", {{"Combo1", "6"}}, "Command2").Premi("frmPES_Dati", {}, "Command2");
    catena.Esegui([&] {
        dati.Mostra();
        EXPECT_EQ(dati.Label6().text(), "VI - FERROVIE E STRADE.");
        dati.Combo1().setCurrentText("4");  // a preset of the caller
        dati.Mostra();
        EXPECT_EQ(dati.Label6().text(), "IV - IMPIANTI ELETTRICI.");
        dati.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// The explanation sends the user to the buttons the window has, by the
// words their captions show.
TEST(frmPES_Dati, SpiegazioneNominaIPulsantiDellaFinestra) {
    auto& dati = velto::Istanza<frmPES_Dati>();
    dati.Carica();
    const QString spiegazione = Figlio<QPlainTextEdit>(dati, "Spiegazione")->toPlainText();
    for (const char* nome : {"Command1", "Command2"}) {
        // remove('&') drops the mnemonic marker, so "&FINE DEI LOTTI NEL PERIODO" becomes the
        // words the user reads on the button.
        const QString didascalia = Figlio<QPushButton>(dati, nome)->text().remove('&');
        EXPECT_TRUE(spiegazione.contains("premendo il pulsante " + didascalia)) << didascalia.toStdString();
    }
    dati.Scarica();
}

// A kind outside the list shows the kind of the same coefficient.
TEST(frmPES_Dati, TipoFuoriElencoMostraParticolareggiata) {
    auto& dati = velto::Istanza<frmPES_Dati>();
    // A kind that is in the list is selected as it is written.
    dati.TipoPerizia("ANALITICA");
    EXPECT_EQ(dati.Combo2().currentText(), "ANALITICA");
    dati.TipoPerizia("sommaria");
    EXPECT_EQ(dati.Combo2().currentText(), "PARTICOLAREGGIATA");
    dati.Scarica();
}

// O.K. on an amount of 0: the message, with its line feeds and the 20
// blanks before FINE; the window stays with what was typed, then takes the
// amount corrected.
TEST(frmPES_Dati, ImportoZeroRifiutatoConIlSuoMessaggio) {
    for (int lire : {-1, 0}) {
        SCOPED_TRACE(lire);
        velto::Gen.ModoLire = lire;
        // In each currency the amount is typed into the box that is visible in that currency, as
        // checked in StatoAlCaricamentoNelleDueValute.
        const char* importo = lire ? "wfImportoPerizia" : "dfImportoPerizia";
        CatenaDialoghi catena;
        // The first O.K. leaves the amount at 0 and draws the message. The check belongs to the
        // second showing, before 1234 is typed: class 7 and difficulty 5 survive the refusal.
        catena.Premi("frmPES_Dati", {{"Combo1", "7"}, {"difficolta", "5"}}, "Command1")
            .Messaggio("VALORE NON ACCETTABILE : zero !")
            .Premi("frmPES_Dati", {{importo, "1234"}}, "Command1")
            .Controlla([](QWidget& f) {
                EXPECT_EQ(Scelta(f, "Combo1"), "7");
                EXPECT_EQ(velto::test::Valore(f, "difficolta"), 5);
                EXPECT_EQ(Testo(f, "lblUscita"), "lbl");
            });
        auto& dati = velto::Istanza<frmPES_Dati>();
        catena.Esegui([&] { dati.Mostra(); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        // Exactly one message: the corrected O.K. raises none.
        ASSERT_EQ(catena.Messaggi().size(), 1u);
        const velto::MessaggioMostrato& messaggio = catena.Messaggi()[0];
        // The text adds two line feeds and the hint naming the FINE button to the words Messaggio
        // matched.
        EXPECT_EQ(messaggio.testo,
                  "VALORE NON ACCETTABILE : zero !\n\nPer finire l'introduzione dati premere\n"
                  "FINE DEI LOTTI NEL PERIODO");
        EXPECT_EQ(messaggio.titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(messaggio.icona, velto::Icona::Critica);
        EXPECT_EQ(messaggio.pulsanti, velto::Pulsanti::OK);
        // The corrected O.K. leaves "DIVERSO DA 0", unlike FINE's "0". Importo() gives the amount
        // box of the current currency.
        EXPECT_EQ(dati.lblUscita().text(), "DIVERSO DA 0");
        EXPECT_EQ(dati.Importo().Valore(), 1234);
        dati.Scarica();
    }
}

// A difficulty the box refuses, written by the caller and never left by the
// user: O.K. says why in the box's words and does not take the lot.
TEST(frmPES_Dati, OKSuUnaDifficoltaRifiutataLoDiceLaCasella) {
    // In lire mode, Importo() is the whole-number box. Giving it 1000 makes the difficulty the
    // only value refused.
    velto::Gen.ModoLire = -1;
    CatenaDialoghi catena;
    // The first O.K. meets the difficulty of 30 set by code. The message text "Troppo grande"
    // comes from the box, not from the window's zero-amount text.
    catena.Premi("frmPES_Dati", {}, "Command1")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Troppo grande")
        .Premi("frmPES_Dati", {{"difficolta", "25"}}, "Command1");
    auto& dati = velto::Istanza<frmPES_Dati>();
    catena.Esegui([&] {
        dati.Importo().setValore(1000);
        // 30 is above the ValoreMax of 25 that LimitiDelleCaselle checks. Set by code, it reaches
        // the box without the check a user's exit would run.
        dati.difficolta().setValore(30);
        dati.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // The second press typed 25, the box's maximum, which is accepted and closes the window as an
    // O.K.
    EXPECT_EQ(dati.difficolta().Valore(), 25);
    EXPECT_EQ(dati.lblUscita().text(), "DIVERSO DA 0");
    dati.Scarica();
}

}  // namespace
