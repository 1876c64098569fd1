#pragma once
// Texts whose Windows-1252 bytes are valid UTF-8 as well: a reader that took
// a file of the program for UTF-8 would give them back as other text ("CONSé")
// or refuse them for a character the program cannot write ("ٻ"). Every reader
// of a file the program writes must give each back as it was written:
//
//   for (const std::string& testo : kTestiAmbigui) {
//       SCOPED_TRACE(testo);
//       ScriviXXX(testo);
//       EXPECT_EQ(LeggiXXX(), testo);
//   }
#include <string>
#include <vector>

namespace velto::test {

// As UTF-8: "Scuola PIٻ nuova", "CONSé", a Hebrew code point, and a text
// that opens with the byte-order mark.
inline const std::vector<std::string> kTestiAmbigui = {"Scuola PIÙ» nuova", "CONSÃ©", "×½", "ï»¿inizio"};

}  // namespace velto::test
