#pragma once
// A turn of the mouse wheel over a control, as the platform hands it over:
// to the widget under the pointer (the control itself, or the part of it
// there, such as a date box's text), as a spontaneous event, which Qt lets
// give the focus and go on to what holds the control when nothing takes it.
// The platform hands it over whether the window is the active one or not (a
// test of a window not in use turns the wheel over it), so this helper does
// not wait for the window: RotellaNellElenco, the user at a list, does.
//
//   GiraRotella(*data, 2);    // two notches up over the middle of the box
//   GiraRotella(*lista, -1);  // one notch down
#include <QApplication>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace velto::test {

inline void GiraRotella(QWidget& controllo, int scatti) {
    const QPoint globale = controllo.mapToGlobal(controllo.rect().center());
    QWidget* sotto = controllo.childAt(controllo.rect().center());
    if (!sotto)
        sotto = &controllo;
    QWheelEvent giro(sotto->mapFromGlobal(globale), globale, QPoint(), QPoint(0, 120 * scatti), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&giro);
    QApplication::instance()->notify(sotto, &giro);
}

}  // namespace velto::test
