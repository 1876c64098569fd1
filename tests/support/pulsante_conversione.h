#pragma once
// The tests of a fee kind's button of the Euro conversion window, pressed as
// the user presses it: the same two runs for every kind, each kind giving
// its button and its case. A kind's window test file includes this header
// once and instantiates the suite with its button:
//
//   const velto::test::ConversioneDalPulsante kXXX = {...};
//   INSTANTIATE_TEST_SUITE_P(XXX, PulsanteConversione, ::testing::Values(kXXX));
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "cartella_temporanea.h"
#include "caso_parcella.h"
#include "catena_dialoghi.h"
#include "frmGEN_Conversione.h"

namespace velto::test {

struct ConversioneDalPulsante {
    std::function<void()> registra;  // the kind's registration
    std::string codice;
    QString pulsante;    // its button
    QString didascalia;  // and the caption the button shows
    // The Lire case file and the Euro one the button makes of it.
    std::string casoLire;
    std::string casoEuro;
    // The texts of its header.
    Testata testata;
    // The Euro case file already there when the Lire header is missing (none:
    // no file).
    std::optional<std::string> euroPrecedente;
};

// Failures name the kind.
inline void PrintTo(const ConversioneDalPulsante& conversione, std::ostream* uscita) { *uscita << conversione.codice; }

class PulsanteConversione : public ::testing::TestWithParam<ConversioneDalPulsante> {
protected:
    void SetUp() override {
        c.registra();
        ScriviByte(lire, c.casoLire);
    }
    // Opens the window, presses the button, confirms, expects the message
    // holding `esito`, closes the window.
    void Converti(const QString& esito) const {
        CatenaDialoghi catena;
        catena.ConversioneInEuro(c.pulsante, c.didascalia, esito);
        catena.EseguiCompleta([] { Istanza<frmGEN_Conversione>().Mostra(); });
    }

    CartellaTemporanea cartella;
    const ConversioneDalPulsante& c = GetParam();
    const std::string lire = "INP_" + c.codice + ".DAP";
    const std::string euro = "INP_" + c.codice + "_E.DAP";
    const std::string intestazione = "INT_" + c.codice + ".DAP";
    const std::string intestazioneEuro = "INT_" + c.codice + "_E.DAP";
};

TEST_P(PulsanteConversione, ScriveIFileInEuro) {
    ScriviByte(intestazione, IntestazioneLire(c.testata));
    Converti("CONVERSIONE ESEGUITA");
    EXPECT_EQ(LeggiByte(intestazioneEuro), IntestazioneEuro(c.testata));
    EXPECT_EQ(LeggiByte(euro), c.casoEuro);
}

// Without the Lire header the message names it and no file changes.
TEST_P(PulsanteConversione, SenzaIntestazioneNonCambiaNullaELoDice) {
    if (c.euroPrecedente)
        ScriviByte(euro, *c.euroPrecedente);
    Converti(QString::fromStdString(intestazione));
    EXPECT_EQ(std::filesystem::exists(euro), c.euroPrecedente.has_value());
    if (c.euroPrecedente) {
        EXPECT_EQ(LeggiByte(euro), *c.euroPrecedente);
    }
    EXPECT_FALSE(std::filesystem::exists(intestazioneEuro));
    EXPECT_EQ(LeggiByte(lire), c.casoLire);
}

}  // namespace velto::test
