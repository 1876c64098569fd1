/*
 * Works out the tariff percentage shown for an amount, either from Tab. A for a period from 1 to 6
 * or from the accessory compensations. The Euro or Lire versions of the routines are chosen by the
 * request's flag. The result records whether anything ran, the text for one or two boxes, and a
 * header choice. The thresholds for a second row and for discretionary pricing come from the
 * matching Lire or Euro pair.
 */
#include "percentuali_tariffa.h"

#include "compensi_accessori.h"
#include "lire_euro.h"
#include "tabella_a.h"
#include "tabella_a_2001.h"
#include "testo_numero.h"

namespace velto {

namespace {

using Riga = RisultatoPercentuale::Riga;
using Intestazione = RisultatoPercentuale::Intestazione;

struct Soglie {
    double divisione;    // above it, periods 1 to 5 give two rows
    double discrezione;  // at or below it, period 6 is discretionary
};

constexpr Soglie kSoglieLire{5000000000, 50000000};
constexpr Soglie kSoglieEuro{2582284.49, 25822.84};

// The percentage starts at 0 and is passed by reference to the routine for the request's currency,
// which fills it in.
double TabA(const RichiestaPercentuale& r, double importo, int periodo) {
    double perc = 0;
    if (r.euro)
        PercentualeTabAEuro(importo, periodo, r.classe, r.categoria, perc);
    else
        PercentualeTabA(importo, periodo, r.classe, r.categoria, perc);
    return perc;
}

double TabA2001(const RichiestaPercentuale& r) {
    double perc = 0;
    double importo = r.importo;
    if (r.euro)
        PercentualeTabA2001Euro(importo, r.classe, r.categoria, perc);
    else
        PercentualeTabA2001(importo, r.classe, r.categoria, perc);
    return perc;
}

double Compensi(const RichiestaPercentuale& r) {
    if (!r.personalizzato)
        return r.euro ? PercentualeNuovaTariffaEuro(r.importo) : PercentualeNuovaTariffa(r.importo);
    // The custom table is in Lire.
    double importo = r.euro ? EuroInLire(r.importo) : r.importo;
    double perc = 0;
    PercentualeCAC(importo, perc);
    return perc;
}

}  // namespace

std::string TestoPercentuale(double perc) { return TestoFormattato(perc, 5); }

RisultatoPercentuale CalcolaPercentuale(const RichiestaPercentuale& r) {
    RisultatoPercentuale risultato;
    // The period is only checked for Tab. A; compensation requests ignore it.
    const bool periodoValido = r.periodo >= 1 && r.periodo <= 6;
    if (r.tabellaA && !periodoValido)
        return risultato;
    risultato.eseguito = true;
    if (r.importo == 0)  // the tariff routines are never called with 0
        return risultato;
    if (!r.tabellaA) {
        risultato.testo1 = TestoPercentuale(Compensi(r));
        return risultato;
    }
    const Soglie& soglie = r.euro ? kSoglieEuro : kSoglieLire;
    // Period 6 uses the 2001 table. The header becomes Discrezione at or below the threshold, so
    // 50,000,000 Lire exactly counts as discretionary.
    if (r.periodo == 6) {
        risultato.intestazione =
            r.importo <= soglie.discrezione ? Intestazione::Discrezione : Intestazione::Applicazione;
        risultato.testo1 = TestoPercentuale(TabA2001(r));
        return risultato;
    }
    // For example, 6,000,000,000 Lire in period 5 shows the percentage at 5,000,000,000 in the
    // first box and the percentage at the full amount in the second.
    if (r.periodo == 5 && r.importo > soglie.divisione) {
        risultato.secondaRiga = Riga::Mostrata;
        risultato.testo1 = TestoPercentuale(TabA(r, soglie.divisione, 5));
        risultato.testo2 = TestoPercentuale(TabA(r, r.importo, 5));
        return risultato;
    }
    // Every other case hides the second row explicitly, so a row shown by an earlier result does
    // not stay on screen.
    risultato.secondaRiga = Riga::Nascosta;
    risultato.testo1 = TestoPercentuale(TabA(r, r.importo, r.periodo));
    return risultato;
}

}  // namespace velto
