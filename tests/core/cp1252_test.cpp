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

// A file saved by a desktop editor as UTF-8 reads as UTF-8; a file of the
// code page, and any byte sequence that is not well-formed UTF-8, as
// Windows-1252; the byte-order mark never reaches the text.
TEST(Cp1252, TestoDelFileUtf8OWindows1252) {
    const std::string bom = "\xEF\xBB\xBF";
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"Forl\xEC 5 \x80", "Forl\xC3\xAC 5 \xE2\x82\xAC"},                 // Windows-1252: Forlì 5 €
        {"Forl\xC3\xAC 5 \xE2\x82\xAC", "Forl\xC3\xAC 5 \xE2\x82\xAC"},     // UTF-8: the same text
        {bom + "Forl\xC3\xAC", "Forl\xC3\xAC"},                             // UTF-8 with its mark
        {bom + "\"Rossi\"\r\n", "\"Rossi\"\r\n"}, {"\"Rossi\"\r\n", "\"Rossi\"\r\n"},  // ASCII
        {"\xC3\xA0 \xE0", "\xC3\x83\xC2\xA0 \xC3\xA0"},                      // one byte not UTF-8: all Windows-1252
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                    // overlong form: À¯
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                     // surrogate: í €
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},       // beyond U+10FFFF
        {"ab\xC3", "ab\xC3\x83"},                                            // cut short
        {bom + "Forl\xEC", "Forl\xC3\xAC"},                                  // a mark before Windows-1252
    };
    // clang-format on
    for (const auto& [byte, testo] : casi) EXPECT_EQ(velto::TestoDelFile(byte), testo) << byte;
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
