/*
 * Converts between doubles and the Italian number text of the controls, with no use of the
 * machine's locale.
 */
#include "controllo_numero.h"

#include "numeri_e_stringhe.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velto {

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
    // The digits are rebuilt in C form with "0" for a missing side, so from_chars reads them in no
    // locale: "-,5" becomes "0.5", then -0.5.
    const std::string numero = (interi.empty() ? "0" : interi) + "." + (decimali.empty() ? "0" : decimali);
    double letto = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), letto);
    // Overflow and characters left unread both fail the read.
    if (errore != std::errc() || fine != numero.data() + numero.size() || !std::isfinite(letto))
        return false;
    // A zero read is +0, so "-0" and "-,0" give 0 rather than -0.
    valore = letto == 0 ? 0.0 : (negativo ? -letto : letto);
    return true;
}

}  // namespace velto
