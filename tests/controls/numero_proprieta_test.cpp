// The controls' number text in the Italian form, and the reading of saved
// properties of the wrong kind.
#include "controllo_numero.h"
#include "controllo_proprieta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velto::test {
namespace {

// Numbers use a decimal comma and no thousands dots. Negative zero prints as 0, 0.1 + 0.2 prints
// as 0,3, and large values keep 15 significant digits, so 123456789012345678 becomes
// 123456789012346000. Tiny values are written out with no exponent.
TEST(NumeroControlli, TestoBreve) {
    const std::vector<std::pair<double, QString>> casi = {
        {1234.5, "1234,5"},
        {0.5, "0,5"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0,3"},
        {123456789012345678.0, "123456789012346000"},
        {1e15, "1000000000000000"},
        {0.00001, "0,00001"},
        {-1.5e-7, "-0,00000015"},
        {std::numeric_limits<double>::infinity(), "NaN"},
    };
    for (const auto& [valore, testo] : casi) EXPECT_EQ(TestoBreve(valore), testo) << valore;
}

// A dot is a thousands separator here, so "1.34" reads 134 and ".5" reads 5. One comma is the
// decimal point and may stand alone at either end of the digits. Exponents, blanks, doubled or
// trailing signs, non-ASCII digits and a 400-digit string are refused.
TEST(NumeroControlli, LeggiNumero) {
    struct Caso {
        QString testo;
        bool numero;
        double valore;
    };
    const std::vector<Caso> casi = {
        {"1.34", true, 134},
        {"-,5", true, -0.5},
        {"5,", true, 5},
        {"1.234,56", true, 1234.56},
        {"0,30", true, 0.3},
        {"-0", true, 0},
        {".5", true, 5},
        {"", false, 0},
        {"-", false, 0},
        {",", false, 0},
        {"-,", false, 0},
        {"1,2,3", false, 0},
        {"1,2.3", false, 0},
        {"1e5", false, 0},
        {" 5", false, 0},
        {"--5", false, 0},
        {"5-", false, 0},
        {"١٢", false, 0},
        {QString(400, '9'), false, 0},
    };
    for (const auto& caso : casi) {
        // The value starts at -99, so a read that succeeds without writing valore fails the value
        // check.
        double valore = -99;
        EXPECT_EQ(LeggiNumero(caso.testo, valore), caso.numero) << caso.testo.toStdString();
        if (caso.numero) {
            EXPECT_EQ(valore, caso.valore) << caso.testo.toStdString();
            // "-0" must come out as positive zero; EXPECT_EQ alone cannot show this, because -0.0
            // == 0.0.
            EXPECT_FALSE(std::signbit(valore) && valore == 0) << "zero senza segno";
        }
    }
}

// Leggi returns false when the stored variant does not fit the target type. A missing key returns
// true and stores the default.
TEST(ProprietaControlli, LetturaDiValoriDiTipoSbagliato) {
    const BorsaProprieta borsa(QVariantMap{
        {"testo", "abc"},
        {"numeroTesto", "12.5"},
        {"infinito", std::numeric_limits<double>::infinity()},
        {"vero", true},
        {"veroTesto", "true"},
        {"grande", 300},
        {"negativo", -1},
        {"mezzo", 2.5},
        {"corto", -32768},
    });
    double d = 7;
    EXPECT_FALSE(borsa.Leggi("testo", d, 0.0));
    EXPECT_FALSE(borsa.Leggi("infinito", d, 0.0));
    EXPECT_FALSE(borsa.Leggi("vero", d, 0.0));
    // d is still 7 after three refused reads: a failed Leggi writes nothing.
    EXPECT_EQ(d, 7);
    // A numeric string converts to double, but "abc" does not.
    EXPECT_TRUE(borsa.Leggi("numeroTesto", d, 0.0));
    EXPECT_EQ(d, 12.5);
    EXPECT_TRUE(borsa.Leggi("assente", d, 3.0));
    EXPECT_EQ(d, 3);

    bool b = false;
    // The int 300 is not taken as a bool, but the string "true" is.
    EXPECT_FALSE(borsa.Leggi("grande", b, false));
    EXPECT_TRUE(borsa.Leggi("veroTesto", b, false));
    EXPECT_TRUE(b);

    quint8 u = 9;
    // A quint8 refuses 300 as out of range, -1 as negative and 2.5 as fractional.
    EXPECT_FALSE(borsa.Leggi("grande", u, quint8(2)));
    EXPECT_FALSE(borsa.Leggi("negativo", u, quint8(2)));
    EXPECT_FALSE(borsa.Leggi("mezzo", u, quint8(2)));
    EXPECT_EQ(u, 9);
    qint16 s = 0;
    // -32768 is the lowest qint16 and is read exactly.
    EXPECT_TRUE(borsa.Leggi("corto", s, qint16(256)));
    EXPECT_EQ(s, -32768);

    QString t = "prima";
    // An int is not read into a QString.
    EXPECT_FALSE(borsa.Leggi("grande", t, QString()));
    EXPECT_EQ(t, "prima");

    // Scrivi stores a key only when the value differs from the default in its third argument, so
    // "a", equal to 2.0, is left out.
    BorsaProprieta scritta;
    scritta.Scrivi("a", 2.0, 2.0);
    scritta.Scrivi("b", 3.0, 2.0);
    EXPECT_EQ(scritta.Valori(), (QVariantMap{{"b", 3.0}}));
}

}  // namespace
}  // namespace velto::test
