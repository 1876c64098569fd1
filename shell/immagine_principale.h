#pragma once
// The picture of the main window, drawn by the program at its natural size.
#include <QPixmap>

namespace velto {

inline constexpr int kLarghezzaImmagine = 990;
inline constexpr int kAltezzaImmagine = 680;

QPixmap ImmaginePrincipale();

}  // namespace velto
