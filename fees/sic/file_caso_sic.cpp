/*
 * Reads and writes the site-safety case file in one fixed item order. LeggiCasoSIC pulls the kind,
 * the counts, a slot pair and a tariff code per lotto, then each item through LeggiVoce and
 * LeggiFlag, and last the advances record. Every value that breaks a rule goes to lettura.rifiuta
 * with a message naming what it holds. RecordCasoSIC emits the same items in the same order and
 * stops before the advances, so the reader and the writer must change together.
 */
#include "file_caso_sic.h"

#include <string>

#include "classe_categoria.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "testi_parcella.h"

namespace velto {

namespace {

std::string Numero(int n) { return std::to_string(n); }

// Reads one flag string and rejects it unless it has exactly `lunghezza` characters, each '0' or
// '1', or also '2' when `conDue`; here only the increments are read with `conDue`.
void LeggiFlag(LetturaDati& lettura, std::string& flag, std::size_t lunghezza, bool conDue) {
    flag = lettura.testo();
    if (flag.size() != lunghezza)
        lettura.rifiuta("HA " + Numero(static_cast<int>(flag.size())) + " CARATTERI INVECE DI " +
                        Numero(static_cast<int>(lunghezza)));
    for (const char c : flag)
        if (c != '0' && c != '1' && !(conDue && c == '2'))
            lettura.rifiuta(std::string("HA IL CARATTERE \"") + c + "\", CHE NON È UN'INDICAZIONE (0, 1" +
                            (conDue ? " O 2)" : ")"));
}

// Reads one item in file order: class, category, tariff code, the two amounts, then the three flag
// strings. The class and category pass only when ColonnaClasseCategoria finds a tariff column for
// the pair.
void LeggiVoce(LetturaDati& lettura, VoceCasoSIC& voce, std::string_view codice) {
    voce.ClasseVoceSIC = CarattereSingolo(lettura.testo());
    voce.CategoriaVoceSIC = CarattereSingolo(lettura.testo());
    if (!ColonnaClasseCategoria(voce.ClasseVoceSIC, voce.CategoriaVoceSIC))
        lettura.rifiuta("VALE \"" + voce.CategoriaVoceSIC + "\", MA LA TARIFFA NON HA LA CLASSE E CATEGORIA " +
                        TestoClasseCategoria(voce.ClasseVoceSIC, voce.CategoriaVoceSIC));
    voce.CodiceTariffaVoceSIC = CarattereSingolo(lettura.testo());
    // The version fixes the one tariff code accepted, "6" when VersioneSC2(codice) holds and "5"
    // otherwise; the per-lotto codes in LeggiCasoSIC follow the same choice as numbers.
    const std::string tariffa = VersioneSC2(codice) ? "6" : "5";
    if (voce.CodiceTariffaVoceSIC != tariffa)
        lettura.rifiuta("VALE \"" + voce.CodiceTariffaVoceSIC + "\", MA LA TARIFFA DI QUESTA VERSIONE È " + tariffa);
    voce.ImportoProgettoVoceSIC = lettura.importo();
    voce.ImportoEseguitoVoceSIC = lettura.importo();
    LeggiFlag(lettura, voce.PrestazioniVoceSIC, kLunghezzaPrestazioniSIC, false);
    LeggiFlag(lettura, voce.MaggiorazioniVoceSIC, LunghezzaMaggiorazioniSIC(codice), false);
    LeggiFlag(lettura, voce.IncrementiVoceSIC, kLunghezzaIncrementiSIC, true);
}

}  // namespace

CasoSIC LeggiCasoSIC(const std::filesystem::path& file, std::string_view codice) {
    // Opens the file as a program file and hands it to the reader overload, so both entry points
    // run the same checks.
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoSIC(lettura, codice);
}

CasoSIC LeggiCasoSIC(LetturaDati& lettura, std::string_view codice) {
    CasoSIC caso;
    caso.TipoParcellaSIC = lettura.testo();
    if (caso.TipoParcellaSIC != "NORMALE" && caso.TipoParcellaSIC != "CONSUNTIVA" &&
        caso.TipoParcellaSIC != "INTERROTTA")
        lettura.rifiuta("VALE \"" + VoceCitata(caso.TipoParcellaSIC) +
                        "\", CHE NON È UN TIPO DI PARCELLA DI QUESTA PRESTAZIONE");
    // Both counts must lie within 0 to kMassimoLottiSIC, and the items must equal the lotti, one
    // item per lotto. A count of 0 skips every loop below and goes straight to the advances.
    caso.NumeroLottiSIC = lettura.intero(0, kMassimoLottiSIC);
    caso.NumeroVociSIC = lettura.intero(0, kMassimoLottiSIC);
    if (caso.NumeroVociSIC != caso.NumeroLottiSIC)
        lettura.rifiuta("VALE " + Numero(caso.NumeroVociSIC) + ", MA I LOTTI SONO " + Numero(caso.NumeroLottiSIC) +
                        " (UNA VOCE PER LOTTO)");
    // Each lotto has a pair: its slot count, which must be 1, and its last item, which must be its
    // own number; for lotto 3 the pair is 1, 3.
    for (int lotto = 1; lotto <= caso.NumeroLottiSIC; ++lotto) {
        if (lettura.intero() != 1)
            lettura.rifiuta("DEVE VALERE 1: OGNI LOTTO HA UN SOLO PERIODO");
        if (lettura.intero() != lotto)
            lettura.rifiuta("DEVE VALERE " + Numero(lotto) + ": LA VOCE DEL LOTTO " + Numero(lotto));
    }
    const std::int16_t tariffa = VersioneSC2(codice) ? 6 : 5;
    // Tariff codes and items are stored from index 1, as the lotto numbers are.
    for (int lotto = 1; lotto <= caso.NumeroLottiSIC; ++lotto) {
        caso.CodiceTariffaPeriodoSIC[lotto] = lettura.intero();
        if (caso.CodiceTariffaPeriodoSIC[lotto] != tariffa)
            lettura.rifiuta("VALE " + Numero(caso.CodiceTariffaPeriodoSIC[lotto]) +
                            ", MA LA TARIFFA DI QUESTA VERSIONE È " + Numero(tariffa));
    }
    for (int voce = 1; voce <= caso.NumeroVociSIC; ++voce) LeggiVoce(lettura, caso.Voci[voce], codice);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoSIC(ScritturaDati& scrittura, const CasoSIC& caso) {
    // Mirrors the reading order: one record for the kind and the two counts, a record per lotto
    // with 1 and its number, a record per lotto with its tariff code, then two records per item.
    scrittura.record({caso.TipoParcellaSIC, Voce::Intero(caso.NumeroLottiSIC), Voce::Intero(caso.NumeroVociSIC)});
    for (int lotto = 1; lotto <= caso.NumeroLottiSIC; ++lotto)
        scrittura.record({Voce::Intero(1), Voce::Intero(static_cast<std::int16_t>(lotto))});
    for (int lotto = 1; lotto <= caso.NumeroLottiSIC; ++lotto)
        scrittura.record({Voce::Intero(caso.CodiceTariffaPeriodoSIC[lotto])});
    for (int v = 1; v <= caso.NumeroVociSIC; ++v) {
        const VoceCasoSIC& voce = caso.Voci[v];
        scrittura.record({CarattereSingolo(voce.ClasseVoceSIC), CarattereSingolo(voce.CategoriaVoceSIC),
                          CarattereSingolo(voce.CodiceTariffaVoceSIC), voce.ImportoProgettoVoceSIC,
                          voce.ImportoEseguitoVoceSIC});
        scrittura.record({voce.PrestazioniVoceSIC, voce.MaggiorazioniVoceSIC, voce.IncrementiVoceSIC});
    }
}

}  // namespace velto
