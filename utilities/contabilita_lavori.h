#pragma once
// The works-accounting fee on screen: the lotti entered one by one, their
// list and the Tab. E table of a calculation, as the window shows them.
#include <array>
#include <string>
#include <string_view>

#include "onorario_misure.h"

namespace velto {

class ContabilitaLavori {
public:
    static constexpr int kMassimoLotti = 20;

    // The entries of the coefficient list, the coefficient leading each in
    // the Italian form: "0,70 - TUTTI I LAVORI ad eccezione dei lavori edili",
    // then the types of building works as the statements price them
    // ("1,20 - RIPARAZIONI E TRASFORMAZIONI").
    static std::array<std::string, 5> VociCoefficiente();

    enum class Inserimento { Inserito, ImportoNullo, Limite };
    enum class Calcolo { Eseguito, ListaVuota };

    // Inserts a lotto: the period and coefficient are the leading numbers of
    // the lists' texts, `importo` is cut to whole Lire (or to cents in Euro)
    // as the list shows it. A lotto beyond the 20th is never stored. An
    // insertion after a calculation appends: the window goes back to entering.
    Inserimento Inserisci(std::string_view periodo, std::string_view coefficiente, double importo, bool euro);

    // An amount box gets the focus with 20 lotti listed and no calculation since.
    bool AlLimite() const { return NumeroLotto > kMassimoLotti; }

    // A restarting event (focus on an amount box, pick in a list): after a
    // calculation the list starts afresh. True when it did.
    bool Riparti();

    Calcolo Calcola(bool euro);

    // The lotti listed, and the number the insert button shows (one more).
    int LottiElencati() const;

    int NumeroLotto = 1;
    bool CalcoloEseguito = false;
    std::array<RecordMisure, kMassimoLotti + 1> Lotti{};  // element 0 unused
    std::string TestoLotti;
    std::string TestoImporto;
    std::string TestoRisultati;
};

}  // namespace velto
