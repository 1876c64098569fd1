// The date picker keeps to its first and last date whatever the program or
// the user does, reads a date typed whole as typed, shows its date as dd/MM/yyyy and its calendar in Italian
// whatever the process locale.
#include "selettore_data.h"
#include "registro_messaggi.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using velto::SelettoreData;

const QDate kPrima(1993, 1, 1);
const QDate kUltima(2001, 3, 31);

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
    }
    ASSERT_TRUE(data.setValore({1999, 6, 1}));
    // Refused, never moved to the nearer end.
    for (const QDate fuori : {QDate(1992, 12, 31), QDate(2001, 4, 1), QDate()}) {
        SCOPED_TRACE(fuori.toString().toStdString());
        EXPECT_FALSE(data.setValore(fuori));
        EXPECT_EQ(data.Valore(), QDate(1999, 6, 1));
    }
}

// The arrow keys stop at the ends; a year typed beyond the last date is not
// taken.
TEST(SelettoreData, LUtenteNonLoPortaFuoriDalleDate) {
    SelettoreData data(kPrima, kUltima);
    data.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&data));
    data.setFocus();
    data.setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(&data, Qt::Key_Up);
    EXPECT_EQ(data.Valore(), kUltima);
    ASSERT_TRUE(data.setValore(kPrima));
    data.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&data, Qt::Key_Down);
    EXPECT_EQ(data.Valore(), kPrima);

    ASSERT_TRUE(data.setValore({2000, 8, 31}));
    data.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&data, "1999");
    EXPECT_EQ(data.Valore(), QDate(1999, 8, 31));
    data.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&data, "2005");
    QTest::keyClick(&data, Qt::Key_Return);
    data.clearFocus();
    EXPECT_EQ(data.Valore(), QDate(1999, 8, 31));
    EXPECT_EQ(data.text(), "31/08/1999");
}

TEST(SelettoreData, DataECalendarioInItaliano) {
    const QLocale predefinita;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SelettoreData data(kPrima, kUltima);
    QLocale::setDefault(predefinita);
    ASSERT_TRUE(data.setValore({2000, 8, 31}));
    EXPECT_EQ(data.text(), "31/08/2000");
    EXPECT_EQ(data.calendarWidget()->locale().monthName(3), "marzo");
    EXPECT_EQ(data.calendarWidget()->firstDayOfWeek(), Qt::Monday);
}

// Tab (or Shift+Tab, from the control after it) into the box showing
// 15/12/2026 and type a whole date: it is the date typed (29022008 is
// 29/02/2008, though 2026 has no 29 February). A date
// that does not exist is refused with a message as the box is left, or
// Enter pressed, and the box keeps the date it had.
TEST(SelettoreData, DataDigitataIntera) {
    struct Caso {
        const char* tasti;
        bool invio;  // Enter, else the box is left
        QDate data;
        QString messaggio;
        bool indietro = false;  // Shift+Tab from the box after it, else Tab
    };
    const QDate oggi(2026, 12, 15);
    const Caso casi[] = {
        {"29022008", false, {2008, 2, 29}, ""},
        {"29022008", true, {2008, 2, 29}, ""},
        {"29022007", false, oggi, "DATA NON ACCETTABILE : \nil giorno 29/02/2007 non esiste"},
        {"31042008", false, oggi, "DATA NON ACCETTABILE : \nil giorno 31/04/2008 non esiste"},
        {"31042008", true, oggi, "DATA NON ACCETTABILE : \nil giorno 31/04/2008 non esiste"},
        {"29022008", false, {2008, 2, 29}, "", true},
        {"29022007", false, oggi, "DATA NON ACCETTABILE : \nil giorno 29/02/2007 non esiste", true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.tasti) + (caso.invio ? " Invio" : "") + (caso.indietro ? " Maiusc+Tab" : ""));
        velto::test::RegistroMessaggi registro;
        QWidget finestra;
        auto* data = new SelettoreData(QDate(1990, 1, 1), QDate(2030, 12, 31), &finestra);
        auto* altro = new QLineEdit(&finestra);
        auto* colonna = new QVBoxLayout(&finestra);
        colonna->addWidget(data);
        colonna->addWidget(altro);
        ASSERT_TRUE(data->setValore(oggi));
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        if (caso.indietro) {  // the key itself: Qt enters the box at the year
            altro->setFocus(Qt::TabFocusReason);
            QTest::keyClick(altro, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            data->setFocus(Qt::TabFocusReason);
        }
        QTest::keyClicks(data, caso.tasti);
        if (caso.invio)
            QTest::keyClick(data, Qt::Key_Return);
        else
            altro->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(data->Valore(), caso.data);
        EXPECT_EQ(data->text(), caso.data.toString("dd/MM/yyyy"));
        std::vector<QString> testi;
        for (const auto& m : registro.messaggi) testi.push_back(m.testo);
        EXPECT_EQ(testi, caso.messaggio.isEmpty() ? std::vector<QString>{} : std::vector<QString>{caso.messaggio});
        // Left afterwards, the box says nothing more and keeps its date.
        data->setFocus(Qt::TabFocusReason);
        altro->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(registro.messaggi.size(), testi.size());
        EXPECT_EQ(data->Valore(), caso.data);
    }
}

}  // namespace
