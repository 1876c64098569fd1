#pragma once
// An amount in Italian words, as on a cheque: the whole part in words with no
// blanks, "/" and the two digits of the cents ("ventuno/00").
#include <string>

namespace velto {

// Words of a group from 0 to 999 ("" for 0, "centootto" for 108); a value
// outside 0..999 gives the empty text.
std::string CentinaiaInLettere(int n);

// `importo`: Euro, 0 up to but excluding 10^12; the caller's variable is cut
// to the cent. A negative amount or one of 10^12 and more has no words: the
// result is the empty text and the variable is left alone.
std::string ImportoInLettere(double& importo);

}  // namespace velto
