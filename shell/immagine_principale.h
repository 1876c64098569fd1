#pragma once
// The picture of the main window, drawn by the program at its natural size
// each time it is painted: no copy of its pixels is kept.
//
//   new ImmaginePrincipale(fondo);        // the control Image1, 990 x 680
//   label->setPixmap(ImmagineRidotta(495)); // a smaller copy, on request
#include <QPixmap>
#include <QWidget>

namespace velto {

inline constexpr int kLarghezzaImmagine = 990;
inline constexpr int kAltezzaImmagine = 680;

// The picture control `Image1`, of the picture's fixed size.
class ImmaginePrincipale : public QWidget {
public:
    explicit ImmaginePrincipale(QWidget* genitore);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// The picture reduced to `larghezza` pixels across, its proportions kept.
QPixmap ImmagineRidotta(int larghezza);

}  // namespace velto
