#pragma once
// The cantilever check: one NP beam fixed at the wall, carrying its share of
// the distributed loads (one plank length wide), the loads along it and the
// load and couple on its free end, with a vertical seismic share in a
// seismic zone. Allowable-stress method, kg, m, cm.
namespace velto {

struct DatiSbalzo {
    double lunghezza = 0;                    // L, m
    double interasse = 0;                    // s, plank length, cm
    double accidentale = 0;                  // Q, kg/m2
    double permanenti[5] = {0, 0, 0, 0, 0};  // G2 to G6, kg/m2, added in that order
    double pesoPutrella = 0;                 // D1, kg/m
    double direttoRipartito = 0;             // D2, kg/m
    double caricoEstremita = 0;              // E1, kg per metre of edge
    double coppiaEstremita = 0;              // E2, kg x m per metre of edge
    double altezza = 0;                      // h, mm
    double spessoreAnima = 0;                // tw, mm
    double spessoreAla = 0;                  // tf, mm
    double moduloResistenza = 0;             // Wx, cm3
    double sigmaAmmissibile = 0;             // kg/cm2
    double tauAmmissibile = 0;               // kg/cm2
    bool sismico = false;
    double protezione = 1;    // I
    double riduzione = 0.33;  // psi, on the live load
};

struct RisultatiSbalzo {
    double caricoTotale = 0;  // qtot, kg/m along the beam, not cut
    // Cut to two decimals, as the boxes show them and the next steps use them.
    double taglio = 0;   // V, kg
    double momento = 0;  // M, kg x m
    double sigma = 0;    // kg/cm2
    double tau = 0;      // kg/cm2
    // The stress exceeds its allowable value (equal passes).
    bool sigmaEccessiva = false;
    bool tauEccessiva = false;
};

// The caller refuses a length of 0 first; every NP beam has a positive web
// and section modulus.
RisultatiSbalzo CalcolaSbalzo(const DatiSbalzo& d);

}  // namespace velto
