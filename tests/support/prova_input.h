#pragma once
// Fixture of a fee kind's input tests: its input routine run end to end
// through the real dialogs (catena_dialoghi.h) in a fresh working folder,
// with `Gen` set as the menu's dispatch sets it for the fee code, in Lire
// unless the test says otherwise; and the runs every kind's tests repeat.
//
//   class InputXXX : public velto::test::ProvaInput {
//   protected:
//       InputXXX() : ProvaInput("XXX", velto::InputDatiXXX) {}
//   };
//   TEST_F(InputXXX, VariazioneConfermata) {
//       ScriviByte("INP_XXX.DAP", salvato);
//       CatenaDialoghi catena;
//       catena.Variazione().Premi("frmXXX_Dati", {}, "Command1").Acconti();
//       Esegui(catena);
//       EXPECT_EQ(LeggiByte("INP_XXX.DAP"), salvato);
//   }
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cartella_temporanea.h"
#include "caso_parcella.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "velto_gen.h"

namespace velto::test {

// One step of an entry: the window `finestra`, the values put in it, the
// button that confirms it; `esc`: the window may also be left with Esc (not
// where the focus is in a box that takes Esc as a key).
struct PassoInput {
    QString finestra;
    Valori valori;
    QString pulsante;
    bool esc = true;
};

// What the dialogs every entry shares show.

// The kind dialog of a fee with no separate percentages: "SCISSA" shown,
// greyed with its help.
inline void SenzaScissa(QWidget& f) {
    EXPECT_FALSE(Figlio(f, "Option4")->isEnabled());
    EXPECT_TRUE(Visibile(f, "Option4"));
    EXPECT_FALSE(Figlio(f, "Help4")->isEnabled());
}

// The class dialog of a new lotto, proposed as 1/a.
inline void NuovoLotto(QWidget& f) {
    EXPECT_EQ(Testo(f, "Label1"), "NUOVO LOTTO");
    EXPECT_EQ(VoceScelta(f, "comClasse"), "1");
    EXPECT_EQ(VoceScelta(f, "comCategoria"), "a");
}

// The amount boxes `caselle` (named without their "df" or "wf") in the
// currency of the entry: in Euro the decimal boxes and the Euro emblem, in
// Lire the whole-number boxes and no emblem.
inline void CaselleDellaValuta(QWidget& f, std::initializer_list<QString> caselle) {
    const bool lire = Gen.InLire();
    for (const QString& casella : caselle) {
        EXPECT_EQ(Visibile(f, "wf" + casella), lire) << casella.toStdString();
        EXPECT_EQ(Visibile(f, "df" + casella), !lire) << casella.toStdString();
    }
    EXPECT_EQ(Visibile(f, "Image1"), !lire);
}

class ProvaInput : public ::testing::Test {
protected:
    ProvaInput(std::string codice, std::function<void()> routine)
        : codice_(std::move(codice)), routine_(std::move(routine)) {}

    void SetUp() override { Valuta(true); }

    // `Gen` for the fee code in Lire or in Euro (caso_parcella.h); another
    // code of the same routine ("CS2" for "CS1").
    void Valuta(bool lire) { ImpostaParcella(codice_, lire); }
    void Valuta(const std::string& codice, bool lire) {
        codice_ = codice;
        Valuta(lire);
    }

    // Runs the routine through `catena`: the test fails unless every step
    // was taken and nothing unexpected came up.
    void Esegui(CatenaDialoghi& catena) const { catena.EseguiCompleta(routine_); }

    // A saved case that does not read: "VARIAZIONE", after the header
    // confirmed with `intestazione`, shows the message naming the case file;
    // the entry ends and the file stays as it was.
    void CasoIlleggibile(const std::string& byte, Valori intestazione = {}) {
        SCOPED_TRACE("caso: " + byte);
        ScriviByte(Gen.FileDati, byte);
        CatenaDialoghi catena;
        catena.Variazione(std::move(intestazione)).Messaggio(QString::fromStdString(Gen.FileDati));
        Esegui(catena);
        EXPECT_EQ(LeggiByte(Gen.FileDati), byte);
    }

    // An entry ended at every step of `passi` in turn, from its close box and
    // (where the step allows it) with Esc: before each run `prepara` writes
    // the files as saved; the run begins with `inizio`, answers the steps
    // before the one left, and leaves that one (with its values put in first
    // where `valoriPrimaDiUscire`); then `controlla` gets the index of the
    // step left.
    void UscitaAOgniPasso(const std::vector<PassoInput>& passi, const std::function<void()>& prepara,
                          const std::function<void(std::size_t)>& controlla,
                          const std::function<void(CatenaDialoghi&)>& inizio = {}, bool valoriPrimaDiUscire = false) {
        for (std::size_t uscita = 0; uscita < passi.size(); ++uscita) {
            for (const bool esc : {false, true}) {
                if (esc && !passi[uscita].esc)
                    continue;
                SCOPED_TRACE(std::to_string(uscita) + " " + passi[uscita].finestra.toStdString() +
                             (esc ? " Esc" : " chiusa"));
                prepara();
                CatenaDialoghi catena;
                if (inizio)
                    inizio(catena);
                for (std::size_t n = 0; n < uscita; ++n)
                    catena.Premi(passi[n].finestra, passi[n].valori, passi[n].pulsante);
                Valori valori = valoriPrimaDiUscire ? passi[uscita].valori : Valori{};
                if (esc)
                    catena.Esc(passi[uscita].finestra, std::move(valori));
                else
                    catena.Chiudi(passi[uscita].finestra, std::move(valori));
                Esegui(catena);
                controlla(uscita);
            }
        }
    }

    CartellaTemporanea cartella;

private:
    std::string codice_;
    std::function<void()> routine_;
};

}  // namespace velto::test
