#include "salvataggio.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "errore_file.h"
#include "errore_sistema.h"
#include "file_del_programma.h"

namespace velto {

namespace {

[[noreturn]] void NonSalvabile(const std::filesystem::path& file, const std::string& motivo) {
    throw ErroreFile(file.string(), motivo, ErroreFile::Operazione::Scrittura);
}

[[noreturn]] void NonSalvabile(const std::filesystem::path& file, const char* cosa, int codice) {
    NonSalvabile(file, std::string(cosa) + ": " + MotivoErroreSistema(codice));
}

// Writable as its permission bits say for this process (owner, group or
// others), not as access() would answer: the superuser may write anything,
// yet a file made read-only stays so for the program whoever runs it.
bool ScrivibileSecondoIPermessi(const struct stat& stato) {
    if (stato.st_uid == ::geteuid())
        return stato.st_mode & S_IWUSR;
    bool delGruppo = stato.st_gid == ::getegid();
    gid_t gruppi[256];
    const int n = ::getgroups(256, gruppi);
    for (int i = 0; i < n && !delGruppo; ++i) delGruppo = gruppi[i] == stato.st_gid;
    return stato.st_mode & (delGruppo ? S_IWGRP : S_IWOTH);
}

// What stands under the file's name, when anything does (its state goes to
// `stato`), must be a file that a save may replace. The rename would put a
// file in place of a folder's name only to fail, and would replace a file the
// user protected, leaving it writable.
bool DestinazioneEsistente(const std::filesystem::path& file, struct stat& stato) {
    if (::stat(file.c_str(), &stato) != 0)
        return false;  // nothing there: creating the file says what is wrong
    if (S_ISDIR(stato.st_mode))
        NonSalvabile(file, MotivoErroreSistema(EISDIR));
    if (!S_ISREG(stato.st_mode))
        NonSalvabile(file, "IL NOME NON È QUELLO DI UN FILE ORDINARIO");
    if (!ScrivibileSecondoIPermessi(stato))
        NonSalvabile(file, "IL FILE È IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO");
    return true;
}

// What stands between a target's name and the number of its temporary name:
// the program's own mark, which no file of the user's bears by chance.
constexpr std::string_view kSegnoTemporaneo = ".~veltoprog.";
using NumeroTemporaneo = std::random_device::result_type;

// A new empty file of its own name beside the target (`temporaneo`): a
// rename within one folder replaces the target in one step.
int CreaTemporaneo(const std::filesystem::path& file, std::filesystem::path& temporaneo) {
    std::random_device caso;
    char cifre[16];
    const NumeroTemporaneo numero = caso();
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    temporaneo = file;
    temporaneo += std::string(kSegnoTemporaneo) + std::string(cifre, fine);
    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        NonSalvabile(file, "IMPOSSIBILE CREARE IL FILE", errno);
    return fd;
}

bool ScriviTutto(int fd, std::string_view byte) {
    while (!byte.empty()) {
        const ssize_t n = ::write(fd, byte.data(), byte.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        byte.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The name number `n` of the series of a file's kept copies: `file` and
// `motivo`, then ".2", ".3" ... from the second.
std::filesystem::path NomeConservato(const std::filesystem::path& file, const char* motivo, int n) {
    std::filesystem::path nome = file;
    nome += motivo;
    if (n > 1)
        nome += "." + std::to_string(n);
    return nome;
}

constexpr const char* kDanneggiato = ".danneggiato";
constexpr const char* kSostituito = ".sostituito";

std::filesystem::path Conserva(const std::filesystem::path& file, const char* motivo) {
    std::error_code errore;
    if (!std::filesystem::exists(file, errore))
        return {};
    const std::string byte = ByteDaAccodare(file);
    for (int n = 1;; ++n) {
        const std::filesystem::path nome = NomeConservato(file, motivo, n);
        // O_EXCL: a copy kept earlier, or made meanwhile, is never replaced.
        const int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            NonSalvabile(nome, "IMPOSSIBILE CREARE IL FILE", errno);
        }
        const bool scritto = ScriviTutto(fd, byte) && ::fsync(fd) == 0;
        const int codice = errno;
        const bool chiuso = ::close(fd) == 0;
        if (!scritto || !chiuso) {
            const int motivoErrore = !scritto ? codice : errno;
            ::unlink(nome.c_str());
            NonSalvabile(nome, "IMPOSSIBILE SCRIVERE IL FILE", motivoErrore);
        }
        return nome;
    }
}

}  // namespace

void ControllaSalvabile(const std::filesystem::path& file) {
    struct stat stato;
    DestinazioneEsistente(file, stato);
    std::filesystem::path temporaneo;
    ::close(CreaTemporaneo(file, temporaneo));
    ::unlink(temporaneo.c_str());
}

void SalvaFile(const std::filesystem::path& file, std::string_view byte, Salvataggio modo) {
    struct stat stato;
    const bool esiste = DestinazioneEsistente(file, stato);
    std::filesystem::path temporaneo;
    const int fd = CreaTemporaneo(file, temporaneo);
    // The new file takes the old one's permissions.
    const bool scritto = (!esiste || ::fchmod(fd, stato.st_mode & 07777) == 0) && ScriviTutto(fd, byte) &&
                         (modo == Salvataggio::Rigenerabile || ::fsync(fd) == 0);
    const int codice = errno;
    const bool chiuso = ::close(fd) == 0;
    if (!scritto || !chiuso || std::rename(temporaneo.c_str(), file.c_str()) != 0) {
        const int motivo = !scritto ? codice : errno;
        ::unlink(temporaneo.c_str());
        NonSalvabile(file, "IMPOSSIBILE SCRIVERE IL FILE", motivo);
    }
}

std::optional<std::string_view> DestinazioneDelTemporaneo(std::string_view nome) {
    const std::size_t segno = nome.rfind(kSegnoTemporaneo);
    if (segno == std::string_view::npos || segno == 0)
        return std::nullopt;
    const std::string_view cifre = nome.substr(segno + kSegnoTemporaneo.size());
    NumeroTemporaneo numero;
    const auto [fine, esito] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), numero);
    // As to_chars writes it: digits alone, none leading with 0 but 0 itself.
    if (esito != std::errc() || fine != cifre.data() + cifre.size() || (cifre.size() > 1 && cifre[0] == '0'))
        return std::nullopt;
    return nome.substr(0, segno);
}

void RimuoviTemporaneiRimasti(const std::filesystem::path& cartella) {
    std::error_code errore;
    std::vector<std::filesystem::path> rimasti;
    for (std::filesystem::directory_iterator voce(cartella, errore), fine; !errore && voce != fine;
         voce.increment(errore)) {
        const std::string nome = voce->path().filename().string();
        const std::optional<std::string_view> destinazione = DestinazioneDelTemporaneo(nome);
        std::error_code stato;
        if (destinazione && FileDelProgramma(*destinazione) &&
            voce->symlink_status(stato).type() == std::filesystem::file_type::regular)
            rimasti.push_back(voce->path());
    }
    for (const std::filesystem::path& file : rimasti) std::filesystem::remove(file, errore);
}

std::string ByteDaAccodare(const std::filesystem::path& file) {
    std::string tutto;
    struct stat stato;
    if (DestinazioneEsistente(file, stato)) {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            NonSalvabile(file, "IMPOSSIBILE LEGGERE IL FILE ESISTENTE");
        char blocco[4096];
        while (in.read(blocco, sizeof blocco) || in.gcount() > 0)
            tutto.append(blocco, static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            NonSalvabile(file, "IMPOSSIBILE LEGGERE IL FILE ESISTENTE");
    }
    return tutto;
}

std::filesystem::path NomeDanneggiato(const std::filesystem::path& file) {
    int n = 1;
    struct stat stato;
    while (::lstat(NomeConservato(file, kDanneggiato, n).c_str(), &stato) == 0) ++n;
    return NomeConservato(file, kDanneggiato, n);
}

std::filesystem::path ConservaDanneggiato(const std::filesystem::path& file) { return Conserva(file, kDanneggiato); }

std::filesystem::path ConservaSostituito(const std::filesystem::path& file) { return Conserva(file, kSostituito); }

}  // namespace velto
