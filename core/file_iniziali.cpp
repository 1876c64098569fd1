#include "file_iniziali.h"

#include <filesystem>

#include "file_dati.h"

namespace velto {

void CreaRedditiSeManca() {
    if (std::filesystem::exists(kFileRedditi))
        return;
    ScritturaDati file(kFileRedditi);
    file.record({"01/01/1940", "01/01/1979", "M", Voce::Intero(0)});
    for (int i = 0; i < 17; ++i) file.record({Voce::Intero(0)});
    file.salva();
}

void CreaUtenteSeManca() {
    if (std::filesystem::exists(kFileUtente))
        return;
    ScritturaDati file(kFileUtente);
    for (int i = 0; i < 10; ++i) file.record({""});
    // Field 11, the province of the professional order, starts empty: the
    // professional enters it with the rest of the data.
    file.record({"", "", "", "Ingegnere"});
    file.salva();
}

}  // namespace velto
