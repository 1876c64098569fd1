#include "letterali_stringa.h"

#include <array>
#include <cctype>

namespace velto::test {

namespace {

// The unsigned char cast keeps isalnum defined for bytes above 0x7F.
bool DiParola(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Example: 0x20AC is below 0x10000, so it takes three bytes: 0xE0|2 = E2, 0x80|(0x82&0x3F) = 82,
// 0x80|0x2C = AC.
void AggiungiUtf8(std::string& testo, unsigned long codice) {
    if (codice < 0x80) {
        testo += char(codice);
    } else if (codice < 0x800) {
        testo += char(0xC0 | (codice >> 6));
        testo += char(0x80 | (codice & 0x3F));
    } else if (codice < 0x10000) {
        testo += char(0xE0 | (codice >> 12));
        testo += char(0x80 | ((codice >> 6) & 0x3F));
        testo += char(0x80 | (codice & 0x3F));
    } else {
        testo += char(0xF0 | (codice >> 18));
        testo += char(0x80 | ((codice >> 12) & 0x3F));
        testo += char(0x80 | ((codice >> 6) & 0x3F));
        testo += char(0x80 | (codice & 0x3F));
    }
}

class Lettore {
public:
    explicit Lettore(std::string_view sorgente) : s_(sorgente) {}

    std::vector<std::string> Letterali() {
        std::vector<std::string> testi;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            // Comments are tested first so that a quote inside one starts no literal.
            if (SaltaCommento())
                continue;
            if (PrefissoLetterale()) {
                // One text from here to the last of the adjacent literals.
                std::string testo;
                do {
                    testo += Pezzo();
                    SaltaSpaziECommenti();
                } while (i_ < s_.size() && PrefissoLetterale());
                testi.push_back(testo);
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                // A number, its digit separators (1'000) included.
                while (i_ < s_.size() && (DiParola(s_[i_]) || s_[i_] == '\'' || s_[i_] == '.')) ++i_;
            } else if (DiParola(c)) {
                while (i_ < s_.size() && DiParola(s_[i_])) ++i_;
            } else if (c == '\'') {
                // In a character literal a backslash skips two characters, so '\'' and '"' end at
                // their real closing quote.
                ++i_;
                while (i_ < s_.size() && s_[i_] != '\'') i_ += s_[i_] == '\\' ? 2 : 1;
                ++i_;
            } else if (c == '#' && Direttiva("include")) {
                // The rest of the include line is skipped, so the quoted header name is no text.
                i_ = std::min(s_.find('\n', i_), s_.size());
            } else {
                ++i_;
            }
        }
        return testi;
    }

private:
    // The length of the prefix (u8, L, R, u8R...) of a string literal that
    // starts here, the quote included; 0 when none starts here.
    std::size_t PrefissoLetterale() const {
        // A prefix glued to a preceding word character, as in xR"...", is not taken as a prefix.
        if (i_ > 0 && DiParola(s_[i_ - 1]))
            return 0;
        static constexpr std::array<std::string_view, 10> kPrefissi = {"\"",  "u8\"",  "u\"",  "U\"",  "L\"",
                                                                       "R\"", "u8R\"", "uR\"", "UR\"", "LR\""};
        for (const std::string_view prefisso : kPrefissi)
            if (s_.substr(i_).starts_with(prefisso))
                return prefisso.size();
        return 0;
    }

    // `nome` follows the '#' here, which opens its line.
    bool Direttiva(std::string_view nome) const {
        // Walks back to the start of the line and accepts only whitespace before the '#'.
        for (std::size_t j = i_; j > 0 && s_[j - 1] != '\n'; --j)
            if (!std::isspace(static_cast<unsigned char>(s_[j - 1])))
                return false;
        std::size_t j = i_ + 1;
        while (j < s_.size() && (s_[j] == ' ' || s_[j] == '\t')) ++j;
        return s_.substr(j).starts_with(nome);
    }

    bool SaltaCommento() {
        if (s_.substr(i_).starts_with("//")) {
            i_ = std::min(s_.find('\n', i_), s_.size());
            return true;
        }
        if (s_.substr(i_).starts_with("/*")) {
            const std::size_t fine = s_.find("*/", i_ + 2);
            i_ = fine == std::string_view::npos ? s_.size() : fine + 2;
            return true;
        }
        return false;
    }

    void SaltaSpaziECommenti() {
        while (i_ < s_.size())
            if (std::isspace(static_cast<unsigned char>(s_[i_])))
                ++i_;
            else if (!SaltaCommento())
                return;
    }

    // One literal, from its prefix to its closing quote.
    std::string Pezzo() {
        const std::size_t prefisso = PrefissoLetterale();
        // A prefix ends in R"; for u8R" the size is 4, so s_[i_ + 2] is the 'R'.
        const bool grezzo = prefisso > 1 && s_[i_ + prefisso - 2] == 'R';
        i_ += prefisso;
        if (grezzo) {
            const std::size_t aperta = s_.find('(', i_);
            // The delimiter lies between the quote and '('. For R"x( ... )x" the closing sequence
            // is )x".
            const std::string chiusura = ")" + std::string(s_.substr(i_, aperta - i_)) + "\"";
            const std::size_t fine = s_.find(chiusura, aperta);
            const std::string testo(s_.substr(aperta + 1, fine - aperta - 1));
            // An unclosed raw literal runs to the end of the source.
            i_ = fine == std::string_view::npos ? s_.size() : fine + chiusura.size();
            return testo;
        }
        std::string testo;
        while (i_ < s_.size() && s_[i_] != '"')
            if (s_[i_] == '\\' && i_ + 1 < s_.size())
                Sequenza(testo);
            else
                testo += s_[i_++];
        // Steps past the closing quote, or one past the end when none comes; the loops in
        // Letterali test i_ < s_.size().
        ++i_;
        return testo;
    }

    // The escape sequence at the backslash here.
    void Sequenza(std::string& testo) {
        const char c = s_[i_ + 1];
        i_ += 2;
        const auto cifre = [&](int base, std::size_t massimo) {
            unsigned long valore = 0;
            // Reading stops at the first character that is not a digit in base, or after massimo
            // digits. \x passes npos, so it reads every hex digit that follows.
            for (std::size_t n = 0; n < massimo && i_ < s_.size(); ++n, ++i_) {
                const char d = char(std::tolower(static_cast<unsigned char>(s_[i_])));
                const int cifra = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                                  : d >= 'a' && d <= 'f'                      ? d - 'a' + 10
                                                                              : base;
                if (cifra >= base)
                    break;
                valore = valore * base + cifra;
            }
            return valore;
        };
        switch (c) {
        case 'n': testo += '\n'; break;
        case 't': testo += '\t'; break;
        case 'r': testo += '\r'; break;
        case 'a': testo += '\a'; break;
        case 'b': testo += '\b'; break;
        case 'f': testo += '\f'; break;
        case 'v': testo += '\v'; break;
        case 'x': testo += char(cifre(16, std::string_view::npos)); break;
        case 'u': AggiungiUtf8(testo, cifre(16, 4)); break;
        case 'U': AggiungiUtf8(testo, cifre(16, 8)); break;
        // A backslash before a newline joins the lines and adds nothing.
        case '\n': break;  // a line carried on
        default:
            if (c >= '0' && c <= '7') {
                // The cursor steps back onto the first octal digit so cifre reads it. For example,
                // \101 reads three digits, giving 65, which is 'A'.
                --i_;
                testo += char(cifre(8, 3));
            } else {
                testo += c;  // \\ \" \' \?
            }
        }
    }

    // A view only: the source must outlive the Lettore, as it does in LetteraliStringa.
    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

std::vector<std::string> LetteraliStringa(std::string_view sorgente) { return Lettore(sorgente).Letterali(); }

}  // namespace velto::test
