/*
 * Tests each code point of a text against what a data file can hold. Ammesso refuses the double
 * quote and anything InCp1252 rejects. One scan reports the first refusal and the other drops
 * every one; SenzaControlli separately turns control characters into breaks, blanks or nothing.
 */
#include "caratteri_ammessi.h"

#include "cp1252.h"

#include <QList>

namespace velto {

namespace {

bool Ammesso(char32_t c) { return c != U'"' && InCp1252(c); }

}  // namespace

QString PrimoNonAmmesso(const QString& testo) {
    for (const char32_t c : testo.toUcs4())
        if (!Ammesso(c))
            return QString::fromUcs4(&c, 1);
    return {};
}

QString SoloAmmessi(const QString& testo) {
    std::u32string ammessi;
    for (const char32_t c : testo.toUcs4())
        if (Ammesso(c))
            ammessi += c;
    return QString::fromStdU32String(ammessi);
}

QString SenzaControlli(const QString& testo, bool piuRighe) {
    const QChar aCapo = piuRighe ? u'\n' : u' ';
    QString pulito;
    pulito.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        // A CR LF becomes one break: the CR is skipped here and the LF becomes aCapo on the next
        // pass.
        if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n')
            continue;  // the LF after it stands for the pair
        if (c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            pulito += aCapo;
        else if (c == u'\t')
            pulito += piuRighe ? c : u' ';
        else if (c.category() != QChar::Other_Control)
            pulito += c;
    }
    return pulito;
}

QString CarattereNonAmmesso(const QString& carattere) { return QString("CARATTERE ") + carattere + " NON AMMESSO !"; }

}  // namespace velto
