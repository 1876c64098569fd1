#pragma once
// The data section of a topographic-survey statement: hectares by
// scale with their surcharges, profiles, cross sections, GPS benchmarks.
#include "caso_rpa.h"

namespace velto {

class Documento;
struct TariffeRPA;

// The section after its banner, skipping every item of 0. Figures stand
// right-aligned in fields of 10 characters; a wider one is printed whole
// and its line grows.
void StampaSpecificaRPA(Documento& doc, const CasoRPA& caso, const TariffeRPA& tariffe);

}  // namespace velto
