/*
 * Checks a reinforcement text by a fixed order of tests and turns an accepted one into a steel
 * area. ValidaStringaFerri tests the whole text, then hands each "+" group to
 * ValidaTipologiaFerri, which looks its diameter up in the list DiametriAmmessi parses from the
 * "-"-joined text. MessaggioStringaFerri words the code of the first failed test. CalcolaAreaFerri
 * reads the text's form again on its own and returns 0 for a form it cannot read.
 */
#include "stringa_ferri.h"
#include "controllo_numero.h"
#include "numeri_e_stringhe.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velto {

namespace {

constexpr int kMassimoIntero = 32767;  // counts and diameters are 16-bit integers

bool Cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool SoloCifre(QStringView testo) {
    for (const QChar c : testo)
        if (!Cifra(c))
            return false;
    return !testo.isEmpty();
}

// Value of a run of digits, stopping just above the 16-bit range.
int ValoreCifre(QStringView cifre) {
    int valore = 0;
    for (const QChar c : cifre) {
        // 32767 itself is kept; a run worth more, however long, returns 32768 at once, so no int
        // overflows and callers need only compare with kMassimoIntero.
        valore = valore * 10 + (c.unicode() - u'0');
        if (valore > kMassimoIntero)
            return kMassimoIntero + 1;
    }
    return valore;
}

// Only digits and commas: an area typed as a number.
bool AreaSemplice(const QString& testo) {
    for (const QChar c : testo)
        if (!Cifra(c) && c != QLatin1Char(','))
            return false;
    return true;
}

bool Coppia(const QString& testo, QChar a, QChar b) {
    for (qsizetype i = 0; i + 1 < testo.size(); ++i)
        if (testo[i] == a && testo[i + 1] == b)
            return true;
    return false;
}

// Half away from zero at the second decimal of the value's 15-digit text, as
// a two-decimal format of the number shows it.
double ArrotondaCentesimi(double valore) {
    const std::string testo = Testo15Cifre(valore);
    const auto punto = testo.find('.');
    // Without a point, or with at most two decimals, the value is returned as it is.
    if (punto == std::string::npos || testo.size() - punto - 1 <= 2)
        return valore;
    // The whole cents read from the text as a double: with three decimals
    // among fifteen digits they are at most fourteen digits, held exactly,
    // and no integer conversion can overflow or throw.
    const bool negativo = testo.front() == '-';
    const std::size_t inizio = negativo ? 1 : 0;
    double centesimi = Val(testo.substr(inizio, punto - inizio) + testo.substr(punto + 1, 2));
    // The third decimal decides: 1.0053 reads as 100 cents and its 5 makes them 101, giving 1.01.
    // The sign was taken off first, so a negative value rounds away from zero as well.
    if (testo[punto + 3] >= '5')
        ++centesimi;
    const double risultato = centesimi / 100;
    return negativo ? -risultato : risultato;
}

// The diameters allowed as the key message lists the characters allowed:
// on lines of their own, set in by seven blanks.
QString ElencoDiametri(const QString& diametri) {
    QStringList elenco;
    // An empty list gives no text, so message 16 then stops after its first sentence; "4-5-6"
    // appends the heading and "4 5 6" after seven blanks.
    for (const int diametro : DiametriAmmessi(diametri)) elenco << QString::number(diametro);
    if (elenco.isEmpty())
        return QString();
    return "\nDiametri ammessi :\n       " + elenco.join(QLatin1Char(' '));
}

}  // namespace

int ValidaStringaFerri(const QString& testo, const QString& diametri) {
    // Digits and commas alone, the empty text included, make a plain area; a second comma gives 1,
    // so "12,5" passes and "1,2,5" does not.
    if (AreaSemplice(testo))
        return testo.count(QLatin1Char(',')) > 1 ? 1 : 0;

    for (const QChar c : testo)
        if (!Cifra(c) && c != QLatin1Char('+') && c != kSegnoDiametro)
            return 2;
    const QChar piu = QLatin1Char('+');
    // Any two signs side by side give 3, as in "2Ø+3" or "2++3Ø8".
    if (Coppia(testo, kSegnoDiametro, piu) || Coppia(testo, kSegnoDiametro, kSegnoDiametro) ||
        Coppia(testo, piu, piu) || Coppia(testo, piu, kSegnoDiametro))
        return 3;
    if (!testo.contains(kSegnoDiametro))
        return 4;
    if (!Cifra(testo.front()))
        return 5;
    if (!Cifra(testo.back()))
        return 6;
    if (testo.front() == QLatin1Char('0'))
        return 7;
    // One "+" fewer than the "Ø" signs means one sign per group: "2Ø12+3Ø16" has one "+" and two
    // "Ø". With the tests above, every group split off is non-empty and starts and ends with a
    // digit.
    if (testo.count(piu) != testo.count(kSegnoDiametro) - 1)
        return 8;
    for (const QString& gruppo : testo.split(piu))
        if (const int codice = ValidaTipologiaFerri(gruppo, diametri))
            return codice;
    return 0;
}

int ValidaTipologiaFerri(const QString& gruppo, const QString& diametri) {
    for (const QChar c : gruppo)
        if (!Cifra(c) && c != kSegnoDiametro)
            return 9;
    if (Coppia(gruppo, kSegnoDiametro, kSegnoDiametro))
        return 10;
    if (!gruppo.contains(kSegnoDiametro))
        return 11;
    if (!Cifra(gruppo.front()))
        return 12;
    if (!Cifra(gruppo.back()))
        return 13;
    if (gruppo.front() == QLatin1Char('0'))
        return 14;
    if (gruppo.count(kSegnoDiametro) > 1)
        return 15;
    const qsizetype segno = gruppo.indexOf(kSegnoDiametro);
    // The count is tested before the diameter, so "40000Ø99" gives 17 even when 99 is not allowed.
    if (ValoreCifre(QStringView(gruppo).left(segno)) > kMassimoIntero)
        return 17;
    const std::vector<int> ammessi = DiametriAmmessi(diametri);
    // A diameter above 32767 reads as 32768, which is never in the list, and gives 16; a leading
    // zero is read through, so "2Ø012" matches 12.
    const int diametro = ValoreCifre(QStringView(gruppo).mid(segno + 1));
    if (std::find(ammessi.begin(), ammessi.end(), diametro) == ammessi.end())
        return 16;
    return 0;
}

std::vector<int> DiametriAmmessi(const QString& diametri) {
    std::vector<double> voci;
    // Entries are trimmed and read in the C locale: " 8 " and "8.0" both stand for 8, while "8,5"
    // or an empty entry is passed over.
    for (const QString& voce : diametri.split(QLatin1Char('-'))) {
        bool numero = false;
        const double valore = voce.trimmed().toDouble(&numero);
        if (numero)
            voci.push_back(valore);
    }
    std::vector<int> ammessi;
    // A value listed twice is dropped in both places, so "4-5-4" allows only 5.
    for (const double valore : voci)
        if (valore >= 0 && valore <= kMassimoIntero && valore == std::trunc(valore) &&
            std::count(voci.begin(), voci.end(), valore) == 1)
            ammessi.push_back(static_cast<int>(valore));
    return ammessi;
}

double CalcolaAreaFerri(const QString& testo) {
    if (testo.isEmpty())
        return 0;
    if (AreaSemplice(testo)) {
        double area = 0;
        return LeggiNumero(testo, area) ? area : 0;  // "," alone has no value
    }
    double somma = 0;
    for (const QString& gruppo : testo.split(QLatin1Char('+'))) {
        const qsizetype segno = gruppo.indexOf(kSegnoDiametro);
        const QStringView conta = QStringView(gruppo).left(std::max<qsizetype>(segno, 0));
        const QStringView diametro = QStringView(gruppo).mid(segno + 1);
        if (segno < 0 || !SoloCifre(conta) || !SoloCifre(diametro))
            return 0;
        const int n = ValoreCifre(conta);
        const int d = ValoreCifre(diametro);
        if (n > kMassimoIntero || d > kMassimoIntero)
            return 0;
        // d / 20 is the radius in cm of a diameter in mm. For 2Ø12+3Ø16 the sum is first 2.26
        // (from 2.2619), then 2.26 + 6.0319 rounds to 8.29; rounding after each group can differ
        // from rounding the total once.
        somma = ArrotondaCentesimi(somma + (d / 20.0) * (d / 20.0) * (n * 3.14159265358979));
    }
    return somma;
}

QString MessaggioStringaFerri(int codice, const QString& diametri) {
    const QString d = QString(kSegnoDiametro);
    switch (codice) {
    case 1: return "Troppe virgole !";
    case 2: return "Caratteri non ammessi";
    case 3: return "Sequenza di caratteri non ammessa";
    case 4: return "Ci deve essere almeno un " + d;
    case 5: return "La stringa deve iniziare con un numero";
    case 6: return "La stringa deve finire con un numero";
    case 7: return "La stringa non può iniziare con zero";
    case 8: return "Il numero dei + non è coerente con quello dei " + d;
    case 9: return "Caratteri non ammessi in una tipologia di ferri";
    case 10: return "Sequenza di caratteri non ammessa";
    case 11: return "Manca il " + d + " in una tipologia di ferri";
    case 12: return "Ogni tipologia di ferri deve iniziare con un numero";
    case 13: return "Ogni tipologia di ferri deve finire con un numero";
    case 14: return "Il numero dei ferri non può iniziare con 0";
    case 15: return "Ogni tipologia di ferri non può contenere più di un " + d;
    case 16: return "Diametro dei ferri non ammesso" + ElencoDiametri(diametri);
    case 17: return "Il numero dei ferri non può superare 32767";
    default: return QString();
    }
}

}  // namespace velto
