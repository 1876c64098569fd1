#pragma once
// The font of text laid out in columns with blanks (tables, descriptions):
// the columns hold only when every character takes the same width. The
// widths themselves decide, not what the font says of itself (fontconfig
// calls Noto Sans Mono proportional, its glyphs all one width). In order:
// the family asked for, when given; the system's fixed font; the first
// installed font of a known fixed family; the typewriter font the platform
// gives. Each is taken when "i", "M" and "0" advance by the same width.
//
//   pannello->setFont(CarattereFisso(10));
//   descrizione->setFont(CarattereFisso(0, "Courier New"));  // size as it is
#include <QFont>
#include <QString>

namespace velto {

// `punti` the point size; 0 keeps the font's own.
QFont CarattereFisso(int punti, const QString& famiglia = {});

}  // namespace velto
