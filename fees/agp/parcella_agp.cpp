#include "parcella_agp.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "caso_agp.h"
#include "coefficiente_aggiornamento.h"
#include "compensi_accessori.h"
#include "decreti.h"
#include "file_caso_agp.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tabella_a.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// The last raise of the tariff (D.M. 1987) applies up to this amount only.
constexpr double SogliaLire = 5000000000.0;

// Working values of one statement.
struct ParcellaAGP {
    explicit ParcellaAGP(CasoAGP caso_)
        : caso(std::move(caso_)),
          lire(Gen.InLire()),
          decimali(Gen.ImpostaDecimaliImporti()),
          periodo(static_cast<int>(Val(caso.PeriodoTariffario))),
          soglia(lire ? SogliaLire : LireInEuro(SogliaLire)),
          fattore(caso.TipoDiAggiornamento == "SEMPLICE AGGIORNAMENTO" ? 0.20 : 0.40) {
        double mostrato = fattore;  // the factor itself stays exact
        FormattaNumero(mostrato, testoFattore, 2);
    }

    // Text of an amount of the case; the amount takes the value shown.
    std::string Testo(double& importo) const {
        std::string testo;
        FormattaNumero(importo, testo, decimali);
        return testo;
    }
    double InLire(double importo) const { return lire ? importo : EuroInLire(importo); }

    CasoAGP caso;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    bool lire;
    std::int16_t decimali;
    int periodo;
    double soglia;   // SogliaLire in the case's currency
    double fattore;  // of the update method
    std::string testoFattore;
    double moltiplicatore = 0;  // art. 13
    std::string testoMoltiplicatore;
    double totale = 0;  // of the fees printed so far
};

std::string Numero(int k) { return std::to_string(k) + " -"; }

void StampaImporti(ParcellaAGP& p) {
    p.doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    double somma = 0;
    for (int k = 1; k <= p.caso.NumeroLotti; ++k) {
        LottoAGP& lotto = p.caso.Lotti[k];
        p.doc.riga(Numero(k) + " CLASSE/CATEGORIA    " + TestoClasseCategoria(lotto.ClasseLotto, lotto.CategoriaLotto));
        // From here on the lotto's amount is the one shown.
        const std::string testo = p.Testo(lotto.ImportoLotto);
        p.doc.scrivi(5, " - Importo aggiornato LAVORI ");
        p.doc.riga(48, ColonnaImporto(testo, "LAVORI"));
        somma += lotto.ImportoLotto;
    }
    double sommaLire = p.InLire(somma);
    CompensiAccessori(1, sommaLire, p.moltiplicatore, p.testoMoltiplicatore);
}

void StampaMetodologia(const ParcellaAGP& p) {
    p.doc.riga("================= METODOLOGIA DELL'AGGIORNAMENTO PREZZI ================");
    if (p.caso.TipoDiAggiornamento == "SEMPLICE AGGIORNAMENTO") {
        p.doc.riga("Aggiornamento in base a semplici variazioni percentuali dei ");
        p.doc.riga("primitivi prezzi.");
    } else {
        p.doc.riga("Aggiornamento in base a nuove analisi prezzi");
    }
}

// One fee part of a lotto: the amount `A` at the Tab. A percentage of
// `importoLire`.
void StampaParte(ParcellaAGP& p, const LottoAGP& lotto, double A, double importoLire) {
    double perc = 0;
    std::string testoPerc;
    PercentualeTabATesto(lotto.ClasseLotto, lotto.CategoriaLotto, p.periodo, importoLire, perc, testoPerc,
                         Gen.DecimaliTabelle);
    const std::string testoA = p.Testo(A);
    p.doc.scrivi(" Percentuale tabella A = " + testoPerc);
    p.doc.scrivi(40, " su  ");
    p.doc.riga(48, ColonnaImporto(testoA, "LAVORI"));

    double coefficiente = 0;
    CoefficienteAggiornamento(lotto.ClasseLotto, lotto.CategoriaLotto, coefficiente);
    double onorario = perc * A * coefficiente * p.fattore / 100 * p.moltiplicatore;
    if (p.lire)
        onorario = TagliaImporto(onorario);
    std::string voce = " " + p.testoFattore + " x " + FormaGenerale(coefficiente) + " x " + testoPerc + " x " + testoA +
                       p.testoMoltiplicatore + " =";
    StampaVoceImporto(p.doc, voce, onorario);
    p.totale += onorario;
}

// In period 5 a lotto above the threshold is charged in two parts: up to the
// threshold at the percentage of 5,000,000,000 Lire, the rest at the
// percentage of the whole lotto.
void StampaLotto(ParcellaAGP& p, int k) {
    const LottoAGP& lotto = p.caso.Lotti[k];
    p.doc.riga(Numero(k) + " CLASSE/CATEGORIA    " + TestoClasseCategoria(lotto.ClasseLotto, lotto.CategoriaLotto) +
               " (tabelle del " + NomeDecreto(p.caso.PeriodoTariffario) + ")");
    const double lire = p.InLire(lotto.ImportoLotto);
    if (p.periodo > 4 && lotto.ImportoLotto > p.soglia) {
        StampaParte(p, lotto, p.soglia, SogliaLire);
        StampaParte(p, lotto, lotto.ImportoLotto - p.soglia, lire);
    } else {
        // A Euro lotto of exactly the threshold stands for 5,000,000,000 Lire:
        // converted back it lands a few Lire above and would lose the last raise.
        StampaParte(p, lotto, lotto.ImportoLotto, p.periodo > 4 ? std::min(lire, SogliaLire) : lire);
    }
}

// Art. 23-b: 25 % of the fees, with or without their accessory
// compensations as the criteria say. The label shows the fees without them.
double StampaMaggiorazione(ParcellaAGP& p) {
    p.doc.riga(Numero(p.caso.NumeroLotti + 1) + " MAGGIORAZIONE PER INCARICO PARZIALE");
    double aumento = Gen.CompensiSuMaggiorazione == "SI" ? 0.25 * p.totale
                                                         : DividiPerCoefficiente(0.25 * p.totale, p.moltiplicatore);
    if (p.lire)
        aumento = TagliaImporto(aumento);
    double base = DividiPerCoefficiente(p.totale, p.moltiplicatore);
    std::string voce = " 0,25 x " + p.Testo(base) + " =";
    StampaVoceImporto(p.doc, voce, aumento);
    p.totale += aumento;
    return aumento;
}

}  // namespace

void CalcoloParcellaAGP() {
    // The whole case is read before anything is printed.
    CasoAGP caso = LeggiCasoAGP(Gen.FileDati);
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaAGP p(std::move(caso));

    StampaIntestazione(Gen.NomeFileIntestazione, "Per l'aggiornamento prezzi relativo a :");
    StampaImporti(p);
    StampaMetodologia(p);
    p.doc.riga("========================== ONORARI E COMPENSI ==========================");
    for (int k = 1; k <= p.caso.NumeroLotti; ++k) StampaLotto(p, k);

    const bool maggiorazione = p.caso.EsecutoreDellAggiornamento == "SI";
    const double aumento = maggiorazione ? StampaMaggiorazione(p) : 0;
    // An increase without compensations stays out of the division.
    double onorari = maggiorazione && Gen.CompensiSuMaggiorazione == "NO" && aumento != 0
                         ? DividiPerCoefficiente(p.totale - aumento, p.moltiplicatore) + aumento
                         : DividiPerCoefficiente(p.totale, p.moltiplicatore);
    if (p.lire)
        onorari = TagliaImporto(onorari);
    StampaTotali(onorari, p.totale - onorari);
}

}  // namespace velto
