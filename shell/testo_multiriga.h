#pragma once
// Multi-line text box for texts that go into the data files. The double
// quote is refused, typed, pasted or composed: the files have no way to hold it.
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
