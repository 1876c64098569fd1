/*
 * Works out the cantilever's loads per metre of beam, then the shear and moment at the wall, the
 * web shear stress and the bending stress, each cut to two decimals before the next step uses it.
 */
#include "sbalzo.h"

#include "oltre_ammissibile.h"
#include "taglio.h"

namespace velto {

RisultatiSbalzo CalcolaSbalzo(const DatiSbalzo& d) {
    RisultatiSbalzo r;
    const double s = d.interasse;
    const double sismica = d.sismico ? d.protezione * 0.4 : 0;
    const double qacc = d.accidentale * s / 100;
    double somma = 0;
    for (const double g : d.permanenti) somma += g;
    const double qperm = somma * s / 100;
    const double qs = d.sismico ? (d.riduzione * qacc + qperm) * sismica : 0;
    const double q = qperm + qacc + qs;
    double qd = d.pesoPutrella + d.direttoRipartito;
    if (d.sismico)
        qd = qd + sismica * qd;
    r.caricoTotale = q + qd;

    const double P = d.caricoEstremita * s / 100;
    const double Mc = d.coppiaEstremita * s / 100;
    const double Ps = sismica * P;  // the couple gets no seismic share
    const double L = d.lunghezza;
    r.taglio = Taglia(L * r.caricoTotale + P + Ps, 2);
    r.momento = Taglia(L * L * (r.caricoTotale * 0.5) + L * (P + Ps) + Mc, 2);
    // The web in mm2, hence the 100 for kg/cm2; M in kg x cm over cm3.
    r.tau = Taglia(r.taglio * 100 / ((d.altezza - 2 * d.spessoreAla) * d.spessoreAnima), 2);
    r.tauEccessiva = OltreAmmissibile(r.tau, d.tauAmmissibile);
    r.sigma = Taglia(r.momento * 100 / d.moduloResistenza, 2);
    r.sigmaEccessiva = OltreAmmissibile(r.sigma, d.sigmaAmmissibile);
    return r;
}

}  // namespace velto
