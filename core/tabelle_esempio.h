#pragma once
// The example tariff tables shipped with the program (config/ of the
// sources, copied into the working folder when missing) hold sample figures,
// and their comments say so ("ESEMPIO", "esempio"). A statement, utility or
// tool priced on one of them must not look like one priced on the tables in
// force: each reader of a configuration table, once it has read the table
// whole, calls SegnalaSeEsempio, and the user is told once per run and file.
// The calculation goes on.
//
// The core shows nothing itself: the shell installs the notice at start-up
// (a message box), a test its own.
//
//   LetturaDati tabella(kFileCAC);
//   ... tabella.commento() for every comment of the table ...
//   SegnalaSeEsempio(tabella);
#include <functional>
#include <string>

namespace velto {

class LetturaDati;

// Tells the notice about `tabella` when a comment of it said "esempio" and
// no notice about a file of that name was given yet in this run. Without a
// notice installed nothing happens.
void SegnalaSeEsempio(const LetturaDati& tabella);

// Installs the notice, called with the name of the file; an empty function
// removes it. Either way the files already notified are forgotten.
using AvvisoEsempio = std::function<void(const std::string& file)>;
void ImpostaAvvisoEsempio(AvvisoEsempio avviso);

}  // namespace velto
