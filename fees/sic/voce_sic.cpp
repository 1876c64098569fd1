/*
 * Computes and prints one item of a service's fee, and runs the two-pass loop every service
 * shares. CalcolaVoceSIC looks up the Tab. A percentage: the 2001 table for "SC2", or the 1949
 * table for "SC1" with a possible split at the threshold. It builds the surcharge and increment
 * factors from the item's blocks, splits the amount into one or two parts and charges each through
 * Catena. StampaVoceSIC prints an item already computed. OnorarioServizioSIC sums the items once,
 * lets the minimum check take over, and otherwise sums again while printing the selected items.
 */
#include "voce_sic.h"

#include "decreti.h"
#include "documento_parcella.h"
#include "numeri_e_stringhe.h"
#include "stampa_voci.h"
#include "tabella_a.h"
#include "tabella_a_2001.h"
#include "testi_allineati.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// The fee chain, left to right as the tariff writes it.
double Catena(double a, double b, double aliquota, const StatoParcellaSIC& stato, const VoceSIC& voce) {
    // 100,000,000 at 5% with rate 0.25 and all factors 1 gives 100,000,000 × 5 × 0.25 / 100 =
    // 1,250,000. Changing the order of the products can change the floating-point result.
    return a * b * aliquota / 100 * stato.MoltiplicatoreSIC * voce.fattoreMaggiorazione * voce.fattoreIncremento;
}

std::string TestoFattore(double& fattore) {
    // A factor of 1 prints nothing. Any other factor is formatted with two decimals, and
    // FormattaNumero also sets the factor to that value.
    if (fattore == 1)
        return {};
    std::string testo;
    FormattaNumero(fattore, testo, 2);
    return " x " + testo;
}

}  // namespace

bool VoceSelezionaSIC(const StatoParcellaSIC& stato, int servizio, int v) {
    const std::string& prestazioni = stato.caso.Voci[v].PrestazioniVoceSIC;
    // An item whose service string is shorter than the service number selects nothing.
    return static_cast<int>(prestazioni.size()) >= servizio && prestazioni[servizio - 1] == '1';
}

VoceSIC CalcolaVoceSIC(const StatoParcellaSIC& stato, int servizio, int v, double importo, double base, double aliquota,
                       bool ogniVoce, bool taglia) {
    const VoceCasoSIC& caso = stato.caso.Voci[v];
    const int codice = stato.caso.CodiceTariffaPeriodoSIC[v];
    VoceSIC voce;
    voce.base = base;
    if (stato.sc2) {
        double lire = stato.LireTariffa(base, codice);
        PercentualeTabA2001Testo(caso.ClasseVoceSIC, caso.CategoriaVoceSIC, lire, voce.p1, voce.t1,
                                 Gen.DecimaliTabelle);
    } else {
        // Only "SC1" splits, and only when the lot's design sum is above the threshold under a
        // tariff code above 4.
        voce.scissa = stato.SommaProgettoLottoSIC[v] > stato.soglia && codice > 4;
        double lire = stato.LireTariffa(base, codice);
        if (voce.scissa) {
            // The first percentage is looked up at the threshold and the second at the whole base.
            // The threshold is copied because the lookup takes it by reference.
            double soglia = kSogliaLire;
            PercentualeTabATesto(caso.ClasseVoceSIC, caso.CategoriaVoceSIC, codice, soglia, voce.p1, voce.t1,
                                 Gen.DecimaliTabelle);
            PercentualeTabATesto(caso.ClasseVoceSIC, caso.CategoriaVoceSIC, codice, lire, voce.p2, voce.t2,
                                 Gen.DecimaliTabelle);
        } else {
            PercentualeTabATesto(caso.ClasseVoceSIC, caso.CategoriaVoceSIC, codice, lire, voce.p1, voce.t1,
                                 Gen.DecimaliTabelle);
        }
    }

    const std::string& maggiorazioni = caso.MaggiorazioniVoceSIC;
    const std::size_t blocco = BloccoMaggiorazioniSIC(stato.sc2 ? "SC2" : "SC1");
    // Service s reads its surcharge block from position (s - 1) × blocco. A block beyond the
    // string is empty and gives factor 1; a 15% selection gives 1.15.
    const std::size_t inizio = (servizio - 1) * blocco;
    voce.fattoreMaggiorazione =
        1 + PercentualeMaggiorazioniSIC(inizio < maggiorazioni.size() ? maggiorazioni.substr(inizio, blocco) : "",
                                        stato.sc2 ? "SC2" : "SC1") /
                100;
    if (servizio == 4 || servizio == 5) {
        // Service 4 reads increment characters 0 to 2, service 5 characters 3 to 5.
        const std::size_t primo = (servizio - 4) * 3;
        const std::string& incrementi = caso.IncrementiVoceSIC;
        voce.fattoreIncremento =
            1 + PercentualeIncrementiSIC(primo < incrementi.size() ? incrementi.substr(primo, 3) : "") / 100;
        TestoFattore(voce.fattoreIncremento);  // the factor as printed, 2 decimals
    }

    // A split item's amount above the threshold is charged in two parts; at
    // or below it (only a negative design amount gives one) in one part at
    // the first percentage, never with a negative second part.
    if (voce.scissa && importo > stato.soglia) {
        // An amount of threshold plus X becomes a part of the threshold at p1 and a part of X at
        // p2.
        voce.parti.push_back({stato.soglia, voce.p1, voce.t1});
        voce.parti.push_back({importo - stato.soglia, voce.p2, voce.t2});
    } else {
        voce.parti.push_back({importo, voce.p1, voce.t1});
    }
    // Only a positive amount is charged, and only if every item counts or this item selects the
    // service; otherwise its parts stay uncharged.
    const bool addebitata = importo > 0 && (ogniVoce || VoceSelezionaSIC(stato, servizio, v));
    for (ParteVoceSIC& parte : voce.parti) {
        if (!addebitata)
            continue;
        parte.onorario = Catena(parte.importo, parte.percentuale, aliquota, stato, voce);
        // Lire parts are always cut to whole Lire. Euro parts are cut to the printed cent only
        // when taglia is set, which the whole-works sum does not do.
        if (stato.lire)
            parte.onorario = TagliaImporto(parte.onorario);
        else if (taglia)
            parte.onorario = stato.Stampato(parte.onorario);
    }
    for (auto it = voce.parti.rbegin(); it != voce.parti.rend(); ++it) voce.onorario += it->onorario;
    return voce;
}

void StampaVoceSIC(StatoParcellaSIC& stato, int v, double importo, double aliquota, const VoceSIC& voce) {
    DocumentoParcella& doc = Gen.CanaleDocumento;
    const VoceCasoSIC& caso = stato.caso.Voci[v];
    doc.riga("  " + std::to_string(v) + " -" + " CLASSE/CATEGORIA    " +
             TestoClasseCategoria(caso.ClasseVoceSIC, caso.CategoriaVoceSIC) + "      " +
             NomeDecreto(caso.CodiceTariffaVoceSIC));
    const std::string testoImporto = stato.Testo(importo);
    doc.scrivi(3, "- Lavori ");
    doc.riga(48, ColonnaImporto(testoImporto, "LAVORI"));

    const auto percentuale = [&](const std::string& etichetta, double importoLotto) {
        doc.scrivi(etichetta);
        doc.scrivi(38, " su  ");
        doc.riga(48, ColonnaImporto(stato.Testo(importoLotto), "LAVORI"));
    };
    if (voce.scissa) {
        percentuale("  - Percentuale Tab. A =  " + voce.t1, stato.soglia);
        // The second percentage line shows the base above the threshold, or the whole base when it
        // does not exceed it.
        percentuale("  - Percentuale Tab. A =  " + voce.t2,
                    voce.base > stato.soglia ? voce.base - stato.soglia : voce.base);
    } else {
        percentuale("  - Percentuale Tab. A = " + voce.t1, voce.base);
    }

    double aliquotaMostrata = aliquota;
    std::string testoAliquota;
    // The rate is shown with four decimals, for example 0.0175 for service 3.
    FormattaNumero(aliquotaMostrata, testoAliquota, 4);
    doc.scrivi("  - Aliquota = " + testoAliquota);
    if (voce.fattoreMaggiorazione != 1)
        doc.scrivi(25, "Maggiorazione = " + TestoInvariante((voce.fattoreMaggiorazione - 1) * 100) + "%");
    if (voce.fattoreIncremento != 1)
        doc.scrivi(45, "Incremento = " + TestoInvariante((voce.fattoreIncremento - 1) * 100) + "%");
    doc.fineRiga();

    // Copies are taken, because TestoFattore rounds its argument and voce is const.
    double maggiorazione = voce.fattoreMaggiorazione;
    double incremento = voce.fattoreIncremento;
    const std::string fattori = TestoFattore(maggiorazione) + TestoFattore(incremento) + stato.TestoMoltiplicatoreSIC;
    std::vector<std::string> importi;
    for (ParteVoceSIC parte : voce.parti) importi.push_back(stato.Testo(parte.importo));
    if (importi.size() == 2)
        PareggiaLunghezza(importi[0], importi[1]);
    for (std::size_t i = 0; i < voce.parti.size(); ++i) {
        std::string etichetta =
            "    " + voce.parti[i].testoPercentuale + " x " + testoAliquota + " x " + importi[i] + fattori + " =";
        double onorario = voce.parti[i].onorario;
        StampaVoceImporto(doc, etichetta, onorario);
    }
}

void OnorarioServizioSIC(StatoParcellaSIC& stato, const std::string& titolo, int servizio, double aliquota,
                         double& onorario, const TabellaSIC& importi, const std::function<double(int)>& base,
                         const std::function<bool(double&)>& minimo) {
    // substr(4) drops the "n - " prefix, so "1 - PRIME INDICAZIONI ..." prints as "PRIME
    // INDICAZIONI ...".
    Gen.CanaleDocumento.riga(titolo.substr(4));
    // Pass 1 only sums the fee. If the minimum check applies, it has already printed its own lines
    // and the routine stops. Otherwise pass 2 computes the same sum again and prints each item
    // with a nonzero amount that selects the service.
    for (int passo = 1; passo <= 2; ++passo) {
        onorario = 0;
        for (int v = 1; v <= stato.caso.NumeroVociSIC; ++v) {
            const VoceSIC voce = CalcolaVoceSIC(stato, servizio, v, importi[v], base(v), aliquota, false, true);
            onorario += voce.onorario;
            if (passo == 2 && importi[v] != 0 && VoceSelezionaSIC(stato, servizio, v))
                StampaVoceSIC(stato, v, importi[v], aliquota, voce);
        }
        if (passo == 1 && minimo(onorario))
            return;
    }
}

}  // namespace velto
