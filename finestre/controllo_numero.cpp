#include "controllo_numero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace velto {

std::string Testo15Cifre(double valore) {
    if (!std::isfinite(valore))
        return "NaN";
    if (valore == 0)
        return "0";
    char buffer[64];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, 15).ptr;
    std::string testo(buffer, fine);
    const auto e = testo.find('e');
    if (e == std::string::npos)
        return testo;

    // Exponent form: the mantissa's digits written out in full.
    const int esponente = std::atoi(testo.c_str() + e + 1);
    std::string mantissa = testo.substr(0, e);
    std::string segno;
    if (mantissa.front() == '-') {
        segno = "-";
        mantissa.erase(0, 1);
    }
    std::string cifre;
    for (char c : mantissa)
        if (c != '.')
            cifre += c;
    // The mantissa has one digit before its point: the point of the number
    // stands after 1 + esponente digits.
    const int punto = 1 + esponente;
    if (punto >= int(cifre.size()))
        return segno + cifre + std::string(punto - cifre.size(), '0');
    if (punto <= 0)
        return segno + "0." + std::string(-punto, '0') + cifre;
    return segno + cifre.substr(0, punto) + "." + cifre.substr(punto);
}

QString TestoBreve(double valore) {
    QString testo = QString::fromStdString(Testo15Cifre(valore));
    testo.replace(QLatin1Char('.'), QLatin1Char(','));
    return testo;
}

bool LeggiNumero(const QString& testo, double& valore) {
    qsizetype i = 0;
    const bool negativo = testo.startsWith(QLatin1Char('-'));
    if (negativo)
        i = 1;
    std::string interi, decimali;
    bool virgola = false;
    for (; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        if (c >= u'0' && c <= u'9')
            (virgola ? decimali : interi) += char(c);
        else if (c == u'.' && !virgola)
            continue;
        else if (c == u',' && !virgola)
            virgola = true;
        else
            return false;
    }
    if (interi.empty() && decimali.empty())
        return false;
    const std::string numero = (interi.empty() ? "0" : interi) + "." + (decimali.empty() ? "0" : decimali);
    double letto = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), letto);
    if (errore != std::errc() || fine != numero.data() + numero.size() || !std::isfinite(letto))
        return false;
    valore = letto == 0 ? 0.0 : (negativo ? -letto : letto);
    return true;
}

}  // namespace velto
