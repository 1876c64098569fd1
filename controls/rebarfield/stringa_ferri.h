#pragma once
// The grammar of a reinforcement text and its steel area: either a plain area
// in cm² ("12,5") or bar groups joined by "+", each a count, the diameter sign
// "Ø" and a diameter in mm ("2Ø12+3Ø16").
#include <QString>
#include <vector>

namespace velto {

inline constexpr QChar kSegnoDiametro = QChar(0x00D8);  // Ø
inline const QString kDiametriPredefiniti = "4-5-6-8-10-12-14-16-18-20-22-24-26-28-30";

// 0 when the text (already in upper case) is accepted, else the code of the
// first failed test: 1 to 8 for the whole text, 9 to 17 from its first
// failing group. `diametri` lists the diameters allowed, joined by "-".
int ValidaStringaFerri(const QString& testo, const QString& diametri);
// The test of one group: 9 to 17, or 0. A diameter is allowed when it is
// one of DiametriAmmessi, 0 as any other (16 otherwise); a count above 32767
// is refused (17).
int ValidaTipologiaFerri(const QString& gruppo, const QString& diametri);
// The diameters `diametri` allows, in its order: each entry that is a whole
// number from 0 to 32767 and stands in it once (a diameter listed twice is
// not allowed; an entry that is no number is passed over).
std::vector<int> DiametriAmmessi(const QString& diametri);

// Area in cm² of an accepted text: a plain area's value, or the sum over the
// groups of count × π × (diameter / 20)², rounded to two decimals (half away
// from zero) after every group. 0 for an empty text and for a text of another
// form.
double CalcolaAreaFerri(const QString& testo);

// The message of a validation code, empty for a code without one. A
// diameter refused (16) names the diameters `diametri` allows.
QString MessaggioStringaFerri(int codice, const QString& diametri);

}  // namespace velto
