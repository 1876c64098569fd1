#pragma once
// The two drawings of the lattice-floor window on its Lavagna: the scheme of
// the inputs (the seven bars the lists size, and the joist's section) and the
// bar layout of a completed design, to the scale of that design's own span.
// Each sets up the canvas (8500 x 3500 twips, x 0 to 1400, y 500 at the top
// to 0, black on white), clears it, draws, and gives the panel's caption.
//
//   frame->setTitle(DisegnaArmature(ultimo ? &*ultimo : nullptr, lavagna));
#include <QString>

namespace velto {

class Lavagna;
struct EsitoSolaioTraliccio;

QString DisegnaSchemaInput(Lavagna& lavagna);
// Without a completed design, or with a span of 0, the input scheme.
QString DisegnaArmature(const EsitoSolaioTraliccio* progetto, Lavagna& lavagna);

}  // namespace velto
