#include "salvataggio.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "errore_file.h"

namespace velto {

namespace {

[[noreturn]] void NonSalvabile(const std::filesystem::path& file, const std::string& motivo) {
    throw ErroreFile(file.string(), motivo, ErroreFile::Operazione::Scrittura);
}

// The system's refusal in the program's words: the library's own text is
// English and names its routines.
[[noreturn]] void NonSalvabile(const std::filesystem::path& file, const char* cosa, int codice) {
    std::string perche;
    switch (codice) {
    case ENOSPC:
    case EDQUOT: perche = "IL DISCO E' PIENO"; break;
    case EACCES:
    case EPERM:
    case EROFS: perche = "LA CARTELLA NON PERMETTE DI SCRIVERVI"; break;
    case ENOENT:
    case ENOTDIR: perche = "LA CARTELLA NON ESISTE"; break;
    default: perche = "IL SISTEMA HA RIFIUTATO LA SCRITTURA (ERRORE " + std::to_string(codice) + ")"; break;
    }
    NonSalvabile(file, std::string(cosa) + ": " + perche);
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

}  // namespace

void SalvaFile(const std::filesystem::path& file, std::string_view byte, Salvataggio modo) {
    // The rename would replace a file the user protected, and leave it writable.
    struct stat stato;
    const bool esiste = ::stat(file.c_str(), &stato) == 0;
    if (esiste && !ScrivibileSecondoIPermessi(stato))
        NonSalvabile(file, "IL FILE E' IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO");

    // A name of its own beside the target: a rename within one folder
    // replaces the target in one step.
    std::random_device caso;
    char cifre[16];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, caso()).ptr;
    std::filesystem::path temporaneo = file;
    temporaneo += ".~" + std::string(cifre, fine);

    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        NonSalvabile(file, "IMPOSSIBILE CREARE IL FILE", errno);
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

std::string ByteDaAccodare(const std::filesystem::path& file) {
    std::string tutto;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        if (!in || !std::filesystem::is_regular_file(file, ec))
            NonSalvabile(file, "IMPOSSIBILE LEGGERE IL FILE ESISTENTE");
        char blocco[4096];
        while (in.read(blocco, sizeof blocco) || in.gcount() > 0)
            tutto.append(blocco, static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            NonSalvabile(file, "IMPOSSIBILE LEGGERE IL FILE ESISTENTE");
    }
    return tutto;
}

}  // namespace velto
