#include "numeri_e_stringhe.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>

namespace velto {

namespace {

// The 15 significant digits of x (positive, from 10^-13 up to below 10^15),
// correctly rounded, and the decimal exponent of the first: x = m * 2^q
// exactly, so x * 10^k = m * 5^k * 2^(q+k) is split exactly into its whole
// part and the rest. False when x is out of that range or lies exactly
// halfway between two 15-digit decimals; to_chars says those.
bool QuindiciCifreEsatte(double x, char (&cifre)[16], int& esponente) {
    using U128 = unsigned __int128;
    static constexpr double kPotenze[] = {1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                                          1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                          1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15};
    static constexpr auto kCinque = [] {
        std::array<std::uint64_t, 28> p{1};
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
        return p;
    }();
    if (!(x >= kPotenze[0] && x < 1e15))
        return false;
    // A normal double: the stored 52 bits below an implicit 1, biased exponent.
    const auto bit = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t m = (bit & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int q = static_cast<int>(bit >> 52) - 1075;
    // A first guess of the exponent from the (inexact) powers, then checked.
    int e = static_cast<int>(std::upper_bound(std::begin(kPotenze), std::end(kPotenze), x) - std::begin(kPotenze)) - 14;
    constexpr U128 kMin = 100000000000000, kMax = kMin * 10;
    for (int prova = 0; prova < 3; ++prova) {
        const int k = 14 - e;
        if (k < 0 || k > 27)
            return false;
        const U128 a = U128(m) * kCinque[static_cast<std::size_t>(k)];
        const int s = q + k;
        U128 intero, resto = 0, meta = 0;
        if (s >= 0) {
            if (s > 60 || (a >> (127 - s)) != 0)
                return false;
            intero = a << s;
        } else {
            if (-s > 120)
                return false;
            intero = a >> -s;
            resto = a & ((U128(1) << -s) - 1);
            meta = U128(1) << (-s - 1);
        }
        if (intero < kMin) {
            --e;
            continue;
        }
        if (intero >= kMax) {
            ++e;
            continue;
        }
        if (s < 0 && resto == meta)
            return false;
        if (resto > meta)
            ++intero;
        if (intero == kMax) {
            intero = kMin;
            ++e;
        }
        auto n = static_cast<std::uint64_t>(intero);
        for (int i = 14; i >= 0; --i, n /= 10) cifre[i] = static_cast<char>('0' + n % 10);
        esponente = e;
        return true;
    }
    return false;
}

// Text of |x| rounded to 15 significant digits, trailing zeros dropped;
// `virgola` is the decimal separator, `zero` asks for a "0" before it when
// the magnitude is below 1, `esponenziale` for the exponent form from 1E+15
// up and below 1E-04 (without it the digits are written out in full).
std::string Cifre(double x, char virgola, bool zero, bool esponenziale) {
    if (x == 0)
        return "0";
    if (!std::isfinite(x)) {
        char buf[8];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, std::fabs(x)).ptr);
    }
    // A whole number below 10^15 has at most 15 digits: they are its text.
    if (std::fabs(x) < 1e15 && std::trunc(x) == x) {
        char intero[16];
        return std::string(intero,
                           std::to_chars(intero, intero + sizeof intero, static_cast<long long>(std::fabs(x))).ptr);
    }
    char testoCifre[16];
    std::size_t n = 15;
    int esponente = 0;
    if (!QuindiciCifreEsatte(std::fabs(x), testoCifre, esponente)) {
        // d.dddddddddddddde[+-]xx, correctly rounded.
        char buf[32];
        const char* fine = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
        n = 0;
        const char* p = buf;
        for (; *p != 'e'; ++p)
            if (*p != '.')
                testoCifre[n++] = *p;
        std::from_chars(p + (p[1] == '+' ? 2 : 1), fine, esponente);
    }
    while (n > 1 && testoCifre[n - 1] == '0') --n;
    const std::string_view cifre(testoCifre, n);

    std::string out;
    if (esponenziale && (esponente >= 15 || esponente < -4)) {
        out += cifre[0];
        if (n > 1) {
            out += virgola;
            out += cifre.substr(1);
        }
        out += esponente < 0 ? "E-" : "E+";
        const int e = std::abs(esponente);
        if (e < 10)
            out += '0';
        char ebuf[8];
        out.append(ebuf, std::to_chars(ebuf, ebuf + sizeof ebuf, e).ptr);
    } else if (esponente < 0) {
        if (zero)
            out = "0";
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

double Int(double x) { return std::floor(x); }

double TagliaImporto(double importo, int decimali) {
    if (!std::isfinite(importo))
        return importo;
    decimali = std::max(decimali, 0);
    const double unita = std::pow(10.0, -decimali);
    if (!(std::fabs(importo) < 1e15))
        return std::floor(importo / unita) * unita;
    const std::string testo = Testo15Cifre(importo);
    const auto punto = testo.find('.');
    if (punto == std::string::npos || testo.size() - punto - 1 <= static_cast<std::size_t>(decimali))
        return Val(testo);
    // The 15-digit text has no trailing zeros: what is cut is not zero.
    const double tagliato = Val(std::string_view(testo).substr(0, punto + 1 + static_cast<std::size_t>(decimali)));
    // A negative amount goes one unit further down, read again at 15 digits
    // so that the subtraction leaves no binary residue.
    return importo < 0 ? Val(Testo15Cifre(tagliato - unita)) : tagliato;
}

double Val(std::string_view testo) {
    std::string s;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;

    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inizio = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - inizio;
    };
    std::string numero;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            numero = "-";
        ++i;
    }
    std::size_t inizio = i;
    std::size_t quante = cifre();
    numero += s.substr(inizio, i - inizio);
    if (i < s.size() && s[i] == '.') {
        inizio = ++i;
        const std::size_t decimali = cifre();
        quante += decimali;
        if (decimali > 0)
            numero += "." + s.substr(inizio, decimali);
    }
    if (quante == 0)
        return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string esponente = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            esponente += s[j++];
        i = j;
        inizio = j;
        if (cifre() > 0)
            numero += esponente + s.substr(inizio, i - inizio);
    }
    double valore = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    return errore == std::errc() ? valore : 0;
}

std::string TestoInvariante(double x) {
    std::string testo = Cifre(x, '.', false, true);
    if (!Segno(x).empty())
        testo.insert(testo.begin(), '-');
    return testo;
}

std::string Testo15Cifre(double x) {
    if (!std::isfinite(x))
        return "NaN";
    std::string testo = Cifre(x, '.', true, false);
    if (!Segno(x).empty())
        testo.insert(testo.begin(), '-');
    return testo;
}

std::string FormaGenerale(double x) { return Segno(x) + Cifre(x, ',', true, true); }

std::string FormaConSegno(double x) { return (Segno(x).empty() ? " " : "") + TestoInvariante(x); }

std::string NumeroStampato(double x) { return (Segno(x).empty() ? " " : "-") + Cifre(x, ',', true, true) + " "; }

std::string NumeroStampatoSenzaZero(double x) {
    return (Segno(x).empty() ? " " : "-") + Cifre(x, ',', false, true) + " ";
}

std::string_view PrimiCaratteri(std::string_view testo, std::size_t n) {
    std::size_t fine = 0;
    for (std::size_t caratteri = 0; fine < testo.size() && caratteri < n; ++caratteri) {
        ++fine;
        while (fine < testo.size() && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80) ++fine;
    }
    return testo.substr(0, fine);
}

std::string CarattereSingolo(std::string_view testo) {
    return testo.empty() ? " " : std::string(PrimiCaratteri(testo, 1));
}

}  // namespace velto
