#pragma once
// What the text boxes let in: the characters a data file can hold. The files
// are Windows-1252 and have no escape for the double quote, so the double
// quote and every character that code page lacks ("ł", "ő", "€" is held) are
// refused where they are typed, pasted or composed, each refusal with the
// message of CarattereNonAmmesso.
#include <QString>

namespace velto {

// The first character of `testo` that a data file cannot hold (two UTF-16
// units for one beyond the basic plane); empty when there is none.
QString PrimoNonAmmesso(const QString& testo);

// `testo` without the characters that a data file cannot hold.
QString SoloAmmessi(const QString& testo);

// `testo` (a paste, most often from a word processor) without control
// characters, which a box's file item would not read back as typed: each
// line break (CR LF, CR, LF, the vertical tab of a line break within a
// paragraph, a page break, the Unicode line and paragraph separators)
// becomes a LF in a box of many lines, a blank in a box of one; a tab stays
// in a box of many lines and becomes a blank in a box of one; any other
// control character goes.
QString SenzaControlli(const QString& testo, bool piuRighe);

// The refusal's text: "CARATTERE ł NON AMMESSO !".
QString CarattereNonAmmesso(const QString& carattere);

}  // namespace velto
