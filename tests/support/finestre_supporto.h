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
inline void AttendiAttiva(QWidget& finestra) {
    finestra.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &finestra; }));
}

}  // namespace velto::test
