#pragma once
// The stone balcony check: a plain slab built into the wall (kind 1), a slab
// on two stone corbels (kind 2) or on two NP steel beams (kind 3), in kg, m
// and kg/cm2. The window collects the boxes into DatiBalcone, tests the
// geometry, then runs the check, which asks the overturning questions
// through a callback (true: go on with the check).
//
//   if (auto refuso = ProvaGeometriaBalcone(dati)) { show its two lines; }
//   const auto esito = CalcolaBalcone(dati, [](const std::string& causa) {
//       return the user's Yes to the warning with `causa` as its middle line;
//   });
//   if (esito.Risultati[0] == 0) BalconeSicuro(dati, esito) ...
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace velto {

struct DatiBalcone {
    int Tipo = 2;                        // 1 plain slab, 2 on corbels, 3 on beams
    std::array<double, 6> Geo1{};        // 1..5: Hi, He, Pm, La, B
    std::array<double, 10> Geo2{};       // 1..9: S, La, Ls, L, B, Hi, He, Pm, Lm
    std::array<double, 7> Geo3{};        // 1..6: S, La, Ls, L, Pm, Lm
    std::array<double, 5> Carichi{};     // 1..4: qr, q, gamma slab, gamma corbels
    std::array<double, 3> MaterialiS{};  // 1..2: allowable sigma, slab and corbels
    std::array<double, 3> MaterialiT{};  // 1..2: allowable tau
    std::string Putrella = "140";        // NP height text
    std::string TipoDiFerro = "Fe 360";
    bool ZonaSismica = false;
    double s = 0;  // the seismic dialog's live-load reduction
};

struct EsitoBalcone {
    // 0 status (0 computed, 1 stopped at a warning), 1..7 the stresses.
    std::array<double, 16> Risultati{};
    // The user went on past an overturning warning.
    bool AvvisoAccettato = false;
};

// The middle lines of the overturning warning.
extern const char* const kCausaSbalziLaterali;
extern const char* const kCausaSportoLastra;

// The whole warning text around the cause line.
std::string AvvisoInstabilita(const std::string& causa);

// The two lines of the first geometry test that fails, or none.
std::optional<std::pair<std::string, std::string>> ProvaGeometriaBalcone(const DatiBalcone& dati);

// `continuare` answers a warning: true goes on, false stops with status 1.
EsitoBalcone CalcolaBalcone(const DatiBalcone& dati, const std::function<bool(const std::string& causa)>& continuare);

// Every allowable stress of the kind holds (on equality too), and no
// overturning warning was passed over.
bool BalconeSicuro(const DatiBalcone& dati, const EsitoBalcone& esito);

}  // namespace velto
