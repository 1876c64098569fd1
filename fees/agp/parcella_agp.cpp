/*
 * Prints the price-update fee statement. CalcoloParcellaAGP reads the case, puts its advances into
 * Gen and builds a ParcellaAGP. That object adds the case, the numeric tariff period and the
 * update-method factor to the shared ParcellaLotti state. The amounts section comes first, then
 * the method text. Each lotto then goes through Parti, whose callback StampaParte prints one part.
 * The optional art. 23-b increase follows, and last the totals.
 */
#include "parcella_agp.h"

#include <string>
#include <utility>

#include "caso_agp.h"
#include "coefficiente_aggiornamento.h"
#include "compensi_accessori.h"
#include "decreti.h"
#include "file_caso_agp.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "record_acconti.h"
#include "stampa_intestazione.h"
#include "stampa_voci.h"
#include "tabella_a.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Working values of one statement.
struct ParcellaAGP : ParcellaLotti {
    // The period is the numeric value of the saved text; the factor is 0.20 for a simple update
    // and 0.40 for new price analyses.
    explicit ParcellaAGP(CasoAGP caso_)
        : caso(std::move(caso_)),
          periodo(static_cast<int>(Val(caso.PeriodoTariffario))),
          fattore(caso.TipoDiAggiornamento == "SEMPLICE AGGIORNAMENTO" ? 0.20 : 0.40) {
        double mostrato = fattore;  // the factor itself stays exact
        testoFattore = TestoNumero(mostrato, 2);
    }

    CasoAGP caso;
    int periodo;
    double fattore;  // of the update method
    std::string testoFattore;
};

std::string ClasseCategoria(const LottoAGP& lotto) {
    return TestoClasseCategoria(lotto.ClasseLotto, lotto.CategoriaLotto);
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
    // Fills perc and its text from class, category, period and the Lire amount, with
    // Gen.DecimaliTabelle decimals.
    PercentualeTabATesto(lotto.ClasseLotto, lotto.CategoriaLotto, p.periodo, importoLire, perc, testoPerc,
                         Gen.DecimaliTabelle);
    const std::string testoA = p.Testo(A);
    p.doc.scrivi(" Percentuale tabella A = " + testoPerc);
    p.doc.scrivi(40, " su  ");
    p.doc.riga(48, ColonnaImporto(testoA, "LAVORI"));

    double coefficiente = 0;
    CoefficienteAggiornamento(lotto.ClasseLotto, lotto.CategoriaLotto, coefficiente);
    // The item value is perc × A × coefficient × factor / 100 × multiplier; e.g. 2 × 1,000,000 ×
    // 1.5 × 0.20 / 100 × 1 = 6,000.
    p.Voce(" " + p.testoFattore + " x " + FormaGenerale(coefficiente) + " x " + testoPerc + " x " + testoA +
               p.testoMoltiplicatore + " =",
           perc * A * coefficiente * p.fattore / 100 * p.moltiplicatore);
}

void StampaLotto(ParcellaAGP& p, int k) {
    const LottoAGP& lotto = p.caso.Lotti[k];
    p.doc.riga(NumeroLotto(k) + " CLASSE/CATEGORIA    " + ClasseCategoria(lotto) + " (tabelle del " +
               NomeDecreto(p.caso.PeriodoTariffario) + ")");
    // The flag Parti receives is true for tariff periods after 4.
    p.Parti(lotto.ImportoLotto, p.periodo > 4,
            [&p, &lotto](double A, double importoLire, bool) { StampaParte(p, lotto, A, importoLire); });
}

// Art. 23-b: 25 % of the fees, with or without their accessory
// compensations as the criteria say. The label shows the fees without them.
double StampaMaggiorazione(ParcellaAGP& p) {
    // The increase is numbered as the item after the last lotto.
    p.doc.riga(NumeroLotto(p.caso.NumeroLotti + 1) + " MAGGIORAZIONE PER INCARICO PARZIALE");
    // With "SI" the increase is a quarter of the total with its compensations; otherwise
    // DividiPerCoefficiente is applied to that quarter first.
    const double aumento = Gen.CompensiSuMaggiorazione == "SI"
                               ? 0.25 * p.totale
                               : DividiPerCoefficiente(0.25 * p.totale, p.moltiplicatore);
    double base = DividiPerCoefficiente(p.totale, p.moltiplicatore);
    // Returns the amount Voce records, which the caller needs for the totals.
    return p.Voce(" 0,25 x " + p.Testo(base) + " =", aumento);
}

}  // namespace

void CalcoloParcellaAGP() {
    // The whole case is read before anything is printed.
    CasoAGP caso = LeggiCasoAGP(Gen.FileDati);
    // The advances go into Gen before any printing.
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaAGP p(std::move(caso));

    StampaIntestazione(Gen.NomeFileIntestazione, "Per l'aggiornamento prezzi relativo a :");
    // The second lambda yields a writable reference, so StampaImporti works on the case's own
    // lotto amounts.
    p.StampaImporti(
        p.caso.NumeroLotti, " - Importo aggiornato LAVORI ",
        [&p](int k) { return NumeroLotto(k) + " CLASSE/CATEGORIA    " + ClasseCategoria(p.caso.Lotti[k]); },
        [&p](int k) -> double& { return p.caso.Lotti[k].ImportoLotto; });
    StampaMetodologia(p);
    p.doc.riga("========================== ONORARI E COMPENSI ==========================");
    // Lotti run from 1 to NumeroLotti; none are printed when NumeroLotti is 0.
    for (int k = 1; k <= p.caso.NumeroLotti; ++k) StampaLotto(p, k);

    // The increase applies only when the case's EsecutoreDellAggiornamento is "SI".
    const bool maggiorazione = p.caso.EsecutoreDellAggiornamento == "SI";
    const double aumento = maggiorazione ? StampaMaggiorazione(p) : 0;
    // An increase without compensations stays out of the division.
    p.Totali(maggiorazione && Gen.CompensiSuMaggiorazione == "NO" && aumento != 0
                 ? DividiPerCoefficiente(p.totale - aumento, p.moltiplicatore) + aumento
                 : DividiPerCoefficiente(p.totale, p.moltiplicatore));
}

}  // namespace velto
