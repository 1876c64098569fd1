#include "parcella_coa.h"

#include <cstdint>
#include <string>

#include "compensi_accessori.h"
#include "decimali_percentuale.h"
#include "decreti.h"
#include "file_caso_coa.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tabella_c.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Rate of the time-based fee: a quarter of it per page.
constexpr double kVacazioneLire = 110000;

struct ParcellaCOA {
    explicit ParcellaCOA(const CasoCOA& letto)
        : caso(letto),
          lire(Gen.InLire()),
          decimali(Gen.ImpostaDecimaliImporti()),
          soglia(lire ? kSogliaLire : LireInEuro(kSogliaLire)) {}

    void Importi();
    void Onorario();
    void OnorarioIntero();
    void OnorarioDiviso();
    void Maggiorazione();
    void Vacazione();
    void Totali();

    std::string Decreto() const { return NomeDecreto(std::to_string(caso.PeriodoCOA)); }
    void PercentualeSu(double p, std::int16_t d, double importo) {
        doc.riga("Percentuale ( da Tabella C ) = " + TestoNumero(p, d) + "  su " + TestoNumero(importo, decimali));
    }

    CasoCOA caso;
    const bool lire;
    const std::int16_t decimali;  // of money
    const double soglia;          // kSogliaLire in the statement's currency
    DocumentoParcella& doc = Gen.CanaleDocumento;
    double L = 0;  // the works amount in Lire
    double k = 0;  // art. 13 multiplier, 0 without works amount
    std::string testoK;
    double F = 0;  // Tab. C fee
    double M = 0;  // increase for testing during construction
    double V = 0;  // time-based fee
    int n = 1;     // item of the fee section
};

void ParcellaCOA::Importi() {
    StampaIntestazione(Gen.NomeFileIntestazione,
                       caso.TipoCOA == 1 ? "per le prestazioni di Collaudo amministrativo relative a :"
                                         : "per le prestazioni di Certificazione di Regolare Esecuzione relative a :");
    doc.riga(Banner("SPECIFICA DEGLI IMPORTI"));
    doc.scrivi("IMPORTO TOTALE LAVORI   :");
    doc.riga(48, ColonnaImporto(TestoNumero(caso.ImportoCOA, decimali), "LAVORI"));
    // The threshold's own Euro value stands for the Lire it comes from
    // (EuroInLire would give 5,000,000,009 for it and drop the last raise).
    L = lire ? caso.ImportoCOA : caso.ImportoCOA == soglia ? kSogliaLire : EuroInLire(caso.ImportoCOA);
    CompensiAccessori(1, L, k, testoK);
}

void ParcellaCOA::Onorario() {
    if (caso.PeriodoCOA > 4 && L > kSogliaLire)
        OnorarioDiviso();
    else
        OnorarioIntero();
}

// The fee on the percentage as shown.
void ParcellaCOA::OnorarioIntero() {
    double p = 0;
    PercentualeTabC(caso.PeriodoCOA, L, p);
    std::int16_t d = 0;
    DecimaliPercentuale(L, d, Gen.DecimaliTabelle);
    const std::string testoP = TestoNumero(p, d);
    const std::string testoA = TestoNumero(caso.ImportoCOA, decimali);
    doc.riga("Percentuale ( da Tabella C ) = " + testoP + "  su " + testoA);
    F = TagliaImporto(caso.ImportoCOA * p * k) / 100;
    doc.riga(Banner("ONORARI E COMPENSI"));
    doc.riga(NumeroLotto(n) + " ONORARIO  (" + Decreto() + ") ");
    std::string voce = testoP + "% x " + testoA + testoK + " ";
    StampaVoceImporto(doc, voce, F);
}

// The part up to the threshold at the percentage of the threshold, the
// excess at the percentage of the whole amount; both percentages enter the
// fees untruncated and are shown with the decimals of the threshold.
void ParcellaCOA::OnorarioDiviso() {
    double pSoglia = 0;
    double pIntero = 0;
    PercentualeTabC(caso.PeriodoCOA, kSogliaLire, pSoglia);
    PercentualeTabC(caso.PeriodoCOA, L, pIntero);
    std::int16_t d = 0;
    DecimaliPercentuale(kSogliaLire, d, Gen.DecimaliTabelle);
    const double eccedenza = caso.ImportoCOA - soglia;
    PercentualeSu(pSoglia, d, soglia);
    PercentualeSu(pIntero, d, eccedenza);
    doc.riga(Banner("ONORARI E COMPENSI"));
    doc.riga(NumeroLotto(n) + " ONORARIO  (" + Decreto() + ") ");
    if (!lire)
        doc.riga("ONORARIO  (" + Decreto() + ")  :");

    double F1 = lire ? TagliaImporto(pSoglia * kSogliaLire * k / 100) : soglia * pSoglia * k / 100;
    double F2 = lire ? TagliaImporto(eccedenza * pIntero * k) / 100 : eccedenza * pIntero * k / 100;
    const auto voce = [&](double p, double importo) {
        return TestoNumero(p, d) + "% x " + TestoNumero(importo, decimali) + testoK + " ";
    };
    std::string voce1 = voce(pSoglia, soglia);
    StampaVoceImporto(doc, voce1, F1);
    std::string voce2 = voce(pIntero, eccedenza);
    StampaVoceImporto(doc, voce2, F2);
    F = F1 + F2;
}

void ParcellaCOA::Maggiorazione() {
    ++n;
    doc.riga(NumeroLotto(n) +
             " Maggiorazione per collaudo in corso d'opera :  " + TestoNumero(caso.MaggiorazioneCOA, 5) + "%");
    M = caso.MaggiorazioneCOA * F / 100;
    if (lire)
        M = TagliaImporto(M);
    double quota = caso.MaggiorazioneCOA / 100;
    StampaVoceCalcolo(doc, TestoNumero(quota, 4) + " x " + TestoNumero(F, decimali) + " =", M);
}

// By pages, at most 40 % of the fee without the multiplier. The page fee is
// formed in double: no page count overflows it.
void ParcellaCOA::Vacazione() {
    ++n;
    doc.riga(NumeroLotto(n) + " Onorario a vacazione per revisione tecnico contabile");
    const double R = lire ? kVacazioneLire : LireInEuro(kVacazioneLire);
    double Vp = caso.PagineCOA * R / 4;
    if (lire)
        Vp = TagliaImporto(Vp);
    const double Vc = DividiPerCoefficiente(F, k) * 0.40;
    std::string voce;
    if (Vc < Vp) {
        V = Vc;
        // A multiplier of exactly 1 may have no text: then no divisor either.
        const std::string divisore = testoK.size() > 3 ? " / " + testoK.substr(3) : "";
        voce = "0,40 x " + TestoNumero(F, decimali) + divisore + " =";
    } else {
        V = Vp;
        // The rate with its sign blank: the Lire bare, the Euro in the
        // Italian form of money (" 56,81").
        const std::string tariffa = lire ? FormaConSegno(R) : " " + TestoFormattato(R, decimali);
        voce = "num. pagine " + FormaConSegno(caso.PagineCOA) + " x 0,25 x " + tariffa + " =";
    }
    StampaVoceCalcolo(doc, voce, V);
}

// The time-based fee counts wholly as fee; the Tab. C fee and the increase
// carry the multiplier. In Lire the fees are cut to whole Lire before the
// compensations are taken as the rest, so that the total is the sum of the
// fee lines.
void ParcellaCOA::Totali() {
    const double T = M + F + V;
    double O = DividiPerCoefficiente(lire ? TagliaImporto(T - V) : T - V, k) + V;
    if (lire)
        O = TagliaImporto(O);
    StampaTotali(O, T - O);
}

}  // namespace

void CalcoloParcellaCOA() {
    // The whole case is read before anything is printed.
    const CasoCOA caso = LeggiCasoCOA(Gen.FileDati);
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaCOA s(caso);
    s.Importi();
    // Without a works amount there is no multiplier and no fee: the
    // statement has its amounts and totals of 0 only.
    if (s.caso.ImportoCOA > 0 && !SenzaImportoLavori(s.k)) {
        s.Onorario();
        if (s.caso.MaggiorazioneCOA > 0)
            s.Maggiorazione();
        if (s.caso.PagineCOA != 0)
            s.Vacazione();
    }
    s.Totali();
}

}  // namespace velto
