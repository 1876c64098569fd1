#pragma once
// Helpers of the window tests of the fee kinds.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace velto::test {

// A box refuses a value when the focus leaves it, and focus moves only in the
// active window: a step that expects the refusal's message makes sure the
// window shown again is the active one.
//
// The offscreen platform keeps the focus on a window that an earlier test
// closed from its close box; shown again, that window gets no activation of
// its own, so the application is told directly.
inline void AttendiAttiva(QWidget& finestra) {
    const auto attiva = [&] { return QApplication::activeWindow() == &finestra; };
    finestra.activateWindow();
    if (!QTest::qWaitFor(attiva, 500))
        QApplication::setActiveWindow(&finestra);
    EXPECT_TRUE(QTest::qWaitFor(attiva));
}

}  // namespace velto::test
