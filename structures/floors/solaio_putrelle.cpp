/*
 * Checks an NP-beam floor: loads per beam from a strip one plank wide, then shear and moment, then
 * the steel stresses against their allowable values, then the deflections from the inertia of the
 * beam with the topping homogenised to steel. Each cut value feeds the later steps as cut.
 */
#include "solaio_putrelle.h"

#include "oltre_ammissibile.h"
#include "taglio.h"

namespace velto {

namespace {

constexpr double kModuloElastico = 2100000;  // E of the steel, kg/cm2
constexpr double kOmogeneizzazione = 15;     // n, steel to concrete

}  // namespace

// L 1.5: 1.7 <= 1.65 fails, so 1.7; L 3: 3.2 <= 3.3, so 3.3.
double LuceDiCalcolo(double luce) { return luce + 0.2 <= 1.1 * luce ? 1.1 * luce : luce + 0.2; }

SezioneSolaio SezioneOmogeneizzata(const ProfiloINP& profilo, double altezza, double interasse) {
    SezioneSolaio z;
    // profilo.Altezza is in mm, hence /10 here for the topping thickness and /20 below for half
    // the beam, both in cm.
    const double s = altezza - profilo.Altezza / 10;
    const double A = profilo.AreaSezione;
    const double meta = profilo.Altezza / 20;  // half the beam, cm
    z.spessore = s;
    z.areaSoletta = s * interasse / kOmogeneizzazione;
    z.inerziaSoletta = s * s * s * interasse / 12 / kOmogeneizzazione;
    // yG is measured from the top: the beam's centre lies at s + h/2 and the topping's at s/2;
    // sopra and sotto are then the arms of the parallel-axis terms.
    z.baricentro = (A * (meta + s) + s * z.areaSoletta / 2) / (A + z.areaSoletta);
    const double sopra = z.baricentro - s / 2;
    const double sotto = meta + s - z.baricentro;
    z.inerzia = z.inerziaSoletta + profilo.MomentoInerzia + sopra * sopra * z.areaSoletta + sotto * sotto * A;
    return z;
}

RisultatiSolaio CalcolaSolaio(const DatiSolaio& d) {
    RisultatiSolaio r;
    const double L = d.luce;
    // Span 5 m: 500 / 25 = 20 cm, so a floor 20 cm high passes.
    r.altezzaInsufficiente = d.posizione == Posizione::diPiano && 100 * L / 25 > d.altezza;

    const double i = d.interasse;
    r.caricoAccidentale = d.accidentale * i / 100;
    double somma = 0;
    for (const double g : d.permanenti) somma += g;
    r.caricoPermanente = somma * i / 100;
    r.caricoDiretto = d.pesoPutrella + d.direttoRipartito;
    r.caricoTotale = r.caricoPermanente + r.caricoAccidentale + r.caricoDiretto;
    const double q = r.caricoTotale;

    r.taglio = Taglia(L * q * 0.5, 2);
    const double m = d.mezzeria <= d.incastro ? d.mezzeria : d.incastro;
    r.luceDiCalcolo = LuceDiCalcolo(L);
    const double Lc = r.luceDiCalcolo;
    r.momento = Taglia(Lc * Lc * q / m, 2);

    const ProfiloINP& p = d.profilo;
    // The web in mm2, hence the 100 for kg/cm2; M in kg x cm over cm3.
    r.tau = Taglia(100 * r.taglio / ((p.Altezza - 2 * p.SpessoreAla) * p.SpessoreAnima), 2);
    r.tauEccessiva = OltreAmmissibile(r.tau, d.tauAmmissibile);
    r.sigma = Taglia(100 * r.momento / p.ModuloResistenza, 2);
    r.sigmaEccessiva = OltreAmmissibile(r.sigma, d.sigmaAmmissibile);

    // 5/384 of a simple span at a coefficient of 8, less for a stiffer one.
    const double mez = d.mezzeria;
    const double cm = 100 * Lc;
    // With a midspan coefficient of 10, (48 - 10) / (384 x 10) gives 3.8/384; q / 100 turns kg/m
    // into kg/cm, and Lc enters in cm.
    const double K = (48 - mez) / 384 * (cm * cm * cm * cm) / (mez * kModuloElastico);
    r.sezione = SezioneOmogeneizzata(p, d.altezza, i);
    const double J = r.sezione.inerzia;
    r.frecciaTotale = Taglia(q / 100 * K / J, -4);
    r.frecciaTotaleEccessiva = OltreAmmissibile(r.frecciaTotale, d.frecciaTotaleAmmessa);
    r.frecciaPermanente = Taglia((r.caricoPermanente + r.caricoDiretto) / 100 * K / J, -4);
    r.frecciaPermanenteEccessiva = OltreAmmissibile(r.frecciaPermanente, d.frecciaPermanenteAmmessa);
    return r;
}

}  // namespace velto
