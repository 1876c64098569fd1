#pragma once
// The picture of the main window, drawn by the program each time it is
// painted: no copy of its pixels is kept. Its drawing (an elevation and the
// title block) keeps its natural size of 990 x 680; the drawing board under
// it (ground, squared paper, border) fills the control, which fills the
// window: no band of the window's own colour at any screen size.
//
//   setCentralWidget(new ImmaginePrincipale(this));  // the control Image1
//   label->setPixmap(ImmagineRidotta(495));          // the 990 x 680 picture, reduced
#include <QPixmap>
#include <QWidget>

namespace velto {

inline constexpr int kLarghezzaImmagine = 990;
inline constexpr int kAltezzaImmagine = 680;

// The picture control `Image1`: the drawing at its natural size across the
// middle, a quarter of the free height from the top, on a board as large
// as the control.
class ImmaginePrincipale : public QWidget {
public:
    explicit ImmaginePrincipale(QWidget* genitore);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// The picture reduced to `larghezza` pixels across, its proportions kept.
QPixmap ImmagineRidotta(int larghezza);

}  // namespace velto
