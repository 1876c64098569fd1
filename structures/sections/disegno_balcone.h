#pragma once
// The scheme of a stone balcony on a Lavagna: a front view of the slab and
// its supports on the left, a section through the wall on the right, with the
// dimension symbols of the window's boxes. It is fixed for each kind and not
// drawn to scale.
//
//   DisegnaBalcone(2, lavagna);   // 1 plain slab, 2 on corbels, 3 on beams
//
// The surface comes with its user scale (x 0 to 30, y 0 to 10 upwards) and
// its background colour; any other kind leaves it as it was.
namespace velto {

class Lavagna;

void DisegnaBalcone(int tipo, Lavagna& lavagna);

}  // namespace velto
