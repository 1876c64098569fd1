#pragma once
// Fixture of the tests of a fee kind's button of the Euro conversion window:
// a fresh working folder with the kind registered and its Lire case file
// saved, and the button pressed as the user presses it.
//
//   class PulsanteXXX : public velto::test::ProvaPulsanteConversione {
//   protected:
//       PulsanteXXX()
//           : ProvaPulsanteConversione(velto::RegistraXXX, "XXX", "cmdConverti_0", "CAPTION", kCasoLire) {}
//   };
//   TEST_F(PulsanteXXX, ScriveIFileInEuro) {
//       ScriviByte("INT_XXX.DAP", ...);
//       Converti("CONVERSIONE ESEGUITA");
//       EXPECT_EQ(LeggiByte("INP_XXX_E.DAP"), kCasoEuro);
//   }
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "frmGEN_Conversione.h"

namespace velto::test {

class ProvaPulsanteConversione : public ::testing::Test {
protected:
    // `registra`: the kind's registration; `pulsante` and `didascalia`: its
    // button and the caption it shows; `casoLire`: INP_<codice>.DAP.
    ProvaPulsanteConversione(std::function<void()> registra, std::string codice, QString pulsante, QString didascalia,
                             std::string casoLire)
        : registra_(std::move(registra)),
          codice_(std::move(codice)),
          pulsante_(std::move(pulsante)),
          didascalia_(std::move(didascalia)),
          casoLire_(std::move(casoLire)) {}

    void SetUp() override {
        registra_();
        ScriviByte("INP_" + codice_ + ".DAP", casoLire_);
    }

    // Opens the window, presses the button, confirms, expects the message
    // holding `esito`, closes the window.
    void Converti(const QString& esito) const {
        CatenaDialoghi catena;
        catena.ConversioneInEuro(pulsante_, didascalia_, esito);
        catena.EseguiCompleta([] { Istanza<frmGEN_Conversione>().Mostra(); });
    }

    CartellaTemporanea cartella;

private:
    std::function<void()> registra_;
    std::string codice_;
    QString pulsante_;
    QString didascalia_;
    std::string casoLire_;
};

}  // namespace velto::test
