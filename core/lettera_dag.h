#pragma once
// LETTERA.DAG: the data of the covering letter to the professional order,
// eight items, one per line.
#include <array>
#include <cstdint>
#include <string>

#include "voci_danneggiate.h"

namespace velto {

inline constexpr const char* kFileLettera = "LETTERA.DAG";

struct DatiLettera {
    std::string Ordine;       // province of the order
    std::string Riferimento;  // "SI": the statement refers to one already paid
    std::string Numero;       // number and date of that statement
    std::string Data;
    std::string Stato = "Libero";   // "Libero", "Docente" or "Dipendente"
    std::int16_t TipoParcella = 5;  // index into kTipiParcellaLettera
    std::string Valuta = "EURO";    // "LIRE" or "EURO"
    std::string Documenti;          // attached documents, may hold line breaks

    bool operator==(const DatiLettera&) const = default;
};

// The fee kinds the letter can accompany, by index: option caption and the
// fee code whose header file the letter reads.
struct TipoParcellaLettera {
    const char* didascalia;
    const char* codice;
};
extern const std::array<TipoParcellaLettera, 15> kTipiParcellaLettera;

// A missing file gives the defaults. A short or malformed file, or a fee
// kind outside the table, throws ErroreFile naming it and every damaged item.
DatiLettera LeggiLettera();
// The same into `dati`, for the window that lets the user type a damaged
// file anew: an item that does not read (a fee kind outside the table among
// them) keeps its value in `dati` and goes to `danneggiate`, the others are
// read. Throws ErroreFile only for a file that cannot be read at all.
void LeggiLettera(DatiLettera& dati, VociDanneggiate& danneggiate);

// The whole file replaced (temporary name, then rename); throws ErroreFile
// (Scrittura), the old file untouched.
void ScriviLettera(const DatiLettera& dati);

// INT_<code>.DAP for "LIRE", INT_<code>_E.DAP for any other currency.
std::string FileIntestazioneLettera(const DatiLettera& dati);

}  // namespace velto
