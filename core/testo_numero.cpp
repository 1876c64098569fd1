#include "testo_numero.h"

#include "vb.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace velto {

namespace {

// The 15-digit text of a positive value (the invariant form of the data
// files), split into the digits before the point I ("0" below 1) and after it
// F; in exponent form I and F stay empty and `mantissa` and `esponente` say
// the value.
struct QuindiciCifre {
    bool esponenziale = false;
    std::string I, F;
    std::string mantissa;  // digits, the point dropped (one integer digit)
    int esponente = 0;
};

QuindiciCifre Scomponi(double positivo)
{
    const std::string testo = TestoInvariante(positivo);
    QuindiciCifre q;
    if (const auto e = testo.find('E'); e != std::string::npos) {
        q.esponenziale = true;
        for (char c : std::string_view(testo).substr(0, e))
            if (c != '.')
                q.mantissa += c;
        q.esponente = static_cast<int>(Val(std::string_view(testo).substr(e + 1)));
        return q;
    }
    const auto punto = testo.find('.');
    q.I = testo.substr(0, punto);
    if (q.I.empty())
        q.I = "0";
    if (punto != std::string::npos)
        q.F = testo.substr(punto + 1);
    return q;
}

// Digits with the decimal point after `posizione` digits (may be <= 0 or past
// the end), split into the integer digits I and the decimal digits F.
void Posizionale(const std::string& cifre, int posizione, std::string& I, std::string& F)
{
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
double ValoreCifre(std::string_view cifre)
{
    double valore = 0;
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    return errore == std::errc() ? valore : 0;
}

// Adds one to a digit string in place; true when it overflowed (all 9s
// became all 0s, the width kept).
bool Incrementa(std::string& cifre)
{
    for (auto i = cifre.size(); i-- > 0;) {
        if (cifre[i] != '9') {
            ++cifre[i];
            return false;
        }
        cifre[i] = '0';
    }
    return true;
}

void IncrementaIntero(std::string& I)
{
    if (Incrementa(I))
        I.insert(I.begin(), '1');
}

// Exponent form: the first run of four 9s among the mantissa's decimals
// becomes 0000 and the digit before it goes up by one (never a 9, or the run
// would start there; an integer digit 9 becomes 10). Then written out.
void MantissaPulita(const QuindiciCifre& q, std::string& I, std::string& F)
{
    std::string intero(1, q.mantissa[0]);
    std::string decimali = q.mantissa.substr(1);
    if (const auto p = decimali.find("9999"); p != std::string::npos) {
        decimali.replace(p, 4, "0000");
        if (p == 0)
            IncrementaIntero(intero);
        else
            ++decimali[p - 1];
    }
    Posizionale(intero + decimali, static_cast<int>(intero.size()) + q.esponente, I, F);
}

}  // namespace

std::string SeparaMigliaia(std::string_view cifre)
{
    // The first group takes what the groups of three leave on the left.
    std::size_t gruppo = cifre.size() % 3 == 0 ? 3 : cifre.size() % 3;
    std::string risultato;
    risultato.reserve(cifre.size() + cifre.size() / 3);
    for (std::size_t i = 0; i < cifre.size(); i += gruppo, gruppo = 3) {
        if (i > 0)
            risultato += '.';
        risultato.append(cifre.substr(i, gruppo));
    }
    return risultato;
}

// The decimals are taken from the 15-digit text, not from the exact binary
// value: 2582.28 computed as 2582.2799999999997 (or 0.1 + 0.2 as
// 0.30000000000000004) is shown as the user reckons it, 2582,28 (0,3). The
// value written back is read from the shown digits, a short text completed
// to 18 characters and a "1" appended: for amounts the Double of the shown
// figure, for a figure below 0.1 possibly one Double above it, and a tiny
// 10^-17 rather than 0 when every shown digit is 0.
void FormattaNumero(double& valore, std::string& testo, std::int16_t decimali)
{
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

    QuindiciCifre q = Scomponi(valore);
    const bool esponenziale = q.esponenziale;
    std::string I = std::move(q.I), F = std::move(q.F);
    if (esponenziale) {
        MantissaPulita(q, I, F);
    } else {
        if (F.size() >= 7 && F.compare(0, 7, "9999999") == 0) {
            IncrementaIntero(I);
            F = "0";
        }
    }

    if (d == 0) {
        valore = ValoreCifre(I);
        testo = SeparaMigliaia(I);
    } else {
        std::string D = F.substr(0, d);
        D.resize(d, '0');
        if (!esponenziale && F.size() >= d + 5 && F.compare(d, 5, "99999") == 0 && Incrementa(D))
            IncrementaIntero(I);
        std::string lettura = I + "." + D;
        if (lettura.size() < 18) {
            lettura.resize(18, '0');
            lettura += '1';
        }
        valore = ValoreCifre(lettura);
        if (!esatti)
            while (!D.empty() && D.back() == '0')
                D.pop_back();
        testo = SeparaMigliaia(I);
        if (!D.empty()) {
            testo += ',';
            testo += D;
        }
    }

    if (negativo) {
        testo.insert(testo.begin(), '-');
        // -0.5 with no decimals shows "-0" and keeps 0, not a negative zero
        // that would reach the data files as "-0".
        if (valore != 0)
            valore = -valore;
    }
}

}  // namespace velto
