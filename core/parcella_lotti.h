#pragma once
// The frame of the statements that charge a list of lots, each on its works
// amount at a tariff percentage, with one art. 13 multiplier for all (price
// update, appraisals). Each fee kind keeps its own texts and its own fee
// formula; this holds what they share:
//
//   ParcellaLotti p;  // the currency of Gen
//   StampaIntestazione(...);
//   p.StampaImporti(lotti, label, heading of lot k, amount of lot k);
//   for every lot, its own lines, then
//       p.Parti(amount, under the last raise?, [&](A, Lire of its percentage, divided) {
//           ... its percentage line ...
//           p.Voce(label, its fee formula on A);
//       });
//   p.Totali(fees without the multiplier);
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "documento_parcella.h"

namespace velto {

// The last raise of the tariff (D.M. 1987) applies up to this amount only.
inline constexpr double kSogliaLire = 5000000000.0;

// A lot's number as the statements print it: "3 -".
std::string NumeroLotto(int k);

class ParcellaLotti {
public:
    // The currency and money decimals of Gen (Gen.DecimaliImporti is set).
    ParcellaLotti();

    // Text of an amount with the money decimals; the amount takes the value shown.
    std::string Testo(double& importo) const;
    // An amount of the case in Lire, as the tariff tables take it.
    double InLire(double importo) const;

    // "SPECIFICA DEGLI IMPORTI": for each lot 1 to `lotti` its heading line,
    // then `etichetta` at column 5 and its amount in the works column at 48,
    // the amount taking the value shown; then art. 13 on the sum of the shown
    // amounts (in Lire), which sets the multiplier and its text.
    void StampaImporti(int lotti, std::string_view etichetta, const std::function<std::string(int k)>& intestazione,
                       const std::function<double&(int k)>& importo);

    // The parts of a lot charged at its percentage, each given to `parte`
    // with its amount, the Lire amount of its percentage and whether the lot
    // is divided. Under the last raise of the tariff (period 5) a lot above
    // 5,000,000,000 Lire is charged in two: that threshold at the percentage
    // of 5,000,000,000 Lire, the rest at the percentage of the whole lot.
    void Parti(double importo, bool ultimoAumento,
               const std::function<void(double parte, double importoLire, bool divisa)>& parte) const;

    // A fee line: `onorario` cut to whole Lire in Lire (unrounded in Euro,
    // where printing cuts it to the cent), written after `voce` in the fee
    // column and added to the total as shown. Gives the fee as shown.
    double Voce(std::string voce, double onorario);

    // The totals block of the fees `onorari` (cut to whole Lire in Lire); the
    // accessory compensations are the rest of the total.
    void Totali(double onorari) const;

    DocumentoParcella& doc;
    const bool lire;
    const std::int16_t decimali;
    const double soglia;        // 5,000,000,000 Lire in the case's currency
    double moltiplicatore = 0;  // art. 13
    std::string testoMoltiplicatore;
    double totale = 0;  // of the fees printed so far
};

}  // namespace velto
