#pragma once
// What the user reads in a document that the program writes for the word
// processor (statements, the covering letter, the structural reports), in
// the form the expected documents are written in: one Windows-1252 byte a
// character ("\x80" for the Euro sign, Atteso::Byte() in parcella_atteso.h).
// The test fails unless the bytes are those the word processor takes as
// UTF-8: the byte-order mark, then valid UTF-8 of characters Windows-1252 has;
// and unless every line fits the word processor's page (kLarghezzaPagina).
//
//   EXPECT_EQ(LeggiDocumento("OUT_PDL.DOC"), atteso.Byte());
//   EXPECT_EQ(TestoLetto(Gen.CanaleDocumento.byte()), "...\r\n");
//   EXPECT_EQ(RigaPiuLarga(LeggiDocumento("OUT_SOLAI.DOC")), 75u);
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velto::test {

// The characters a line of a plain-text A4 page holds in LibreOffice; a
// longer line wraps, and its end reads as part of the next one. Only a
// user's own text or an amount in words may be longer, and the tests' own
// (client, subject, notes, letter texts, amounts) are short: a longer line
// in a document a test reads is a line the program lays out too wide.
inline constexpr std::size_t kLarghezzaPagina = 80;

std::string TestoLetto(std::string_view byte);
std::string LeggiDocumento(const std::filesystem::path& file);

// The characters of the widest line of a text as TestoLetto gives it (one
// byte a character; a line ends with LF, with or without CR).
std::size_t RigaPiuLarga(std::string_view testo);

// The first line of `testo` that starts with `inizio` (its end of line cut
// at the LF), or "" when none does.
std::string RigaCheInizia(const std::string& testo, const std::string& inizio);

// While one lives, documents are read without the width check: for a test
// that prints figures wider than their columns on purpose.
class RigheOltrePagina {
public:
    RigheOltrePagina();
    ~RigheOltrePagina();
    RigheOltrePagina(const RigheOltrePagina&) = delete;
    RigheOltrePagina& operator=(const RigheOltrePagina&) = delete;
};

}  // namespace velto::test
