#pragma once
// A design and works-direction case as its file holds it: the kind of
// statement, the lotti with their tariff periods, one row per lotto period
// with its amounts and services, the variant reports of every row.
//
// Tables are indexed from 1 as the case numbers them; element 0 is never a
// lotto, a row or a report (UltimaRigaLotto[0] is 0, the row before lotto 1).
#include <array>
#include <cstdint>
#include <string>

#include "record_acconti.h"

namespace velto {

inline constexpr int kMassimoLottiPDL = 20;
inline constexpr int kMassimoRighePDL = 20;
inline constexpr int kMassimoPeriodiPDL = 20;  // per lotto
inline constexpr int kMassimoPeriziePDL = 10;  // per row

struct PeriziaPDL {
    double PeriziaLavSup = 0;
    double PeriziaLavVar = 0;
    double PeriziaEspropri = 0;
    // "1 - di variante e suppletiva" or "2 - di assestamento": only the first
    // character counts.
    std::string PeriziaTipo = "1";
    std::string PeriziaTipoPrestazione = "T";
    std::string PeriziaPrestazioni;
};

// One tariff period of one lotto.
struct RigaPDL {
    // One character each; a blank when unset (and the category of classes
    // "5" and "8").
    std::string ClasseRiga = " ";
    std::string CategoriaRiga = " ";
    std::string TariffaRiga = " ";
    double ImportoLavori = 0;  // negative: left out of the fee
    double ImportoEspropri = 0;
    double ImportoSuppletivi = 0;
    double ImportoEspropriPerizie = 0;
    double ImportoDirezioneLavori = 0;
    std::string TipoPrestazioneRiga = "T";  // "T" complete, "P" partial
    std::string PrestazioniRiga;            // letters joined by "+" for "P"
    std::string Sorveglianza = "N";
    std::string MisureContabilita = "N";
    std::string RevisionePrezzi = "N";
    std::string PerizieVariante = "N";
    double CoefficienteTabE = 0;
    std::int16_t NumeroPerizie = 10;
    std::array<PeriziaPDL, kMassimoPeriziePDL + 1> Perizie{};
};

struct CasoPDL {
    std::string TipoParcella = "NORMALE";  // NORMALE, CONSUNTIVA, INTERROTTA, SCISSA
    std::string IncaricoParziale = "NO";
    std::int16_t NumeroLotti = 0;
    std::int16_t NumeroRighe = 0;
    std::string Collaudo = "NO";
    std::string TariffaMassima = "1";

    std::array<std::int16_t, kMassimoLottiPDL + 1> PeriodiLotto{};
    std::array<std::int16_t, kMassimoLottiPDL + 1> UltimaRigaLotto{};
    // TariffaLotto[i][j]: tariff period 1..5 of the j-th period of lotto i.
    std::array<std::array<std::int16_t, kMassimoPeriodiPDL + 1>, kMassimoLottiPDL + 1> TariffaLotto{};

    std::array<RigaPDL, kMassimoRighePDL + 1> Righe{};
    RecordAcconti Acconti;  // item 6 of the file
};

}  // namespace velto
