// The question dialogs: new or changed case, statement kind, yes/no.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "finestra.h"
#include "frmGEN_NuovoCaso.h"
#include "frmGEN_SiNo.h"
#include "frmGEN_Tipologia.h"
#include "inserimento_parcella.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using velto::frmGEN_NuovoCaso;
using velto::frmGEN_SiNo;
using velto::frmGEN_Tipologia;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Whether the named radio button is ticked.
bool Selezionata(QWidget& finestra, const char* opzione) {
    return Figlio<QRadioButton>(finestra, opzione)->isChecked();
}

TEST(frmGEN_NuovoCaso, RispostaDelPulsanteEChiusuraCheNonLaCambia) {
    // A local window, not the shared instance, so no earlier test's answer is in it.
    frmGEN_NuovoCaso nuovo;  // never answered
    EXPECT_EQ(nuovo.Risposta(), "");
    CatenaDialoghi catena;
    catena.Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(finestra.windowTitle(), " VELTO 2002 :  INTRODUZIONE DATI ");
            EXPECT_EQ(Figlio<QPushButton>(finestra, "cmdNuova")->text(), "NUOVA PARCELLA");
            EXPECT_EQ(Figlio<QPushButton>(finestra, "cmdVARIAZIONE")->text(), "VARIAZIONE DATI");
        })
        .Esc("frmGEN_NuovoCaso")
        .Premi("frmGEN_NuovoCaso", {}, "cmdNuova");
    catena.Esegui([&] {
        nuovo.Mostra();
        EXPECT_EQ(nuovo.Risposta(), "VARIAZIONE");
        EXPECT_EQ(nuovo.TipodiUscita(), -1);
        // Unlike the class dialog, this one is unloaded after a button answers it.
        EXPECT_FALSE(nuovo.Caricata());
        nuovo.Mostra();
        EXPECT_EQ(nuovo.TipodiUscita(), 0);  // the caller ends the entry
        // Esc gives exit 0 and keeps the answer stored by the previous button.
        EXPECT_EQ(nuovo.Risposta(), "VARIAZIONE");
        nuovo.Mostra();
        EXPECT_EQ(nuovo.Risposta(), "NUOVA");
        EXPECT_EQ(nuovo.TipodiUscita(), -1);
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmGEN_Tipologia, SceltaScrittaSelezionaLettaDopoOK) {
    frmGEN_Tipologia tipologia;
    // Written before the first show: the window loads with no option selected.
    tipologia.Option4().setEnabled(false);
    tipologia.Help4().setEnabled(false);
    tipologia.Scelta("SCISSA");  // selects it although disabled
    tipologia.Scelta("scissa");  // not a kind: nothing changes
    // Reading returns the kind stored by an O.K., and none has been pressed yet.
    EXPECT_EQ(tipologia.Scelta(), "");
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(finestra.windowTitle(), "TIPOLOGIA DI  PARCELLA");
            const char* didascalie[] = {"PREVENTIVA e IN CORSO D'OPERA", "CONSUNTIVA a Fine Lavori",
                                        "INTERROTTA per risoluzione Incarico",
                                        "A Percentuali distinte per Prog. e D.L."};
            for (int i = 0; i < 4; ++i) {
                auto* opzione = Figlio<QRadioButton>(finestra, QString("Option%1").arg(i + 1));
                EXPECT_EQ(opzione->text(), didascalie[i]);
                // Only the option written before the show is ticked, and only the disabled one is
                // greyed, although it is ticked.
                EXPECT_EQ(opzione->isChecked(), i == 3);
                EXPECT_EQ(opzione->isEnabled(), i != 3);
                EXPECT_TRUE(opzione->isVisible());
            }
            EXPECT_FALSE(Figlio<QPushButton>(finestra, "Help4")->isEnabled());
        })
        // Loaded afresh: nothing selected; O.K. without a choice keeps the last kind.
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Controlla([](QWidget& finestra) {
            for (const char* opzione : {"Option1", "Option2", "Option3", "Option4"})
                EXPECT_FALSE(Selezionata(finestra, opzione)) << opzione;
            // The option that was greyed before the first load is enabled again after the reload.
            EXPECT_TRUE(Figlio<QRadioButton>(finestra, "Option4")->isEnabled());
        })
        .Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton")
        .Chiudi("frmGEN_Tipologia", {{"Option1", true}});
    catena.Esegui([&] {
        tipologia.Mostra();
        EXPECT_EQ(tipologia.Scelta(), "SCISSA");
        EXPECT_EQ(tipologia.TipodiUscita(), -1);
        tipologia.Mostra();
        // The second O.K. had no option ticked, so the kind stays "SCISSA".
        EXPECT_EQ(tipologia.Scelta(), "SCISSA");
        tipologia.Scelta("CONSUNTIVA");
        tipologia.Mostra();
        // Option3 ticked before O.K. stores "INTERROTTA", whatever kind was written before the
        // show.
        EXPECT_EQ(tipologia.Scelta(), "INTERROTTA");
        tipologia.Scelta("NORMALE");
        tipologia.Mostra();
        EXPECT_EQ(tipologia.TipodiUscita(), 0);
        // The close box stores nothing: neither the written kind nor the ticked Option1 replaces
        // "INTERROTTA".
        EXPECT_EQ(tipologia.Scelta(), "INTERROTTA");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmGEN_Tipologia, HelpMostraIlSuoTestoSenzaCambiareLaScelta) {
    // The expected start of each help text, in the order of the Help1 to Help4 buttons.
    const char* inizi[] = {("È L'OPZIONE DA USARE NELLA MAGGIOR PARTE DELLE SITUAZIONI (PARCELLA IN CORSO D'OPERA).\n\n"
                            "OCCORRE NECESSARIAMENTE"),  // one text: Clang asks for the parentheses
                           "DA USARE PER IL CALCOLO DELL'ONORARIO A FINE LAVORI\n\n",
                           "DA USARE PER IL CALCOLO DELL'ONORARIO NEL CASO\n\n",
                           "DA USARE PER IL CALCOLO DELL'ONORARIO NEI CASI IN CUI\n\n"};
    auto& tipologia = velto::Istanza<frmGEN_Tipologia>();
    tipologia.Scelta("CONSUNTIVA");
    CatenaDialoghi catena;
    // Each help button is followed by the message box it opens; the O.K. that ends the show comes
    // after all four.
    for (int i = 1; i <= 4; ++i) catena.Premi("frmGEN_Tipologia", {}, QString("Help%1").arg(i)).Messaggio("");
    catena.Premi("frmGEN_Tipologia", {}, "OKButton");
    catena.Esegui([&] { tipologia.Mostra(); });
    ASSERT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // Showing help leaves the selection as it was, and O.K. then stores the kind written before
    // the show.
    EXPECT_EQ(tipologia.Scelta(), "CONSUNTIVA");
    ASSERT_EQ(catena.Messaggi().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const velto::MessaggioMostrato& aiuto = catena.Messaggi()[i];
        // fromUtf8 is needed because the literals hold accented letters such as "È" as UTF-8
        // bytes.
        EXPECT_TRUE(aiuto.testo.startsWith(QString::fromUtf8(inizi[i]))) << aiuto.testo.toStdString();
        EXPECT_TRUE(aiuto.testo.endsWith("\n\n"));
        EXPECT_EQ(aiuto.titolo, "  INFORMAZIONE ");
        EXPECT_EQ(aiuto.icona, velto::Icona::Informazione);
        EXPECT_EQ(aiuto.pulsanti, velto::Pulsanti::OK);
    }
    EXPECT_TRUE(catena.Messaggi()[1].testo.contains("ORIGINARIO o DI PERIZIA\n\n"));
}

TEST(frmGEN_SiNo, RispostaScrittaSelezionaLettaDopoOKEAvvertenza) {
    // A local window, so the empty answer at the start is its own.
    frmGEN_SiNo domanda;  // never answered
    CatenaDialoghi catena;
    catena.Premi("frmGEN_SiNo", {}, "Command1")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(finestra.windowTitle(), "INCARICO PARZIALE");
            EXPECT_EQ(Figlio<QLabel>(finestra, "Label1")->text(), "Incarico parziale ?");
            // An empty warning is not shown at all.
            EXPECT_FALSE(Figlio<QPlainTextEdit>(finestra, "Avvertenza")->isVisible());
            EXPECT_EQ(Figlio<QRadioButton>(finestra, "OptionSI")->text(), "- SÌ");
            EXPECT_EQ(Figlio<QRadioButton>(finestra, "OptionNO")->text(), "- NO");
            EXPECT_TRUE(Selezionata(finestra, "OptionNO"));  // "si" is not "SI"
        })
        .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1")
        .Controlla([](QWidget& finestra) {
            auto* avvertenza = Figlio<QPlainTextEdit>(finestra, "Avvertenza");
            // A non-empty warning makes the box visible.
            EXPECT_TRUE(avvertenza->isVisible());
            // The check runs before the step ticks OptionSI, so it sees the written "NO".
            EXPECT_TRUE(Selezionata(finestra, "OptionNO"));
        })
        .Chiudi("frmGEN_SiNo", {{"OptionNO", true}});
    catena.Esegui([&] {
        domanda.setWindowTitle("INCARICO PARZIALE");
        domanda.Label1().setText("Incarico parziale ?");
        domanda.Avvertenza().setPlainText("");
        domanda.Risposta("si");
        EXPECT_EQ(domanda.Risposta(), "");  // writing does not change what reading returns
        domanda.Mostra();
        EXPECT_EQ(domanda.Risposta(), "NO");
        EXPECT_EQ(domanda.TipodiUscita(), -1);

        domanda.Avvertenza().setPlainText(
            "prima\nseconda\nterza\nquarta\nquinta\nsesta\nsettima\nottava\nnona\ndecima");
        domanda.Risposta("NO");
        domanda.Mostra();
        EXPECT_EQ(domanda.Risposta(), "SI");

        domanda.Risposta("SI");
        domanda.Mostra();
        EXPECT_EQ(domanda.TipodiUscita(), 0);
        // The close box keeps the answer read back earlier, although OptionNO was ticked just
        // before it.
        EXPECT_EQ(domanda.Risposta(), "SI");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// The warning box shows its whole text, without a scroll bar and without a
// blank below it (ten lines, the partial-assignment warning as GEO and PDL
// show it); only a warning longer than the box can hold scrolls, and then
// its bar has something to scroll.
TEST(frmGEN_SiNo, AvvertenzaInteraSenzaBarraVuota) {
    const QString righe10 = "prima\nseconda\nterza\nquarta\nquinta\nsesta\nsettima\nottava\nnona\ndecima";
    // Thirty lines, more than the box holds, so this warning must scroll.
    const QString righe30 = QStringList(30, "riga").join('\n');
    struct Caso {
        const char* nome;
        std::function<void()> domanda;
        bool scorre;
    };
    // Passed by reference to every case, so each dialog starts from the answer the previous one
    // left.
    std::string risposta = "NO";
    const Caso casi[] = {
        {"dieci righe", [&] { velto::DomandaSiNo("DOMANDA", "Domanda ?", righe10, risposta); }, false},
        {"incarico parziale", [&] { velto::IncaricoParziale("PARCELLA PER PRESTAZIONI GEOTECNICHE", risposta); },
         false},
        {"trenta righe", [&] { velto::DomandaSiNo("DOMANDA", "Domanda ?", righe30, risposta); }, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CatenaDialoghi catena;
        catena.Premi("frmGEN_SiNo", {}, "Command1").Controlla([&](QWidget& finestra) {
            auto* avvertenza = Figlio<QPlainTextEdit>(finestra, "Avvertenza");
            // A failed ASSERT inside the lambda returns only from the check, so the chain still
            // goes on to press its button.
            ASSERT_TRUE(avvertenza->isVisible());
            const QScrollBar* barra = avvertenza->verticalScrollBar();
            EXPECT_EQ(barra->isVisible(), caso.scorre);
            // A range above zero means the bar has something to scroll; a shown bar with a zero
            // range would be the empty bar this test forbids.
            EXPECT_EQ(barra->maximum() > 0, caso.scorre);
            EXPECT_FALSE(avvertenza->horizontalScrollBar()->isVisible());
            // The window as high as what it shows: no blank around the question.
            const QLabel* domanda = Figlio<QLabel>(finestra, "Label1");
            // The question label may exceed the height its text needs at its width by at most 2
            // pixels.
            EXPECT_LE(domanda->height(), domanda->heightForWidth(domanda->width()) + 2);
            // A scrolling warning has its last line below the box's foot, so the foot check is
            // skipped.
            if (caso.scorre)
                return;
            // The text's last line ends within a line of the box's foot.
            QTextCursor fine(avvertenza->document());
            fine.movePosition(QTextCursor::End);
            const QRect ultima = avvertenza->cursorRect(fine);
            EXPECT_LE(ultima.bottom(), avvertenza->viewport()->height());
            // The last line's bottom lies within one line height of the viewport's foot: with a
            // 200-pixel viewport and 16-pixel lines it must fall above 184 and no lower than 200.
            EXPECT_GT(ultima.bottom(), avvertenza->viewport()->height() - ultima.height());
        });
        catena.Esegui(caso.domanda);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
}

}  // namespace
