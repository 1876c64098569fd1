/*
 * Reads a statement document back as text: it requires the UTF-8 byte-order mark, converts the
 * rest to Windows-1252, checks that converting back gives the same bytes and, unless a
 * RigheOltrePagina object is alive, fails any line wider than the page.
 */
#include "documento_letto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "cartella_temporanea.h"
#include "cp1252.h"

namespace velto::test {

namespace {

// Count of living RigheOltrePagina objects; any nonzero value turns off the line-width check.
int righeOltrePagina = 0;

// Calls `riga` with each line of `testo`, without its line end.
template <class Azione>
void OgniRiga(std::string_view testo, Azione riga) {
    while (!testo.empty()) {
        // With no line feed left, find gives npos, so min takes the last line to the end.
        const std::size_t fine = std::min(testo.find('\n'), testo.size());
        std::string_view una = testo.substr(0, fine);
        if (una.ends_with('\r'))
            una.remove_suffix(1);
        riga(una);
        // For "ab" with no line feed, fine is 2 and min(3, 2) removes 2 bytes, emptying the view
        // and ending the loop.
        testo.remove_prefix(std::min(fine + 1, testo.size()));
    }
}

}  // namespace

RigheOltrePagina::RigheOltrePagina() { ++righeOltrePagina; }
RigheOltrePagina::~RigheOltrePagina() { --righeOltrePagina; }

std::size_t RigaPiuLarga(std::string_view testo) {
    std::size_t larga = 0;
    OgniRiga(testo, [&larga](std::string_view riga) { larga = std::max(larga, riga.size()); });
    return larga;
}

std::string TestoLetto(std::string_view byte) {
    if (!byte.starts_with(kBomUtf8)) {
        ADD_FAILURE() << "the document does not start with the UTF-8 byte-order mark";
        return std::string(byte);
    }
    const std::string_view testo = byte.substr(kBomUtf8.size());
    const std::string letto = Utf8InCp1252(testo);
    // Back to the same bytes only when every byte was valid UTF-8 of a character the code page has.
    EXPECT_EQ(Cp1252InUtf8(letto), testo) << "the document is not UTF-8 of Windows-1252 characters";
    if (righeOltrePagina == 0)
        OgniRiga(letto, [](std::string_view riga) {
            // The size counts bytes, one per character in Windows-1252 text.
            EXPECT_LE(riga.size(), kLarghezzaPagina) << "a line wider than the page: \"" << riga << "\"";
        });
    return letto;
}

std::string LeggiDocumento(const std::filesystem::path& file) { return TestoLetto(LeggiByte(file)); }

std::string RigaCheInizia(const std::string& testo, const std::string& inizio) {
    std::istringstream righe(testo);
    std::string riga;
    // A CRLF line keeps its '\r' here; the empty string comes back when no line starts with
    // `inizio`.
    while (std::getline(righe, riga))
        if (riga.rfind(inizio, 0) == 0)
            return riga;
    return "";
}

}  // namespace velto::test
