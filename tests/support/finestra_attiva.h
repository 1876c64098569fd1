#pragma once
// A user clicks, types or moves the focus only in the active window. A window
// just shown becomes active a moment later (later still on a slow or busy
// machine), and until then a click gives no focus, a key finds no box with
// the focus and a box left runs no exit: the kit's helpers that send real
// clicks and keys, or move the focus, wait here first.
//
//   if (!FinestraAttivaDi(casella))  // the failure names the window
//       return;
//   QTest::mouseClick(&casella, Qt::LeftButton);
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace velto::test {

// The window of `controllo` made the active one, as a user's click into it
// makes it, and waited for. False, with a failure naming the window, when it
// never becomes so.
[[nodiscard]] inline bool FinestraAttivaDi(QWidget& controllo) {
    QWidget* finestra = controllo.window();
    const auto attiva = [finestra] { return QApplication::activeWindow() == finestra; };
    if (attiva())
        return true;
    finestra->activateWindow();
    if (QTest::qWaitFor(attiva))
        return true;
    const auto nome = [](const QWidget& widget) {  // its class when it has no name
        return widget.objectName().isEmpty() ? std::string(widget.metaObject()->className())
                                             : widget.objectName().toStdString();
    };
    ADD_FAILURE() << "the window " << nome(*finestra) << " \"" << finestra->windowTitle().toStdString()
                  << "\" never became active: nothing was sent to " << nome(controllo);
    return false;
}

}  // namespace velto::test
