#include "salvataggio.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "errore_file.h"

namespace velto {

namespace {

[[noreturn]] void NonSalvabile(const std::filesystem::path& file, const char* cosa, int codice) {
    throw ErroreFile(file.string(), std::string(cosa) + ": " + std::strerror(codice), ErroreFile::Operazione::Scrittura);
}

bool ScriviTutto(int fd, std::string_view byte) {
    while (!byte.empty()) {
        const ssize_t n = ::write(fd, byte.data(), byte.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        byte.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void SalvaFile(const std::filesystem::path& file, std::string_view byte, Salvataggio modo) {
    // A name of its own beside the target: a rename within one folder
    // replaces the target in one step.
    std::random_device caso;
    char cifre[16];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, caso()).ptr;
    std::filesystem::path temporaneo = file;
    temporaneo += ".~" + std::string(cifre, fine);

    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) NonSalvabile(file, "IMPOSSIBILE CREARE IL FILE", errno);
    const bool scritto = ScriviTutto(fd, byte) && (modo == Salvataggio::Rigenerabile || ::fsync(fd) == 0);
    const int codice = errno;
    const bool chiuso = ::close(fd) == 0;
    if (!scritto || !chiuso || std::rename(temporaneo.c_str(), file.c_str()) != 0) {
        const int motivo = !scritto ? codice : errno;
        ::unlink(temporaneo.c_str());
        NonSalvabile(file, "IMPOSSIBILE SCRIVERE IL FILE", motivo);
    }
}

}  // namespace velto
