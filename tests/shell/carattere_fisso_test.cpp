// The font of text in columns: one width for every character on any
// machine, whatever fontconfig says of the font's pitch.
#include "carattere_fisso.h"
#include "larghezza_unica.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using velto::CarattereFisso;
using velto::test::LarghezzaUnica;

// An installed family whose "i" is narrower than its "M": none of its
// glyph widths make columns.
QString FamigliaProporzionale() {
    for (const QString& famiglia : QFontDatabase::families()) {
        const QFontMetricsF misure{QFont(famiglia)};
        if (QFontInfo(QFont(famiglia)).family() == famiglia &&
            misure.horizontalAdvance(QLatin1Char('i')) < misure.horizontalAdvance(QLatin1Char('M')))
            return famiglia;
    }
    return {};
}

TEST(CarattereFisso, UnaLarghezzaAOgniDimensione) {
    for (const int punti : {8, 9, 10, 12, 14}) {
        const QFont font = CarattereFisso(punti);
        EXPECT_TRUE(LarghezzaUnica(font)) << punti;
        EXPECT_EQ(font.pointSize(), punti);
    }
    // Size 0 keeps the font's own.
    EXPECT_TRUE(LarghezzaUnica(CarattereFisso(0)));
    EXPECT_GT(CarattereFisso(0).pointSize(), 0);
}

// The family asked for is kept when its characters are one width; one that
// is proportional gives way to a font that is.
TEST(CarattereFisso, FamigliaChiestaSoloSeDiUnaLarghezza) {
    const QString fissa = QFontInfo(CarattereFisso(10)).family();
    const QFont stessa = CarattereFisso(10, fissa);
    EXPECT_EQ(QFontInfo(stessa).family(), fissa);
    EXPECT_TRUE(LarghezzaUnica(stessa));

    const QString proporzionale = FamigliaProporzionale();
    ASSERT_FALSE(proporzionale.isEmpty()) << "no proportional font installed";
    const QFont scelta = CarattereFisso(10, proporzionale);
    EXPECT_NE(QFontInfo(scelta).family(), proporzionale);
    EXPECT_TRUE(LarghezzaUnica(scelta));
    EXPECT_EQ(scelta.styleHint(), QFont::TypeWriter);
}

}  // namespace
