/*
 * Prints the fee statement of an expropriation-plan case. CalcoloParcellaPPE reads the case file,
 * stores the case as the current one and its advances in Gen, then prints in order: the heading,
 * the data section (DatiDelCaso), the fee section (Onorari) and the totals. The rates are kept in
 * Lire and converted with LireInEuro at each calculation when Gen is not in Lire. Each data line
 * and each fee item is skipped when its count is 0, so a case of all zeros prints only the banners
 * and a total of 0.
 */
#include "parcella_ppe.h"

#include <string>
#include <string_view>

#include "caso_ppe.h"
#include "file_caso_ppe.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// The rates of the tariff, in Lire. Euro rates are their LireInEuro, taken
// at every calculation; the statement names the Euro rates as the tariff
// prints them and the Lire rates in the number text of every amount.
constexpr double kPartita = 106000;
// Every rate is applied per unit of its count, except kVerbaleFisso, which is charged once per
// report.
constexpr double kParticella = 40000;
constexpr double kVerbaleFisso = 139000;
constexpr double kVerbaleParticella = 29000;
constexpr double kVerbaleFabbricato = 149000;
constexpr double kFrazionamento = 1800000;

// One set of the six rates, all in the same currency, so that Onorari multiplies counts without
// caring about Lire or Euro.
struct Tariffe {
    double partita, particella, verbaleFisso, verbaleParticella, verbaleFabbricato, frazionamento;
};

// The Euro set is derived from the Lire constants, so changing a constant above changes both
// currencies.
Tariffe TariffeDellaValuta(bool lire) {
    const Tariffe inLire{kPartita, kParticella, kVerbaleFisso, kVerbaleParticella, kVerbaleFabbricato, kFrazionamento};
    if (lire)
        return inLire;
    return {LireInEuro(inLire.partita),           LireInEuro(inLire.particella),
            LireInEuro(inLire.verbaleFisso),      LireInEuro(inLire.verbaleParticella),
            LireInEuro(inLire.verbaleFabbricato), LireInEuro(inLire.frazionamento)};
}

// Each count line appears only when that count is not 0. The report heading appears when either of
// its two counts is not 0.
void DatiDelCaso(const CasoPPE& caso) {
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga("======================= SPECIFICA DATI PARCELLA ========================");
    if (caso.PartiteCatastali != 0)
        doc.riga("Numero Partite catastali    : " + NumeroStampato(caso.PartiteCatastali));
    if (caso.ParticelleCatastali != 0)
        doc.riga("Numero Particelle catastali : " + NumeroStampato(caso.ParticelleCatastali));
    if (caso.ParticelleVerbale + caso.FabbricatiVerbale != 0) {
        doc.riga("Redazione verbale di consistenza");
        if (caso.ParticelleVerbale != 0)
            doc.riga("relativo a Numero Particelle catastali : " + NumeroStampato(caso.ParticelleVerbale));
        if (caso.FabbricatiVerbale != 0)
            doc.riga("relativo a Numero Fabbricati           : " + NumeroStampato(caso.FabbricatiVerbale));
    }
    if (caso.Frazionamenti != 0)
        doc.riga("Numero Frazionamenti : " + NumeroStampato(caso.Frazionamenti));
}

// A fee item: its title line, then the detail with the amount at column 56.
// The amount is cut to the money's decimals and added to `totale` as shown.
void Onorario(std::string_view titolo, const std::string& dettaglio, double importo, double& totale) {
    Gen.CanaleDocumento.riga(titolo);
    std::string voce = " " + dettaglio;
    StampaVoceImporto(Gen.CanaleDocumento, voce, importo);
    totale += importo;
}

// The counts are copied to doubles so that the products with the rates are computed in floating
// point. The tests still use the case's own fields.
void Onorari(const CasoPPE& caso, double& totale) {
    const bool lire = Gen.InLire();
    const Tariffe t = TariffeDellaValuta(lire);
    const double partite = caso.PartiteCatastali;
    const double particelle = caso.ParticelleCatastali;
    const double particelleVerbale = caso.ParticelleVerbale;
    const double fabbricati = caso.FabbricatiVerbale;
    const double frazionamenti = caso.Frazionamenti;
    Gen.CanaleDocumento.riga("========================== ONORARI E COMPENSI ==========================");
    // The total is reset here and not by the caller. Calling this twice therefore does not add the
    // fees twice.
    totale = 0;
    if (caso.PartiteCatastali != 0) {
        Onorario("Onorario in funzione delle Partite ",
                 " n° " + FormaConSegno(partite) + (lire ? " x " + TestoFormattato(kPartita, 0) : " x 54,74"),
                 partite * t.partita, totale);
    }
    if (caso.ParticelleCatastali != 0) {
        Onorario("Onorario in funzione delle Particelle ",
                 " n° " + FormaConSegno(particelle) + (lire ? " x " + TestoFormattato(kParticella, 0) : " x 20,66"),
                 particelle * t.particella, totale);
    }
    if (caso.ParticelleVerbale + caso.FabbricatiVerbale != 0) {
        // The detail starts with the fixed part and then appends one "+count x rate" term for each
        // count that is not 0.
        std::string dettaglio = lire ? TestoFormattato(kVerbaleFisso, 0) : "71,79";
        if (caso.ParticelleVerbale != 0)
            dettaglio += " +" + FormaConSegno(particelleVerbale) +
                         (lire ? "x" + TestoFormattato(kVerbaleParticella, 0) : "x 14,98");
        if (caso.FabbricatiVerbale != 0)
            dettaglio +=
                " +" + FormaConSegno(fabbricati) + (lire ? "x" + TestoFormattato(kVerbaleFabbricato, 0) : "x 76,95");
        // Example in Lire, with 2 parcels and 1 building: 1 x 149000 + 139000 + 2 x 29000 =
        // 346000. The fixed part is added even when one of the two counts is 0.
        Onorario("Onorario per verbale di consistenza ", dettaglio,
                 fabbricati * t.verbaleFabbricato + t.verbaleFisso + particelleVerbale * t.verbaleParticella, totale);
    }
    if (caso.Frazionamenti != 0) {
        Onorario(
            "Onorario in funzione dei frazionamenti ",
            " n° " + FormaConSegno(frazionamenti) + (lire ? " x " + TestoFormattato(kFrazionamento, 0) : " x 929,62"),
            frazionamenti * t.frazionamento, totale);
    }
}

}  // namespace

void CalcoloParcellaPPE(double& totale) {
    // The whole case is read before anything is printed.
    const CasoPPE caso = LeggiCasoPPE(Gen.FileDati);
    // The current case and the advances change only after LeggiCasoPPE has returned. A file that
    // throws therefore leaves both as they were.
    CasoCorrentePPE = caso;
    ImpostaAcconti(Gen, caso.Acconti);
    // This is set before any amount is printed, so that every item uses the decimals of the
    // current currency.
    Gen.ImpostaDecimaliImporti();

    StampaIntestazione(Gen.NomeFileIntestazione,
                       "per le prestazioni di redazione di piani particellari di esproprio relative a :");
    DatiDelCaso(caso);
    Onorari(caso, totale);
    // No accessory compensations and no summary in this statement.
    StampaTotali(totale, 0);
}

}  // namespace velto
