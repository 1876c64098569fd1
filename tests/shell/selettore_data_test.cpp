// The date picker keeps to its first and last date whatever the program or
// the user does, shows its date as dd/MM/yyyy and its calendar in Italian
// whatever the process locale.
#include "selettore_data.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTest>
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

}  // namespace
