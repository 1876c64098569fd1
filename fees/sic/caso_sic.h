#pragma once
// A site-safety coordination case (fee codes "SC1" and "SC2") as its file
// holds it: the kind of statement and up to twenty lotti, each of one tariff
// slot and one item (item L belongs to lotto L), with the item's class,
// category, tariff code, the two works amounts and its three flag strings.
//
// The tables are indexed from 1 as the case numbers them; element 0 is
// never a lotto or an item.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "record_acconti.h"

namespace velto {

inline constexpr int kMassimoLottiSIC = 20;

// Flag strings of an item: characters "0" and "1" (in the increments also
// "2", not applicable to the version).
//   services     5 characters, character s for service s (1 to 5);
//   surcharges   one block per service, 10 characters for "SC2", 5 for "SC1";
//   increments   6 characters: 1 to 3 of service 4, 4 to 6 of service 5.
inline constexpr std::size_t kLunghezzaPrestazioniSIC = 5;
inline constexpr std::size_t kLunghezzaIncrementiSIC = 6;
inline bool VersioneSC2(std::string_view codice) { return codice == "SC2"; }
// Characters of one service's surcharge block of the version.
inline std::size_t BloccoMaggiorazioniSIC(std::string_view codice) { return VersioneSC2(codice) ? 10 : 5; }
inline std::size_t LunghezzaMaggiorazioniSIC(std::string_view codice) { return 5 * BloccoMaggiorazioniSIC(codice); }

// The flags of an item no dialog has seen yet.
inline std::string PrestazioniNuoveSIC() { return std::string(kLunghezzaPrestazioniSIC, '0'); }
inline std::string MaggiorazioniNuoveSIC(std::string_view codice) {
    return std::string(LunghezzaMaggiorazioniSIC(codice), '0');
}
inline std::string IncrementiNuoviSIC() { return std::string(kLunghezzaIncrementiSIC, '0'); }

struct VoceCasoSIC {
    // One character each ("1" to "9"; "a" to "g", a blank for classes 5 and
    // 8; "5" for "SC1", "6" for "SC2").
    std::string ClasseVoceSIC = " ";
    std::string CategoriaVoceSIC = " ";
    std::string CodiceTariffaVoceSIC = " ";
    double ImportoProgettoVoceSIC = 0;  // whole Lire, or Euro with two decimals
    double ImportoEseguitoVoceSIC = 0;
    // Empty until the services window has given them.
    std::string PrestazioniVoceSIC;
    std::string MaggiorazioniVoceSIC;
    std::string IncrementiVoceSIC;
};

struct CasoSIC {
    // "NORMALE", "CONSUNTIVA" or "INTERROTTA".
    std::string TipoParcellaSIC = "NORMALE";
    // Lotti and items: always as many, one slot per lotto.
    std::int16_t NumeroLottiSIC = 0;
    std::int16_t NumeroVociSIC = 0;
    // Per lotto, the tariff code of its one slot as a number: 5 or 6.
    std::array<std::int16_t, kMassimoLottiSIC + 1> CodiceTariffaPeriodoSIC{};
    std::array<VoceCasoSIC, kMassimoLottiSIC + 1> Voci{};
    RecordAcconti Acconti;  // the last line of the file
};

}  // namespace velto
