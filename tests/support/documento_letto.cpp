#include "documento_letto.h"

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "cp1252.h"

namespace velto::test {

std::string TestoLetto(std::string_view byte) {
    if (!byte.starts_with(kBomUtf8)) {
        ADD_FAILURE() << "the document does not start with the UTF-8 byte-order mark";
        return std::string(byte);
    }
    const std::string_view testo = byte.substr(kBomUtf8.size());
    const std::string letto = Utf8InCp1252(testo);
    // Back to the same bytes only when every byte was valid UTF-8 of a character the code page has.
    EXPECT_EQ(Cp1252InUtf8(letto), testo) << "the document is not UTF-8 of Windows-1252 characters";
    return letto;
}

std::string LeggiDocumento(const std::filesystem::path& file) { return TestoLetto(LeggiByte(file)); }

}  // namespace velto::test
