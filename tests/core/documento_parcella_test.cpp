/*
 * Checks that a fee document keeps its lines in memory until it is closed. Discarding leaves the
 * old file untouched, and closing writes the file.
 */
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "documento_letto.h"
#include "documento_parcella.h"

namespace {

using velto::test::LeggiByte;
using velto::test::LeggiDocumento;
using velto::test::ScriviByte;

TEST(DocumentoParcella, SalvatoSoloAllaChiusuraEScartabile) {
    velto::test::CartellaTemporanea cartella;
    // The old content shows whether the file gets replaced before closing.
    ScriviByte("OUT_PDL.DOC", "vecchio\r\n");

    velto::DocumentoParcella documento;
    documento.Apri("OUT_PDL.DOC");
    documento.riga(3, "€ 5");
    EXPECT_EQ(LeggiByte("OUT_PDL.DOC"), "vecchio\r\n");  // nothing on disk while open
    documento.Scarta();
    EXPECT_FALSE(documento.Aperto());
    EXPECT_EQ(LeggiByte("OUT_PDL.DOC"), "vecchio\r\n");

    // A new opening starts empty: the discarded lines are gone.
    documento.Apri("OUT_PDL.DOC");
    documento.riga(3, "€ 5");
    documento.Chiudi();
    EXPECT_FALSE(documento.Aperto());
    // Column 3 gives two leading blanks, and the Euro sign reads back as one Windows-1252 byte.
    EXPECT_EQ(LeggiDocumento("OUT_PDL.DOC"), "  \x80 5\r\n");
}

}  // namespace
