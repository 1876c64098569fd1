#pragma once
// Anchorage lengths of the lattice floor's bars, in m rounded up to a whole
// multiple of 5 cm (a length already on one stays). Diameters in mm, forces
// in kg, areas in cm2, stresses in kg/cm2; area and bond stress above 0.
namespace velto {

// Bottom bars at a support: d x (forza / area) / (40 x aderenza) cm.
double LunghezzaAncoraggio(double forza, double area, double diametro, double aderenza);

// The part of a top bar inside its support, from L0 = d x sigma / (40 x
// aderenza) cm: raised in turn to L0 / 3, ten diameters and 15 cm where L
// less twenty diameters falls below each; twenty diameters are taken off
// only when none of the three raised it.
double AncoraggioIncastro(double diametro, double sigma, double aderenza);

// The extension of a top bar beyond the zero-moment point: ten diameters,
// at least 15 cm.
double Prolungamento(double diametro);

}  // namespace velto
