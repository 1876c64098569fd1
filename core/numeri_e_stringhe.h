#pragma once
// Small conversions the program's formulas and texts are written in terms of.
// Number text never depends on the process locale.
#include <string>
#include <string_view>

namespace velto {

// Largest whole number not above x (Int(-2.5) is -3).
double Int(double x);

// A computed amount cut down to whole units, or to `decimali` decimals: the
// largest such number not above the amount read at 15 significant digits,
// the precision of the program's number text. A product exact in decimal
// that the double misses by its last bits is not cut one unit short
// (1500000 x 1.15 is 1724999.9999999998 in binary and gives 1725000; 1000 x
// 1.005 to 2 decimals gives 1005), while real decimals go (1724999.99 gives
// 1724999, -2.5 gives -3). From 10^15 up, where 15 digits no longer reach
// the units, the double is cut as it stands; a value that is not finite
// comes back unchanged, and a negative `decimali` counts as 0.
double TagliaImporto(double importo, int decimali = 0);

// Leading number of a text: blanks, tabs and line feeds are dropped first,
// then an optional sign, digits, "." as decimal point, an optional exponent;
// reading stops at the first other character. No number gives 0 (Val("1,5")
// is 1, Val("abc") is 0); a number beyond the range of a double gives 0.
double Val(std::string_view testo);

// Invariant form of the data files: "." as decimal point, no zero before the
// point of a magnitude below 1, rounded to 15 significant digits without
// trailing zeros; exponent form from 1E+15 up and below 1E-04
// (0 -> "0", 0.5 -> ".5", -0.25 -> "-.25", 1E15 -> "1E+15", 0.000015 -> "1.5E-05").
std::string TestoInvariante(double x);

// The same 15 significant digits never in exponent form, with a zero before
// the point: the number text of the input controls (1234.5 -> "1234.5",
// -3 -> "-3", 1E15 -> "1000000000000000", 1E-7 -> "0.0000001"). Zero is "0"
// whatever its sign; a value that is not finite gives "NaN".
std::string Testo15Cifre(double x);

// General form: 15 significant digits, decimal comma, zero before the comma
// (12.5 -> "12,5", 0.5 -> "0,5", 20 -> "20").
std::string FormaGenerale(double x);

// Signed form: a blank before a value that is not negative, then the
// invariant form (1.45 -> " 1.45", 0.5 -> " .5", -2 -> "-2").
std::string FormaConSegno(double x);

// A number printed by itself: the sign position (blank or "-"), the general
// form of its magnitude, one blank (10 -> " 10 ", -2.5 -> "-2,5 ").
std::string NumeroStampato(double x);
// The same without the zero before the comma, as a bare rate is printed
// (0.245 -> " ,245 ", 1.5 -> " 1,5 ", 0 -> " 0 ").
std::string NumeroStampatoSenzaZero(double x);

// The first `n` characters (code points) of a UTF-8 text, or all of it.
std::string_view PrimiCaratteri(std::string_view testo, std::size_t n);

// A one-character field: the first character of the text, a blank when empty.
std::string CarattereSingolo(std::string_view testo);

}  // namespace velto
