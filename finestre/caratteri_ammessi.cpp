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

QString CarattereNonAmmesso(const QString& carattere) { return QString("CARATTERE ") + carattere + " NON AMMESSO !"; }

}  // namespace velto
