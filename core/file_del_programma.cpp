#include "file_del_programma.h"

#include <algorithm>
#include <iterator>

#include "criteri_per.h"
#include "editor_per.h"
#include "file_iniziali.h"
#include "lettera_dag.h"
#include "stampa_lettera.h"
#include "stampa_misure.h"

namespace velto {

namespace {

template <class Elenco>
bool Tra(const Elenco& elenco, std::string_view nome) {
    return std::find(std::begin(elenco), std::end(elenco), nome) != std::end(elenco);
}

// `nome` without `inizio` ahead and `fine` behind, when it has both.
bool TogliEstremi(std::string_view& nome, std::string_view inizio, std::string_view fine) {
    if (nome.size() < inizio.size() + fine.size() || !nome.starts_with(inizio) || !nome.ends_with(fine))
        return false;
    nome = nome.substr(inizio.size(), nome.size() - inizio.size() - fine.size());
    return true;
}

// INT_<code>.DAP, INP_<code>.DAP, OUT_<code>.DOC and their Euro twins,
// "_E" after the code.
bool FileDiUnCaso(std::string_view nome) {
    if (!TogliEstremi(nome, "INT_", ".DAP") && !TogliEstremi(nome, "INP_", ".DAP") &&
        !TogliEstremi(nome, "OUT_", ".DOC"))
        return false;
    if (nome.ends_with("_E"))
        nome.remove_suffix(2);
    return Tra(kCodiciParcella, nome);
}

}  // namespace

bool FileDelProgramma(std::string_view nome) {
    // The notes and the structural reports are named by the windows above.
    const std::string_view fissi[] = {kFileCriteri,      kFileEditor,     kFileUtente,           kFileLettera,
                                      kFileRedditi,      kFileOutLettera, kNomeContemp.native(), "MEMO.RTF",
                                      "OUT_SBALZIP.DOC", "OUT_SOLAI.DOC", "OUT_SOLAIOT.DOC"};
    return Tra(fissi, nome) || FileDiUnCaso(nome);
}

}  // namespace velto
