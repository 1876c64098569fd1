/*
 * Prints the data section of a building-survey statement to a Documento. StampaSpecificaRIM turns
 * the case into its sixteen rows. It prints plans, elevations and sections only where their
 * quantities are not all 0. Piante and Coppia choose which headed rows appear, and the row
 * printers place each item at a fixed column. The unit goes at column 12, and the quantity is
 * right-aligned in a 10-column field after it. A wider quantity shifts the surcharge columns of
 * its row right by the overflow that Quantita returns.
 */
#include "dati_parcella_rim.h"

#include <algorithm>
#include <string>

#include "allinea_destra.h"
#include "cp1252.h"
#include "documento.h"
#include "formato_migliaia.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// Width of the quantity field, from column 16.
constexpr std::size_t kCampoQuantita = 10;

// Heads the columns of structures, plants and preservation order over the rows that
// StampaRigaPianta and StampaRigaUnica print.
void Titoli(Documento& doc, const char* titolo) {
    doc.scrivi(1, titolo);
    doc.scrivi(29, "Strutture");
    doc.scrivi(40, "Num Impianti");
    doc.scrivi(55, "Manufatto Vincolato");
    doc.fineRiga();
}

// The unit at column 12 and the quantity right-aligned in its field. A
// quantity wider than the field is printed whole: the result is the number
// of columns by which it moves the rest of its row on.
int Quantita(Documento& doc, const char* unita, double quantita) {
    // The quantity is always printed with two decimals.
    const std::string testo = FormatoMigliaia(quantita, 2);
    doc.scrivi(12, unita);
    doc.scrivi(AllineaADestra(testo, kCampoQuantita));
    // A 12-character text returns 2, and every later column of the row moves two places. A text of
    // 10 characters or fewer returns 0.
    return static_cast<int>(std::max(ContaCaratteri(testo), kCampoQuantita) - kCampoQuantita);
}

void StampaRigaPianta(Documento& doc, int scala, const RigaRIM& riga) {
    doc.scrivi(std::string("Scala ") + ScalaRIM(scala));
    const int oltre = Quantita(doc, " mq.", riga.Quantita);
    // a and c print "sì" only when they are exactly 1. The value 0 leaves the column empty.
    if (riga.A == 1)
        doc.scrivi(33 + oltre, "sì");
    if (riga.B != 0)
        doc.scrivi(44 + oltre, NumeroStampato(riga.B));
    if (riga.C == 1)
        doc.scrivi(64 + oltre, "sì");
    doc.fineRiga();
}

// Elevations and sections reach the columns of a and b with blanks.
void StampaRigaUnica(Documento& doc, const char* unita, const RigaRIM& riga) {
    const int oltre = Quantita(doc, unita, riga.Quantita);
    doc.scrivi(33 + oltre, riga.A == 1 ? "sì" : "  ");
    doc.scrivi(44 + oltre, riga.B != 0 ? NumeroStampato(riga.B) : std::string(13, ' '));
    if (riga.C == 1)
        doc.scrivi(64 + oltre, "sì");
    doc.fineRiga();
}

// Regular and irregular plans are handled in turn. Each gets its heading only when its six areas
// do not sum to 0, and then lists only the scales whose area is not 0.
void Piante(Documento& doc, const CasoRIM& caso, const std::array<RigaRIM, RigheRIM>& righe) {
    doc.riga(30, "RILIEVO DI PIANTE");
    for (const bool irregolari : {false, true}) {
        double somma = 0;
        for (int i = 0; i < ScaleRIM; ++i) somma += righe[RigaPianta(i, irregolari)].Quantita;
        if (somma == 0)
            continue;
        Titoli(doc, irregolari ? "PIANTE IRREGOLARI" : "PIANTE REGOLARI");
        for (int i = 0; i < ScaleRIM; ++i)
            if (righe[RigaPianta(i, irregolari)].Quantita != 0)
                StampaRigaPianta(doc, i, righe[RigaPianta(i, irregolari)]);
    }
    // The number of floors is printed only here, so it is missing whenever no plan area is set.
    if (caso.NumeroPiani != 0)
        doc.riga("Numero Piani Rilevati :" + NumeroStampato(caso.NumeroPiani));
}

// Elevations or sections: `prima` is the regular row, the irregular follows.
void Coppia(Documento& doc, const std::array<RigaRIM, RigheRIM>& righe, int prima, const char* titoloReg,
            const char* titoloIrr, const char* unita) {
    if (righe[prima].Quantita != 0) {
        Titoli(doc, titoloReg);
        StampaRigaUnica(doc, unita, righe[prima]);
    }
    if (righe[prima + 1].Quantita != 0) {
        Titoli(doc, titoloIrr);
        StampaRigaUnica(doc, unita, righe[prima + 1]);
    }
}

}  // namespace

// scala must be 0 to ScaleRIM - 1, because the table is indexed without a check.
const char* ScalaRIM(int scala) {
    static const char* const kScale[ScaleRIM] = {"1:10", "1:20", "1:50", "1:100", "1:200", "1:500"};
    return kScale[scala];
}

void StampaSpecificaRIM(Documento& doc, const CasoRIM& caso) {
    const std::array<RigaRIM, RigheRIM> righe = RigheDelCaso(caso);
    double piante = 0;
    // Rows 0 to 11 are the plans, before RigaProspetti.
    for (int r = 0; r < RigaProspetti; ++r) piante += righe[r].Quantita;
    if (piante != 0)
        Piante(doc, caso, righe);
    // This reads the case fields directly. They hold the same values as rows 12 and 13.
    if (caso.MQ_PRO_REG + caso.MQ_PRO_IRR != 0) {
        doc.riga(30, "RILIEVO DI PROSPETTI");
        Coppia(doc, righe, RigaProspetti, "PROSPETTI REGOLARI", "PROSPETTI COMPLESSI", " mq.");
        if (caso.NumeroProspetti != 0)
            doc.riga("Numero Prospetti Rilevati :" + NumeroStampato(caso.NumeroProspetti));
    }
    if (caso.MC_SEZ_REG + caso.MC_SEZ_IRR != 0) {
        doc.riga(30, "RILIEVO DI SEZIONI");
        Coppia(doc, righe, RigaSezioni, "SEZIONI REGOLARI", "SEZIONI COMPLESSE", " mc.");
    }
}

}  // namespace velto
