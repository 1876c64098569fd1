#include "testo_numero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace velto {

namespace {

// A positive finite value rounded to 15 significant digits:
// value = cifre[0].cifre[1..] x 10^esponente, no trailing zeros in `cifre`.
struct QuindiciCifre {
    std::string cifre;
    int esponente = 0;
};

QuindiciCifre Scomponi(double positivo)
{
    char buf[40];
    const auto fine = std::to_chars(buf, buf + sizeof buf, positivo, std::chars_format::scientific, 14).ptr;
    const std::string_view s(buf, fine - buf);  // d.dddddddddddddde+XX
    const auto e = s.find('e');
    QuindiciCifre q;
    q.cifre.push_back(s[0]);
    q.cifre.append(s.substr(2, e - 2));
    while (q.cifre.size() > 1 && q.cifre.back() == '0')
        q.cifre.pop_back();
    const char* esp = s.data() + e + 1;
    const bool negativo = *esp == '-';
    std::from_chars(esp + 1, fine, q.esponente);
    if (negativo)
        q.esponente = -q.esponente;
    return q;
}

bool Esponenziale(const QuindiciCifre& q) { return q.esponente < -4 || q.esponente >= 15; }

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
    std::string intero(1, q.cifre[0]);
    std::string decimali = q.cifre.substr(1);
    if (const auto p = decimali.find("9999"); p != std::string::npos) {
        decimali.replace(p, 4, "0000");
        if (p == 0)
            IncrementaIntero(intero);
        else
            ++decimali[p - 1];
    }
    Posizionale(intero + decimali, static_cast<int>(intero.size()) + q.esponente, I, F);
}

double Leggi(const std::string& testo)
{
    double v = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return v;
}

}  // namespace

std::string SeparaMigliaia(std::string_view cifre)
{
    std::string risultato;
    while (cifre.size() > 3) {
        risultato.insert(0, cifre.substr(cifre.size() - 3));
        risultato.insert(risultato.begin(), '.');
        cifre.remove_suffix(3);
    }
    risultato.insert(0, cifre);
    return risultato;
}

std::string TestoQuindiciCifre(double valore)
{
    if (valore == 0)
        return "0";
    std::string segno = valore < 0 ? "-" : "";
    const QuindiciCifre q = Scomponi(std::fabs(valore));
    if (Esponenziale(q)) {
        std::string testo = segno + q.cifre[0];
        if (q.cifre.size() > 1)
            testo += "." + q.cifre.substr(1);
        const int esp = std::abs(q.esponente);
        testo += q.esponente < 0 ? "E-" : "E+";
        if (esp < 10)
            testo += '0';
        return testo + std::to_string(esp);
    }
    std::string I, F;
    Posizionale(q.cifre, q.esponente + 1, I, F);
    return segno + I + (F.empty() ? "" : "." + F);
}

// The decimals are taken from the 15-digit text, not from the exact binary
// value: 2582.28 computed as 2582.2799999999997 (or 0.1 + 0.2 as
// 0.30000000000000004) is shown as the user reckons it, 2582,28 (0,3). The
// value written back is read from the shown digits with a "1" appended far
// right on short texts, so it is the Double nearest the shown figure (and a
// tiny 10^-17 rather than 0 when every shown digit is 0).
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

    const QuindiciCifre q = Scomponi(valore);
    const bool esponenziale = Esponenziale(q);
    std::string I, F;
    if (esponenziale) {
        MantissaPulita(q, I, F);
    } else {
        Posizionale(q.cifre, q.esponente + 1, I, F);
        if (F.size() >= 7 && F.compare(0, 7, "9999999") == 0) {
            IncrementaIntero(I);
            F = "0";
        }
    }

    if (d == 0) {
        valore = Leggi(I);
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
        valore = Leggi(lettura);
        if (!esatti)
            while (!D.empty() && D.back() == '0')
                D.pop_back();
        testo = SeparaMigliaia(I);
        if (!D.empty())
            testo += "," + D;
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
