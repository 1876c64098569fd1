#include "testo_numero.h"

#include "numeri_e_stringhe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace velto {

namespace {

// Digits with the decimal point after `posizione` digits (may be <= 0 or past
// the end), split into the integer digits I and the decimal digits F.
void Posizionale(const std::string& cifre, int posizione, std::string& I, std::string& F) {
    const int n = static_cast<int>(cifre.size());
    if (posizione <= 0) {
        I = "0";
        F = std::string(-posizione, '0') + cifre;
    } else if (posizione >= n) {
        I = cifre + std::string(posizione - n, '0');
        F.clear();
    } else {
        I = cifre.substr(0, posizione);
        F = cifre.substr(posizione);
    }
}

// The value of a text of digits with an optional decimal point (the shown
// digits), read as Val reads it.
double ValoreCifre(std::string_view cifre) {
    double valore = 0;
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    return errore == std::errc() ? valore : 0;
}

// Adds one to a digit string in place; true when it overflowed (all 9s
// became all 0s, the width kept).
bool Incrementa(std::string& cifre) {
    for (auto i = cifre.size(); i-- > 0;) {
        if (cifre[i] != '9') {
            ++cifre[i];
            return false;
        }
        cifre[i] = '0';
    }
    return true;
}

void IncrementaIntero(std::string& I) {
    if (Incrementa(I))
        I.insert(I.begin(), '1');
}

// Exponent form of the 15-digit text `testo`: the first run of four 9s among
// the mantissa's decimals becomes 0000 and the digit before it goes up by one
// (never a 9, or the run would start there; an integer digit 9 becomes 10).
// Then written out.
void MantissaPulita(std::string_view testo, std::string& I, std::string& F) {
    const auto e = testo.find('E');
    std::string mantissa;  // digits, the point dropped (one integer digit)
    for (char c : testo.substr(0, e))
        if (c != '.')
            mantissa += c;
    const int esponente = static_cast<int>(Val(testo.substr(e + 1)));
    std::string intero(1, mantissa[0]);
    std::string decimali = mantissa.substr(1);
    if (const auto p = decimali.find("9999"); p != std::string::npos) {
        decimali.replace(p, 4, "0000");
        if (p == 0)
            IncrementaIntero(intero);
        else
            ++decimali[p - 1];
    }
    Posizionale(intero + decimali, static_cast<int>(intero.size()) + esponente, I, F);
}

// The value of the text I "." D; a text shorter than 18 characters is first
// completed with "0" to 18 and a "1" appended. Built on the stack when it
// fits, as nearly every amount does.
double ValoreMostrato(std::string_view I, std::string_view D) {
    const std::size_t n = I.size() + 1 + D.size();
    char corto[48];
    if (n > sizeof corto)
        return ValoreCifre(std::string(I) + "." + std::string(D));
    I.copy(corto, I.size());
    corto[I.size()] = '.';
    D.copy(corto + I.size() + 1, D.size());
    if (n >= 18)
        return ValoreCifre(std::string_view(corto, n));
    std::fill(corto + n, corto + 18, '0');
    corto[18] = '1';
    return ValoreCifre(std::string_view(corto, 19));
}

void AccodaMigliaia(std::string& risultato, std::string_view cifre) {
    if (cifre.empty())
        return;
    // Filled from the right: a "." before every group of three digits but
    // the leftmost, which takes what the groups of three leave.
    const std::size_t inizio = risultato.size();
    risultato.resize(inizio + cifre.size() + (cifre.size() - 1) / 3);
    char* scritto = risultato.data() + risultato.size();
    for (std::size_t i = cifre.size(), nelGruppo = 0; i-- > 0;) {
        if (nelGruppo == 3) {
            *--scritto = '.';
            nelGruppo = 0;
        }
        *--scritto = cifre[i];
        ++nelGruppo;
    }
}

}  // namespace

std::string SeparaMigliaia(std::string_view cifre) {
    std::string risultato;
    risultato.reserve(cifre.size() + cifre.size() / 3);
    AccodaMigliaia(risultato, cifre);
    return risultato;
}

// The decimals are taken from the 15-digit text, not from the exact binary
// value: 2582.28 computed as 2582.2799999999997 (or 0.1 + 0.2 as
// 0.30000000000000004) is shown as the user reckons it, 2582,28 (0,3). The
// value written back is read from the shown digits, a short text completed
// to 18 characters and a "1" appended: for amounts the Double of the shown
// figure, for a figure below 0.1 possibly one Double above it, and a tiny
// 10^-17 rather than 0 when every shown digit is 0.
void FormattaNumero(double& valore, std::string& testo, std::int16_t decimali) {
    if (!std::isfinite(valore))
        throw std::domain_error("FormattaNumero: valore non finito");
    if (valore == 0) {
        testo = "0";
        return;
    }
    const bool negativo = valore < 0;
    valore = std::fabs(valore);
    const bool esatti = decimali < 0;
    const std::size_t d = static_cast<std::size_t>(std::abs(static_cast<int>(decimali)));

    // The 15-digit text split into the digits before the point I ("0" below
    // 1) and after it F, which views either that text or `scritte`.
    const std::string quindici = TestoInvariante(valore);
    const bool esponenziale = quindici.find('E') != std::string::npos;
    std::string I, scritte;
    std::string_view F;
    if (esponenziale) {
        MantissaPulita(quindici, I, scritte);
        F = scritte;
    } else {
        const auto punto = quindici.find('.');
        I.assign(quindici, 0, punto);
        if (I.empty())
            I = "0";
        if (punto != std::string::npos)
            F = std::string_view(quindici).substr(punto + 1);
        if (F.size() >= 7 && F.substr(0, 7) == "9999999") {
            IncrementaIntero(I);
            F = "0";
        }
    }

    std::string D;
    if (d == 0) {
        valore = ValoreCifre(I);
    } else {
        D.assign(F.substr(0, d));
        D.resize(d, '0');
        if (!esponenziale && F.size() >= d + 5 && F.substr(d, 5) == "99999" && Incrementa(D))
            IncrementaIntero(I);
        valore = ValoreMostrato(I, D);
        if (!esatti)
            while (!D.empty() && D.back() == '0') D.pop_back();
    }

    testo.clear();
    if (negativo)
        testo += '-';
    AccodaMigliaia(testo, I);
    if (!D.empty()) {
        testo += ',';
        testo += D;
    }
    // -0.5 with no decimals shows "-0" and keeps 0, not a negative zero
    // that would reach the data files as "-0".
    if (negativo && valore != 0)
        valore = -valore;
}

}  // namespace velto
