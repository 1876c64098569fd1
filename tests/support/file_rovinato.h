#pragma once
// A data file damaged as a disk or a bad copy damages it, and what a window
// may show of it: whatever the file's bytes, a box shows only a text it
// would take typed.
//
//   ScriviByte("UTENTE.DAG", ByteCasuali(300, 11));
//   ...
//   EXPECT_TRUE(PresoDallaCasella(casella->Testo(), 256));
#include <QString>

#include <cstdint>
#include <random>
#include <string>

namespace velto::test {

// `n` bytes drawn from `seme`: the same on every machine (the generator's
// output is fixed by the C++ standard, its distributions are not).
inline std::string ByteCasuali(std::size_t n, std::uint32_t seme) {
    std::mt19937 generatore(seme);
    std::string byte(n, '\0');
    for (char& b : byte) b = static_cast<char>(generatore() & 0xFF);
    return byte;
}

// A text a box takes typed: no double quote, no control character but the
// tab (and the line break of a multi-line box), at most `massimo`
// characters (a negative `massimo`: any number).
inline bool PresoDallaCasella(const QString& testo, int massimo, bool multiriga = false) {
    for (const QChar c : testo)
        if (c == u'"' || (c.category() == QChar::Other_Control && c != u'\t' && !(multiriga && c == u'\n')))
            return false;
    return massimo < 0 || testo.size() <= massimo;
}

}  // namespace velto::test
