#pragma once
// A configuration table that declares its own count of rows, as a user may
// leave it: one row added without raising the count (after the last row,
// without its CR LF, after a blank line), blank lines after the last row,
// the last row without its CR LF. Each case with the reason its reader
// gives, or none for a table that reads as it is.
//
//   for (const auto& caso : CasiRigheInPiu(tabella, riga, 12, "IL DATO N. 1 (RIGA 1) ")) {
//       ScriviByte("TUS.CFG", caso.byte);
//       ...read: refused with caso.motivo, or read whole when there is none...
//   }
#include <optional>
#include <string>
#include <vector>

namespace velto::test {

struct CasoRigheInPiu {
    const char* nome;
    std::string byte;
    std::optional<std::string> motivo;  // the reason of the ErroreFile; none: the table reads
};

// `tabella`: a file that reads, its `righe` rows each ended by CR LF; `riga`:
// one row more, with its CR LF; `conteggio`: the count's place as the
// reasons name it ("IL DATO N. 1 (RIGA 1) ").
inline std::vector<CasoRigheInPiu> CasiRigheInPiu(const std::string& tabella, const std::string& riga, int righe,
                                                  const std::string& conteggio) {
    const std::string inPiu = conteggio + "DICHIARA " + std::to_string(righe) + " RIGHE, MA LA TABELLA NE HA " +
                              std::to_string(righe + 1) + ": CORREGGERE IL NUMERO O TOGLIERE LE RIGHE IN PIÙ";
    const auto senzaACapo = [](const std::string& byte) { return byte.substr(0, byte.size() - 2); };
    return {
        {"as it is", tabella, std::nullopt},
        {"one row more", tabella + riga, inPiu},
        {"one row more, the last line without CR LF", tabella + senzaACapo(riga), inPiu},
        {"one row more after a blank line", tabella + "\r\n" + riga, inPiu},
        {"blank lines after the last row", tabella + "\r\n  \r\n\t\r\n", std::nullopt},
        {"the last row without its CR LF", senzaACapo(tabella), std::nullopt},
        {"a blank line without CR LF", tabella + "   ", std::nullopt},
    };
}

}  // namespace velto::test
