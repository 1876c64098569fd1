#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252.h"

namespace {

TEST(Cp1252, CaratteriDelProgramma) {
    // UTF-8 text and its Windows-1252 bytes, both ways.
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"ABC 1,5", "ABC 1,5"},
        {"\xE2\x82\xAC", "\x80"},                                  // Euro sign
        {"\xC3\x88", "\xC8"}, {"\xC3\x80", "\xC0"}, {"\xC3\x89", "\xC9"}, // È À É
        {"\xC3\xA0\xC3\xA8\xC3\xB9", "\xE0\xE8\xF9"},              // à è ù
        {"n.\xC2\xB0", "n.\xB0"},                                  // n.°
        {"\xE2\x80\x99", "\x92"}, {"\xC5\x92", "\x8C"},           // ’ Œ
        {"\xC2\x81", "\x81"},                                      // undefined byte: its control character
    };
    // clang-format on
    for (const auto& [utf8, byte] : casi) {
        EXPECT_EQ(velto::Utf8InCp1252(utf8), byte) << utf8;
        EXPECT_EQ(velto::Cp1252InUtf8(byte), utf8) << utf8;
    }
}

TEST(Cp1252, OgniByteTornaUguale) {
    std::string tutti;
    for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
    const std::string utf8 = velto::Cp1252InUtf8(tutti);
    EXPECT_EQ(velto::ContaCaratteri(utf8), 256u);
    EXPECT_EQ(velto::Utf8InCp1252(utf8), tutti);
}

// The text boxes refuse by InCp1252 what the files would write as '?': the
// two agree, and no character beyond the code page's 256 passes.
TEST(Cp1252, InCp1252SecondoLaConversione) {
    // clang-format off
    const std::pair<char32_t, std::string> casi[] = {
        {U'a', "a"}, {U'"', "\""}, {U'\u00E8', "\xC3\xA8"}, {U'\u00FF', "\xC3\xBF"},   // a " è ÿ
        {U'\u20AC', "\xE2\x82\xAC"}, {U'\u0160', "\xC5\xA0"}, {U'\u0081', "\xC2\x81"},  // € Š, undefined byte
        {U'\u0142', "\xC5\x82"}, {U'\u0151', "\xC5\x91"}, {U'\u017A', "\xC5\xBA"},   // ł ő ź
        {U'\u0080', "\xC2\x80"}, {U'\u03A9', "\xCE\xA9"}, {U'\U0001F600', "\xF0\x9F\x98\x80"},
    };
    // clang-format on
    for (const auto& [carattere, utf8] : casi)
        EXPECT_EQ(velto::InCp1252(carattere), velto::Utf8InCp1252(utf8) != "?") << utf8;
    int ammessi = 0;
    for (char32_t c = 0; c < 0x110000; ++c) ammessi += velto::InCp1252(c);
    EXPECT_EQ(ammessi, 256);
}

TEST(Cp1252, CarattereMancanteDiventaPuntoInterrogativo) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"\xCE\xA9", "?"},                    // Greek omega
        {"a\xE6\x97\xA5\xE6\x9C\xAC" "b", "a??b"}, // two CJK characters
        {"\xF0\x9F\x98\x80", "?"},            // four-byte character
        {"x\xFFy", "x?y"}, {"\xC3", "?"},      // malformed UTF-8
    };
    // clang-format on
    for (const auto& [utf8, byte] : casi) EXPECT_EQ(velto::Utf8InCp1252(utf8), byte);
}

// How a file's bytes read, by who wrote it. A file of the program reads as
// the Windows-1252 it was written in, also where its bytes are valid UTF-8
// ("PIÙ»", "CONSÃ©", "×½", "ï»¿"); a file the user edits reads as UTF-8 when
// that gives only characters the program can write back, a document
// whenever it is UTF-8. A byte-order mark says UTF-8 for every file and
// never reaches the text; bytes that are not well-formed UTF-8 are
// Windows-1252 for every file.
TEST(Cp1252, TestoDelFileSecondoLOrigine) {
    using velto::Origine;
    const std::string bom = "\xEF\xBB\xBF";
    struct Caso {
        std::string byte;
        std::string programma, utente, documento;
    };
    // clang-format off
    const Caso casi[] = {
        {"Forl\xEC 5 \x80", "Forlì 5 €", "Forlì 5 €", "Forlì 5 €"},                // Windows-1252
        {"Forl\xC3\xAC 5 \xE2\x82\xAC", "ForlÃ¬ 5 â‚¬", "Forlì 5 €", "Forlì 5 €"},  // UTF-8
        {bom + "Forl\xC3\xAC", "Forlì", "Forlì", "Forlì"},                          // UTF-8 with its mark
        {bom + "Forl\xEC", "Forlì", "Forlì", "Forlì"},                               // a mark before Windows-1252
        {bom + "\"Rossi\"\r\n", "\"Rossi\"\r\n", "\"Rossi\"\r\n", "\"Rossi\"\r\n"},  // ASCII
        {"\"Rossi\"\r\n", "\"Rossi\"\r\n", "\"Rossi\"\r\n", "\"Rossi\"\r\n"},
        // Windows-1252 that is valid UTF-8 too.
        {"PI\xD9\xBB", "PIÙ»", "PIÙ»", "PI\xD9\xBB"},                  // ٻ: not the program's
        {"CONS\xC3\xA9", "CONSÃ©", "CONSé", "CONSé"},                   // é: the program's
        {"\xD7\xBD", "×½", "×½", "\xD7\xBD"},
        {"\"\xEF\xBB\xBFx\"", "\"ï»¿x\"", "\"ï»¿x\"", "\"\xEF\xBB\xBFx\""},  // a mark inside: U+FEFF
        // UTF-8 with a character Windows-1252 lacks: the mark makes it sure.
        {"Erd\xC5\x91s \xC3\xA8", "ErdÅ‘s Ã¨", "ErdÅ‘s Ã¨", "Erdős è"},
        {bom + "Erd\xC5\x91s \xC3\xA8", "Erdős è", "Erdős è", "Erdős è"},
        // Not well-formed UTF-8.
        {"\xC3\xA0 \xE0", "Ã\u00A0 à", "Ã\u00A0 à", "Ã\u00A0 à"},        // one byte not UTF-8
        {"\xC0\xAF", "À¯", "À¯", "À¯"},                                  // overlong form
        {"\xED\xA0\x80", "í\u00A0€", "í\u00A0€", "í\u00A0€"},             // surrogate
        {"\xF4\x90\x80\x80", "ô\u0090€€", "ô\u0090€€", "ô\u0090€€"},      // beyond U+10FFFF
        {"ab\xC3", "abÃ", "abÃ", "abÃ"},                                 // cut short
    };
    // clang-format on
    for (const Caso& caso : casi) {
        EXPECT_EQ(velto::TestoDelFile(caso.byte, Origine::Programma), caso.programma) << caso.byte;
        EXPECT_EQ(velto::TestoDelFile(caso.byte, Origine::Utente), caso.utente) << caso.byte;
        EXPECT_EQ(velto::TestoDelFile(caso.byte, Origine::Documento), caso.documento) << caso.byte;
    }
    // Every byte of a file of the program is the character it was written for.
    std::string tutti;
    for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
    EXPECT_EQ(velto::TestoDelFile(tutti, Origine::Programma), velto::Cp1252InUtf8(tutti));
}

TEST(Cp1252, PrimoCarattereFuoriDalCodice) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"Niccol\xC3\xB2 \xE2\x82\xAC \xC2\xAB\xC2\xBB", ""},           // ò € «»: all in the code page
        {"Erd\xC5\x91s \xCE\xA9", "\xC5\x91"},                           // ő comes before Ω
        {"a\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, {"x\xFFy", "\xFF"},     // four bytes; not UTF-8
    };
    // clang-format on
    for (const auto& [testo, fuori] : casi) EXPECT_EQ(velto::FuoriCp1252(testo), fuori) << testo;
}

TEST(Cp1252, ContaCaratteri) {
    EXPECT_EQ(velto::ContaCaratteri(""), 0u);
    EXPECT_EQ(velto::ContaCaratteri("\xE2\x82\xAC 12,50"), 7u);
    EXPECT_EQ(velto::ContaCaratteri("CONTABILIT\xC3\x80"), 11u);
}

}  // namespace
