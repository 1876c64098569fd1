#pragma once
// The input tests of a fee kind whose case is entered in one data window
// between the case header and the advances (the surveys): the same entries
// run for every such kind, each kind giving its window, its case and what
// the window must show. A kind's input test file includes this header once
// and instantiates the suite with its case:
//
//   const velto::test::EntrataUnaFinestra kRIM = {...};
//   INSTANTIATE_TEST_SUITE_P(RIM, InputUnaFinestra, ::testing::Values(kRIM));
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "figlio.h"
#include "prova_input.h"

namespace velto::test {

struct EntrataUnaFinestra {
    std::string codice;
    std::function<void()> routine;  // the kind's input routine
    QString finestra;               // the data window
    QString conferma;               // its button that ends the input
    // A new case: what the window shows, and the case file of the window
    // confirmed as shown, before the advances.
    std::function<void(QWidget&)> mostraVuota;
    std::string vuoto;
    // Values typed into a new case, and what they write before the advances
    // (the same in Lire and in Euro: quantities are not money).
    Valori valori;
    std::string scritto;
    // A saved case with advances of 250,000 Lire, and what the window
    // shows of it.
    std::string salvato;
    std::function<void(QWidget&)> mostraSalvato;
    // A value typed before the data window is left without its button.
    Valori valoreLasciato;
    // A saved case edited by hand against the window's rules, and the case
    // the window's rules leave of it, with no message.
    std::string incoerente;
    std::string ripulito;
    // A change of the saved case typing `variazione` and closing the
    // advances, then a Euro case with no file: what the window shows of the
    // case the run last held, and the Euro case file written with it.
    Valori variazione;
    std::function<void(QWidget&)> mostraUltimo;
    std::string ultimoInEuro;
    // A saved case that does not read.
    std::string illeggibile;
};

// Failures name the kind.
inline void PrintTo(const EntrataUnaFinestra& entrata, std::ostream* uscita) { *uscita << entrata.codice; }

class InputUnaFinestra : public ProvaInput, public ::testing::WithParamInterface<EntrataUnaFinestra> {
protected:
    InputUnaFinestra() : ProvaInput(GetParam().codice, GetParam().routine) {}
    const EntrataUnaFinestra& e = GetParam();
    const std::string intestazione = "INT_" + e.codice + ".DAP";
    const std::string dati = "INP_" + e.codice + ".DAP";
};

// First entry: the window opens empty; confirmed as it is, the case of a
// window left empty and the advances of a new case.
TEST_P(InputUnaFinestra, PrimoInserimentoTuttiZeri) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}})
        .Premi(e.finestra, {}, e.conferma)
        .Controlla(e.mostraVuota)
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte(intestazione), "\"Comune di Roma\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(LeggiByte(dati), e.vuoto + kAccontiNuovi);
}

// Values typed are written as the window shows them, in either currency.
TEST_P(InputUnaFinestra, ValoriScrittiComeLiMostraLaFinestra) {
    for (const bool lire : {true, false}) {
        SCOPED_TRACE(lire ? "Lire" : "Euro");
        Valuta(lire);
        CatenaDialoghi catena;
        catena.Intestazione().Premi(e.finestra, e.valori, e.conferma).Acconti();
        Esegui(catena);
        EXPECT_EQ(LeggiByte(Gen.FileDati), e.scritto + kAccontiNuovi);
        EXPECT_TRUE(std::filesystem::exists(Gen.NomeFileIntestazione));
    }
}

// A change confirmed as it is: every value shows, the advances too, and the
// file comes back byte for byte.
TEST_P(InputUnaFinestra, VariazioneConfermataRiscriveGliStessiByte) {
    ScriviByte(intestazione, "\"Comune di Roma\"\r\n\"Rilievo\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte(dati, e.salvato);
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi(e.finestra, {}, e.conferma)
        .Controlla(e.mostraSalvato)
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 250000); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte(dati), e.salvato);
}

// A hand-edited case comes back cleared by the window's own rules, without a
// message.
TEST_P(InputUnaFinestra, PreimpostazioneSeguitaDalleRegole) {
    ScriviByte(dati, e.incoerente);
    CatenaDialoghi catena;
    catena.Variazione().Premi(e.finestra, {}, e.conferma).Acconti();
    Esegui(catena);
    EXPECT_TRUE(catena.Messaggi().empty());
    EXPECT_EQ(LeggiByte(dati), e.ripulito);
}

// "NUOVA PARCELLA" on a saved case: the window of a new case, a new case's
// advances.
TEST_P(InputUnaFinestra, NuovaParcellaSuCasoSalvato) {
    ScriviByte(dati, e.salvato);
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi(e.finestra, {}, e.conferma)
        .Controlla(e.mostraVuota)
        .Acconti()
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "wfAccontiRicevuti"), 0); });
    Esegui(catena);
    EXPECT_EQ(LeggiByte(dati), e.vuoto + kAccontiNuovi);
}

// A close of the question, or a close box or Esc on the data window with a
// value typed, ends the entry: the saved case stays as it was.
TEST_P(InputUnaFinestra, ChiusuraNonScriveNulla) {
    UscitaAOgniPasso(
        {{"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE", false}, {e.finestra, e.valoreLasciato, e.conferma}},
        [this] { ScriviByte(dati, e.salvato); }, [this](std::size_t) { EXPECT_EQ(LeggiByte(dati), e.salvato); },
        [](CatenaDialoghi& catena) { catena.Intestazione(); }, true);
}

// A saved case that does not read: its message, and nothing changes.
TEST_P(InputUnaFinestra, CasoSalvatoIlleggibile) { CasoIlleggibile(e.illeggibile); }

// With no case file the window shows what the run last held: here the Lire
// case as changed, for a Euro case not saved yet, with a new case's
// advances.
TEST_P(InputUnaFinestra, SenzaFileIValoriDellUltimoCaso) {
    ScriviByte(dati, e.salvato);
    CatenaDialoghi lire;
    lire.Variazione().Premi(e.finestra, e.variazione, e.conferma).Chiudi("frmGEN_Acconti");
    Esegui(lire);
    Valuta(false);
    CatenaDialoghi euro;
    euro.Intestazione().Premi(e.finestra, {}, e.conferma).Controlla(e.mostraUltimo).Acconti().Controlla([](QWidget& f) {
        EXPECT_EQ(Valore(f, "dfAccontiRicevuti"), 0);
    });
    Esegui(euro);
    EXPECT_EQ(LeggiByte(Gen.FileDati), e.ultimoInEuro + kAccontiNuovi);
}

}  // namespace velto::test
