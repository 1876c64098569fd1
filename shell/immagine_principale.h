#pragma once
// The picture of the main window, drawn by the program at its natural size.
#include <QPixmap>

namespace velto {

inline constexpr int LARGHEZZA_IMMAGINE = 990;
inline constexpr int ALTEZZA_IMMAGINE = 680;

QPixmap ImmaginePrincipale();

}  // namespace velto
