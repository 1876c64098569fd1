#pragma once
// The case input of the chief-engineer fee (fee code "INC").
namespace velto {

// Header, new case or change, kind of statement ("SCISSA" greyed), then lot
// after lot its class and up to two tariff periods (4 and 5 only), each with
// its design and executed amounts; then the case file Gen.FileDati and the
// advances. A close of any dialog ends the entry with the case as it was.
void InputDatiINC();

}  // namespace velto
