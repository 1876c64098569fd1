/*
 * Picks a font whose glyphs all advance by the same width. Candidates are tried in the header's
 * order. Fisso gives each the typewriter hint and the asked size, and the first one that
 * LarghezzaUnica accepts wins.
 */
#include "carattere_fisso.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <vector>

namespace velto {

namespace {

// The fixed families of the fonts a Debian machine may have.
const char* const kFamiglieFisse[] = {
    "DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Bitstream Vera Sans Mono",
    "Cousine",          "FreeMono",       "Nimbus Mono PS",  "TeX Gyre Cursor",
    "Courier New",      "Courier"};

// Compares three glyphs of very different shapes; a zero advance never passes, even when all three
// agree.
bool LarghezzaUnica(const QFont& font) {
    const QFontMetricsF misure(font);
    const qreal i = misure.horizontalAdvance(QLatin1Char('i'));
    return i > 0 && i == misure.horizontalAdvance(QLatin1Char('M')) && i == misure.horizontalAdvance(QLatin1Char('0'));
}

// A `punti` of 0 or below keeps the font's own size.
QFont Fisso(QFont font, int punti) {
    font.setStyleHint(QFont::TypeWriter);
    if (punti > 0)
        font.setPointSize(punti);
    return font;
}

}  // namespace

QFont CarattereFisso(int punti, const QString& famiglia) {
    std::vector<QFont> candidati;
    if (!famiglia.isEmpty())
        candidati.push_back(QFont(famiglia));
    // Always a candidate, whether or not a family was asked for.
    candidati.push_back(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const char* fissa : kFamiglieFisse)
        if (QFontDatabase::hasFamily(fissa))
            candidati.push_back(QFont(fissa));
    for (const QFont& candidato : candidati) {
        const QFont font = Fisso(candidato, punti);
        if (LarghezzaUnica(font))
            return font;
    }
    // When no candidate measures as fixed, this font is returned unchecked, asking only for fixed
    // pitch.
    QFont tipografico = Fisso(QFont("Monospace"), punti);
    tipografico.setFixedPitch(true);
    return tipografico;
}

}  // namespace velto
