#pragma once
// The one error type for a data, settings or configuration file that cannot
// be used: missing where it must exist, short, or holding a wrong item; or,
// on saving, a text the format cannot carry or a disk that refused the write.
// Callers show `messaggio()` and leave every state and file as it was.
#include <stdexcept>
#include <string>

namespace velto {

class ErroreFile : public std::runtime_error {
public:
    enum class Operazione { Lettura, Scrittura };

    ErroreFile(std::string file, std::string motivo, Operazione operazione = Operazione::Lettura)
        : std::runtime_error(file + ": " + motivo),
          file_(std::move(file)),
          motivo_(std::move(motivo)),
          operazione_(operazione) {}

    const std::string& file() const { return file_; }
    const std::string& motivo() const { return motivo_; }
    Operazione operazione() const { return operazione_; }
    // Text for the user: names the file and says what was wrong (UTF-8).
    std::string messaggio() const {
        return "IL FILE " + file_ +
               (operazione_ == Operazione::Lettura ? " NON È LEGGIBILE:\n\n" : " NON PUÒ ESSERE SALVATO:\n\n") +
               motivo_;
    }

private:
    std::string file_;
    std::string motivo_;
    Operazione operazione_;
};

}  // namespace velto
