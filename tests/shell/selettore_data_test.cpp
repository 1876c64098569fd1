// The date picker keeps to its first and last date whatever the program or
// the user does; a date typed is the date typed, read whole as the box is
// left, from whatever date the box held; the date shows as dd/MM/yyyy and
// the calendar in Italian whatever the process locale.
#include "selettore_data.h"
#include "battute.h"
#include "registro_messaggi.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velto::SelettoreData;
using velto::test::Batti;
using velto::test::Battuta;
using velto::test::Tasto;
using velto::test::Testo;

const QDate kPrima(1993, 1, 1);
const QDate kUltima(2001, 3, 31);

// The date box between two text boxes, as a window places it, on screen
// and active.
struct Finestra {
    QWidget finestra;
    QLineEdit* prima = new QLineEdit(&finestra);
    SelettoreData* data;
    QLineEdit* dopo = new QLineEdit(&finestra);

    Finestra(QDate primaData, QDate ultimaData, QDate tenuta)
        : data(new SelettoreData(primaData, ultimaData, &finestra)) {
        auto* colonna = new QVBoxLayout(&finestra);
        colonna->addWidget(prima);
        colonna->addWidget(data);
        colonna->addWidget(dopo);
        EXPECT_TRUE(data->setValore(tenuta));
        finestra.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
};

// The box's text, where the user clicks and types.
QLineEdit* Riga(SelettoreData* data) {
    return data->findChild<QLineEdit*>("qt_spinbox_lineedit", Qt::FindDirectChildrenOnly);
}

// The point of the date's text that puts the caret at `posizione`, where a
// user clicks to reach that character.
QPoint Punto(QLineEdit* riga, int posizione) {
    const int y = riga->height() / 2;
    for (int x = 0; x < riga->width(); ++x)
        if (riga->cursorPositionAt(QPoint(x, y)) == posizione)
            return QPoint(x, y);
    ADD_FAILURE() << "no point of the box puts the caret at " << posizione;
    return {};
}

enum class Entrata { Tab, MaiuscTab, ClicGiorno, ClicAnnoCtrlA };
enum class Uscita { Tab, MaiuscTab, Invio, Clic };

void Entra(Finestra& f, Entrata entrata) {
    switch (entrata) {
    case Entrata::Tab:
        f.prima->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.prima, Qt::Key_Tab);
        break;
    case Entrata::MaiuscTab:  // Qt's date box entered at the year this way
        f.dopo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.dopo, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Entrata::ClicGiorno:
        f.prima->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(Riga(f.data), Qt::LeftButton, Qt::NoModifier, Punto(Riga(f.data), 1));
        break;
    case Entrata::ClicAnnoCtrlA:
        f.prima->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(Riga(f.data), Qt::LeftButton, Qt::NoModifier, Punto(Riga(f.data), 8));
        QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
        break;
    }
}

// Leaves the box; the control that takes the focus when the box lets it go.
QWidget* Esci(Finestra& f, Uscita uscita) {
    switch (uscita) {
    case Uscita::Tab: QTest::keyClick(f.data, Qt::Key_Tab); return f.dopo;
    case Uscita::MaiuscTab: QTest::keyClick(f.data, Qt::Key_Backtab, Qt::ShiftModifier); return f.prima;
    case Uscita::Invio: QTest::keyClick(f.data, Qt::Key_Return); return f.data;
    case Uscita::Clic: QTest::mouseClick(f.dopo, Qt::LeftButton); return f.dopo;
    }
    return nullptr;
}

// Dates and texts as they read, in the failures.
std::string Gma(QDate data) { return data.toString("dd/MM/yyyy").toStdString(); }

std::vector<std::string> Testi(const velto::test::RegistroMessaggi& registro) {
    std::vector<std::string> testi;
    for (const auto& m : registro.messaggi) testi.push_back(m.testo.toStdString());
    return testi;
}

TEST(SelettoreData, IlProgrammaNonLoPortaFuoriDalleDate) {
    SelettoreData data(kPrima, kUltima);
    EXPECT_EQ(data.PrimaData(), kPrima);
    EXPECT_EQ(data.UltimaData(), kUltima);
    EXPECT_EQ(data.calendarWidget()->minimumDate(), kPrima);
    EXPECT_EQ(data.calendarWidget()->maximumDate(), kUltima);
    EXPECT_EQ(data.Valore(), kUltima);

    for (const QDate dentro : {kPrima, QDate(1999, 6, 1), kUltima}) {
        EXPECT_TRUE(data.setValore(dentro));
        EXPECT_EQ(data.Valore(), dentro);
        EXPECT_EQ(data.text().toStdString(), Gma(dentro));
    }
    ASSERT_TRUE(data.setValore({1999, 6, 1}));
    // Refused, never moved to the nearer end.
    for (const QDate fuori : {QDate(1992, 12, 31), QDate(2001, 4, 1), QDate()}) {
        SCOPED_TRACE(fuori.toString().toStdString());
        EXPECT_FALSE(data.setValore(fuori));
        EXPECT_EQ(data.Valore(), QDate(1999, 6, 1));
    }
}

// Up and Down change the part under the caret (the day within its month)
// and stop at the ends; a date typed is read whole before the step.
TEST(SelettoreData, FrecceSullaParteSottoIlCursore) {
    struct Caso {
        QDate tenuta;
        int posizione;  // of the click
        const char* tasti;
        Qt::Key freccia;
        QDate attesa;
    };
    const Caso casi[] = {
        {{1999, 6, 15}, 1, "", Qt::Key_Up, {1999, 6, 16}},
        {{1999, 6, 30}, 1, "", Qt::Key_Up, {1999, 6, 30}},
        {{1999, 6, 15}, 4, "", Qt::Key_Down, {1999, 5, 15}},
        {{2000, 1, 31}, 4, "", Qt::Key_Up, {2000, 2, 29}},
        {{1999, 6, 15}, 8, "", Qt::Key_Up, {2000, 6, 15}},
        {{2000, 6, 15}, 8, "", Qt::Key_Up, kUltima},
        {kUltima, 8, "", Qt::Key_Up, kUltima},
        {kPrima, 1, "", Qt::Key_Down, kPrima},
        // Typed, then the year, where the caret stands, one up.
        {{1999, 2, 28}, 1, "31011999", Qt::Key_Up, {2000, 1, 31}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(Gma(caso.tenuta) + " " + std::to_string(caso.posizione) + " " + caso.tasti);
        velto::test::RegistroMessaggi registro;
        Finestra f(kPrima, kUltima, caso.tenuta);
        f.prima->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(Riga(f.data), Qt::LeftButton, Qt::NoModifier, Punto(Riga(f.data), caso.posizione));
        if (*caso.tasti) {
            QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.data, caso.tasti);
        }
        QTest::keyClick(f.data, caso.freccia);
        EXPECT_EQ(Gma(f.data->Valore()), Gma(caso.attesa));
        EXPECT_EQ(f.data->text().toStdString(), Gma(caso.attesa));
        EXPECT_EQ(Testi(registro), std::vector<std::string>{});
    }
}

TEST(SelettoreData, DataECalendarioInItaliano) {
    const QLocale predefinita;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SelettoreData data(kPrima, kUltima);
    QLocale::setDefault(predefinita);
    ASSERT_TRUE(data.setValore({2000, 8, 31}));
    EXPECT_EQ(data.text().toStdString(), "31/08/2000");
    EXPECT_TRUE(data.calendarPopup());
    EXPECT_EQ(data.calendarWidget()->locale().monthName(3), "marzo");
    EXPECT_EQ(data.calendarWidget()->firstDayOfWeek(), Qt::Monday);
}

// A whole date typed into the box, from whatever date it held and however
// the user enters and leaves it: while typed, the box shows the digits
// typed; left or confirmed with Enter, it holds the date typed, or refuses
// it with a message naming it, holds its date and keeps the focus.
TEST(SelettoreData, DataDigitataIntera) {
    struct Caso {
        QDate tenuta;
        Entrata entrata;
        const char* tasti;
        QString mostrata;  // while typed
        Uscita uscita;
        QDate attesa;  // invalid: refused, the date held stays
        QString messaggio;
    };
    const QDate oggi(2026, 12, 15);
    const QString nonEsiste = "DATA NON ACCETTABILE : \nil giorno %1 non esiste";
    const Caso casi[] = {
        // Over a February date, or a month shorter than the day typed.
        {{2008, 2, 29}, Entrata::MaiuscTab, "31042008", "31/04/2008", Uscita::Tab, {}, nonEsiste.arg("31/04/2008")},
        {{2008, 2, 29}, Entrata::MaiuscTab, "31012008", "31/01/2008", Uscita::Tab, {2008, 1, 31}, ""},
        {{2008, 2, 29}, Entrata::MaiuscTab, "31/01/2008", "31/01/2008", Uscita::Tab, {2008, 1, 31}, ""},
        {{2004, 2, 29}, Entrata::Tab, "31012004", "31/01/2004", Uscita::Tab, {2004, 1, 31}, ""},
        {{2003, 2, 28}, Entrata::MaiuscTab, "31122003", "31/12/2003", Uscita::Tab, {2003, 12, 31}, ""},
        {{2008, 10, 3}, Entrata::ClicGiorno, "15032009", "15/03/2009", Uscita::Tab, {2009, 3, 15}, ""},
        {{2008, 10, 3}, Entrata::ClicAnnoCtrlA, "01012010", "01/01/2010", Uscita::Tab, {2010, 1, 1}, ""},
        // From a date whose year has the day typed.
        {oggi, Entrata::Tab, "29022008", "29/02/2008", Uscita::Tab, {2008, 2, 29}, ""},
        {oggi, Entrata::Tab, "29022008", "29/02/2008", Uscita::Invio, {2008, 2, 29}, ""},
        {oggi, Entrata::Tab, "29022008", "29/02/2008", Uscita::Clic, {2008, 2, 29}, ""},
        {oggi, Entrata::MaiuscTab, "29022008", "29/02/2008", Uscita::MaiuscTab, {2008, 2, 29}, ""},
        {oggi, Entrata::Tab, "29022007", "29/02/2007", Uscita::Tab, {}, nonEsiste.arg("29/02/2007")},
        {oggi, Entrata::MaiuscTab, "29022007", "29/02/2007", Uscita::Tab, {}, nonEsiste.arg("29/02/2007")},
        {oggi, Entrata::Tab, "31042008", "31/04/2008", Uscita::Invio, {}, nonEsiste.arg("31/04/2008")},
        {oggi, Entrata::Tab, "31042008", "31/04/2008", Uscita::Clic, {}, nonEsiste.arg("31/04/2008")},
        {oggi, Entrata::Tab, "15132008", "15/13/2008", Uscita::MaiuscTab, {}, nonEsiste.arg("15/13/2008")},
        // A day or a month of one digit, closed by its slash.
        {oggi, Entrata::Tab, "1/3/2009", "01/03/2009", Uscita::Tab, {2009, 3, 1}, ""},
        // Outside the box's dates, or not typed whole.
        {oggi,
         Entrata::Tab,
         "01012031",
         "01/01/2031",
         Uscita::Tab,
         {},
         "DATA NON ACCETTABILE : \nil giorno 01/01/2031 è fuori dalle date ammesse (dal 01/01/1990 al 31/12/2030)"},
        {oggi,
         Entrata::ClicGiorno,
         "31121989",
         "31/12/1989",
         Uscita::Invio,
         {},
         "DATA NON ACCETTABILE : \nil giorno 31/12/1989 è fuori dalle date ammesse (dal 01/01/1990 al 31/12/2030)"},
        {oggi,
         Entrata::Tab,
         "3101",
         "31/01/____",
         Uscita::Tab,
         {},
         "DATA NON ACCETTABILE : \nla data 31/01/____ è incompleta (si scrive gg/mm/aaaa)"},
        // Letters are no part of a date.
        {oggi, Entrata::Tab, "3x1a012008", "31/01/2008", Uscita::Tab, {2008, 1, 31}, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(Gma(caso.tenuta) + " " + std::to_string(int(caso.entrata)) + " " + caso.tasti + " " +
                     std::to_string(int(caso.uscita)));
        velto::test::RegistroMessaggi registro;
        Finestra f(QDate(1990, 1, 1), QDate(2030, 12, 31), caso.tenuta);
        QSignalSpy cambi(f.data, &SelettoreData::dateChanged);
        Entra(f, caso.entrata);
        ASSERT_EQ(QApplication::focusWidget(), f.data);
        QTest::keyClicks(f.data, caso.tasti);
        EXPECT_EQ(f.data->text().toStdString(), caso.mostrata.toStdString());
        EXPECT_EQ(Gma(f.data->Valore()), Gma(caso.tenuta));  // not read yet
        QWidget* prossimo = Esci(f, caso.uscita);
        const QDate attesa = caso.attesa.isValid() ? caso.attesa : caso.tenuta;
        EXPECT_EQ(Gma(f.data->Valore()), Gma(attesa));
        EXPECT_EQ(f.data->text().toStdString(), Gma(attesa));
        EXPECT_EQ(cambi.count(), caso.attesa.isValid() ? 1 : 0);
        EXPECT_EQ(Testi(registro), caso.messaggio.isEmpty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{caso.messaggio.toStdString()});
        if (caso.attesa.isValid()) {
            EXPECT_EQ(QApplication::focusWidget(), prossimo);
        } else {
            // The user types the date again over the whole text selected.
            EXPECT_EQ(QApplication::focusWidget(), f.data);
            EXPECT_EQ(Riga(f.data)->selectedText(), f.data->text());
            QTest::keyClicks(f.data, "01022003");
            QTest::keyClick(f.data, Qt::Key_Tab);
            EXPECT_EQ(Gma(f.data->Valore()), "01/02/2003");
        }
        // Entered and left again, the box says nothing more.
        f.data->setFocus(Qt::TabFocusReason);
        f.dopo->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(registro.messaggi.size(), caso.messaggio.isEmpty() ? 0u : 1u);
    }
}

// Right and Left go from one part of the date to the next, as in a date
// picker, and select the part reached, which what is typed replaces: after
// a part typed whole the user is still at it, with the whole text selected
// at the day; Right stays at the year and Left at the day; a day or a month
// of one digit is closed with its 0, as by its slash. Nothing is read until
// the box is left (Tab), whole: no day is fitted to the month shown
// meanwhile, a part skipped stays empty. With Shift the keys select in the
// text, as in any box.
TEST(SelettoreData, DaUnaParteAllAltra) {
    struct Caso {
        QDate tenuta;
        Entrata entrata;
        std::vector<Battuta> tasti;
        const char* mostrata;     // after the keys
        const char* selezionata;  // after the keys: what the next key replaces
        QDate attesa;             // after Tab; invalid: refused
        QString messaggio;
    };
    const Battuta destra = Tasto(Qt::Key_Right);
    const Battuta sinistra = Tasto(Qt::Key_Left);
    const QDate agosto(2000, 8, 31);
    const QDate febbraio(2000, 2, 29);
    const Caso casi[] = {
        {agosto,
         Entrata::Tab,
         {Testo("15"), destra, Testo("03"), destra, Testo("2000")},
         "15/03/2000",
         "",
         {2000, 3, 15},
         ""},
        {agosto,
         Entrata::Tab,
         {Testo("15"), Tasto(Qt::Key_Right, Qt::KeypadModifier), Testo("03"), Tasto(Qt::Key_Right, Qt::KeypadModifier),
          Testo("2000")},
         "15/03/2000",
         "",
         {2000, 3, 15},
         ""},
        {agosto,
         Entrata::Tab,
         {Testo("5"), destra, Testo("3"), destra, Testo("2000")},
         "05/03/2000",
         "",
         {2000, 3, 5},
         ""},
        {agosto,
         Entrata::Tab,
         {Testo("5"), sinistra},
         "05/__/____",
         "05",
         {},
         "DATA NON ACCETTABILE : \nla data 05/__/____ è incompleta (si scrive gg/mm/aaaa)"},
        {agosto, Entrata::Tab, {destra}, "31/08/2000", "08", agosto, ""},
        {agosto, Entrata::Tab, {destra, Testo("03")}, "31/03/2000", "", {2000, 3, 31}, ""},
        {agosto, Entrata::Tab, {sinistra}, "31/08/2000", "31", agosto, ""},
        {agosto, Entrata::ClicGiorno, {sinistra, Testo("15")}, "15/08/2000", "", {2000, 8, 15}, ""},
        {agosto, Entrata::Tab, {destra, destra, destra}, "31/08/2000", "2000", agosto, ""},
        {agosto, Entrata::Tab, {Testo("15032000"), destra, Testo("1999")}, "15/03/1999", "", {1999, 3, 15}, ""},
        {agosto, Entrata::Tab, {Testo("15032000"), sinistra, Testo("04")}, "15/04/2000", "", {2000, 4, 15}, ""},
        {agosto,
         Entrata::Tab,
         {Testo("15032000"), sinistra, sinistra, Testo("20")},
         "20/03/2000",
         "",
         {2000, 3, 20},
         ""},
        {agosto, Entrata::Tab, {Tasto(Qt::Key_End), sinistra, Testo("03")}, "31/03/2000", "", {2000, 3, 31}, ""},
        // A day that the month shown meanwhile has not.
        {febbraio, Entrata::ClicGiorno, {Testo("31"), destra, Testo("03")}, "31/03/2000", "", {2000, 3, 31}, ""},
        {febbraio,
         Entrata::ClicGiorno,
         {Testo("31"), destra, Testo("04")},
         "31/04/2000",
         "",
         {},
         "DATA NON ACCETTABILE : \nil giorno 31/04/2000 non esiste"},
        {agosto,
         Entrata::Tab,
         {Testo("15"), destra, destra, Testo("2000")},
         "15/__/2000",
         "",
         {},
         "DATA NON ACCETTABILE : \nla data 15/__/2000 è incompleta (si scrive gg/mm/aaaa)"},
        // Shift selects a character at a time.
        {agosto,
         Entrata::ClicGiorno,
         {Tasto(Qt::Key_Right, Qt::ShiftModifier), Tasto(Qt::Key_Right, Qt::ShiftModifier)},
         "31/08/2000",
         "31/0",
         agosto,
         ""},
        {agosto,
         Entrata::ClicGiorno,
         {Tasto(Qt::Key_Right, Qt::ShiftModifier), Tasto(Qt::Key_Right, Qt::ShiftModifier), destra},
         "31/08/2000",
         "08",
         agosto,
         ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(Gma(caso.tenuta) + " " + std::to_string(int(caso.entrata)) + " " + caso.mostrata + " " +
                     caso.selezionata);
        velto::test::RegistroMessaggi registro;
        Finestra f(QDate(1990, 1, 1), QDate(2030, 12, 31), caso.tenuta);
        QSignalSpy cambi(f.data, &SelettoreData::dateChanged);
        Entra(f, caso.entrata);
        ASSERT_EQ(QApplication::focusWidget(), f.data);
        Batti(f.finestra, caso.tasti);
        EXPECT_EQ(f.data->text().toStdString(), caso.mostrata);
        EXPECT_EQ(Riga(f.data)->selectedText().toStdString(), caso.selezionata);
        EXPECT_EQ(Gma(f.data->Valore()), Gma(caso.tenuta));  // not read yet
        Batti(f.finestra, {Tasto(Qt::Key_Tab)});
        const QDate attesa = caso.attesa.isValid() ? caso.attesa : caso.tenuta;
        EXPECT_EQ(Gma(f.data->Valore()), Gma(attesa));
        EXPECT_EQ(f.data->text().toStdString(), Gma(attesa));
        EXPECT_EQ(cambi.count(), attesa == caso.tenuta ? 0 : 1);
        EXPECT_EQ(Testi(registro), caso.messaggio.isEmpty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{caso.messaggio.toStdString()});
        EXPECT_EQ(QApplication::focusWidget(), caso.attesa.isValid() ? static_cast<QWidget*>(f.dopo) : f.data);
    }
}

// Up and Down change the part that Right or Left reached, at once, and keep
// it selected.
TEST(SelettoreData, FrecceSullaParteRaggiunta) {
    struct Caso {
        std::vector<Battuta> tasti;
        QDate attesa;
        const char* selezionata;
    };
    const Battuta destra = Tasto(Qt::Key_Right);
    const Battuta sinistra = Tasto(Qt::Key_Left);
    const Caso casi[] = {
        {{destra, Tasto(Qt::Key_Up)}, {2000, 9, 30}, "09"},
        {{destra, destra, Tasto(Qt::Key_Down)}, {1999, 8, 31}, "1999"},
        {{destra, destra, sinistra, sinistra, Tasto(Qt::Key_Down)}, {2000, 8, 30}, "30"},
        {{Testo("15032000"), sinistra, Tasto(Qt::Key_Up)}, {2000, 4, 15}, "04"},
        {{Testo("15032000"), sinistra, Tasto(Qt::Key_Up), destra, Tasto(Qt::Key_Down)}, {1999, 4, 15}, "1999"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(Gma(caso.attesa));
        velto::test::RegistroMessaggi registro;
        Finestra f(kPrima, kUltima, {2000, 8, 31});
        Entra(f, Entrata::Tab);
        Batti(f.finestra, caso.tasti);
        EXPECT_EQ(Gma(f.data->Valore()), Gma(caso.attesa));
        EXPECT_EQ(f.data->text().toStdString(), Gma(caso.attesa));
        EXPECT_EQ(Riga(f.data)->selectedText().toStdString(), caso.selezionata);
        EXPECT_EQ(Testi(registro), std::vector<std::string>{});
    }
}

// Another window taking the keyboard halfway through a date (a message, a
// click on another program) is no leaving: back in the box, the user goes
// on typing where he stopped.
TEST(SelettoreData, DigitazioneInterrottaDaUnAltraFinestra) {
    velto::test::RegistroMessaggi registro;
    Finestra f(kPrima, kUltima, {2000, 2, 29});
    Entra(f, Entrata::Tab);
    QTest::keyClicks(f.data, "3101");
    {
        QWidget altra;
        altra.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
        EXPECT_EQ(f.data->text().toStdString(), "31/01/____");
    }
    f.finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.finestra));
    ASSERT_EQ(QApplication::focusWidget(), f.data);
    EXPECT_EQ(f.data->text().toStdString(), "31/01/____");
    QTest::keyClicks(f.data, "2000");
    QTest::keyClick(f.data, Qt::Key_Tab);
    EXPECT_EQ(Gma(f.data->Valore()), "31/01/2000");
    EXPECT_EQ(Testi(registro), std::vector<std::string>{});
}

// The calendar opens from the box's arrow with the date held, in Italian,
// and a day picked there is the box's date; a date typed is read first, and
// one refused keeps the calendar closed.
TEST(SelettoreData, Calendario) {
    velto::test::RegistroMessaggi registro;
    Finestra f(kPrima, kUltima, {2000, 8, 31});
    const QPoint freccia(f.data->width() - 6, f.data->height() / 2);
    QCalendarWidget* calendario = f.data->calendarWidget();

    Entra(f, Entrata::Tab);
    QTest::keyClicks(f.data, "31042000");
    QTest::mouseClick(f.data, Qt::LeftButton, Qt::NoModifier, freccia);
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(Testi(registro), std::vector<std::string>{"DATA NON ACCETTABILE : \nil giorno 31/04/2000 non esiste"});

    QTest::keyClicks(f.data, "30042000");
    QTest::mouseClick(f.data, Qt::LeftButton, Qt::NoModifier, freccia);
    ASSERT_TRUE(calendario->isVisible());
    EXPECT_EQ(calendario->selectedDate(), QDate(2000, 4, 30));
    EXPECT_EQ(calendario->locale().dayName(1), "lunedì");
    QWidget* giorni = QApplication::focusWidget();
    ASSERT_NE(giorni, nullptr);
    QTest::keyClick(giorni, Qt::Key_Right);
    QTest::keyClick(giorni, Qt::Key_Return);
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(Gma(f.data->Valore()), "01/05/2000");
    EXPECT_EQ(f.data->text().toStdString(), "01/05/2000");
    EXPECT_EQ(registro.messaggi.size(), 1u);
}

}  // namespace
