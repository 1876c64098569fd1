/*
 * Builds a statement's working state, reading Gen's currency and decimals once, and gives case
 * amounts in Lire for the tariff tables.
 */
#include "stato_parcella_esl.h"

#include "lire_euro.h"
#include "velto_gen.h"

namespace velto {

StatoParcellaESL::StatoParcellaESL(CasoESL caso_, DocumentoParcella& doc_)
    : caso(std::move(caso_)), doc(doc_), lire(Gen.InLire()), decimali(Gen.ImpostaDecimaliImporti()) {}

double StatoParcellaESL::InLire(double importo) const { return lire ? importo : EuroInLire(importo); }

}  // namespace velto
