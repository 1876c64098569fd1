#pragma once
// The check of a single-span floor of NP beams with clay planks between them
// and a concrete topping over all: each beam carries a strip of floor one
// plank length wide. Shear and moment, the steel stresses and the elastic
// deflections of the beam and topping section, by the allowable-stress
// method; kg, m, cm.
#include "peso_proprio.h"
#include "profili_acciaio.h"

namespace velto {

struct DatiSolaio {
    Posizione posizione = Posizione::diPiano;
    double luce = 0;                         // net span L, m
    double altezza = 0;                      // total height H, cm
    double interasse = 0;                    // i, plank length, cm
    double accidentale = 0;                  // live load, kg/m2
    double permanenti[5] = {0, 0, 0, 0, 0};  // finishes, topping, planks, fill, other; kg/m2
    double pesoPutrella = 0;                 // kg/m
    double direttoRipartito = 0;             // kg/m
    double mezzeria = 10;                    // midspan coefficient: M = q Lc2 / mezzeria
    double incastro = 16;                    // fixed-end coefficient
    ProfiloINP profilo{};
    // As the boxes hold them: kg/cm2, then cm.
    double sigmaAmmissibile = 0, tauAmmissibile = 0;
    double frecciaTotaleAmmessa = 0, frecciaPermanenteAmmessa = 0;
};

// The topping homogenised to steel (n = 15) over the beam, in cm.
struct SezioneSolaio {
    double spessore = 0;  // s = H - h/10, the topping over the beam
    double areaSoletta = 0;
    double inerziaSoletta = 0;  // of the topping about its own axis
    double baricentro = 0;      // yG, below the top face
    double inerzia = 0;         // J of the whole section
};

struct RisultatiSolaio {
    // A storey's floor thinner than the span in cm / 25 (equality passes):
    // the user is asked before anything is shown.
    bool altezzaInsufficiente = false;
    // Loads on one beam, kg/m, and the computing span, m; not cut.
    double caricoAccidentale = 0, caricoPermanente = 0, caricoDiretto = 0, caricoTotale = 0;
    double luceDiCalcolo = 0;
    SezioneSolaio sezione;
    // Cut as the boxes show them and the next steps use them: 2 decimals,
    // the deflections exactly 4.
    double taglio = 0, momento = 0, sigma = 0, tau = 0;
    double frecciaTotale = 0, frecciaPermanente = 0;
    // The value exceeds its allowable one (equal passes).
    bool sigmaEccessiva = false, tauEccessiva = false;
    bool frecciaTotaleEccessiva = false, frecciaPermanenteEccessiva = false;
};

// 1.1 L, or L + 0.2 when that is longer (below 2 m).
double LuceDiCalcolo(double luce);

SezioneSolaio SezioneOmogeneizzata(const ProfiloINP& profilo, double altezza, double interasse);

// The caller refuses a span of 0 first. The moment takes the smaller of the
// two coefficients, the deflections the midspan one alone.
RisultatiSolaio CalcolaSolaio(const DatiSolaio& d);

}  // namespace velto
