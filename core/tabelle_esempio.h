#pragma once
// The example tariff tables shipped with the program (config/ of the
// sources, copied into the working folder when missing) hold sample figures,
// and their comments say so ("ESEMPIO", "esempio"). A statement, utility or
// tool priced on one of them must not look like one priced on the tables in
// force: each reader of a configuration table, once it has read the table
// whole, calls SegnalaSeEsempio, and the user is told once per run and file.
// The reading goes on. The notice fits what the table is read for: the input
// of a case or of a window, or a calculation, which goes on with the example
// figures. A reader that serves both is told which by its caller.
//
// The core shows nothing itself: the shell installs the notice at start-up
// (a message box), a test its own.
//
//   LetturaDati tabella(kFileCAC, Origine::Utente);
//   ... tabella.commento() for every comment of the table ...
//   SegnalaSeEsempio(tabella, UsoTabella::Calcolo);
#include <functional>
#include <string>

namespace velto {

class LetturaDati;

enum class UsoTabella { Inserimento, Calcolo };

// Tells the notice about `tabella`, read for `uso`, when a comment of it said
// "esempio" and no notice about a file of that name was given yet in this
// run. Without a notice installed nothing happens.
void SegnalaSeEsempio(const LetturaDati& tabella, UsoTabella uso);

// Installs the notice, called with the name of the file and what it was read
// for; an empty function removes it. Either way the files already notified
// are forgotten.
using AvvisoEsempio = std::function<void(const std::string& file, UsoTabella uso)>;
void ImpostaAvvisoEsempio(AvvisoEsempio avviso);

}  // namespace velto
