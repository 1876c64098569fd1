#pragma once
// A file that the program could not save: the text holds what the format
// cannot carry, or the disk refused the write. The file on disk is left as
// it was before the save.
#include <stdexcept>
#include <string>

namespace velto {

class ErroreScrittura : public std::runtime_error {
public:
    ErroreScrittura(std::string file, std::string motivo)
        : std::runtime_error(file + ": " + motivo), file_(std::move(file)), motivo_(std::move(motivo)) {}

    const std::string& file() const { return file_; }
    const std::string& motivo() const { return motivo_; }
    // Text for the user: names the file and says what was wrong (UTF-8).
    std::string messaggio() const { return "IL FILE " + file_ + " NON PUO' ESSERE SALVATO:\n\n" + motivo_; }

private:
    std::string file_;
    std::string motivo_;
};

}  // namespace velto
