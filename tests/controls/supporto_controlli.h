#pragma once
// A window holding the control under test beside a plain text box (where the
// focus goes when the control is left), with every message box captured.
#include "controllo_base.h"
#include "messaggio.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Readable QString in failure reports.
inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace velto::test {

class ProvaControllo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places a control of kind C in the window, shows the window and gives
    // the control the focus.
    template <class C>
    C* Crea() {
        auto* controllo = new C(finestra_.get());
        layout_->insertWidget(0, controllo);
        Mostra();
        Entra(controllo);
        return controllo;
    }
    void Mostra();

    static QLineEdit* Casella(ControlloBase* controllo);
    // Types `tasti` into the control's box. Besides the characters typed as
    // they are: ⌫ Backspace, ⌦ Delete, ⏎ Enter, ⎋ Esc, ← → arrows, ↖ Home,
    // ↘ End, ⎘ Ctrl+V, ⇥ Tab, ⎀ a paste from the box's own menu.
    static void Digita(ControlloBase* controllo, const QString& tasti);
    // Focus into the control, and out of it to the plain box, as Tab does.
    static void Entra(ControlloBase* controllo);
    void Esci();

    // The texts of the messages shown since the last call, then forgotten.
    std::vector<QString> Testi();

    std::unique_ptr<QWidget> finestra_;
    QVBoxLayout* layout_ = nullptr;
    QLineEdit* altro_ = nullptr;
    std::vector<MessaggioMostrato> messaggi_;
};

}  // namespace velto::test
