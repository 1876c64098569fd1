/*
 * Prints the static-testing fee statement from a case file and its tariff. CalcoloParcellaCOS
 * reads both, checks every table the case needs, and then drives ParcellaCOS through a fixed
 * order. Importi sets the multiplier M and its text X from the works total. Each Periodo adds its
 * fee to G, Variazioni takes percentages of the finished G into S, Revisione fills R, and Totali
 * splits S+G+R into fees and compensations. Amounts stay in the case's currency, while tariff
 * thresholds, minimums and the rounding step are in Lire and pass through DaLire and InLire.
 */
#include "parcella_cos.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "arrotonda_multiplo.h"
#include "caso_cos.h"
#include "compensi_accessori.h"
#include "file_caso_cos.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "percentuali_cos.h"
#include "revisione_calcoli_cos.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tariffa_cos.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Holds the running sums G, S and R shared by the steps, which must be called in the order
// CalcoloParcellaCOS uses.
struct ParcellaCOS {
    ParcellaCOS(const CasoCOS& letto, const TariffaCOS& tariffe)
        : caso(letto), tariffa(tariffe), lire(Gen.InLire()), decimali(Gen.ImpostaDecimaliImporti()) {}

    void Importi();
    void Periodo(int p);
    void Percentuale(const TabellaCOS& tabella, int p, double a, double& F, std::string& voce);
    void Variazioni();
    void Revisione();
    void Totali();

    std::string Soldi(double& valore) const { return TestoNumero(valore, decimali); }
    std::string Lavori(double valore) const { return ColonnaImporto(Soldi(valore), "LAVORI"); }
    // Tariff values are in Lire, so they are converted only in Euro mode.
    double DaLire(double valore) const { return lire ? valore : LireInEuro(valore); }
    double InLire(double valore) const { return lire ? valore : EuroInLire(valore); }
    // In Lire a fee is cut to whole Lire, while a Euro fee keeps its cents.
    double Intero(double valore) const { return lire ? TagliaImporto(valore) : valore; }
    // The rounding step is in Lire: a Euro amount is rounded on its Lire
    // value; a negative one on its magnitude, keeping its sign.
    bool Arrotonda(double& valore) const;
    // Prints one line giving a percentage applied to an amount, aligned with the statement's
    // columns.
    void PercentualeSu(const std::string& testo, double importo) {
        doc.scrivi(" % d'applicazione  = " + testo);
        doc.scrivi(33, " su  ");
        doc.riga(48, Lavori(importo));
    }

    CasoCOS caso;
    const TariffaCOS& tariffa;
    const bool lire;
    const std::int16_t decimali;  // of money
    DocumentoParcella& doc = Gen.CanaleDocumento;
    double M = 0;  // art. 13 multiplier, 0 without works amount
    // The multiplier's text, filled together with M and appended to each item's formula.
    std::string X;
    double G = 0;  // the period fees
    double S = 0;  // the variations
    double R = 0;  // the revision
    int n = 0;     // items of the fee section
};

void ParcellaCOS::Importi() {
    StampaIntestazione(Gen.NomeFileIntestazione, "per le prestazioni di collaudo statico relative a :");
    doc.riga(Banner("SPECIFICA DEGLI IMPORTI"));
    doc.scrivi("IMPORTO TOTALE OPERE COLLAUDATE ");
    doc.riga(48, Lavori(caso.ImportoTotale));
    double totale = InLire(caso.ImportoTotale);
    // The accessory compensations are priced on the total in Lire, so a Euro case converts its
    // total back first.
    CompensiAccessori(1, totale, M, X);
    doc.riga(Banner("ONORARI E COMPENSI"));
}

bool ParcellaCOS::Arrotonda(double& valore) const {
    // A zero step means no rounding, and the item gets no "( arrot. )" mark.
    if (tariffa.Passo == 0)
        return false;
    double grandezza = InLire(std::fabs(valore));
    ArrotondaAMultiplo(grandezza, tariffa.Passo);
    valore = std::copysign(DaLire(grandezza), valore);
    return true;
}

void ParcellaCOS::Periodo(int p) {
    double a = caso.ImportiPeriodo[p];
    // A period without a positive amount prints nothing and takes no item number.
    if (!(a > 0))
        return;
    ++n;
    doc.riga(NumeroLotto(n) + " Periodo tariffario n. " + tariffa.NomiPeriodi[p]);
    const TabellaCOS& tabella = tariffa.Tabella(p);
    const double totale = caso.ImportoTotale;
    double F = 0;
    std::string voce;
    // The total is non-zero here, because reading refuses a zero total beside a positive period
    // amount. An Onorario table gives a fee H for the whole case, shared in proportion: with H
    // 1,000, total 50,000 and period 20,000, B0 is 400, which is then multiplied by M.
    if (tabella.Onorario()) {
        double H = 0;
        PercentualeApplicazioneCOS(tariffa, p, InLire(totale), H);
        H = DaLire(H);
        doc.scrivi(" Importo Strutture Collaudate");
        doc.riga(48, Lavori(a));
        double B0 = H * a / totale;
        F = Intero(M * B0);
        voce = Soldi(B0) + X + " =";
    } else {
        Percentuale(tabella, p, a, F, voce);
    }
    if (Arrotonda(F))
        voce += " ( arrot. )";
    doc.riga(" Onorario Collaudo Statico");
    doc.scrivi(" ");
    StampaVoceCalcolo(doc, voce, F);
    // G collects the period fees after rounding, and Variazioni works on that rounded sum.
    G += F;
}

// The minimum fee is the whole case's: it takes the place of the
// percentage fee of the total when that is lower, shared by the periods in
// proportion to their amounts.
void ParcellaCOS::Percentuale(const TabellaCOS& tabella, int p, double a, double& F, std::string& voce) {
    const double totale = caso.ImportoTotale;
    double P = 0;
    std::string Pt;
    PercentualeApplicazioneTestoCOS(tariffa, p, InLire(totale), P, Pt);
    doc.scrivi(" Importo Strutture Collaudate");
    doc.riga(48, Lavori(a));
    const double Fm = DaLire(tabella.Minimo);
    // For example, with a minimum of 500, P at 1% and a total of 40,000, the percentage fee is
    // 400, so the minimum applies. A period of 10,000 then gets B0 of 125.
    if (Fm > P * totale / 100) {
        double B0 = Fm * a / totale;
        F = Intero(M * B0);
        voce = Soldi(B0) + X + " =";
        return;
    }
    const std::size_t N = tabella.Importi.size();
    // Without an excess rate, or below the last threshold, the fee is plainly P% of the period
    // amount.
    if (tabella.Eccedenza == 0 || a < DaLire(tabella.Importi[N - 1])) {
        PercentualeSu(Pt, totale);
        F = Intero(P * a / 100 * M);
        voce = Pt + " x " + Soldi(a) + X + " =";
        return;
    }
    // Above the last threshold, P applies up to the second-to-last threshold K and the excess rate
    // applies to the rest. For example, K 100,000, a 150,000, P 2 and excess 1 give 2,000 plus
    // 500, times M.
    double K = DaLire(tabella.Importi[N - 2]);
    double E = a - K;
    double eccedenza = tabella.Eccedenza;
    const std::string Et = TestoNumero(eccedenza, 4);
    PercentualeSu(Pt, K);
    PercentualeSu(Et + "%", totale - K);
    F = Intero((E * eccedenza / 100 + P * K / 100) * M);
    voce = "(" + Pt + " x " + Soldi(K) + " + " + Et + "% x " + Soldi(E) + ")" + X + " =";
}

void ParcellaCOS::Variazioni() {
    double somma = 0;
    for (int i = 1; i <= 5; ++i) somma += caso.Variazioni[i];
    // The section is printed only when the five percentages do not sum to zero.
    if (somma == 0)
        return;
    ++n;
    doc.riga(NumeroLotto(n) + " Variazioni sull'Onorario Base");
    for (int i = 1; i <= 5; ++i) {
        double& v = caso.Variazioni[i];
        if (v == 0)
            continue;
        doc.riga(" " + tariffa.Titoli[i] + " " + TestoNumero(v, 5) + "%");
        // Each variation is taken on the period fees G and never compounded: 10% and -5% on a G of
        // 2,000 give 200 and -100.
        double V = Intero(G * v / 100);
        double quota = v / 100;
        double base = G;
        std::string voce = " " + TestoNumero(quota, 4) + " x " + Soldi(base) + " =";
        if (Arrotonda(V))
            voce += " ( arrot. )";
        StampaVoceImporto(doc, voce, V);
        S += V;
    }
}

void ParcellaCOS::Revisione() {
    // Any value other than "NO" prints the revision section, and CompensoRevisioneCalcoliCOS fills
    // R.
    if (caso.Revisione == "NO")
        return;
    ++n;
    doc.riga(NumeroLotto(n) + " Compenso per revisione calcoli di stabilità ( art. 19-f )");
    CompensoRevisioneCalcoliCOS(caso, M, X, R);
}

// The fees are the total without the multiplier; in Lire cut to whole Lire
// before the compensations are taken as the rest.
void ParcellaCOS::Totali() {
    const double T = S + G + R;
    // For example, with M at 1.1 and T at 1,100, the fees are 1,000 and the compensations 100.
    const double onorari = Intero(DividiPerCoefficiente(T, M));
    StampaTotali(onorari, T - onorari);
}

}  // namespace

void CalcoloParcellaCOS() {
    // Case and tariff are read whole, and every table the case prices found,
    // before anything is printed.
    const CasoCOS caso = LeggiCasoCOS(Gen.FileDati);
    const TariffaCOS tariffa = LeggiTariffaCOS(FileTariffaCOS(Gen.CodiceParcella), UsoTabella::Calcolo);
    for (int p = 1; p <= 5; ++p)
        if (caso.ImportiPeriodo[p] > 0)
            tariffa.Tabella(p);
    // The case's advances go into Gen before the statement is built.
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaCOS s(caso, tariffa);
    s.Importi();
    for (int p = 1; p <= 5; ++p) s.Periodo(p);
    s.Variazioni();
    s.Revisione();
    s.Totali();
}

}  // namespace velto
