#include "rtf.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "cp1252.h"

namespace velto {

namespace {

const char* const kCifreEsa = "0123456789abcdef";

// Length of the UTF-8 sequence that starts with `c` (1 for a stray byte).
std::size_t LunghezzaUtf8(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8)
        return 4;
    if (c >= 0xE0)
        return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

// Decodes one sequence cut by LunghezzaUtf8 without checking the continuation prefixes: E2 82 AC
// gives 0x2000 | 0x80 | 0x2C = 0x20AC. A sequence shortened at the end of the text falls to the
// default case and gives its first byte.
char32_t CodiceUtf8(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i]) & 0x3F); };
    const auto c0 = static_cast<unsigned char>(s[0]);
    switch (s.size()) {
    case 2: return (c0 & 0x1Fu) << 6 | b(1);
    case 3: return (c0 & 0x0Fu) << 12 | b(1) << 6 | b(2);
    case 4: return (c0 & 0x07u) << 18 | b(1) << 12 | b(2) << 6 | b(3);
    default: return c0;
    }
}

void AggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AggiungiUnicode(std::string& out, int16_t unita) { out += "\\u" + std::to_string(unita) + '?'; }

// Destinations whose text is not part of the document.
const std::set<std::string, std::less<>>& DestinazioniIgnorate() {
    // clang-format off
    static const std::set<std::string, std::less<>> kNomi{
        "fonttbl",  "colortbl", "stylesheet", "info",     "pict",      "object",           "header",
        "headerl",  "headerr",  "headerf",    "footer",   "footerl",   "footerr",          "footerf",
        "footnote", "fldinst",  "listtable",  "listoverridetable",     "rsidtbl",          "generator",
        "xmlnstbl", "themedata", "colorschememapping",    "latentstyles", "datastore",     "pgdsctbl",
        "revtbl",   "filetbl",  "private",    "xe",       "tc",        "bkmkstart",        "bkmkend"};
    // clang-format on
    return kNomi;
}

class LettoreRtf {
public:
    explicit LettoreRtf(std::string_view byte) : r_(byte) {}

    std::string leggi() {
        std::vector<Stato> pila{Stato{}};
        while (p_ < r_.size()) {
            const char c = r_[p_++];
            if (c == '{') {
                pila.push_back(pila.back());
            } else if (c == '}') {
                // Whatever follows the outermost closing brace is never read.
                if (pila.size() == 1)
                    break;  // the document's closing brace
                pila.pop_back();
            } else if (c == '\\') {
                controllo(pila.back());
            } else if (c != '\r' && c != '\n') {
                carattere(pila.back(), static_cast<unsigned char>(c));
            }
        }
        chiudiSurrogato();
        // TestoInRtf always ends with \par, so dropping one trailing line feed gives back the text
        // it was made from.
        if (!testo_.empty() && testo_.back() == '\n')
            testo_.pop_back();  // the closing paragraph mark
        return testo_;
    }

private:
    struct Stato {
        bool ignora = false;
        int uc = 1;  // characters of fallback after each \u
    };

    void emetti(const Stato& s, char32_t c) {
        if (s.ignora)
            return;
        chiudiSurrogato();
        AggiungiUtf8(testo_, c);
    }

    // One byte of text, or one character of a \u fallback being skipped.
    void carattere(Stato& s, unsigned char byte) {
        // The skip comes before the ignore check, so fallback is counted in hidden groups too. A
        // \'xx byte counts as one fallback character, since simbolo passes it here.
        if (daSaltare_ > 0) {
            --daSaltare_;
            return;
        }
        if (s.ignora)
            return;
        chiudiSurrogato();
        // Bytes from 0x80 are decoded as code page 1252; the file's own \ansicpg is not read.
        testo_ += byte < 0x80 ? std::string(1, static_cast<char>(byte))
                              : Cp1252InUtf8(std::string(1, static_cast<char>(byte)));
    }

    // A high surrogate not followed by its low half becomes U+FFFD before any other output.
    void chiudiSurrogato() {
        if (alto_)
            AggiungiUtf8(testo_, 0xFFFD);
        alto_ = 0;
    }

    void controllo(Stato& s) {
        if (p_ >= r_.size())
            return;
        const char c = r_[p_];
        const bool lettera = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!lettera) {
            ++p_;
            simbolo(s, c);
            return;
        }
        const std::size_t inizio = p_;
        while (p_ < r_.size() && ((r_[p_] >= 'a' && r_[p_] <= 'z') || (r_[p_] >= 'A' && r_[p_] <= 'Z'))) ++p_;
        const std::string_view parola = r_.substr(inizio, p_ - inizio);
        bool conParametro = false;
        long parametro = 0;
        bool negativo = false;
        if (p_ < r_.size() && r_[p_] == '-') {
            negativo = true;
            ++p_;
        }
        while (p_ < r_.size() && r_[p_] >= '0' && r_[p_] <= '9') {
            // Digits after the eighth are still consumed but no longer added, so the parameter
            // stays below 100,000,000 and long cannot overflow.
            if (parametro < 10000000)
                parametro = parametro * 10 + (r_[p_] - '0');
            conParametro = true;
            ++p_;
        }
        if (negativo)
            parametro = -parametro;
        if (p_ < r_.size() && r_[p_] == ' ')
            ++p_;  // the delimiter belongs to the control word
        parolaDiControllo(s, parola, conParametro ? parametro : 0, conParametro);
    }

    void simbolo(Stato& s, char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}': carattere(s, static_cast<unsigned char>(c)); break;
        case '\'': {
            int valore = 0, cifre = 0;
            while (cifre < 2 && p_ < r_.size()) {
                // OR-ing 0x20 lowercases A to F while leaving digits unchanged, so one table
                // serves both cases. At most two digits are read, and \' followed by no hex digit
                // yields nothing.
                const char h = static_cast<char>(r_[p_] | 0x20);
                const char* pos = std::char_traits<char>::find(kCifreEsa, 16, h);
                if (!pos)
                    break;
                valore = valore * 16 + static_cast<int>(pos - kCifreEsa);
                ++cifre;
                ++p_;
            }
            if (cifre > 0)
                carattere(s, static_cast<unsigned char>(valore));
            break;
        }
        // \* marks the enclosing group as ignorable, so all of its text is dropped, whether its
        // destination is known or not.
        case '*': s.ignora = true; break;
        case '~': emetti(s, 0xA0); break;
        case '_': emetti(s, '-'); break;
        case '\r':
        // A backslash before a line break is a paragraph mark.
        case '\n': emetti(s, '\n'); break;
        default: break;  // \- optional hyphen, \| and the like carry no text
        }
    }

    void parolaDiControllo(Stato& s, std::string_view parola, long parametro, bool conParametro) {
        if (DestinazioniIgnorate().count(parola)) {
            s.ignora = true;
        } else if (parola == "bin") {
            // \binN skips N raw bytes. A missing, zero or negative count, or one that reaches the
            // end, moves the cursor to the end of the input.
            p_ = parametro > 0 && static_cast<std::size_t>(parametro) < r_.size() - p_ ? p_ + parametro : r_.size();
        } else if (parola == "uc") {
            s.uc = parametro < 0 ? 0 : static_cast<int>(parametro > 10 ? 10 : parametro);
        } else if (parola == "u" && conParametro) {
            unicode(s, static_cast<char32_t>(parametro < 0 ? parametro + 65536 : parametro) & 0xFFFF);
            daSaltare_ = s.uc;
            return;
        } else if (parola == "par" || parola == "line" || parola == "sect" || parola == "row") {
            emetti(s, '\n');
        } else if (parola == "tab" || parola == "cell") {
            emetti(s, '\t');
        } else if (parola == "emdash") {
            emetti(s, 0x2014);
        } else if (parola == "endash") {
            emetti(s, 0x2013);
        } else if (parola == "bullet") {
            emetti(s, 0x2022);
        } else if (parola == "lquote") {
            emetti(s, 0x2018);
        } else if (parola == "rquote") {
            emetti(s, 0x2019);
        } else if (parola == "ldblquote") {
            emetti(s, 0x201C);
        } else if (parola == "rdblquote") {
            emetti(s, 0x201D);
        }
        daSaltare_ = 0;  // a control word ends a fallback run
    }

    void unicode(const Stato& s, char32_t unita) {
        if (s.ignora)
            return;
        if (unita >= 0xD800 && unita < 0xDC00) {
            chiudiSurrogato();
            alto_ = unita;
        } else if (unita >= 0xDC00 && unita < 0xE000) {
            if (alto_) {
                const char32_t c = 0x10000 + ((alto_ - 0xD800) << 10) + (unita - 0xDC00);
                alto_ = 0;
                AggiungiUtf8(testo_, c);
            } else {
                emetti(s, 0xFFFD);
            }
        } else {
            emetti(s, unita);
        }
    }

    std::string_view r_;
    std::size_t p_ = 0;
    std::string testo_;
    int daSaltare_ = 0;
    char32_t alto_ = 0;  // first half of a surrogate pair
};

// Only blanks, tabs and line ends may come before the {\rtf signature.
bool ERtf(std::string_view byte) {
    std::size_t i = 0;
    while (i < byte.size() && (byte[i] == ' ' || byte[i] == '\t' || byte[i] == '\r' || byte[i] == '\n')) ++i;
    return byte.substr(i, 5) == "{\\rtf";
}

}  // namespace

std::string TestoInRtf(std::string_view testo) {
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    for (std::size_t i = 0; i < testo.size();) {
        // n is capped at the bytes left, so a sequence cut off at the end is taken as a shorter
        // one.
        const std::size_t n = std::min(LunghezzaUtf8(static_cast<unsigned char>(testo[i])), testo.size() - i);
        const std::string_view car = testo.substr(i, n);
        i += n;
        const char c = car[0];
        if (n == 1 && (c == '\n' || c == '\r')) {
            // \r\n counts as one paragraph, and a lone \r or \n counts as one each.
            if (c == '\r' && i < testo.size() && testo[i] == '\n')
                ++i;
            rtf += "\\par\r\n";
        } else if (n == 1 && c == '\t') {
            rtf += "\\tab ";
        } else if (n == 1 && (c == '\\' || c == '{' || c == '}')) {
            rtf += '\\';
            rtf += c;
        } else if (n == 1 && static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) {
            rtf += c;
        } else {
            const std::string byte = Utf8InCp1252(car);
            if (byte != "?" && static_cast<unsigned char>(byte[0]) >= 0x80) {
                const auto b = static_cast<unsigned char>(byte[0]);
                rtf += "\\'";
                rtf += kCifreEsa[b >> 4];
                rtf += kCifreEsa[b & 0xF];
            } else {
                const char32_t codice = CodiceUtf8(car);
                if (codice >= 0x10000) {
                    const char32_t v = codice - 0x10000;
                    AggiungiUnicode(rtf, static_cast<int16_t>(static_cast<uint16_t>(0xD800 + (v >> 10))));
                    AggiungiUnicode(rtf, static_cast<int16_t>(static_cast<uint16_t>(0xDC00 + (v & 0x3FF))));
                } else {
                    AggiungiUnicode(rtf, static_cast<int16_t>(static_cast<uint16_t>(codice)));
                }
            }
        }
    }
    // This closing \par is the one leggi drops on reading.
    rtf += "\\par\r\n}\r\n";
    return rtf;
}

std::string RtfInTesto(std::string_view byte) {
    if (!ERtf(byte)) {
        // Line ends of any system become paragraphs.
        const std::string grezzo = TestoDelFile(std::string(byte), Origine::Documento);
        std::string testo;
        // \r\n and a lone \r become \n; a lone \n stays as it is.
        for (std::size_t i = 0; i < grezzo.size(); ++i) {
            if (grezzo[i] == '\r') {
                testo += '\n';
                if (i + 1 < grezzo.size() && grezzo[i + 1] == '\n')
                    ++i;
            } else {
                testo += grezzo[i];
            }
        }
        return testo;
    }
    return LettoreRtf(byte).leggi();
}

// Bytes that are not RTF count as unformatted whatever they hold. RTF counts only if rewriting its
// text gives back the same bytes, which means it holds nothing beyond what TestoInRtf itself
// writes.
bool SenzaFormattazione(std::string_view byte) { return !ERtf(byte) || TestoInRtf(RtfInTesto(byte)) == byte; }

}  // namespace velto
