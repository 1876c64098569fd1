// What a save says when it cannot be done, and the check that finds it
// before there is anything to save.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "errore_sistema.h"
#include "salvataggio.h"
#include "salvataggio_interrotto.h"

namespace {

namespace fs = std::filesystem;
using velto::ErroreFile;
using velto::test::FileNellaCartella;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

const std::string kCartella = "IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE";
const std::string kSolaLettura = "IL FILE È IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO";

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

std::string MotivoControllo(const std::string& file) {
    return Motivo(file, [&] { velto::ControllaSalvabile(file); });
}

TEST(MotivoErroreSistema, OgniCodiceInParole) {
    struct Caso {
        int codice;
        const char* testo;
    };
    // clang-format off
    const Caso casi[] = {
        {EISDIR, "IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE"},
        {EACCES, "LA CARTELLA NON PERMETTE DI SCRIVERVI"},
        {EPERM, "IL SISTEMA NON PERMETTE DI MODIFICARE IL FILE"},
        {EROFS, "IL DISCO È IN SOLA LETTURA"},
        {ENOSPC, "IL DISCO È PIENO"},
        {EDQUOT, "LO SPAZIO SU DISCO CONCESSO ALL'UTENTE È ESAURITO"},
        {ENOENT, "LA CARTELLA NON ESISTE"},
        {ENOTDIR, "LA CARTELLA NON ESISTE"},
        {ENAMETOOLONG, "IL NOME DEL FILE È TROPPO LUNGO"},
        {ELOOP, "IL NOME PASSA PER TROPPI COLLEGAMENTI SIMBOLICI"},
        {EMFILE, "CI SONO TROPPI FILE APERTI"},
        {ENFILE, "CI SONO TROPPI FILE APERTI"},
        {ENOMEM, "LA MEMORIA NON È SUFFICIENTE"},
        {EFBIG, "IL FILE SUPERA LA DIMENSIONE CHE IL DISCO AMMETTE"},
        {EIO, "IL DISCO HA DATO UN ERRORE DI SCRITTURA"},
        {EBUSY, "IL FILE È IN USO"},
        {ETXTBSY, "IL FILE È IN USO"},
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
    EXPECT_EQ(Motivo("INP_GEO.DAP", [] { velto::ByteDaAccodare("INP_GEO.DAP"); }), kCartella);
    EXPECT_TRUE(fs::is_directory("INP_GEO.DAP"));
    EXPECT_EQ(FileNellaCartella(), std::vector<std::string>{"INP_GEO.DAP"});
}

// The check says what the save would say, for every kind of name, and
// changes nothing: no temporary file remains, an existing file keeps its
// bytes, its permissions and its time of change.
TEST(ControllaSalvabile, DiceCioCheIlSalvataggioDirebbeSenzaScrivere) {
    velto::test::CartellaTemporanea cartella;
    fs::create_directory("CARTELLA.DAP");
    ASSERT_EQ(mkfifo("CODA.DAP", 0600), 0);
    ScriviByte("PROTETTO.DAP", "\"protetto\"\r\n");
    fs::permissions("PROTETTO.DAP", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ScriviByte("SALVATO.DAP", "\"salvato\"\r\n");
    fs::last_write_time("SALVATO.DAP", fs::last_write_time("SALVATO.DAP") - std::chrono::hours(1));
    const auto tempoSalvato = fs::last_write_time("SALVATO.DAP");
    const auto permessiSalvato = fs::status("SALVATO.DAP").permissions();
    const std::vector<std::string> prima = FileNellaCartella();

    struct Caso {
        const char* file;
        std::string motivo;  // "" where the save would go through
    };
    const Caso casi[] = {
        {"CARTELLA.DAP", kCartella},
        {"CODA.DAP", "IL NOME NON È QUELLO DI UN FILE ORDINARIO"},
        {"PROTETTO.DAP", kSolaLettura},
        {"manca/INP_PDL.DAP", "IMPOSSIBILE CREARE IL FILE: LA CARTELLA NON ESISTE"},
        {"SALVATO.DAP", ""},
        {"NUOVO.DAP", ""},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(MotivoControllo(caso.file), caso.motivo) << caso.file;
        if (!caso.motivo.empty()) {
            EXPECT_EQ(Motivo(caso.file, [&] { velto::SalvaFile(caso.file, "x\r\n"); }), caso.motivo) << caso.file;
        }
    }
    EXPECT_EQ(FileNellaCartella(), prima);
    EXPECT_EQ(LeggiByte("SALVATO.DAP"), "\"salvato\"\r\n");
    EXPECT_EQ(fs::last_write_time("SALVATO.DAP"), tempoSalvato);
    EXPECT_EQ(fs::status("SALVATO.DAP").permissions(), permessiSalvato);
    EXPECT_EQ(LeggiByte("PROTETTO.DAP"), "\"protetto\"\r\n");
}

// A working folder without write permission, as a user other than the
// superuser meets it (the superuser may write in any folder). Run as root,
// the check runs in a child process that has become an ordinary user.
TEST(ControllaSalvabile, CartellaSenzaPermessoDiScrittura) {
    velto::test::CartellaTemporanea cartella;
    fs::create_directory("chiusa");
    fs::permissions("chiusa", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string file = "chiusa/INP_GEO.DAP";
    const std::string atteso = "IMPOSSIBILE CREARE IL FILE: LA CARTELLA NON PERMETTE DI SCRIVERVI";
    if (::geteuid() != 0) {
        EXPECT_EQ(MotivoControllo(file), atteso);
        EXPECT_EQ(Motivo(file, [&] { velto::SalvaFile(file, "x\r\n"); }), atteso);
    } else {
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            ::close(tubo[0]);
            constexpr uid_t kNessuno = 65534;
            std::string esito = "-";  // could not become an ordinary user
            if (::setgroups(0, nullptr) == 0 && ::setgid(kNessuno) == 0 && ::setuid(kNessuno) == 0) {
                try {
                    velto::ControllaSalvabile(file);
                    esito = "";
                } catch (const ErroreFile& e) {
                    esito = e.motivo();
                }
            }
            const ssize_t scritti = ::write(tubo[1], esito.data(), esito.size());
            ::_exit(scritti == static_cast<ssize_t>(esito.size()) ? 0 : 1);
        }
        ::close(tubo[1]);
        std::string esito;
        char blocco[256];
        for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) > 0;) esito.append(blocco, n);
        ::close(tubo[0]);
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
        if (esito == "-")
            GTEST_SKIP() << "the superuser cannot become an ordinary user here (setuid refused)";
        EXPECT_EQ(esito, atteso);
    }
    EXPECT_TRUE(FileNellaCartella("chiusa").empty());
}

// What a killed save leaves beside the old file is the program's own: the
// target's name, its mark and a number; it goes at the next removal. Nothing
// else goes: not the user's files of a look-alike name (the program's old
// ".~" and digits among them), not a name of the program's naming whose
// target the program never saves, nor anything but a plain file of the
// folder itself.
TEST(TemporaneiRimasti, SoloQuelliDiUnSalvataggioDelProgrammaInterrotto) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("UTENTE.DAG", "\"Rossi\"\r\n");
    const std::string rimasto = velto::test::SalvataggioInterrotto("UTENTE.DAG");
    ASSERT_EQ(LeggiByte(rimasto), "xxxx");
    EXPECT_EQ(velto::DestinazioneDelTemporaneo(rimasto), "UTENTE.DAG") << rimasto;

    for (const char* altro : {"OUT_PDL_E.DOC.~veltoprog.0", "INP_SC2.DAP.~veltoprog.4294967295"})
        ScriviByte(altro, "x");
    const std::vector<std::string> somiglianti = {
        "NOTE.~12", "FOO.TXT.~5", "UTENTE.DAG.~abc", "UTENTE.DAG.~4228877779", ".~veltoprog.123",
        // Of the program's naming, but for a file it never saves there.
        "NOTE.TXT.~veltoprog.12", "INP_XYZ.DAP.~veltoprog.7", "utente.dag.~veltoprog.7",
        // A leading 0, more than 32 bits, no number or not one alone.
        "UTENTE.DAG.~veltoprog.", "UTENTE.DAG.~veltoprog.-1", "UTENTE.DAG.~veltoprog.042", "UTENTE.DAG.~veltoprog.12a",
        "UTENTE.DAG.~veltoprog.4294967296"};
    for (const std::string& nome : somiglianti) ScriviByte(nome, "x");
    // Of the program's naming, but no plain file of the folder: a folder, a
    // link, a file in a folder below.
    fs::create_directory("INP_PDL.DAP.~veltoprog.77");
    fs::create_directory("NOTE.~13");
    fs::create_symlink("UTENTE.DAG", "LETTERA.DAG.~veltoprog.88");
    fs::create_directory("sotto");
    ScriviByte("sotto/UTENTE.DAG.~veltoprog.99", "x");

    velto::RimuoviTemporaneiRimasti(".");
    std::vector<std::string> attesi = somiglianti;
    for (const char* nome :
         {"INP_PDL.DAP.~veltoprog.77", "NOTE.~13", "LETTERA.DAG.~veltoprog.88", "UTENTE.DAG", "sotto"})
        attesi.emplace_back(nome);
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(FileNellaCartella(), attesi);
    EXPECT_EQ(FileNellaCartella("sotto"), std::vector<std::string>{"UTENTE.DAG.~veltoprog.99"});
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), "\"Rossi\"\r\n");
}

}  // namespace
