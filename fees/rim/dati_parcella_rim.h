#pragma once
// The data section of a building-survey statement: the surveyed
// quantities with their surcharges, by plans, elevations and sections.
#include "caso_rim.h"

namespace velto {

class Documento;

// The section after its banner, skipping every quantity of 0: plans when
// some plan area is not 0 (rows by scale, regular then irregular, and the
// number of floors), elevations and sections when one of their two
// quantities is not 0 (and the number of elevations).
void StampaSpecificaRIM(Documento& doc, const CasoRIM& caso);

// The scale of a plan row as the statement prints it: "1:10" to "1:500".
const char* ScalaRIM(int scala);

}  // namespace velto
