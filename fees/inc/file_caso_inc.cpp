/*
 * Reads and writes the chief-engineer case file in the order set by file_caso_inc.h. LeggiCasoINC
 * checks each value right after reading it, so a rejection names the item at fault. It checks the
 * lot lines against one another before reading any item, because the period codes already read
 * decide which tariff code each item may hold. RecordCasoINC writes the same order, so a case it
 * writes reads back in. The advances record is read here but written elsewhere.
 */
#include "file_caso_inc.h"

#include <string>

#include "classe_categoria.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "testi_parcella.h"

namespace velto {

namespace {

std::string Numero(int n) { return std::to_string(n); }

// tariffaPeriodo is the code of the period this item stands for, or 0 for an item past the lot's
// periods.
void LeggiVoce(LetturaDati& lettura, VoceINC& voce, int tariffaPeriodo) {
    voce.ClasseVoce = CarattereSingolo(lettura.testo());
    voce.CategoriaVoce = CarattereSingolo(lettura.testo());
    // The category is checked together with the class, so the rejection falls on the category, the
    // item read last.
    if (!ColonnaClasseCategoria(voce.ClasseVoce, voce.CategoriaVoce))
        lettura.rifiuta("VALE \"" + voce.CategoriaVoce + "\", MA LA TARIFFA NON HA LA CLASSE E CATEGORIA " +
                        TestoClasseCategoria(voce.ClasseVoce, voce.CategoriaVoce));
    voce.TariffaVoce = CarattereSingolo(lettura.testo());
    // The item of a lot that took no period holds whatever its place held.
    const bool valida = tariffaPeriodo == 0
                            ? voce.TariffaVoce == " " || voce.TariffaVoce == "4" || voce.TariffaVoce == "5"
                            : voce.TariffaVoce == Numero(tariffaPeriodo);
    if (!valida)
        lettura.rifiuta("VALE \"" + voce.TariffaVoce + "\", MA IL PERIODO DELLA VOCE È " +
                        (tariffaPeriodo == 0 ? std::string("4 O 5") : Numero(tariffaPeriodo)));
    // Both amounts get the same check, and 0 is accepted.
    for (double* importo : {&voce.ImportoProgetto, &voce.ImportoEseguito}) {
        *importo = lettura.importo();
        if (*importo < 0)
            lettura.rifiuta("È NEGATIVO, MA GLI IMPORTI DEI LAVORI NON LO SONO MAI");
    }
}

}  // namespace

CasoINC LeggiCasoINC(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoINC(lettura);
}

CasoINC LeggiCasoINC(LetturaDati& lettura) {
    CasoINC caso;
    caso.TipoParcella = lettura.testo();
    if (caso.TipoParcella != "NORMALE" && caso.TipoParcella != "CONSUNTIVA" && caso.TipoParcella != "INTERROTTA")
        lettura.rifiuta("VALE \"" + VoceCitata(caso.TipoParcella) +
                        "\", CHE NON È UN TIPO DI PARCELLA DI QUESTA PRESTAZIONE");
    // A count of 0 lots is accepted, but then NumeroVoci must also be 0, since UltimaVoce[0] is 0.
    caso.NumeroLotti = lettura.intero(0, kMassimoVociINC);
    caso.NumeroVoci = lettura.intero(0, kMassimoVociINC);
    for (int lotto = 1; lotto <= caso.NumeroLotti; ++lotto) {
        caso.NumeroPeriodi[lotto] = lettura.intero(0, kMassimoPeriodiINC);
        caso.UltimaVoce[lotto] = lettura.intero(0, kMassimoVociINC);
        // UltimaVoce[0] is 0 by value-initialisation, so lot 1 spans items 1 to its own last item.
        // Example: last items 2 and 3 make lot 1 items 1 and 2, and lot 2 item 3. A last item not
        // above the previous one is rejected.
        const int voci = caso.UltimaVoce[lotto] - caso.UltimaVoce[lotto - 1];
        if (voci < 1)
            lettura.rifiuta("VALE " + Numero(caso.UltimaVoce[lotto]) + ", MA L'ULTIMA VOCE DEL LOTTO PRECEDENTE È " +
                            Numero(caso.UltimaVoce[lotto - 1]));
        // A lot with 0 periods and one item passes, since only more periods than items is
        // rejected.
        if (caso.NumeroPeriodi[lotto] > voci)
            lettura.rifiuta("VALE " + Numero(caso.UltimaVoce[lotto]) + ", MA IL LOTTO HA " +
                            Numero(caso.NumeroPeriodi[lotto]) + " PERIODI");
    }
    // Lots rise by at least one item each, so this check also keeps every item inside some lot.
    if (caso.UltimaVoce[caso.NumeroLotti] != caso.NumeroVoci)
        lettura.rifiuta("VALE " + Numero(caso.UltimaVoce[caso.NumeroLotti]) + ", MA LE VOCI SONO " +
                        Numero(caso.NumeroVoci));
    for (int lotto = 1; lotto <= caso.NumeroLotti; ++lotto)
        for (int p = 1; p <= caso.NumeroPeriodi[lotto]; ++p) {
            // Read as bare numbers after all the lot lines: lot by lot, period 1 before period 2.
            caso.TariffaPeriodo[lotto][p] = lettura.intero();
            if (caso.TariffaPeriodo[lotto][p] != 4 && caso.TariffaPeriodo[lotto][p] != 5)
                lettura.rifiuta("VALE " + Numero(caso.TariffaPeriodo[lotto][p]) + ", MA I PERIODI SONO 4 E 5");
        }
    for (int lotto = 1; lotto <= caso.NumeroLotti; ++lotto)
        for (int v = caso.UltimaVoce[lotto - 1] + 1; v <= caso.UltimaVoce[lotto]; ++v) {
            // p is the item's position within its lot: the p-th item must carry the p-th period's
            // code, and items after the lot's periods get 0 and accept a blank, 4 or 5. Example:
            // in a lot of two items with one period of code 5, the first item must hold "5".
            const int p = v - caso.UltimaVoce[lotto - 1];
            LeggiVoce(lettura, caso.Voci[v], p <= caso.NumeroPeriodi[lotto] ? caso.TariffaPeriodo[lotto][p] : 0);
        }
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoINC(ScritturaDati& scrittura, const CasoINC& caso) {
    // The lot lines and period lines follow in the same loops that LeggiCasoINC reads them with.
    scrittura.record({caso.TipoParcella, Voce::Intero(caso.NumeroLotti), Voce::Intero(caso.NumeroVoci)});
    for (int lotto = 1; lotto <= caso.NumeroLotti; ++lotto)
        scrittura.record({Voce::Intero(caso.NumeroPeriodi[lotto]), Voce::Intero(caso.UltimaVoce[lotto])});
    for (int lotto = 1; lotto <= caso.NumeroLotti; ++lotto)
        for (int p = 1; p <= caso.NumeroPeriodi[lotto]; ++p)
            scrittura.record({Voce::Intero(caso.TariffaPeriodo[lotto][p])});
    for (int v = 1; v <= caso.NumeroVoci; ++v) {
        const VoceINC& voce = caso.Voci[v];
        scrittura.record({CarattereSingolo(voce.ClasseVoce), CarattereSingolo(voce.CategoriaVoce),
                          CarattereSingolo(voce.TariffaVoce), voce.ImportoProgetto, voce.ImportoEseguito});
    }
}

}  // namespace velto
