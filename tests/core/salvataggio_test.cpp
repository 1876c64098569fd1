// What a save says when it cannot be done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "errore_sistema.h"
#include "salvataggio.h"

namespace {

namespace fs = std::filesystem;
using velto::ErroreFile;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

const std::string kCartella = "IL NOME E' QUELLO DI UNA CARTELLA, NON DI UN FILE";
const std::string kSolaLettura = "IL FILE E' IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO";

// The names in the folder, sorted: a temporary file left behind shows here.
std::vector<std::string> Contenuto(const fs::path& cartella = ".") {
    std::vector<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella)) nomi.push_back(voce.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

// The reason of the ErroreFile that `azione` throws for `file`, "" when it
// throws none.
template <class Azione>
std::string Motivo(const std::string& file, Azione azione) {
    try {
        azione();
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.operazione(), ErroreFile::Operazione::Scrittura);
        return e.motivo();
    }
    return "";
}

TEST(MotivoErroreSistema, OgniCodiceInParole) {
    struct Caso {
        int codice;
        const char* testo;
    };
    // clang-format off
    const Caso casi[] = {
        {EISDIR, "IL NOME E' QUELLO DI UNA CARTELLA, NON DI UN FILE"},
        {EACCES, "LA CARTELLA NON PERMETTE DI SCRIVERVI"},
        {EPERM, "IL SISTEMA NON PERMETTE DI MODIFICARE IL FILE"},
        {EROFS, "IL DISCO E' IN SOLA LETTURA"},
        {ENOSPC, "IL DISCO E' PIENO"},
        {EDQUOT, "LO SPAZIO SU DISCO CONCESSO ALL'UTENTE E' ESAURITO"},
        {ENOENT, "LA CARTELLA NON ESISTE"},
        {ENOTDIR, "LA CARTELLA NON ESISTE"},
        {ENAMETOOLONG, "IL NOME DEL FILE E' TROPPO LUNGO"},
        {ELOOP, "IL NOME PASSA PER TROPPI COLLEGAMENTI SIMBOLICI"},
        {EMFILE, "CI SONO TROPPI FILE APERTI"},
        {ENFILE, "CI SONO TROPPI FILE APERTI"},
        {ENOMEM, "LA MEMORIA NON E' SUFFICIENTE"},
        {EFBIG, "IL FILE SUPERA LA DIMENSIONE CHE IL DISCO AMMETTE"},
        {EIO, "IL DISCO HA DATO UN ERRORE DI SCRITTURA"},
        {EBUSY, "IL FILE E' IN USO"},
        {ETXTBSY, "IL FILE E' IN USO"},
        // Not in the table: still words, the number only after them.
        {EXDEV, "IL SISTEMA HA RIFIUTATO LA SCRITTURA PER UN MOTIVO NON PREVISTO (CODICE 18)"},
        {0, "IL SISTEMA HA RIFIUTATO LA SCRITTURA PER UN MOTIVO NON PREVISTO (CODICE 0)"},
    };
    // clang-format on
    for (const Caso& caso : casi) EXPECT_EQ(velto::MotivoErroreSistema(caso.codice), caso.testo) << caso.codice;
}

// A folder under the file's name is said as such, stays a folder, and no
// temporary file is left beside it.
TEST(SalvaFile, CartellaAlPostoDelFile) {
    velto::test::CartellaTemporanea cartella;
    fs::create_directory("INP_GEO.DAP");
    EXPECT_EQ(Motivo("INP_GEO.DAP", [] { velto::SalvaFile("INP_GEO.DAP", "x\r\n"); }), kCartella);
    EXPECT_EQ(Motivo("INP_GEO.DAP", [] { velto::AccodaFile("INP_GEO.DAP", "x\r\n"); }), kCartella);
    EXPECT_TRUE(fs::is_directory("INP_GEO.DAP"));
    EXPECT_EQ(Contenuto(), std::vector<std::string>{"INP_GEO.DAP"});
}

}  // namespace
