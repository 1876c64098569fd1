/*
 * Prints the chief-engineer fee statement. CalcoloParcellaINC reads the case, the INC.CFG table
 * and the professional's data, and hands the advances to Gen. It then prints the heading, the
 * amounts, the accessory fees and the fee lines, and passes the fee total to Totali. All steps
 * share a ParcellaINC. StampaImporti fills the per-lot design, executed and base amounts that
 * CompensiArt13 and StampaPeriodo read. CompensiArt13 passes the multiplier and its text, which
 * every fee line applies, so the order of calls matters.
 */
#include "parcella_inc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "aliquote_tab_b.h"
#include "caso_inc.h"
#include "compensi_accessori.h"
#include "dati_professionista.h"
#include "decreti.h"
#include "file_caso_inc.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "prestazioni_inc.h"
#include "stampa_intestazione.h"
#include "stampa_voci.h"
#include "tabella_a.h"
#include "testi_allineati.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Working values of one statement.
struct ParcellaINC : ParcellaLotti {
    // The case and the service texts are moved in; the per-lot arrays start at 0 and StampaImporti
    // sums into them.
    ParcellaINC(CasoINC caso_, PrestazioniINC prestazioni_)
        : caso(std::move(caso_)), prestazioni(std::move(prestazioni_)) {}

    // First item of a lot; for lot 1 it relies on UltimaVoce[0] being 0.
    int Prima(int lotto) const { return caso.UltimaVoce[lotto - 1] + 1; }

    CasoINC caso;
    PrestazioniINC prestazioni;
    // Indexed by lot, not by item; a size of 20 is enough because a case has at most 20 lots.
    std::array<double, kMassimoVociINC + 1> progetto{};
    std::array<double, kMassimoVociINC + 1> eseguito{};
    std::array<double, kMassimoVociINC + 1> base{};
};

void StampaImporti(ParcellaINC& p) {
    p.doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    // Sums every item of the lot, including items past its periods, so the base counts amounts
    // that charge no fee line of their own.
    for (int i = 1; i <= p.caso.NumeroLotti; ++i)
        for (int v = p.Prima(i); v <= p.caso.UltimaVoce[i]; ++v) {
            p.progetto[i] += std::fabs(p.caso.Voci[v].ImportoProgetto);
            p.eseguito[i] += std::fabs(p.caso.Voci[v].ImportoEseguito);
        }
    for (int i = 1; i <= p.caso.NumeroLotti; ++i) {
        // A lot with no amounts prints nothing here, but its base is still set below.
        if (p.progetto[i] == 0 && p.eseguito[i] == 0)
            continue;
        const VoceINC& prima = p.caso.Voci[p.Prima(i)];
        p.doc.riga(NumeroLotto(i) + " CLASSE/CATEGORIA    " +
                   TestoClasseCategoria(prima.ClasseVoce, prima.CategoriaVoce));
        if (p.progetto[i] != 0) {
            const std::string testo = p.Testo(p.progetto[i]);
            p.doc.scrivi(5, " - LAVORI DI PROGETTO");
            p.doc.riga(48, ColonnaImporto(testo, "LAVORI"));
        }
        if (p.eseguito[i] != 0) {
            const std::string testo = p.Testo(p.eseguito[i]);
            p.doc.scrivi(5, " - LAVORI ESEGUITI          ");
            p.doc.riga(48, ColonnaImporto(testo, "LAVORI"));
        }
    }
    // Sets the base per lot from the kind of statement; for any other kind ImportoBaseINC leaves
    // the base at its starting 0.
    for (int i = 1; i <= p.caso.NumeroLotti; ++i)
        ImportoBaseINC(p.caso.TipoParcella, p.progetto[i], p.eseguito[i], p.base[i]);
}

void CompensiArt13(ParcellaINC& p) {
    double progetto = 0;
    double eseguito = 0;
    for (int i = 1; i <= p.caso.NumeroLotti; ++i) {
        progetto += p.progetto[i];
        eseguito += p.eseguito[i];
    }
    // Example: NORMALE with design 100 and executed 80 over all lots uses 100; with executed 120,
    // or for any other kind, the executed total is used.
    const double importo = p.caso.TipoParcella == "NORMALE" && progetto >= eseguito ? progetto : eseguito;
    double importoLire = p.InLire(importo);
    CompensiAccessori(1, importoLire, p.moltiplicatore, p.testoMoltiplicatore);
}

// The sum over the recognised Tab. B letters of rate / divisor, cut to the
// seven decimals shown.
double AliquotaComplessiva(const ParcellaINC& p, const VoceINC& prima) {
    AliquoteServizi aliquote{};
    SceltePrestazioni scelte{};
    double sommaProgetto = 0;
    double sommaDirezione = 0;
    AliquoteTabB(prima.ClasseVoce, prima.CategoriaVoce, scelte, aliquote, sommaProgetto, sommaDirezione);
    double aliquota = 0;
    // Letters whose divisor is 0 are left out. Example: rates 0.4 and 0.2 with divisors 1 and 2
    // give 0.4 + 0.1 = 0.5.
    for (std::size_t l = 0; l < aliquote.size(); ++l) {
        const double divisore = p.prestazioni.DivisoreLettera[l];
        if (divisore != 0)
            aliquota += 1 / divisore * aliquote[l];
    }
    return aliquota;
}

// One fee line: `importo` at the percentage `perc`.
double StampaOnorario(ParcellaINC& p, double aliquota, const std::string& testoAliquota, double perc,
                      const std::string& testoPerc, double importo, const std::string& testoImporto) {
    // Example: perc 5, amount 1,000, aliquota 0.5 and multiplier 1 give 5 × 1,000 × 0.5 / 100 =
    // 25. Only a Lire statement passes the result through TagliaImporto.
    double onorario = perc * importo * aliquota / 100 * p.moltiplicatore;
    if (p.lire)
        onorario = TagliaImporto(onorario);
    std::string voce = " " + testoAliquota + " x " + testoPerc + " x " + testoImporto + p.testoMoltiplicatore + " =";
    StampaVoceImporto(p.doc, voce, onorario);
    return onorario;
}

// The item `v`, period `periodo` of lot `i`, printed as the `numero`th
// item charged; `cumulato` is the executed amount of the lot's items charged
// before it.
double StampaPeriodo(ParcellaINC& p, int i, int v, int numero, int periodo, double& aliquota, double cumulato) {
    VoceINC& voce = p.caso.Voci[v];
    const double baseLire = p.InLire(p.base[i]);
    // Only period 5 can split, and only when the lot's base is above p.soglia.
    const bool divisa = periodo > 4 && p.base[i] > p.soglia;
    double perc1 = 0;
    double perc2 = 0;
    std::string testo1;
    std::string testo2;
    // A Euro base of exactly the threshold stands for 5,000,000,000 Lire:
    // converted back it lands a few Lire above and would lose the last raise.
    double importo1 = divisa ? kSogliaLire : (periodo > 4 ? std::min(baseLire, kSogliaLire) : baseLire);
    // Both percentages are looked up before anything is printed, even for an item with no executed
    // amount.
    PercentualeTabATesto(voce.ClasseVoce, voce.CategoriaVoce, periodo, importo1, perc1, testo1, Gen.DecimaliTabelle);
    if (divisa) {
        double importo2 = baseLire;
        PercentualeTabATesto(voce.ClasseVoce, voce.CategoriaVoce, periodo, importo2, perc2, testo2,
                             Gen.DecimaliTabelle);
    }

    // The heading needs an executed amount, yet a NORMALE design amount is still printed without
    // it.
    if (voce.ImportoEseguito != 0)
        p.doc.riga(NumeroLotto(numero) + " CLASSE/CATEGORIA    " +
                   TestoClasseCategoria(voce.ClasseVoce, voce.CategoriaVoce) + "      " +
                   NomeDecreto(voce.TariffaVoce));
    if (p.caso.TipoParcella == "NORMALE" && voce.ImportoProgetto != 0) {
        const std::string testo = p.Testo(voce.ImportoProgetto);
        p.doc.scrivi(3, " - Lavori di progetto");
        p.doc.riga(48, ColonnaImporto(testo, "LAVORI"));
    }
    // An item with no executed amount has no fee and adds 0 to the total.
    if (voce.ImportoEseguito == 0)
        return 0;

    const std::string testoEseguito = p.Testo(voce.ImportoEseguito);
    p.doc.scrivi(3, " - Lavori eseguiti   ");
    p.doc.riga(48, ColonnaImporto(testoEseguito, "LAVORI"));
    if (!divisa) {
        const std::string testoBase = p.Testo(p.base[i]);
        p.doc.scrivi(" Percentuale (Tab.A)= " + testo1);
        p.doc.scrivi(37, "per ");
        p.doc.riga(48, ColonnaImporto(testoBase, "LAVORI"));
    } else {
        double soglia = p.soglia;
        const std::string testoSoglia = p.Testo(soglia);
        p.doc.scrivi(" Percentuale (Tab.A)= " + testo1 + " per importo <= ");
        p.doc.riga(48, ColonnaImporto(testoSoglia, "LAVORI"));
        p.doc.scrivi(" Percentuale (Tab.A)= " + testo2 + " per importo > ");
        p.doc.riga(48, ColonnaImporto(testoSoglia, "LAVORI"));
    }
    p.doc.riga(" Prestazioni di Tab.B riconosciute all'Ingegnere Capo : " + p.prestazioni.PrestazioniRiconosciute);
    std::string testoAliquota;
    // The seven-decimal text goes into each fee line, while the summary line prints the rate
    // through NumeroStampatoSenzaZero.
    FormattaNumero(aliquota, testoAliquota, 7);
    p.doc.riga(" cui corrisponde una aliquota complessiva pari a " + NumeroStampatoSenzaZero(aliquota));

    const double E = voce.ImportoEseguito;
    // cumulato is the executed amount of the lot's earlier periods; once it reaches the threshold,
    // the whole item is charged at the upper percentage.
    if (divisa && cumulato >= p.soglia)
        return StampaOnorario(p, aliquota, testoAliquota, perc2, testo2, E, testoEseguito);
    if (!divisa || cumulato + E <= p.soglia)
        return StampaOnorario(p, aliquota, testoAliquota, perc1, testo1, E, testoEseguito);
    // Example: threshold 1,000, cumulato 600, executed 700 gives 400 at the lower percentage and
    // 300 at the upper one, with the two amount texts padded to the same width.
    double sotto = p.soglia - cumulato;
    double sopra = E - sotto;
    std::string testoSotto = p.Testo(sotto);
    std::string testoSopra = p.Testo(sopra);
    PareggiaLunghezza(testoSotto, testoSopra);
    return StampaOnorario(p, aliquota, testoAliquota, perc1, testo1, sotto, testoSotto) +
           StampaOnorario(p, aliquota, testoAliquota, perc2, testo2, sopra, testoSopra);
}

void StampaOnorari(ParcellaINC& p, const TabellaINC& tabella) {
    p.doc.riga(p.caso.TipoParcella == "NORMALE"
                   ? "============  ONORARI E COMPENSI : PARCELLA IN CORSO D'OPERA ==========="
                   : "============  ONORARI E COMPENSI : PARCELLA A CONSUNTIVO     ===========");
    // Only notes that NotaStampata turns into a non-empty line are printed.
    for (const std::string& nota : tabella.RigaNota) {
        const std::string stampata = NotaStampata(nota);
        if (!stampata.empty())
            p.doc.riga(stampata);
    }
    int numero = 0;
    for (int i = 1; i <= p.caso.NumeroLotti; ++i) {
        // A lot with no period charges nothing, even though StampaImporti summed its item.
        if (p.caso.NumeroPeriodi[i] == 0)
            continue;
        // One rate per lot, taken from its first item's class and category and shared by all its
        // periods.
        double aliquota = AliquotaComplessiva(p, p.caso.Voci[p.Prima(i)]);
        double cumulato = 0;
        for (int j = 1; j <= p.caso.NumeroPeriodi[i]; ++j) {
            // The j-th item of the lot is charged at the j-th period's tariff code; numero keeps
            // counting across lots for the printed numbering.
            const int v = p.Prima(i) + j - 1;
            const double eseguito = p.caso.Voci[v].ImportoEseguito;
            p.totale += StampaPeriodo(p, i, v, ++numero, p.caso.TariffaPeriodo[i][j], aliquota, cumulato);
            // cumulato grows only after the item is charged, so each item sees only the executed
            // amounts before it.
            cumulato += eseguito;
        }
    }
}

}  // namespace

void ImportoBaseINC(const std::string& tipoParcella, double progetto, double eseguito, double& base) {
    if (tipoParcella == "NORMALE")
        base = progetto >= eseguito ? progetto : eseguito;
    else if (tipoParcella == "CONSUNTIVA" || tipoParcella == "INTERROTTA")
        base = eseguito;
}

void CalcoloParcellaINC() {
    // Everything is read before anything is printed; INC.CFG at every
    // calculation, so an edit counts at the next one.
    CasoINC caso = LeggiCasoINC(Gen.FileDati);
    const TabellaINC tabella = LeggiTabellaINC();
    const std::string professione = ProfessioneStampata(LeggiDatiProfessionista());
    // Must come before caso is moved into p.
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaINC p(std::move(caso), TestoPrestazioniINC(tabella));

    StampaIntestazione(Gen.NomeFileIntestazione, "per le prestazioni di " + professione + " Capo relative a :");
    StampaImporti(p);
    CompensiArt13(p);
    StampaOnorari(p, tabella);

    p.Totali(DividiPerCoefficiente(p.totale, p.moltiplicatore));
}

}  // namespace velto
