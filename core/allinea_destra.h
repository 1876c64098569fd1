#pragma once
// A text right-aligned in a field of fixed width (a longer text stays whole).
#include <string>

#include "cp1252.h"

namespace velto {

inline std::string AllineaADestra(const std::string& testo, std::size_t larghezza) {
    const std::size_t caratteri = ContaCaratteri(testo);
    return caratteri >= larghezza ? testo : std::string(larghezza - caratteri, ' ') + testo;
}

}  // namespace velto
