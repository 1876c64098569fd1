/*
 * Keeps one process-wide notice callback together with the set of file names already notified.
 * SegnalaSeEsempio calls the callback at most once per file name, and ImpostaAvvisoEsempio
 * replaces both the callback and the set.
 */
#include "tabelle_esempio.h"

#include <set>

#include "file_dati.h"

namespace velto {

namespace {

struct Avvisi {
    AvvisoEsempio avviso;
    std::set<std::string> dati;  // the files already notified in this run
};

// A function-local static, built on first use.
Avvisi& StatoAvvisi() {
    static Avvisi avvisi;
    return avvisi;
}

}  // namespace

void SegnalaSeEsempio(const LetturaDati& tabella, UsoTabella uso) {
    Avvisi& avvisi = StatoAvvisi();
    // The insert is tested last, so a name is recorded only for an example table while a notice is
    // installed. A repeated name makes insert return false, and the call returns.
    if (!tabella.esempio() || !avvisi.avviso || !avvisi.dati.insert(tabella.nome()).second)
        return;
    avvisi.avviso(tabella.nome(), uso);
}

void ImpostaAvvisoEsempio(AvvisoEsempio avviso) { StatoAvvisi() = Avvisi{std::move(avviso), {}}; }

}  // namespace velto
