#pragma once
// Multi-line text box for texts that go into the data files. A character the
// files cannot hold (the double quote, one Windows-1252 lacks) is refused,
// typed, pasted or composed, as in the single-line text control. A paste
// keeps its line breaks and tabs and loses any other control character.
// Tab moves to the next control, as in every other box.
#include <QPlainTextEdit>

namespace velto {

class TestoMultiriga : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TestoMultiriga(QWidget* genitore = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void insertFromMimeData(const QMimeData* dati) override;
    // Dead keys and input methods commit their text here, not as key presses.
    void inputMethodEvent(QInputMethodEvent* evento) override;
};

}  // namespace velto
