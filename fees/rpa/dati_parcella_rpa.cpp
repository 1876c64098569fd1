/*
 * Prints the data section of a topographic-survey statement. Each of its four parts appears, with
 * its banner, only when its quantities do not add up to 0, and within a part only the items that
 * are not 0 are printed. Each scale row is followed by a line of surcharges laid out at fixed
 * columns.
 */
#include "dati_parcella_rpa.h"

#include <numeric>
#include <string>

#include "allinea_destra.h"
#include "documento.h"
#include "formato_migliaia.h"
#include "numeri_e_stringhe.h"
#include "tariffe_rpa.h"

namespace velto {

namespace {

// "###,##0.00" (decimali 2) or "###,##0" (0) in a field of 10.
std::string Campo(double valore, int decimali) { return AllineaADestra(FormatoMigliaia(valore, decimali), 10); }

// The surcharges of a scale row, each at its column: the columns are reached
// with blanks also where a surcharge is absent.
void Maggiorazioni(Documento& doc, const CasoRPA& caso, int i) {
    doc.colonna(1);
    // A slope of 0 means none and leaves the first column blank.
    if (caso.MAGG_A[i] != 0)
        doc.scrivi("pend." + NumeroStampato(caso.MAGG_A[i]) + "%");
    // Columns and texts of surcharges b to f, in the order of kSpunteRPA, so entry k describes the
    // member kSpunteRPA[k].
    const struct {
        int colonna;
        const char* testo;
    } kSpunte[] = {{15, "alberato"}, {25, "Bosco alto fusto"}, {43, "Bosco ceduo"}, {56, "Acquitr."}, {65, "Montagna"}};
    for (std::size_t k = 0; k < kSpunteRPA.size(); ++k) {
        doc.colonna(kSpunte[k].colonna);
        if ((caso.*kSpunteRPA[k])[i] != 0)
            doc.scrivi(kSpunte[k].testo);
    }
    doc.fineRiga();
}

}  // namespace

void StampaSpecificaRPA(Documento& doc, const CasoRPA& caso, const TariffeRPA& tariffe) {
    // The hectares are summed from 0.0, so the sum stays a double.
    if (std::accumulate(caso.ETTARI.begin(), caso.ETTARI.end(), 0.0) != 0) {
        doc.riga(10, "RILIEVI PLANO-ALTIMETRICI CON METODI CELERIMETRICI");
        for (int i = 0; i < ScaleRPA; ++i) {
            if (caso.ETTARI[i] == 0)
                continue;
            doc.scrivi(std::string("Scala ") + tariffe.NOME_SCALA[i]);
            doc.riga(18, " Ettari " + Campo(caso.ETTARI[i], 2));
            Maggiorazioni(doc, caso, i);
        }
    }
    if (caso.KM[0] + caso.KM[1] != 0) {
        doc.riga(20, "RILIEVO DI PROFILI LONGITUDINALI");
        // Titles indexed as KM: profile 0, then profile 1.
        const char* const kScale[ProfiliRPA] = {"SCALA 1:2.000(L)/1:200(H) ", "SCALA 1:5.000(L)/1:500(H) "};
        for (int k = 0; k < ProfiliRPA; ++k) {
            if (caso.KM[k] == 0)
                continue;
            doc.scrivi(kScale[k]);
            doc.riga(29, "Km." + Campo(caso.KM[k], 2));
        }
    }
    // The counts are 32-bit integers, added as such in 64 bits.
    if (std::accumulate(caso.NUM_SEZ.begin(), caso.NUM_SEZ.end(), 0LL) != 0) {
        doc.riga(20, "RILIEVO DI SEZIONI TRASVERSALI");
        // A group that has a width but 0 sections is not printed.
        for (int j = 0; j < GruppiSezioniRPA; ++j)
            if (caso.NUM_SEZ[j] != 0)
                doc.riga("Larghezza sezione : ml." + Campo(caso.LARGHEZZA_SEZ[j], 2) +
                         "      Numero sezioni :" + Campo(caso.NUM_SEZ[j], 0));
    }
    if (caso.CAPISALDI != 0) {
        doc.riga(20, "RILIEVO DI CAPISALDI CON TECNICHE GPS");
        doc.riga("Numero di punti :" + Campo(caso.CAPISALDI, 0));
    }
}

}  // namespace velto
