#pragma once
// The fee entries as a user goes through them: for every fee kind, in Lire
// and in Euro (SUP in Euro only), the real input routine, its dialogs
// answered as a user answers them, each with the captions and titles its
// routine gives it. Each kind starts a new case in the same folder, then
// changes it (VARIAZIONE): its windows open again on the saved case. The
// window tests try every dialog of the entries this way.
//
//   PercorriInserimenti([&](QWidget& finestra) { ... }, registro.messaggi);
#include <functional>
#include <vector>

#include "messaggio.h"

class QWidget;

namespace velto::test {

// Runs every entry, `osserva` on each dialog as it appears (before the
// script's values go in); the message boxes shown meanwhile are added to
// `messaggi`. A chain that does not go as written fails the test.
void PercorriInserimenti(const std::function<void(QWidget&)>& osserva, std::vector<MessaggioMostrato>& messaggi);

// Every entry in Euro with options other than the first chosen wherever the
// chain offers a choice, `nuova` on each dialog of the new case, then its
// change (VARIAZIONE), `variazione` on each dialog: its windows open again on
// those choices.
void PercorriVariazioniConAltreScelte(const std::function<void(QWidget&)>& nuova,
                                      const std::function<void(QWidget&)>& variazione,
                                      std::vector<MessaggioMostrato>& messaggi);

}  // namespace velto::test
