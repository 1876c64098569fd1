// The late-payment interest window: loading from TUS.CFG, the date bounds
// and defaults, a calculation, the start-after-end message, what empties
// the results, both dates typed through the window, and a missing or
// malformed TUS.CFG.
#include "frmUTI_INTEREMORA.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "avviso_tabelle_esempio.h"
#include "battute.h"
#include "cambio_utente.h"
#include "data_odierna.h"
#include "esempi_distribuiti.h"
#include "messaggio.h"
#include "prova_finestra.h"
#include "selettore_data.h"
#include "uscita_dopo_messaggio.h"
#include "wholefield.h"

namespace {

const char* const kTUS =
    "3,\"prova\"\r\n"
    "\"01/01/2000\",\"31/12/2000\",5,\"a\"\r\n"
    "\"01/01/2001\",\"31/12/2001\",4,\"b\"\r\n"
    "\"01/01/2002\",\"31/12/2099\",3,\"c\"\r\n";

class FinestraInteressi : public velto::test::ProvaFinestra<velto::frmUTI_INTEREMORA> {
protected:
    void SetUp() override {
        velto::ImpostaOrologio([] { return velto::Data{15, 6, 2003}; });
        velto::test::ScriviByte("TUS.CFG", kTUS);
    }
    QString Testo(const char* nome) { return C<QLineEdit>(nome)->text(); }
    velto::SelettoreData* Data(const char* nome) { return C<velto::SelettoreData>(nome); }
    bool RisultatiVuoti() { return Testo("Text3").isEmpty() && Testo("Text4").isEmpty() && Testo("Text5").isEmpty(); }
    void Calcola(double onorario, QDate d1, QDate d2) {
        C<velto::Wholefield>("wholefield1")->setValore(onorario);
        ASSERT_TRUE(Data("DTPicker1")->setValore(d1));
        ASSERT_TRUE(Data("DTPicker2")->setValore(d2));
        Clic("Command1");
    }
};

TEST_F(FinestraInteressi, AlCaricamento) {
    Apri([this] {
        EXPECT_EQ(f.windowTitle(), " INTERESSI DI MORA PER RITARDATO PAGAMENTO PARCELLA");
        EXPECT_TRUE(Scelta("Option1"));
        EXPECT_FALSE(Scelta("Option2"));
        EXPECT_EQ(C<QRadioButton>("Option2")->text(), "COMPOSTO");
        EXPECT_EQ(Data("DTPicker1")->PrimaData(), QDate(2000, 1, 1));
        EXPECT_EQ(Data("DTPicker2")->PrimaData(), QDate(2000, 1, 2));
        EXPECT_EQ(Data("DTPicker1")->UltimaData(), QDate(2099, 12, 31));
        EXPECT_EQ(Data("DTPicker2")->UltimaData(), QDate(2099, 12, 31));
        EXPECT_EQ(Data("DTPicker1")->Valore(), QDate(2003, 6, 15).addDays(-500));
        EXPECT_EQ(Data("DTPicker2")->Valore(), QDate(2003, 6, 15));
        EXPECT_EQ(Data("DTPicker1")->displayFormat(), "dd/MM/yyyy");
        EXPECT_TRUE(Data("DTPicker1")->calendarPopup());
        EXPECT_TRUE(RisultatiVuoti());
        EXPECT_TRUE(C<QLineEdit>("Text5")->isReadOnly());
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 768);
        f.Scarica();
    });
}

// Today less 500 days before period 1: the start stays on period 1's first day.
TEST_F(FinestraInteressi, InizioNonPrimaDelPrimoPeriodo) {
    velto::ImpostaOrologio([] { return velto::Data{1, 3, 2000}; });
    Apri([this] {
        EXPECT_EQ(Data("DTPicker1")->Valore(), QDate(2000, 1, 1));
        EXPECT_EQ(Data("DTPicker2")->Valore(), QDate(2000, 3, 1));
        f.Scarica();
    });
}

// 01/07/2000 to 30/06/2002 on 1.000.000 (worked out in interessi_mora_test.cpp).
TEST_F(FinestraInteressi, CalcoloEPulizia) {
    Apri([this] {
        Calcola(1000000, QDate(2000, 7, 1), QDate(2002, 6, 30));
        EXPECT_EQ(Testo("Text3"), "729");
        EXPECT_EQ(Testo("Text4"), "4,005486968");
        EXPECT_EQ(Testo("Text5"), "80.000");
        Clic("Option2");
        EXPECT_TRUE(RisultatiVuoti());
        Clic("Command1");
        EXPECT_EQ(Testo("Text5"), "81.598");
        C<velto::Wholefield>("wholefield1")->setValore(2000000);
        EXPECT_TRUE(RisultatiVuoti());
        Clic("Command1");
        Data("DTPicker1")->setValore(QDate(2000, 7, 2));
        EXPECT_TRUE(RisultatiVuoti());
        Clic("Command1");
        Data("DTPicker2")->setValore(QDate(2002, 7, 2));
        EXPECT_TRUE(RisultatiVuoti());
        Clic("Command1");
        Clic("Option1");
        EXPECT_TRUE(RisultatiVuoti());
        // Equal dates: no days, the period's rate, no interest shown.
        Calcola(1000000, QDate(2001, 5, 5), QDate(2001, 5, 5));
        EXPECT_EQ(Testo("Text3"), "0");
        EXPECT_EQ(Testo("Text4"), "4,000000000");
        EXPECT_EQ(Testo("Text5"), "");
        f.Scarica();
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// One keystroke, one message, through the real message boxes closed with
// O.K. and the window active again: a fee typed past fifteen digits is
// refused key by key with "Troppe cifre !" alone, the box keeping its
// fifteen; so is a key after eighteen digits pasted. Only leaving the box
// says that the fee is over its maximum.
TEST_F(FinestraInteressi, UnMessaggioPerTasto) {
    velto::ImpostaRisponditore({});
    InFinestra([this] {
        velto::test::ChiudiMessaggi chiudi;
        auto* riga = velto::test::Figlio<QLineEdit>(C("wholefield1"));
        const auto tasto = [&](Qt::Key chiave, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
            QTest::keyClick(riga, chiave, modificatori);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
            QTest::qWait(20);
            const std::vector<QString> testi = chiudi.testi;
            chiudi.testi.clear();
            return testi;
        };
        const std::vector<QString> kTroppeCifre{"Troppe cifre !"};
        const std::vector<QString> kTroppoGrande{"Troppo grande !\nIL MASSIMO È 1.000.000.000.000"};
        QTest::mouseClick(riga, Qt::LeftButton);
        const QString cifre = "123456789012345678";
        for (int i = 0; i < cifre.size(); ++i)
            EXPECT_EQ(tasto(Qt::Key(Qt::Key_0 + cifre[i].digitValue())), i < 15 ? std::vector<QString>{} : kTroppeCifre)
                << i + 1;
        EXPECT_EQ(riga->text(), "123.456.789.012.345");
        EXPECT_EQ(tasto(Qt::Key_Tab), kTroppoGrande);
        EXPECT_TRUE(riga->hasFocus());

        QApplication::clipboard()->setText(cifre);
        EXPECT_TRUE(tasto(Qt::Key_V, Qt::ControlModifier).empty());
        EXPECT_EQ(tasto(Qt::Key_9), kTroppeCifre);
        EXPECT_EQ(tasto(Qt::Key_Tab), kTroppoGrande);
    });
}

// The results take no typing, and look so: drawn on the window's colour,
// not on the white of a box to write in, with the focus too.
TEST_F(FinestraInteressi, RisultatiDisegnatiDiSolaLettura) {
    Apri([this] {
        Calcola(1000000, QDate(2000, 7, 1), QDate(2002, 6, 30));
        for (const char* nome : {"Text3", "Text4", "Text5"}) {
            SCOPED_TRACE(nome);
            auto* casella = C<QLineEdit>(nome);
            casella->setFocus(Qt::TabFocusReason);
            casella->deselect();
            const QColor sfondo = casella->grab().toImage().pixelColor(3, casella->height() / 2);
            EXPECT_EQ(sfondo, f.palette().color(QPalette::Window));
            EXPECT_NE(sfondo, C<QLineEdit>("txtBase")->palette().color(QPalette::Base));
        }
        f.Scarica();
    });
}

TEST_F(FinestraInteressi, InizioDopoLaFine) {
    Apri([this] {
        Calcola(1000000, QDate(2002, 7, 1), QDate(2002, 6, 30));
        EXPECT_TRUE(RisultatiVuoti());
        EXPECT_EQ(f.focusWidget(), Data("DTPicker1"));
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "DATA NON ACCETTABILE : \nsuperiore a quella di fine mora");
    EXPECT_EQ(registro_.messaggi[0].titolo, "  ATTENZIONE !! ");
    EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Critica);
}

// Both dates typed whole through the window, from whatever date each held,
// entered and left as a user does: the date typed, which empties the
// results, or a message naming it, the date held and the results kept, the
// focus still in the box.
TEST_F(FinestraInteressi, DateDigitate) {
    enum class Entrata { Tab, MaiuscTab, ClicGiorno, ClicAnnoCtrlA };
    struct Caso {
        const char* nome;
        QDate tenuta;
        Entrata entrata;
        const char* tasti;
        QDate attesa;  // invalid: refused
    };
    const Caso casi[] = {
        {"DTPicker2", {2008, 2, 29}, Entrata::MaiuscTab, "31042008", {}},
        {"DTPicker2", {2008, 2, 29}, Entrata::MaiuscTab, "31012008", {2008, 1, 31}},
        {"DTPicker1", {2008, 2, 29}, Entrata::MaiuscTab, "31/01/2008", {2008, 1, 31}},
        {"DTPicker1", {2004, 2, 29}, Entrata::Tab, "31012004", {2004, 1, 31}},
        {"DTPicker1", {2003, 2, 28}, Entrata::MaiuscTab, "31122003", {2003, 12, 31}},
        {"DTPicker2", {2008, 10, 3}, Entrata::ClicGiorno, "15032009", {2009, 3, 15}},
        {"DTPicker1", {2008, 10, 3}, Entrata::ClicAnnoCtrlA, "01012010", {2010, 1, 1}},
        {"DTPicker1", {2003, 2, 28}, Entrata::Tab, "31121999", {}},
    };
    InFinestra([&] {
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(caso.nome) + " " + caso.tenuta.toString("dd/MM/yyyy").toStdString() + " " +
                         caso.tasti);
            registro_.messaggi.clear();
            velto::SelettoreData* data = Data(caso.nome);
            const bool primo = data == Data("DTPicker1");
            // The other date far enough for a calculation.
            ASSERT_TRUE(
                Data(primo ? "DTPicker2" : "DTPicker1")->setValore(primo ? QDate(2020, 1, 1) : QDate(2000, 1, 1)));
            ASSERT_TRUE(data->setValore(caso.tenuta));
            Clic("Command1");
            ASSERT_FALSE(RisultatiVuoti());
            // The control a user comes from: before the box, or after it.
            if (caso.entrata == Entrata::Tab) {
                QWidget* prima = primo ? static_cast<QWidget*>(C<QWidget>("wholefield1")->findChild<QLineEdit*>())
                                       : Data("DTPicker1");
                prima->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(prima, Qt::Key_Tab);
            } else if (caso.entrata == Entrata::MaiuscTab) {
                QWidget* dopo = primo ? static_cast<QWidget*>(Data("DTPicker2")) : C<QWidget>("Option1");
                dopo->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(dopo, Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                C<QWidget>("Option1")->setFocus(Qt::OtherFocusReason);
                auto* riga = data->findChild<QLineEdit*>("qt_spinbox_lineedit", Qt::FindDirectChildrenOnly);
                const int posizione = caso.entrata == Entrata::ClicGiorno ? 1 : 8;
                int x = 0;
                while (x < riga->width() && riga->cursorPositionAt(QPoint(x, riga->height() / 2)) != posizione) ++x;
                QTest::mouseClick(riga, Qt::LeftButton, Qt::NoModifier, QPoint(x, riga->height() / 2));
                if (caso.entrata == Entrata::ClicAnnoCtrlA)
                    QTest::keyClick(data, Qt::Key_A, Qt::ControlModifier);
            }
            ASSERT_EQ(QApplication::focusWidget(), data);
            QTest::keyClicks(data, caso.tasti);
            QTest::keyClick(data, Qt::Key_Tab);
            if (caso.attesa.isValid()) {
                EXPECT_EQ(data->Valore(), caso.attesa);
                EXPECT_TRUE(RisultatiVuoti());
                EXPECT_NE(QApplication::focusWidget(), data);
                EXPECT_TRUE(registro_.messaggi.empty());
            } else {
                EXPECT_EQ(data->Valore(), caso.tenuta);
                EXPECT_FALSE(RisultatiVuoti());
                EXPECT_EQ(QApplication::focusWidget(), data);
                ASSERT_EQ(registro_.messaggi.size(), 1u);
                EXPECT_TRUE(registro_.messaggi[0].testo.startsWith("DATA NON ACCETTABILE : \nil giorno " +
                                                                   QString(caso.tasti).insert(2, '/').insert(5, '/')))
                    << registro_.messaggi[0].testo.toStdString();
            }
            EXPECT_EQ(data->text(), data->Valore().toString("dd/MM/yyyy"));
        }
    });
}

// Both dates typed part by part through the keyboard, as in a date picker:
// from ONORARIO, Tab, the day, Right, the month, Right, the year, Tab, and
// the same in DATA FINE MORA; a day or a month of one digit is closed with
// its 0. CALCOLA computes on the dates typed (01/07/2000 to 30/06/2002 on
// 1.000.000, as in CalcoloEPulizia). Back in a box, Left and Down take a
// month off and empty the results. The window hidden and shown again does
// the same.
TEST_F(FinestraInteressi, DateDigitateAParti) {
    using velto::test::Battuta;
    using velto::test::Tasto;
    const Battuta destra = Tasto(Qt::Key_Right);
    const Battuta tab = Tasto(Qt::Key_Tab);
    // The fixture's Testo reads a box.
    const auto cifre = [](const char* testo) { return velto::test::Testo(testo); };
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        InFinestra([&] {
            Digita("wholefield1", "1000000");
            velto::test::Batti(f, {tab, cifre("1"), destra, cifre("7"), destra, cifre("2000")});
            EXPECT_EQ(Data("DTPicker1")->text(), "01/07/2000");
            velto::test::Batti(f, {tab, cifre("30"), destra, cifre("06"), destra, cifre("2002"), tab});
            EXPECT_EQ(Data("DTPicker1")->Valore(), QDate(2000, 7, 1));
            EXPECT_EQ(Data("DTPicker2")->Valore(), QDate(2002, 6, 30));
            EXPECT_EQ(QApplication::focusWidget(), C("Option1"));
            velto::test::ClicDelMouse(*C("Command1"));
            EXPECT_EQ(Testo("Text3"), "729");
            EXPECT_EQ(Testo("Text4"), "4,005486968");
            EXPECT_EQ(Testo("Text5"), "80.000");

            // A click past the date's text selects the year.
            auto* riga = velto::test::RigaDi(*Data("DTPicker2"));
            velto::test::ClicDelMouse(*riga);
            EXPECT_EQ(riga->selectedText(), "2002");
            velto::test::Batti(f, {Tasto(Qt::Key_Left), Tasto(Qt::Key_Down)});
            EXPECT_EQ(Data("DTPicker2")->Valore(), QDate(2002, 5, 30));
            EXPECT_TRUE(RisultatiVuoti());
            // Set back for the second showing.
            ASSERT_TRUE(Data("DTPicker1")->setValore(QDate(2003, 6, 15).addDays(-500)));
            ASSERT_TRUE(Data("DTPicker2")->setValore(QDate(2003, 6, 15)));
        });
    }
    EXPECT_TRUE(registro_.messaggi.empty());
}

// A date typed and refused: CALCOLA, clicked, computes nothing; the box
// keeps the focus and its date.
TEST_F(FinestraInteressi, CalcolaDopoUnaDataRifiutata) {
    InFinestra([&] {
        ASSERT_TRUE(Data("DTPicker1")->setValore({2001, 5, 5}));
        Data("DTPicker1")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(Data("DTPicker1"), "31062001");
        QTest::mouseClick(C<QPushButton>("Command1"), Qt::LeftButton);
        EXPECT_TRUE(RisultatiVuoti());
        EXPECT_EQ(QApplication::focusWidget(), Data("DTPicker1"));
        EXPECT_EQ(Data("DTPicker1")->Valore(), QDate(2001, 5, 5));
        QTest::keyClicks(Data("DTPicker1"), "30062001");
        QTest::mouseClick(C<QPushButton>("Command1"), Qt::LeftButton);
        EXPECT_EQ(Data("DTPicker1")->Valore(), QDate(2001, 6, 30));
        EXPECT_FALSE(RisultatiVuoti());
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "DATA NON ACCETTABILE : \nil giorno 31/06/2001 non esiste");
}

// A fee the box refused: CALCOLA computes nothing and the box says why.
TEST_F(FinestraInteressi, OnorarioRifiutato) {
    Apri([this] {
        Scrivi("wholefield1", "-5");
        Clic("Command1");
        EXPECT_TRUE(RisultatiVuoti());
        f.Scarica();
    });
    EXPECT_FALSE(registro_.messaggi.empty());
}

// TUS.CFG as shipped: the window tells it as an example as it opens, worded
// for an input (nothing is calculated yet), and not again at its calculation.
TEST_F(FinestraInteressi, TabellaDiEsempioDettaAllApertura) {
    velto::test::CopiaEsempio("TUS.CFG");
    velto::InstallaAvvisoEsempio();
    Apri([this] {
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        const QString testo = registro_.messaggi[0].testo;
        EXPECT_TRUE(testo.startsWith("I VALORI DEL FILE TUS.CFG SONO QUELLI DI ESEMPIO")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("FINCHÉ NON SARANNO SOSTITUITI, I CALCOLI USERANNO I VALORI DI ESEMPIO."));
        EXPECT_FALSE(testo.contains("IL CALCOLO PROSEGUE"));
        Calcola(1000000, QDate(2000, 7, 1), QDate(2002, 6, 30));
        EXPECT_FALSE(Testo("Text5").isEmpty());
        f.Scarica();
    });
    EXPECT_EQ(registro_.messaggi.size(), 1u);
}

// Missing or malformed: the warning names the file and the window does not open.
TEST_F(FinestraInteressi, FileTusInutilizzabile) {
    for (const char* byte : {"", "2,\"x\"\r\n\"01/01/2000\",\"31/12/2000\",5,\"a\"\r\n"}) {
        registro_.messaggi.clear();
        if (*byte)
            velto::test::ScriviByte("TUS.CFG", byte);
        else
            std::filesystem::remove("TUS.CFG");
        f.Mostra();
        EXPECT_FALSE(f.Caricata());
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_TRUE(registro_.messaggi[0].testo.contains("TUS.CFG")) << registro_.messaggi[0].testo.toStdString();
    }
}

}  // namespace

namespace {

// The user splits the last period of twelve in two, 2009-2019 at 1,5 and
// 2020-2099 at 8, and leaves the count at 12. Read so, the 8 % would be left
// out without a word: 02/08/2025 to 15/12/2026 on 1.000.000 would give 500
// days at 1,5 %, 20.548 of interest. The window says that the table holds 13
// rows and opens on nothing to compute; with the count at 13, the same days
// fall in the 8 % period: 1e6 x 0,08 x 500/365 = 109.589,04.
TEST_F(FinestraInteressi, UnPeriodoOltreIlConteggioLoDiceENonCalcola) {
    velto::ImpostaOrologio([] { return velto::Data{20, 12, 2026}; });
    const auto tus = [](int conteggio) {
        std::string byte = std::to_string(conteggio) + ",\"tassi ufficiali\"\r\n";
        const char* const periodi[] = {"\"01/01/1990\",\"21/05/1990\",13.5", "\"22/05/1990\",\"12/05/1991\",12.5",
                                       "\"13/05/1991\",\"31/12/1992\",12",   "\"01/01/1993\",\"31/12/1993\",9",
                                       "\"01/01/1994\",\"31/12/1994\",7.5",  "\"01/01/1995\",\"31/12/1996\",9",
                                       "\"01/01/1997\",\"31/12/1998\",6.25", "\"01/01/1999\",\"31/12/2000\",3.5",
                                       "\"01/01/2001\",\"31/12/2001\",4.25", "\"01/01/2002\",\"31/12/2005\",3",
                                       "\"01/01/2006\",\"31/12/2008\",3.75", "\"01/01/2009\",\"31/12/2019\",1.5",
                                       "\"01/01/2020\",\"31/12/2099\",8"};
        for (const char* periodo : periodi) byte += std::string(periodo) + ",\"\"\r\n";
        return byte;
    };
    velto::test::ScriviByte("TUS.CFG", tus(12));
    f.Mostra();
    EXPECT_FALSE(f.Caricata());
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "IL FILE TUS.CFG NON È LEGGIBILE:\n\nIL DATO N. 1 (RIGA 1) DICHIARA 12 RIGHE, MA LA TABELLA NE HA 13: "
              "CORREGGERE IL NUMERO O TOGLIERE LE RIGHE IN PIÙ");

    registro_.messaggi.clear();
    velto::test::ScriviByte("TUS.CFG", tus(13));
    Apri([this] {
        Calcola(1000000, QDate(2025, 8, 2), QDate(2026, 12, 15));
        EXPECT_EQ(Testo("Text3"), "500");
        EXPECT_EQ(Testo("Text4"), "8,000000000");
        EXPECT_EQ(Testo("Text5"), "109.589");
        f.Scarica();
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// A period from the year 900: refused when the window opens, the message
// naming the line; the window stays closed and the program goes on.
TEST_F(FinestraInteressi, InizioNellAnno900) {
    velto::test::ScriviByte("TUS.CFG", "1,\"c\"\r\n\"01/01/0900\",\"31/12/2100\",100,\"x\"\r\n");
    f.Mostra();
    EXPECT_FALSE(f.Caricata());
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "IL FILE TUS.CFG NON È LEGGIBILE:\n\nIL DATO N. 3 (RIGA 2) VALE \"01/01/0900\", FUORI DALLE DATE AMMESSE "
              "(DAL 01/01/1900 AL 31/12/2099)");
}

// The widest file the reader takes, 100 % from 1900: CALCOLA, clicked, over
// the pickers' whole span on the largest fee at compound interest shows a
// figure of 73 digits (1E+12 x 2^(73048/365)).
TEST_F(FinestraInteressi, CalcoloSuTuttoLArcoDeiSelettori) {
    velto::test::ScriviByte("TUS.CFG", "1,\"c\"\r\n\"01/01/1900\",\"31/12/2100\",100,\"x\"\r\n");
    Apri([this] {
        Clic("Option2");
        C<velto::Wholefield>("wholefield1")->setValore(1e12);
        ASSERT_TRUE(Data("DTPicker1")->setValore(QDate(1900, 1, 1)));
        ASSERT_TRUE(Data("DTPicker2")->setValore(QDate(2099, 12, 31)));
        QTest::mouseClick(C<QPushButton>("Command1"), Qt::LeftButton);
        EXPECT_EQ(Testo("Text3"), "73048");
        EXPECT_EQ(Testo("Text5").remove('.').size(), 73) << Testo("Text5").toStdString();
        f.Scarica();
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// A TUS.CFG of one 50 MB item, no separator: refused at once, the real
// message box quoting only the item's beginning.
TEST_F(FinestraInteressi, FileTusDiUnaVoceEnorme) {
    velto::test::ScriviByte("TUS.CFG", std::string(50 << 20, 'A'));
    velto::ImpostaRisponditore({});
    QString testo;
    velto::test::AlProssimoMessaggio(testo);
    QElapsedTimer tempo;
    tempo.start();
    f.Mostra();
    EXPECT_LT(tempo.elapsed(), 5000);  // about 1 s alone; a busy machine takes twice that
    EXPECT_FALSE(f.Caricata());
    EXPECT_EQ(testo, QString("IL FILE TUS.CFG NON È LEGGIBILE:\n\nIL DATO N. 1 (RIGA 1) \"") + QString(40, 'A') +
                         "…\" NON È UN NUMERO");
}

}  // namespace
