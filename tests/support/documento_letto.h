#pragma once
// What the user reads in a document that the program writes for the word
// processor (statements, the covering letter, the structural reports), in
// the form the expected documents are written in: one Windows-1252 byte a
// character ("\x80" for the Euro sign, Atteso::Byte() in parcella_atteso.h).
// The test fails unless the bytes are those the word processor takes as
// UTF-8: the byte-order mark, then valid UTF-8 of characters Windows-1252 has.
//
//   EXPECT_EQ(LeggiDocumento("OUT_PDL.DOC"), atteso.Byte());
//   EXPECT_EQ(TestoLetto(Gen.CanaleDocumento.byte()), "...\r\n");
#include <filesystem>
#include <string>
#include <string_view>

namespace velto::test {

std::string TestoLetto(std::string_view byte);
std::string LeggiDocumento(const std::filesystem::path& file);

}  // namespace velto::test
