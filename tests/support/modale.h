#pragma once
// Drives modal windows from a test: `f` runs inside the next modal window's
// event loop, once a modal window other than `tranne` is on screen.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velto::test {

inline void AlProssimoModale(std::function<void(QWidget*)> f, QWidget* tranne = nullptr, int tentativi = 500) {
    QTimer::singleShot(5, [f, tranne, tentativi] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale != tranne && modale->isVisible())
            f(modale);
        else if (tentativi > 0)
            AlProssimoModale(f, tranne, tentativi - 1);
    });
}

}  // namespace velto::test
