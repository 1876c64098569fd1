/*
 * Reads and writes the static-testing case file item by item through LetturaDati and
 * ScritturaDati, in the layout order given in the header. Reading checks each item as it arrives
 * and stops the file through lettura.rifiuta. Amounts may not be negative, and the total must
 * cover the period sum within the Euro tolerance. The lots must cover the items in order, and each
 * item's period must match the slot read for it. The lot table comes before the slot codes and
 * those before the items, because each check uses what was read earlier. Writing emits the same
 * lines in the same order and leaves the advances record to its own writer.
 */
#include "file_caso_cos.h"

#include <string>

#include "classe_categoria.h"
#include "decreti.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "testi_parcella.h"

namespace velto {

namespace {

// Six amounts converted to Euro one by one, each within half a cent of its
// Lire value: the total may fall up to 3 cents below the sum of the five
// periods. The rest is room for the sums of doubles.
constexpr double kScartoTotaleEuro = 0.035;

// Any negative amount is refused, since no data window can enter one.
double ImportoNonNegativo(LetturaDati& lettura) {
    const double importo = lettura.importo();
    if (importo < 0)
        lettura.rifiuta("È UN IMPORTO NEGATIVO, CHE LE FINESTRE DEI DATI NON ACCETTANO");
    return importo;
}

// UltimaVoceLotto[0] stays 0, so the first lot starts at item 1. For example, lots of 2 and 3
// slots need last items 2 and 5, and with NumeroVoci 5 the final check passes.
void LeggiLotti(LetturaDati& lettura, CasoCOS& caso) {
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        caso.PeriodiLotto[i] = lettura.intero(1, kMassimoVociCOS);
        // The last item is bounded by NumeroVoci, so a lot never claims an item that is not there.
        caso.UltimaVoceLotto[i] = lettura.intero(1, caso.NumeroVoci);
        // Lot i owns the items after the previous lot's last, one per slot.
        if (caso.UltimaVoceLotto[i] - caso.UltimaVoceLotto[i - 1] != caso.PeriodiLotto[i])
            lettura.rifiuta("VALE " + std::to_string(caso.UltimaVoceLotto[i]) + ", MA IL LOTTO " + std::to_string(i) +
                            " HA " + std::to_string(caso.PeriodiLotto[i]) + " PERIODI DOPO LA VOCE " +
                            std::to_string(caso.UltimaVoceLotto[i - 1]));
    }
    // With no lots this compares element 0, still 0, with NumeroVoci, which the earlier check has
    // already forced to 0.
    if (caso.UltimaVoceLotto[caso.NumeroLotti] != caso.NumeroVoci)
        lettura.rifiuta("I LOTTI HANNO " + std::to_string(caso.UltimaVoceLotto[caso.NumeroLotti]) + " VOCI SU " +
                        std::to_string(caso.NumeroVoci));
}

// The slot period is compared as text, so an item coded "1" matches slot 1, while a padded or
// multi-character code does not.
void LeggiVoce(LetturaDati& lettura, VoceCOS& voce, std::int16_t codiceSlot) {
    voce.Classe = CarattereSingolo(lettura.testo());
    voce.Categoria = CarattereSingolo(lettura.testo());
    if (!ColonnaClasseCategoria(voce.Classe, voce.Categoria))
        lettura.rifiuta("VALE \"" + voce.Categoria + "\", MA LA TARIFFA NON HA LA CLASSE E CATEGORIA " +
                        TestoClasseCategoria(voce.Classe, voce.Categoria));
    voce.Codice = lettura.testo();
    ControllaPeriodoTariffa(lettura, voce.Codice);
    if (voce.Codice != std::to_string(codiceSlot))
        lettura.rifiuta("VALE \"" + voce.Codice + "\", MA IL SUO PERIODO NEL LOTTO È " + std::to_string(codiceSlot));
    voce.Importo = ImportoNonNegativo(lettura);
}

}  // namespace

// The file is opened as the program's own data and read through the overload that takes a reader.
CasoCOS LeggiCasoCOS(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoCOS(lettura);
}

CasoCOS LeggiCasoCOS(LetturaDati& lettura) {
    CasoCOS caso;
    caso.ImportoTotale = ImportoNonNegativo(lettura);
    // The total's position is kept so that a sum mismatch found after the periods is reported
    // against the total, not against the last period.
    const LetturaDati::Posizione totale = lettura.posizioneVoce();
    double somma = 0;
    // For example, periods of 10.00 and 5.00 accept a total of 14.97 but refuse 14.96, since 15.00
    // minus 0.035 is 14.965.
    for (int p = 1; p <= 5; ++p) somma += caso.ImportiPeriodo[p] = ImportoNonNegativo(lettura);
    // The statement shares the total among the periods: a period's amount
    // over a total of 0 has no share. Only the Euro conversion leaves the
    // total off the sum, converting it by itself.
    if (caso.ImportoTotale < somma - kScartoTotaleEuro || (somma > 0 && caso.ImportoTotale == 0))
        lettura.rifiuta(totale, "VALE " + TestoInvariante(caso.ImportoTotale) +
                                    ", MA DEVE ESSERE LA SOMMA DEGLI IMPORTI DEI PERIODI (" + TestoInvariante(somma) +
                                    ")");
    for (int v = 1; v <= 5; ++v) caso.Variazioni[v] = lettura.reale(-kImportoMassimo, kImportoMassimo);
    caso.Revisione = lettura.testo();
    // Both counts are limited to 0..20, the size of the item and lot tables.
    caso.NumeroLotti = lettura.intero(0, kMassimoVociCOS);
    caso.NumeroVoci = lettura.intero(0, kMassimoVociCOS);
    // Lots and items are either both zero or both present. A case without revision is saved with
    // both at 0.
    if ((caso.NumeroLotti == 0) != (caso.NumeroVoci == 0))
        lettura.rifiuta("VALE " + std::to_string(caso.NumeroVoci) + ", MA I LOTTI SONO " +
                        std::to_string(caso.NumeroLotti));
    LeggiLotti(lettura, caso);
    // The slot codes are flattened in lot order, so item k takes the k-th slot. Because the lot
    // checks hold the slot total to NumeroVoci, k never passes 20.
    std::array<std::int16_t, kMassimoVociCOS + 1> codici{};  // of item k
    int k = 0;
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        for (int j = 1; j <= caso.PeriodiLotto[i]; ++j) {
            caso.CodiceSlot[i][j] = lettura.intero(1, 5);
            codici[++k] = caso.CodiceSlot[i][j];
        }
    }
    for (k = 1; k <= caso.NumeroVoci; ++k) LeggiVoce(lettura, caso.Voci[k], codici[k]);
    // The advances record is always the last thing read.
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

// Counts go out through Voce::Intero so that they read back as integers. Texts are cut to one
// character as reading expects.
void RecordCasoCOS(ScritturaDati& scrittura, const CasoCOS& caso) {
    const auto& p = caso.ImportiPeriodo;
    const auto& v = caso.Variazioni;
    scrittura.record({caso.ImportoTotale});
    scrittura.record({p[1], p[2], p[3], p[4], p[5]});
    scrittura.record({v[1], v[2], v[3], v[4], v[5]});
    scrittura.record({caso.Revisione});
    scrittura.record({Voce::Intero(caso.NumeroLotti), Voce::Intero(caso.NumeroVoci)});
    for (int i = 1; i <= caso.NumeroLotti; ++i)
        scrittura.record({Voce::Intero(caso.PeriodiLotto[i]), Voce::Intero(caso.UltimaVoceLotto[i])});
    for (int i = 1; i <= caso.NumeroLotti; ++i)
        for (int j = 1; j <= caso.PeriodiLotto[i]; ++j) scrittura.record({Voce::Intero(caso.CodiceSlot[i][j])});
    for (int k = 1; k <= caso.NumeroVoci; ++k) {
        const VoceCOS& voce = caso.Voci[k];
        scrittura.record({CarattereSingolo(voce.Classe), CarattereSingolo(voce.Categoria),
                          CarattereSingolo(voce.Codice), voce.Importo});
    }
}

}  // namespace velto
