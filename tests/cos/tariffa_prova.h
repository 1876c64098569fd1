#pragma once
// Tariff files of the static-testing tests, written item by item as the
// user writes them: every value followed by its comment.
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace velto::test {

using NomiTariffa = std::array<std::string, 5>;

// Sections A to C: period names, variation titles and descriptions, the
// rounding step; the tables follow as `tabelle`.
inline std::string TariffaProva(const NomiTariffa& periodi, const NomiTariffa& titoli, const NomiTariffa& descrizioni,
                                const std::string& passo = "0", const std::string& tabelle = "") {
    std::string testo;
    for (const std::string& nome : periodi) testo += "\"" + nome + "\",\"nome\"\r\n";
    for (std::size_t v = 0; v < 5; ++v)
        testo += "\"" + titoli[v] + "\",\"titolo\",\"" + descrizioni[v] + "\",\"descrizione\"\r\n";
    return testo + passo + ",\"passo\"\r\n" + tabelle;
}

// A table: kind, minimum, excess percentage, then points "amount:value".
inline std::string TabellaProva(const std::string& tipo, const std::string& minimo, const std::string& eccedenza,
                                std::initializer_list<std::pair<std::string, std::string>> punti) {
    std::string testo = "\"" + tipo + "\",\"tipo\"," + std::to_string(punti.size()) + ",\"punti\"," + minimo +
                        ",\"minimo\"," + eccedenza + ",\"eccedenza\"\r\n";
    for (const auto& punto : punti) testo += punto.first + ",\"importo\"\r\n";
    for (const auto& punto : punti) testo += punto.second + ",\"valore\"\r\n";
    return testo;
}

// Five named periods and variations, each with one flat 1 % table.
inline std::string TariffaCinquePeriodi(const std::string& prefisso = "Periodo ") {
    NomiTariffa periodi, titoli, descrizioni;
    std::string tabelle;
    for (int n = 0; n < 5; ++n) {
        periodi[n] = prefisso + std::to_string(n + 1);
        titoli[n] = "Variazione " + std::to_string(n + 1);
        descrizioni[n] = "Descrizione " + std::to_string(n + 1);
        tabelle += TabellaProva("PERCENTUALE", "0", "0", {{"0", "1"}, {"100000000", "1"}});
    }
    return TariffaProva(periodi, titoli, descrizioni, "0", tabelle);
}

}  // namespace velto::test
