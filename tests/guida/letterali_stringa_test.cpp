// The texts of a C++ source are its string literals as the compiler builds
// them: adjacent ones joined, escapes decoded, raw ones as written; comments,
// character literals, digit separators and #include names hold none.
#include "letterali_stringa.h"

#include <gtest/gtest.h>

namespace {

using velto::test::LetteraliStringa;

TEST(LetteraliStringa, SonoITestiCheIlCompilatoreCostruisce) {
    const std::string sorgente = R"sorgente(#include "non_un_testo.h"
  #  include "nemmeno_questo.h"
// "NEMMENO QUESTO"
/* "NÉ QUESTO", 'a' */
const char* a = "PRIMA " /* tra i due "NO" */ "E SECONDA"
                "RIGA"; // "NO"
auto b = QString("IL FILE %1:\n\"%2\"").arg(x, y);
char c = '"'; char d = '\''; char16_t e = u'"'; int f = 1'000'000; double g = 0x1'F.8p1;
auto h = "TAB\tA\x41\101\u20AC\U0001F600\\\?";
auto i = u8"PREFISSO" L"LARGO";
auto j = R"x(GREZZO "\n" )"; )x" "";
auto k = "";
)sorgente";
    EXPECT_EQ(LetteraliStringa(sorgente),
              (std::vector<std::string>{"PRIMA E SECONDARIGA", "IL FILE %1:\n\"%2\"", "TAB\tAAA€😀\\?", "PREFISSOLARGO",
                                        "GREZZO \"\\n\" )\"; ", ""}));
}

TEST(LetteraliStringa, UnSorgenteSenzaTestiNeDaNessuno) {
    EXPECT_TRUE(LetteraliStringa("").empty());
    EXPECT_TRUE(LetteraliStringa("int a = 1'0; // \"X\"\nchar b = '\\\\';").empty());
}

}  // namespace
