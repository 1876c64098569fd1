// The desk calculator driven key by key: the display after a sequence of
// keys, the messages, Backspace, and random sequences that never break it.
#include "calcolatrice.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

using velto::Calcolatrice;

// Keys written as on the keypad, separated by blanks: digits and "," are
// typed one by one ("12,5" is five keys), "C", "CE", "%", "EURO", "LIRE",
// "BS" (Backspace) and the operators "+", "-", "X", "/", "=" are one key
// each. Returns the messages the keys raised.
std::vector<std::string> Premi(Calcolatrice& c, const std::string& tasti) {
    std::vector<std::string> messaggi;
    const auto nota = [&messaggi](const std::string& m) {
        if (!m.empty())
            messaggi.push_back(m);
    };
    std::size_t inizio = 0;
    while (inizio < tasti.size()) {
        std::size_t fine = tasti.find(' ', inizio);
        if (fine == std::string::npos)
            fine = tasti.size();
        const std::string tasto = tasti.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (tasto == "C")
            nota(c.Cancel());
        else if (tasto == "CE")
            nota(c.CancelEntry());
        else if (tasto == "BS")
            nota(c.TogliCifra());
        else if (tasto == "%")
            nota(c.Percent());
        else if (tasto == "EURO")
            nota(c.comEURO());
        else if (tasto == "LIRE")
            nota(c.comLIRE());
        else if (tasto == "+" || tasto == "-" || tasto == "X" || tasto == "/" || tasto == "=")
            nota(c.Operator(tasto));
        else
            for (const char k : tasto) nota(k == ',' ? c.Decimal() : c.Number(k - '0'));
    }
    return messaggi;
}

std::string Display(const std::string& tasti) {
    Calcolatrice c;
    Premi(c, tasti);
    return c.Display();
}

TEST(Calcolatrice, SequenzeDiTasti) {
    struct Caso {
        const char* tasti;
        const char* display;
    };
    // clang-format off
    const Caso casi[] = {
        {"",                       "0,"},
        {"7 + 8 =",                "15"},
        {"2 + 3 X 4 =",            "20"},      // left to right
        {"- 5",                    "-5,"},
        {"- , 5",                  "-0,5"},
        {"5 X - 3 =",              "-15"},     // the sign of the next operand
        {"10 - 3 = - 2 =",         "5"},       // after "=" the minus is an operator
        {"12,5 ,",                 "12,5"},    // a second comma changes nothing
        {"07",                     "07,"},
        {"1000000 EURO",           "516,46"},
        {"1000000 EURO LIRE",      "1000006"},
        {"200 X 5 % =",            "10"},
        {"200 + 5 % =",            "10"},
        {"50 %",                   "0,5"},
        {"8 + 5 CE 2 =",           "10"},      // CE keeps the operand and the operator
        {"7 + 8 = =",              "15"},      // "=" does not repeat
        {"5 + X 2 =",              "10"},      // a second operator replaces the first
        {"1000000 EURO + 1 =",     "517,46"},  // a converted number counts as entered
        {"5 + 3 LIRE =",           "5814"},
        {"1000000 EURO - 1 =",     "515,46"},  // and a minus after it is the operator
        {"1 LIRE - 36 =",          "1900"},
        {"5 + 1000000 EURO - 1 =", "520,46"},
        {"7 + 8 = 3 =",            "3"},       // a number typed after a result
        {"7 + 8 = 0,5 =",          "0,5"},
        {"7 + 8 = 3 = + 1 =",      "4"},
        {"200 + 5 % 3 + 4 =",      "604"},     // the count never goes past two
        {"200 + 5 % % =",          "0,1"},
        {"0,1 + 0,2 =",            "0,3"},
        {"1234567890123456",       "123456789012345,"},
        {"5 X - %",                "0"},       // a lone "-" reads as 0
        {"5 X - EURO",             "0"},
        {"5 X - LIRE",             "0"},
        {"1 / 3 X 3 =",            "1"},       // a result stays a number, not its text
        {"9 C",                    "0,"},
    };
    // clang-format on
    for (const Caso& caso : casi) EXPECT_EQ(Display(caso.tasti), caso.display) << caso.tasti;
}

// Backspace takes back the last digit or comma of the number being typed;
// with none left, the calculator is as before the number began. After an
// operator, a result, "%", a conversion or a clear there is nothing to take.
TEST(Calcolatrice, Backspace) {
    struct Caso {
        const char* tasti;
        const char* display;
    };
    // clang-format off
    const Caso casi[] = {
        {"100 + 25 BS",             "2,"},
        {"100 + 25 BS 6 =",         "126"},
        {"100 + 25 BS BS 6 =",      "106"},
        {"100 + 2 BS",              "100,"},    // the operand shown again, "+" pending
        {"100 + 2 BS =",            "100,"},    // as "100 + ="
        {"100 + 2 BS 6 =",          "106"},
        {"7 BS",                    "0,"},
        {"7 BS 3 + 1 =",            "4"},
        {"7 BS BS BS 2",            "2,"},
        {"12,5 BS",                 "12,"},
        {"12,5 BS BS 3",            "123,"},    // the comma goes too
        {"12,5 BS BS BS 4",         "14,"},
        {"12,5 , BS",               "12,"},     // the second comma was no key
        {", BS 5",                  "5,"},
        {"07 BS",                   "0,"},
        {"07 BS 7",                 "07,"},
        {"- 5 BS",                  "-0,"},     // the sign stays
        {"- 5 BS 3",                "-3,"},
        {"5 X - 3 BS 4 =",          "-20"},
        {"1234567890123456 BS",     "12345678901234,"},
        {"7 + 8 = BS",              "15"},      // nothing after "="
        {"7 + 8 = 3 BS 4 =",        "4"},
        {"7 + BS",                  "7,"},      // nothing after an operator
        {"50 % BS",                 "0,5"},
        {"1000000 EURO BS",         "516,46"},
        {"8 + 5 CE BS 2 =",         "10"},
        {"9 C BS",                  "0,"},
    };
    // clang-format on
    for (const Caso& caso : casi) EXPECT_EQ(Display(caso.tasti), caso.display) << caso.tasti;
}

// In random sequences, a digit or comma that changed the display and is then
// taken back with Backspace leaves the calculator as if it was never typed:
// the same state, and the same display after the keys that follow.
TEST(Calcolatrice, BackspaceComeMaiDigitato) {
    const char* const tasti[] = {"0", "1", "5", "9", ",", "+", "-", "X", "/", "=", "%", "CE", "EURO", "LIRE", "BS"};
    const char* const cifre[] = {"0", "3", ","};
    std::mt19937 generatore(1971);
    std::uniform_int_distribution<int> scelta(0, std::size(tasti) - 1);
    std::uniform_int_distribution<int> sceltaCifra(0, std::size(cifre) - 1);
    const auto stato = [](const Calcolatrice& c) {
        return std::tuple(c.Display(), c.Operando1, c.Operando2, c.ValoreVisualizzato, c.VirgolaInserita,
                          c.NumeroOperandi, c.UltimoTasto, c.OperazioneSospesa);
    };
    int provate = 0;
    for (int prova = 0; prova < 2000; ++prova) {
        std::string prima;
        for (int i = 0; i < 8; ++i) prima += std::string(tasti[scelta(generatore)]) + " ";
        std::string dopo;
        for (int i = 0; i < 6; ++i) dopo += std::string(tasti[scelta(generatore)]) + " ";
        const std::string cifra = cifre[sceltaCifra(generatore)];
        Calcolatrice senza;
        Premi(senza, prima);
        Calcolatrice con;
        Premi(con, prima + cifra);
        if (con.Display() == senza.Display() && con.VirgolaInserita == senza.VirgolaInserita)
            continue;  // a key that changed nothing: Backspace takes the one before
        ++provate;
        Premi(con, "BS");
        ASSERT_EQ(stato(con), stato(senza)) << prima << cifra << " BS";
        Premi(senza, dopo);
        Premi(con, dopo);
        ASSERT_EQ(con.Display(), senza.Display()) << prima << cifra << " BS " << dopo;
    }
    EXPECT_GT(provate, 1000);
}

TEST(Calcolatrice, DivisionePerZero) {
    Calcolatrice c;
    EXPECT_EQ(Premi(c, "7 / 0 ="), std::vector<std::string>{"Impossibile dividere per zero"});
    EXPECT_EQ(c.Display(), "7,");  // the operand as it was typed
    EXPECT_EQ(c.OperazioneSospesa, "=");
}

// A product beyond the range of a double is not taken: the running result
// stays, as after a division by zero.
TEST(Calcolatrice, RisultatoNonRappresentabile) {
    Calcolatrice c;
    Premi(c, "999999999999999");
    for (int i = 0; i < 85; ++i) c.comLIRE();  // about 1E+294
    const std::string grande = c.Display();
    ASSERT_NE(grande.find("E+29"), std::string::npos) << grande;
    EXPECT_EQ(Premi(c, "X 999999999999999 ="), std::vector<std::string>{"Risultato non rappresentabile"});
    EXPECT_EQ(c.Display(), grande);
}

TEST(Calcolatrice, LetturaDelDisplay) {
    EXPECT_EQ(Calcolatrice::LeggiDisplay("53,"), 53);
    EXPECT_EQ(Calcolatrice::LeggiDisplay("53,2"), 53.2);
    EXPECT_EQ(Calcolatrice::LeggiDisplay("-"), 0);
    EXPECT_EQ(Calcolatrice::LeggiDisplay("1,5E+20"), 1.5e20);
}

// Thousands of random keys: no key fails, the count of operands stays at
// two at most, and after every key the display is a number (or a lone minus).
TEST(Calcolatrice, SequenzeCasuali) {
    const std::regex numero(R"(-|-?[0-9]*,?[0-9]*(E[+-][0-9]+)?)");
    const char* const tasti[] = {"0", "1", "5", "9", ",",  "+",    "-",    "X",
                                 "/", "=", "%", "C", "CE", "EURO", "LIRE", "BS"};
    std::mt19937 generatore(20021);
    std::uniform_int_distribution<int> scelta(0, std::size(tasti) - 1);
    Calcolatrice c;
    for (int i = 0; i < 20000; ++i) {
        const std::string tasto = tasti[scelta(generatore)];
        Premi(c, tasto);
        ASSERT_TRUE(std::regex_match(c.Display(), numero)) << c.Display() << " after " << tasto << " at " << i;
        ASSERT_FALSE(c.Display().empty());
        ASSERT_LE(c.NumeroOperandi, 2);
    }
}

}  // namespace
