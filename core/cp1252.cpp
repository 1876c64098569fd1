#include "cp1252.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace velto {

namespace {

void AccodaUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 text, advancing i; a malformed sequence gives
// one replacement step of one byte.
constexpr char32_t kNonValido = 0xFFFFFFFF;
char32_t ProssimoCarattere(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    int seguito;
    char32_t c;
    if ((b & 0xE0) == 0xC0) {
        seguito = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        seguito = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        seguito = 3;
        c = b & 0x07;
    } else
        return kNonValido;
    if (i + seguito > s.size())
        return kNonValido;
    for (int k = 0; k < seguito; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80)
            return kNonValido;
        c = (c << 6) | (t & 0x3F);
    }
    i += seguito;
    return c;
}

bool Ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Length of the run of ASCII characters from `i`, looked at eight bytes at
// a time: the two encodings share it byte for byte, and a statement is
// mostly made of it.
std::size_t TrattoAscii(std::string_view s, std::size_t i) {
    std::size_t fine = i;
    for (std::uint64_t otto; fine + 8 <= s.size(); fine += 8) {
        std::memcpy(&otto, s.data() + fine, 8);
        if (otto & 0x8080808080808080u)
            break;
    }
    while (fine < s.size() && Ascii(s[fine])) ++fine;
    return fine - i;
}

// The first character of a UTF-8 text for which `rifiuta` holds, as its
// bytes; empty when there is none. A sequence that is not well-formed UTF-8
// as the standard defines it (cut short, an overlong form, a surrogate,
// beyond U+10FFFF) is one character kNonValido.
template <class Rifiuta>
std::string_view PrimoRifiutato(std::string_view s, Rifiuta rifiuta) {
    for (std::size_t i = 0; i < s.size();) {
        i += TrattoAscii(s, i);
        if (i == s.size())
            break;
        const std::size_t inizio = i;
        char32_t c = ProssimoCarattere(s, i);
        const std::size_t lunghezza = i - inizio;
        const char32_t minimo = lunghezza == 2 ? 0x80 : lunghezza == 3 ? 0x800 : 0x10000;
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = kNonValido;
        if (rifiuta(c))
            return s.substr(inizio, lunghezza);
    }
    return {};
}

bool Utf8Valido(std::string_view s) {
    return PrimoRifiutato(s, [](char32_t c) { return c == kNonValido; }).empty();
}

}  // namespace

std::string Cp1252InUtf8(std::string_view byte) {
    std::string out;
    out.reserve(byte.size());
    for (std::size_t i = 0; i < byte.size(); ++i) {
        const std::size_t ascii = TrattoAscii(byte, i);
        out.append(byte.substr(i, ascii));
        i += ascii;
        if (i == byte.size())
            break;
        const auto b = static_cast<unsigned char>(byte[i]);
        AccodaUtf8(out, b < 0xA0 ? kCp1252Alti[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string Cp1252InUtf8(std::string&& byte) {
    if (TrattoAscii(byte, 0) == byte.size())
        return std::move(byte);
    return Cp1252InUtf8(std::string_view(byte));
}

std::string Utf8InCp1252(std::string_view testo) {
    std::string out;
    out.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) {
        const std::size_t ascii = TrattoAscii(testo, i);
        out.append(testo.substr(i, ascii));
        i += ascii;
        if (i == testo.size())
            break;
        const char32_t c = ProssimoCarattere(testo, i);
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k)
                if (kCp1252Alti[k] == c)
                    b = static_cast<char>(0x80 + k);
        }
        out += b;
    }
    return out;
}

std::string TestoDelFile(std::string byte, Origine origine) {
    const bool segno = byte.starts_with(kBomUtf8);
    if (segno)
        byte.erase(0, kBomUtf8.size());
    bool utf8 = false;
    if (segno || origine == Origine::Documento)
        utf8 = Utf8Valido(byte);
    else if (origine == Origine::Utente)
        utf8 = FuoriCp1252(byte).empty();
    return utf8 ? std::move(byte) : Cp1252InUtf8(std::move(byte));
}

std::string_view FuoriCp1252(std::string_view testo) {
    return PrimoRifiutato(testo, [](char32_t c) { return c == kNonValido || !InCp1252(c); });
}

std::size_t ContaCaratteri(std::string_view testo) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < testo.size();) {
        const std::size_t ascii = TrattoAscii(testo, i);
        i += ascii;
        n += ascii;
        if (i < testo.size()) {
            ProssimoCarattere(testo, i);
            ++n;
        }
    }
    return n;
}

}  // namespace velto
