#pragma once
// Whether a font puts text in columns as the user sees it: ten "i", ten "M"
// and ten "0" take the same width on screen, whatever the font calls itself.
//
//   EXPECT_TRUE(LarghezzaUnica(pannello->font()));
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace velto::test {

inline ::testing::AssertionResult LarghezzaUnica(const QFont& font) {
    const QFontMetrics misure(font);
    const int i = misure.horizontalAdvance(QString(10, QLatin1Char('i')));
    const int m = misure.horizontalAdvance(QString(10, QLatin1Char('M')));
    const int zero = misure.horizontalAdvance(QString(10, QLatin1Char('0')));
    if (i == m && i == zero)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QFontInfo(font).family().toStdString() << ": ten i " << i << ", ten M " << m
                                         << ", ten 0 " << zero << " pixels";
}

}  // namespace velto::test
