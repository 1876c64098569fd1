#pragma once
// A user's change of one datum of a window shown, by real events, and what a
// result box shows after it. Each helper first waits for the control's window
// to be the active one (finestra_attiva.h), as a user's click makes it.
//
//   TastoNellaCasella(*C("dfLunghezza"), Qt::Key_5);  // clicked into, then typed
//   RotellaNellElenco(*C<QComboBox>("cmbPutrella"), -1);  // the next item
//   ClicDelMouse(*C("Option2"));
//   EXPECT_TRUE(SenzaCifra(*C("dfRisultati(1)")));
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "finestra_attiva.h"
#include "giro_rotella.h"

namespace velto::test {

// The text box of an input control, or the box itself.
inline QLineEdit* RigaDi(QWidget& controllo) {
    if (auto* riga = qobject_cast<QLineEdit*>(&controllo))
        return riga;
    return controllo.findChild<QLineEdit*>();
}

// A click in the middle of the control; on an option or a tick box, on its
// round or square mark (its caption may end well before its middle).
inline void ClicDelMouse(QWidget& controllo) {
    if (!FinestraAttivaDi(controllo))
        return;
    QPoint punto = controllo.rect().center();
    if (const auto* opzione = qobject_cast<QAbstractButton*>(&controllo); opzione && opzione->isCheckable())
        punto.setX(controllo.style()->pixelMetric(qobject_cast<QRadioButton*>(&controllo)
                                                      ? QStyle::PM_ExclusiveIndicatorWidth
                                                      : QStyle::PM_IndicatorWidth) /
                   2);
    QTest::mouseClick(&controllo, Qt::LeftButton, Qt::NoModifier, punto);
}

// A click into the box (the box of an editable list too), then `tasto`.
inline void TastoNellaCasella(QWidget& controllo, Qt::Key tasto) {
    QLineEdit* riga = RigaDi(controllo);
    ASSERT_TRUE(riga) << controllo.objectName().toStdString();
    ClicDelMouse(*riga);
    ASSERT_TRUE(riga->hasFocus()) << controllo.objectName().toStdString();
    QTest::keyClick(riga, tasto);
}

// The list entered with Tab, then turned `scatti` notches (down when
// negative): the wheel picks only in the list the user is at.
inline void RotellaNellElenco(QComboBox& elenco, int scatti) {
    if (!FinestraAttivaDi(elenco))
        return;
    elenco.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(elenco.hasFocus()) << elenco.objectName().toStdString();
    GiraRotella(elenco, scatti);
}

// The result box shows no figure.
inline bool SenzaCifra(QWidget& casella) { return RigaDi(casella)->text().isEmpty(); }

}  // namespace velto::test
