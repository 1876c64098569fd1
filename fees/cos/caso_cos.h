#pragma once
// A static-testing case (fee codes "CS1" and "CS2") as its file holds it:
// the works amount split over the five tariff periods, the five variations
// of the base fee and, when the revision of the stability calculations is
// asked for, its lots: each lot has one or more slots, one per tariff
// period, and slot after slot over all lots stands for item after item.
//
// Tables are indexed from 1 as the case numbers them; element 0 is unused.
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

// Lots, items and slots of one lot: at most 20 each.
inline constexpr int kMassimoVociCOS = 20;

struct VoceCOS {
    // One character each: class "1".."9", category "a".."g" (a blank for
    // classes 5 and 8), tariff period "1".."5" ("1" under "CS2").
    std::string Classe = " ";
    std::string Categoria = " ";
    std::string Codice = " ";
    double Importo = 0;  // verified works; whole Lire, or Euro with cents
};

struct CasoCOS {
    // Always the sum of the period amounts when the input writes it.
    double ImportoTotale = 0;
    std::array<double, 6> ImportiPeriodo{};  // tariff periods 1..5
    std::array<double, 6> Variazioni{};      // percent, 1..5
    std::string Revisione = "NO";            // "SI": lots follow
    std::int16_t NumeroLotti = 0;
    std::int16_t NumeroVoci = 0;
    std::array<std::int16_t, kMassimoVociCOS + 1> PeriodiLotto{};     // slots of lot i
    std::array<std::int16_t, kMassimoVociCOS + 1> UltimaVoceLotto{};  // last item of lot i
    // Tariff period of slot j of lot i.
    std::array<std::array<std::int16_t, kMassimoVociCOS + 1>, kMassimoVociCOS + 1> CodiceSlot{};
    std::array<VoceCOS, kMassimoVociCOS + 1> Voci{};
    RecordAcconti Acconti;  // the last line of the file
};

}  // namespace velto
