#pragma once
// The damaged items of a settings or personal file (UTENTE.DAG, LETTERA.DAG,
// EDITOR.PER, CRITERI.PER, REDDITI.PER), which its reader goes past. An item
// that does not read is kept here, by its place in the file, with why; the
// variable it was meant for keeps the value it had. The clean items before
// and after it are read. Once the file has no more to give (it ended, or a
// text left open ran to its end) nothing more is read, and that is said once.
//
//   VociDanneggiate danneggiate;
//   LetturaDati file(kFileCriteri, Origine::Programma);
//   danneggiate.Leggi(file, [&] { stato.PercIVA = file.reale(); });
//   ...
//   danneggiate.Lancia();  // a reader that needs the file whole
#include <functional>
#include <map>
#include <string>

namespace velto {

class LetturaDati;

// The reasons of the damaged items, one a line, in the order of the file:
// what the damaged-file message says of them.
std::string MotiviUnoPerRiga(const std::map<int, std::string>& motivi);

class VociDanneggiate {
public:
    // The next item of `file`, read by `leggi`: true when it reads clean.
    bool Leggi(LetturaDati& file, const std::function<void()>& leggi);

    bool Nessuna() const { return motivi_.empty(); }
    // Item `dato` (counted from 1) was read clean.
    bool Letta(int dato) const;
    // Why each damaged item is, by its place: "IL DATO N. 5 (RIGA 2) VALE 300, ...".
    const std::map<int, std::string>& Motivi() const { return motivi_; }
    // One ErroreFile naming the file and every damaged item, one a line,
    // when there is any.
    void Lancia() const;

private:
    std::string file_;
    std::map<int, std::string> motivi_;
    int tentate_ = 0;  // items read or found damaged
};

}  // namespace velto
