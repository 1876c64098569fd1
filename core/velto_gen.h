#pragma once
// The program's shared state: the currency mode, the current case, the
// program paths, the calculation criteria and the advances of the case.
// One instance, `velto::Gen`, lives for the whole run; windows write it,
// calculations and statements read it. Tests start from a clean state with
// `velto::Gen = velto::StatoGenerale{};`.
#include <cstdint>
#include <string>

#include "documento_parcella.h"

namespace velto {

struct StatoGenerale {
    // Currency mode: -1 Lire, 0 Euro (any value other than 0 counts as Lire).
    int ModoLire = 0;
    // Fee code of the menu item being served ("PDL", "ESL", ...).
    std::string CodiceParcella;
    // Case files of the current fee code and currency.
    std::string NomeFileIntestazione;
    std::string FileDati;
    // Decimals argument of money amounts: 0 in Lire, -2 (exactly two) in Euro.
    int16_t DecimaliImporti = -2;
    // Scratch total that the dispatch hands to the calculations that take one.
    double ValoreAppoggio = 0;

    // External programs. Their start-up defaults belong to start-up, which
    // knows the platform; empty until it sets them.
    std::string PercorsoWordProcessor;
    std::string PercorsoEditor;
    std::string PercorsoLettorePDF;

    // Calculation criteria, with the values that hold when CRITERI.PER is missing.
    std::string CriterioCompensi = "CALCOLATA";
    std::string AliquoteDL = "UNITE";
    std::string ResidenzaCollaudatore = "ENTRO100KM";
    double PercCompensiAssegnata = 0;
    uint8_t DecimaliTabelle = 0;
    uint8_t DecimaliCompensi = 0;
    std::string CompensiSuMaggiorazione = "SI";
    std::string CompensiSuSorveglianza = "SI";
    std::string StampaParere = "NO";
    double QuotaFissaOrdine = 0;
    double QuotaPercOrdine = 0;
    std::string PresidenteOrdine;
    std::string StampaSpeseAggiuntive = "NO";
    std::string ContributoInarcassa = "NO";
    std::string ContributoINPS = "NO";
    std::string ApplicaIVA = "NO";
    std::string TassaOrdine = "NO";
    double PercInarcassa = 2;
    double PercINPS = 4;
    double PercIVA = 20;

    // Advances record of the case being entered or calculated (new-case values).
    double PercRiduzione = 0;
    double Acconti = 0;
    std::string TipoRiduzione;
    int16_t BaseRiduzione = 1;

    // The statement being written; open only while a calculation runs.
    DocumentoParcella CanaleDocumento;

    bool InLire() const { return ModoLire != 0; }
    // Money decimals of the current currency, stored into DecimaliImporti.
    int16_t ImpostaDecimaliImporti() { return DecimaliImporti = InLire() ? 0 : -2; }
};

extern StatoGenerale Gen;

}  // namespace velto
