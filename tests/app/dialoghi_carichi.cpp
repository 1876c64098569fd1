/*
 * Builds, on its first call, the table of load dialogs and the first moves in each. It is kept in
 * a function-local static, so every caller gets the same vector. Each entry's lambda fetches the
 * dialog's instance and shows it. The cantilever's end dialog appears twice, set by Tipo(true) and
 * Tipo(false), each with its own option to pick.
 */
#include "dialoghi_carichi.h"

#include "finestra.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiEstremita.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_PIETRE.h"

namespace velto::test {

const std::vector<DialogoDeiCarichi>& DialoghiDeiCarichi() {
    // An entry with empty moves is only opened and explored, with nothing done first.
    static const std::vector<DialogoDeiCarichi> dialoghi = {
        {[] { Istanza<frmSTRUTTURE_CarichiPermanenti>().Mostra(); },
         {{"frmSTRUTTURE_CarichiPermanenti",
           {"+cmdCalcola(1)", "+Commando(1)", "+cmdCalcola(2)", "+Commando(2)", "+cmdCalcola(3)", "+Commando(3)",
            "+cmdCalcola(4)", "+Commando(4)"}}}},
        {[] { Istanza<frmSTRUTTURE_CarichiAccidentali>().Mostra(); }, {}},
        {[] { Istanza<frmSTRUTTURE_CarichiSismici>().Mostra(); }, {}},
        {[] { Istanza<frmSTRUTTURE_CarichiRiempimento>().Mostra(); }, {}},
        {[] {
             auto& estremita = Istanza<frmSTRUTTURE_CarichiEstremita>();
             // Tipo must come before Mostra: the dialog is shown modally, so anything after Mostra
             // would run only once it has closed.
             estremita.Tipo(true);
             estremita.Mostra();
         },
         {{"frmSTRUTTURE_CarichiEstremita", {"optCARICO(0)"}}}},
        {[] {
             auto& estremita = Istanza<frmSTRUTTURE_CarichiEstremita>();
             estremita.Tipo(false);
             estremita.Mostra();
         },
         {{"frmSTRUTTURE_CarichiEstremita", {"optSpinta(3)"}}}},
        {[] { Istanza<frmVER_PIETRE>().Mostra(); }, {}},
    };
    return dialoghi;
}

}  // namespace velto::test
