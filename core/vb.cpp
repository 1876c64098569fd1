/*
 * Number helpers: Int floors, Val reads the leading number of a text once blanks are dropped, and
 * four formatters print a double rounded to 15 significant digits. Each formatter joins Segno,
 * which gives a minus only for a negative nonzero value, to Cifre, which writes the magnitude with
 * a chosen decimal separator and turns to an E exponent form for very large or very small values.
 * CarattereSingolo keeps the first UTF-8 character of a text.
 */
#include "vb.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>


namespace velto {

namespace {

// Text of |x| rounded to 15 significant digits, trailing zeros dropped;
// `virgola` is the decimal separator, `zero` asks for a "0" before it when
// the magnitude is below 1.
std::string Cifre(double x, char virgola, bool zero) {
    if (x == 0) return "0";
    // Infinity and NaN come out as to_chars writes the magnitude, "inf" or "nan".
    if (!std::isfinite(x)) {
        char buf[8];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, std::fabs(x)).ptr);
    }
    // A whole number below 10^15 has at most 15 digits: they are its text.
    if (std::fabs(x) < 1e15 && std::trunc(x) == x) {
        char intero[16];
        return std::string(intero, std::to_chars(intero, intero + sizeof intero, static_cast<long long>(std::fabs(x))).ptr);
    }
    // d.dddddddddddddde[+-]xx, correctly rounded.
    char buf[32];
    // Precision 14 after the point gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    const char* fine = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    char testoCifre[16];
    std::size_t n = 0;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') testoCifre[n++] = *p;
    int esponente = 0;
    // Skips the 'e' and a '+', which from_chars does not accept.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), fine, esponente);
    while (n > 1 && testoCifre[n - 1] == '0') --n;
    const std::string_view cifre(testoCifre, n);

    std::string out;
    // E form with at least two exponent digits: 1.5e-7 gives "1,5E-07" with a comma.
    if (esponente >= 15 || esponente < -4) {
        out += cifre[0];
        if (n > 1) {
            out += virgola;
            out += cifre.substr(1);
        }
        out += esponente < 0 ? "E-" : "E+";
        const int e = std::abs(esponente);
        if (e < 10) out += '0';
        char ebuf[8];
        out.append(ebuf, std::to_chars(ebuf, ebuf + sizeof ebuf, e).ptr);
    } else if (esponente < 0) {
        if (zero) out = "0";
        out += virgola;
        out.append(static_cast<std::size_t>(-esponente - 1), '0');
        out += cifre;
    } else if (static_cast<int>(n) <= esponente + 1) {
        out = cifre;
        out.append(static_cast<std::size_t>(esponente + 1) - n, '0');
    } else {
        out = cifre.substr(0, static_cast<std::size_t>(esponente) + 1);
        out += virgola;
        out += cifre.substr(static_cast<std::size_t>(esponente) + 1);
    }
    return out;
}

std::string Segno(double x) { return std::signbit(x) && x != 0 ? "-" : ""; }

}  // namespace

// Floor, not truncation: Int(-2.5) is -3.
double Int(double x) { return std::floor(x); }

// Takes an optional sign, digits, an optional point and digits, then an exponent after E or D;
// what follows is ignored. "12E" gives 12 because the exponent has no digits.
double Val(std::string_view testo) {
    std::string s;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inizio = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - inizio;
    };
    std::string numero;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') numero = "-";
        ++i;
    }
    std::size_t inizio = i;
    std::size_t quante = cifre();
    numero += s.substr(inizio, i - inizio);
    if (i < s.size() && s[i] == '.') {
        inizio = ++i;
        const std::size_t decimali = cifre();
        quante += decimali;
        if (decimali > 0) numero += "." + s.substr(inizio, decimali);
    }
    // No digits at all, as in "-." or "abc", gives 0.
    if (quante == 0) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string esponente = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) esponente += s[j++];
        i = j;
        inizio = j;
        if (cifre() > 0) numero += esponente + s.substr(inizio, i - inizio);
    }
    double valore = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    // A value from_chars reports out of range also gives 0.
    return errore == std::errc() ? valore : 0;
}

std::string TestoInvariante(double x) { return Segno(x) + Cifre(x, '.', false); }

std::string FormaGenerale(double x) { return Segno(x) + Cifre(x, ',', true); }

std::string FormaConSegno(double x) { return (Segno(x).empty() ? " " : "") + TestoInvariante(x); }

// -3.5 gives "-3,5 ": sign place, comma form, trailing blank.
std::string NumeroStampato(double x) { return (Segno(x).empty() ? " " : "-") + Cifre(x, ',', true) + " "; }

std::string CarattereSingolo(std::string_view testo) {
    if (testo.empty()) return " ";
    std::size_t n = 1;
    while (n < testo.size() && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80) ++n;
    return std::string(testo.substr(0, n));
}

}  // namespace velto
