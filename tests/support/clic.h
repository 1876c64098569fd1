#pragma once
// A real mouse click into a text box just left of its last character, where
// a user aims to put the caret before it, once its window is active
// (finestra_attiva.h).
//
//   ClicPrimaDellUltimo(casella);   // then type, as the user would
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "finestra_attiva.h"

namespace velto::test {

inline void ClicPrimaDellUltimo(QLineEdit* casella) {
    if (!FinestraAttivaDi(*casella))
        return;
    const auto ultimo = casella->text().size() - 1;
    const int y = casella->height() / 2;
    // The rightmost point that puts the caret before the last character
    // stands on that character's left half; half its width back is its edge.
    int destro = -1;
    for (int x = 0; x < casella->width(); ++x)
        if (casella->cursorPositionAt(QPoint(x, y)) == ultimo)
            destro = x;
    ASSERT_GE(destro, 0) << "no point of the box puts the caret before its last character";
    const int bordo = destro - casella->fontMetrics().horizontalAdvance(casella->text().right(1)) / 2;
    const int x = casella->cursorPositionAt(QPoint(bordo, y)) == ultimo ? bordo : destro;
    QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

}  // namespace velto::test
