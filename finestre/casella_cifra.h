#pragma once
// A line box for a figure: it shows the figure whole or not at all. A
// figure wider than the room the box gives its text is never shown with its
// first or last digits cut: the box draws a row of "#" in its place, as a
// spreadsheet does, and the whole figure shows in its tooltip. The text
// itself stays as it is: selecting and copying take the whole figure. While
// the user types in the box the text scrolls, as in any text box.
//
//   auto* risultato = new CasellaCifra(this);
//   risultato->setMinimumWidth(CasellaCifra::LarghezzaPer(*risultato, "99.999,99"));
//
// The number boxes are such boxes (controllo_base.h); the boxes of free
// text (names, bar strings) scroll their text instead (setSoloIntera).
#include <QLineEdit>
#include <QString>

namespace velto {

class CasellaCifra : public QLineEdit {
public:
    explicit CasellaCifra(QWidget* parent = nullptr);

    // The width a box needs to show `testo` whole in its font, frame and
    // margins included.
    static int LarghezzaPer(const QLineEdit& casella, const QString& testo);

    // Whether the box draws its text: a figure that fits its room, any text
    // while the user types in the box, or a box of free text.
    bool MostraIlTesto() const;

    void setSoloIntera(bool soloIntera);

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    // The room of the text: the contents less QLineEdit's own margins.
    QRect Stanza() const;

    bool soloIntera_ = true;
};

}  // namespace velto
