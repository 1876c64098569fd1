// The works-accounting window: the lotto list, the limit of 20 lotti, the
// restart after a calculation, the currency locked by a listed lotto, and
// its messages.
#include "frmUTI_CONTABILIT.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include "decifield.h"
#include "larghezza_unica.h"
#include "prova_finestra.h"
#include "wholefield.h"

namespace {

using velto::Icona;

// Fixture for the accounting window: each test runs its steps inside Apri, reads the lotto list
// from RichTextBox1 and the fee table from RichTextBox2, and reads the messages shown from
// registro_.
class FinestraContabilita : public velto::test::ProvaFinestra<velto::frmUTI_CONTABILIT> {
protected:
    QString Pannello(const char* nome) { return C<QPlainTextEdit>(nome)->toPlainText(); }
    // Writes the amount into the box for the chosen currency: wfImportoLotto while optLire is
    // checked, otherwise dfImportoLotto. It then clicks Command1 to list the lotto. The value is
    // set through setValore, not typed, so no keystroke checks run.
    void Inserisci(double importo) {
        auto* casella = C<velto::ControlloNumerico>(Scelta("optLire") ? "wfImportoLotto" : "dfImportoLotto");
        casella->setValore(importo);
        Clic("Command1");
    }
    // The user enters an amount box.
    void EntraNellImporto() {
        velto::test::AttendiAttiva(f);
        // Focus goes to Command1 first so that the next call moves the focus into the amount's
        // line edit. A widget that already has the focus gets no new focus-in, and the window's
        // entry handling would not run. processEvents then lets that handling finish before the
        // test reads the panels.
        C("Command1")->setFocus(Qt::MouseFocusReason);
        velto::test::Figlio<QLineEdit>(C("wfImportoLotto"))->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // Counts the logged messages; tests compare it before and after a step to see whether that
    // step warned.
    std::size_t Messaggi() const { return registro_.messaggi.size(); }
};

// Checks the window's defaults on opening. It then lists one lotto, checks that both currency
// options lock, calculates, and checks that entering the amount box afterwards empties both panels
// and frees the currency again.
TEST_F(FinestraContabilita, ElencoDelLottoEValutaBloccata) {
    Apri([this] {
        EXPECT_EQ(f.windowTitle(), "ONORARIO PER CONTABILITÀ LAVORI");
        EXPECT_EQ(C<QComboBox>("Combo1")->currentText(), "5 - Tariffa 1987 ( dopo lo 01/07/87 )");
        EXPECT_EQ(C<QComboBox>("Combo2")->currentText(), "0,70 - TUTTI I LAVORI ad eccezione dei lavori edili");
        EXPECT_FALSE(C<QComboBox>("Combo1")->isEditable());
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 1");
        EXPECT_EQ(C<QGroupBox>("Frame1")->title(), "DATI LOTTO CONTABILE n° 1");
        EXPECT_TRUE(Scelta("optLire"));
        EXPECT_TRUE(Visibile("wfImportoLotto"));
        EXPECT_FALSE(Visibile("dfImportoLotto"));
        // The list panel uses a 10-point font and the table panel a 9-point one. Both must be
        // fixed-width, so the padded columns line up.
        for (const auto& [nome, punti] : {std::pair{"RichTextBox1", 10}, std::pair{"RichTextBox2", 9}}) {
            auto* pannello = C<QPlainTextEdit>(nome);
            EXPECT_TRUE(pannello->isReadOnly());
            EXPECT_TRUE(velto::test::LarghezzaUnica(pannello->font())) << nome;
            EXPECT_EQ(pannello->font().pointSize(), punti);
        }
        for (const char* nome : {"ComCalcola", "ComEsci"}) {
            EXPECT_TRUE(C<QPushButton>(nome)->text().isEmpty());
            EXPECT_FALSE(C<QPushButton>(nome)->icon().isNull());
        }
        // The window must fit the 1024 x 768 screen.
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 768);

        Inserisci(1000000);
        EXPECT_EQ(Pannello("RichTextBox1"),
                  "\nLOTTO n° 1\nTariffa      : 5 - Tariffa 1987\nCoefficiente : 0,70\nImporto      : 1.000.000");
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 2");
        EXPECT_EQ(C<QGroupBox>("Frame1")->title(), "DATI LOTTO CONTABILE n° 2");
        // After listing, the Lire box is back at 0, ready for the next lotto, while the counter
        // moves on to n° 2.
        EXPECT_EQ(C<velto::Wholefield>("wfImportoLotto")->Valore(), 0);
        // A listed Lire amount cannot be priced as Euro.
        EXPECT_FALSE(C("optLire")->isEnabled());
        EXPECT_FALSE(C("optEuro")->isEnabled());
        Clic("ComCalcola");
        EXPECT_TRUE(Pannello("RichTextBox2").contains("TOTALI"));
        EntraNellImporto();  // restart: the list is emptied, the currency free again
        EXPECT_TRUE(Pannello("RichTextBox1").isEmpty());
        EXPECT_TRUE(Pannello("RichTextBox2").isEmpty());
        EXPECT_TRUE(C("optEuro")->isEnabled());
        Clic("ComEsci");
    });
    // ComEsci unloads the window, so it is no longer loaded once Apri returns.
    EXPECT_FALSE(f.Caricata());
}

TEST_F(FinestraContabilita, VentiLottiAlPiu) {
    Apri([this] {
        // Twenty insertions of 1000 are all accepted; the button then offers n° 21 without any
        // message yet.
        for (int i = 0; i < 20; ++i) Inserisci(1000);
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 21");
        ASSERT_EQ(Messaggi(), 0u);
        EntraNellImporto();
        // The limit is announced only when the user enters the amount box with twenty lotti
        // listed, not when the twentieth is inserted.
        ASSERT_EQ(Messaggi(), 1u);
        // Taken by value, so the later checks can compare against it after more messages are
        // appended.
        const auto avviso = registro_.messaggi.back();
        EXPECT_EQ(avviso.testo, " Numero Lotti contabili superiore a quello consentito ");
        EXPECT_EQ(avviso.titolo, "AVVERTENZA");
        EXPECT_EQ(avviso.icona, Icona::Esclamativa);
        // A 21st insertion is refused with the same warning.
        const QString elenco = Pannello("RichTextBox1");
        Inserisci(1000);
        EXPECT_EQ(Messaggi(), 2u);
        EXPECT_EQ(registro_.messaggi.back().testo, avviso.testo);
        // The list is the same text as before the refused insertion, so the 21st lotto was not
        // listed.
        EXPECT_EQ(Pannello("RichTextBox1"), elenco);
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 21");
        // Calculated, the focus restarts the list without a warning.
        Clic("ComCalcola");
        // After a calculation, entering the box empties the list and sets the counter back to n°
        // 1, and the message count stays at 2.
        EntraNellImporto();
        EXPECT_EQ(Messaggi(), 2u);
        EXPECT_TRUE(Pannello("RichTextBox1").isEmpty());
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 1");
        f.Scarica();
    });
}

// Two calculations in a row give the same table and keep the captions; a
// pick in a list after them restarts the list.
TEST_F(FinestraContabilita, DueCalcoliDiSeguito) {
    Apri([this] {
        // Two lotti totalling 31.000.000, priced at the default coefficient 0,70 in the bands
        // given below.
        Inserisci(30000000);
        Inserisci(1000000);
        Clic("ComCalcola");
        const QString tabella = Pannello("RichTextBox2");
        // Coefficient 0.70: 5e6 x 0.7 x 1.83965 / 100 = 64,387.75 -> 64.387;
        // 15e6 x 0.7 x 1.68634 / 100 = 177,065.7 -> 177.065; 10e6 and then 1e6
        // x 0.7 x 1.53304 / 100 = 107,312.8 -> 107.312 and 10,731.28 -> 10.731.
        EXPECT_TRUE(tabella.endsWith("TOTALI        31.000.000           359.495")) << tabella.toStdString();
        // A second calculation yields the same table and leaves the counter at n° 3, so
        // calculating neither consumes nor restarts the list.
        Clic("ComCalcola");
        EXPECT_EQ(Pannello("RichTextBox2"), tabella);
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 3");
        // The activated signal is emitted directly to act as a user's pick in the list. That pick
        // restarts the list, whereas setCurrentIndex alone, as used in other tests, does not.
        C<QComboBox>("Combo2")->activated(1);
        EXPECT_TRUE(Pannello("RichTextBox1").isEmpty());
        EXPECT_EQ(C<QPushButton>("Command1")->text(), "INSERISCI LOTTO n° 1");
        f.Scarica();
    });
}

TEST_F(FinestraContabilita, Messaggi) {
    Apri([this] {
        // An amount of 0 is refused with the first message, and nothing is listed. The calculation
        // then finds an empty total and gives the second message, and the Mnu_istruz menu item
        // gives the third, in this order.
        Inserisci(0);
        Clic("ComCalcola");
        C<QAction>("Mnu_istruz")->trigger();
        f.Scarica();
    });
    ASSERT_EQ(Messaggi(), 3u);
    const auto& nullo = registro_.messaggi[0];
    EXPECT_EQ(nullo.testo, "SI RICHIEDE IMPORTO NON NULLO");
    EXPECT_EQ(nullo.titolo, "  ATTENZIONE !! ");
    EXPECT_EQ(nullo.icona, Icona::Critica);
    const auto& vuoto = registro_.messaggi[1];
    EXPECT_EQ(vuoto.testo,
              "L'IMPORTO PER CUI SI CHIEDE L'ONORARIO È NULLO\n"
              "Prova ad aggiungere il lotto contabile al Totale Importo di Contabilità");
    EXPECT_EQ(vuoto.titolo, "  ATTENZIONE !! ");
    EXPECT_EQ(vuoto.icona, Icona::Critica);
    const auto& definizione = registro_.messaggi[2];
    // Ten pieces means the explanatory text spans nine line breaks.
    EXPECT_EQ(definizione.testo.split('\n').size(), 10);
    EXPECT_TRUE(definizione.testo.startsWith("L'importo totale di contabilità, ovvero"));
    EXPECT_TRUE(definizione.testo.contains("caratterizzato \n\n1 - dall'appartenere"));
    EXPECT_EQ(definizione.titolo, "AVVERTENZA");
    EXPECT_EQ(definizione.icona, Icona::Informazione);
}

// The coefficient list holds the statements' types of building works, and
// the entry picked prices the lotto: "1,20 - RIPARAZIONI E TRASFORMAZIONI"
// on 5,000,000 Lire in period 5 is 1,83965 % x 1.2 = 110,379.
TEST_F(FinestraContabilita, CoefficientiDellaParcella) {
    Apri([this] {
        auto* lista = C<QComboBox>("Combo2");
        const QStringList attese = {"0,70 - TUTTI I LAVORI ad eccezione dei lavori edili",
                                    "1,00 - NORMALI LAVORI EDILI", "1,20 - RIPARAZIONI E TRASFORMAZIONI",
                                    "1,10 - AGGIUNTE ED AMPLIAMENTI", "1,40 - ORDINARIE MANUTENZIONI"};
        QStringList voci;
        for (int i = 0; i < lista->count(); ++i) voci << lista->itemText(i);
        EXPECT_EQ(voci, attese);
        // Index 2 is the 1,20 entry. Worked: 5.000.000 x 1,83965 % = 91.982,5, and x 1,20 =
        // 110.379.
        lista->setCurrentIndex(2);
        Inserisci(5000000);
        EXPECT_TRUE(Pannello("RichTextBox1").endsWith("Coefficiente : 1,20\nImporto      : 5.000.000"));
        Clic("ComCalcola");
        EXPECT_TRUE(Pannello("RichTextBox2").contains(" 1,83965% x 1,20 x       5.000.000 =         110.379"));
        f.Scarica();
    });
}

// A Euro lotto is listed with its cents and the table is in Euro.
TEST_F(FinestraContabilita, LottoInEuro) {
    Apri([this] {
        // With optEuro checked, the Euro box is shown and Inserisci writes into dfImportoLotto.
        Clic("optEuro");
        C<QComboBox>("Combo2")->setCurrentIndex(1);  // 1.00, as in the headless table
        EXPECT_TRUE(Visibile("dfImportoLotto"));
        EXPECT_FALSE(Visibile("wfImportoLotto"));
        Inserisci(20000);
        // Euro amounts are listed with two decimals, so 20000 shows as 20.000,00.
        EXPECT_TRUE(Pannello("RichTextBox1").endsWith("Importo      : 20.000,00"));
        Clic("ComCalcola");
        EXPECT_TRUE(Pannello("RichTextBox2").endsWith("TOTALI         20.000,00            326,38"));
        f.Scarica();
    });
}

}  // namespace
