#pragma once
// The works-accounting section (Tab. E) of a fee statement and its scratch
// file "contemp" in the working folder: while the statement prints its fee
// items it writes one record per row or lotto with works accounting; then
// StampaMisureContabilita reads the records back, removes the file and
// prints the section.
#include <filesystem>
#include <optional>
#include <string>

#include "file_dati.h"
#include "onorario_misure.h"

namespace velto {

inline const std::filesystem::path kNomeContemp = "contemp";

// The records of one statement. The first record replaces any older file;
// Chiudi writes the file. A statement that ends without reaching
// StampaMisureContabilita (it failed) leaves no file behind.
class FileContemp {
public:
    FileContemp() = default;
    FileContemp(const FileContemp&) = delete;
    FileContemp& operator=(const FileContemp&) = delete;
    ~FileContemp();

    void Scrivi(const RecordMisure& record);
    bool Aperto() const { return scrittura_.has_value(); }
    void Chiudi();

private:
    std::optional<ScritturaDati> scrittura_;
};

// Prints the section "MISURE E CONTABILITÀ LAVORI ( tab. E )" to the
// statement document from every record of contemp, sorted by tariff period
// (stable) and merged by equal period and coefficient, and removes contemp,
// also when it does not read (ErroreFile; also for a period other than 1 to
// 5, a coefficient that no type of works has or an amount beyond
// kImportoMassimo). `onorario` receives the Tab. E fee
// as shown on the totals line, `testoOnorario` its text.
void StampaMisureContabilita(double& onorario, std::string& testoOnorario);

}  // namespace velto
