// The live-load sum: the category value, then each added step read back from
// the running text, handed back with a decimal comma.
#include "carico_accidentale.h"

#include <gtest/gtest.h>

#include "testo_carico.h"

namespace {

using velto::CaricoAccidentale;
using velto::SceltaAccidentale;

TEST(CaricoAccidentale, CasiDellaFinestra) {
    struct Caso {
        const char* nome;
        SceltaAccidentale scelta;
        const char* atteso;
    };
    SceltaAccidentale nulla;
    SceltaAccidentale ballo;  // category 4 (500) + 35 additional
    ballo.categoria = 4;
    ballo.dfAltriCarichi = 35;
    SceltaAccidentale tetto;  // roof option 6 with 160 typed
    tetto.categoria = 7;
    tetto.copertura = 6;
    tetto.dfCopertura = 160;
    SceltaAccidentale abitazione = tetto;  // category 1: the roof box no longer counts
    abitazione.categoria = 1;
    abitazione.copertura = 0;
    SceltaAccidentale tettoSenzaScelta = tetto;  // back to 7, the roof choice cleared
    tettoSenzaScelta.copertura = 0;
    SceltaAccidentale rimessa;  // garage option 2 with 1250,5 typed
    rimessa.categoria = 8;
    rimessa.rimessa = 2;
    rimessa.dfRimesse = 1250.5;
    SceltaAccidentale archivi;  // archives 310,25, a box of another category ignored
    archivi.categoria = 9;
    archivi.dfArchivi = 310.25;
    archivi.dfRimesse = 999;
    archivi.rimessa = 2;
    SceltaAccidentale tettoFisso;  // roof option 1 (50) + 12,5
    tettoFisso.categoria = 7;
    tettoFisso.copertura = 1;
    tettoFisso.dfAltriCarichi = 12.5;
    const Caso casi[] = {
        {"nothing", nulla, "0"},
        {"category 4 + 35", ballo, "535"},
        {"roof 160", tetto, "160"},
        {"category 1", abitazione, "200"},
        {"roof without choice", tettoSenzaScelta, "0"},
        {"garage 1250,5", rimessa, "1250,5"},
        {"archives", archivi, "310,25"},
        {"roof 50 + 12,5", tettoFisso, "62,5"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(CaricoAccidentale(caso.scelta), caso.atteso);
    }
}

// The text the dialogs hand back reads back as the number it shows.
TEST(TestoCarico, AndataERitorno) {
    for (double valore : {0.0, 112.5, 1250.5, 0.33, 1e6 + 0.25}) {
        const std::string testo = velto::TestoCarico(valore);
        EXPECT_EQ(testo.find('.'), std::string::npos) << testo;
        EXPECT_DOUBLE_EQ(velto::ValoreTestoCarico(testo), valore) << testo;
    }
    EXPECT_EQ(velto::TestoCarico(112.5), "112,5");
    EXPECT_EQ(velto::ValoreTestoCarico("abc"), 0);
}

}  // namespace
