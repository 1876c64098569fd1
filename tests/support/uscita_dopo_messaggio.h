#pragma once
// The user's way through a message box while an input box has the focus:
// the real box shows (no responder installed), takes the keyboard and is
// closed with O.K.; the window gets the keyboard back, the user types on and
// clicks another control. The box's exit must run then, on the text shown.
//
//   ImpostaRisponditore({});                      // the real message boxes
//   const auto testi = RifiutoPoiClic(*riga, "4.", ",5", *altra);
//   EXPECT_EQ(testi, ...);                         // the messages shown
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

#include "finestra_attiva.h"

namespace velto::test {

// Every real message box shown while it lives is closed with O.K. as soon as
// it shows; `testi` keeps their texts.
class ChiudiMessaggi {
public:
    ChiudiMessaggi() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                testi.push_back(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }
    std::vector<QString> testi;

private:
    QTimer timer_;
};

// Back from a message, the window of `controllo` takes the keyboard again by
// itself: waited for, never asked for. False, failing the test, when it
// never does.
inline bool AttendiTastiera(QWidget& controllo) {
    const bool tornata = QTest::qWaitFor([&] { return QApplication::activeWindow() == controllo.window(); });
    EXPECT_TRUE(tornata) << "the window never got the keyboard back";
    return tornata;
}

// The user, back from a message, clicks `controllo` (the line of an input
// box, a list, a button) once its window is active again; a list's pop-up is
// closed again.
inline void ClicDopoIlMessaggio(QWidget& controllo) {
    if (!AttendiTastiera(controllo))
        return;
    QTest::mouseClick(&controllo, Qt::LeftButton, Qt::NoModifier, controllo.rect().center());
    if (auto* elenco = qobject_cast<QComboBox*>(&controllo))
        elenco->hidePopup();
}

// Clicks `casella` (unless it opened with the focus), types `prima` over its
// whole text, whose last key the box refuses with its message, closes the
// message, types `dopo` and clicks `altro`. Returns the texts of the
// messages shown.
inline std::vector<QString> RifiutoPoiClic(QLineEdit& casella, const QString& prima, const QString& dopo,
                                           QWidget& altro) {
    ChiudiMessaggi chiudi;
    if (!FinestraAttivaDi(casella))
        return chiudi.testi;
    if (!casella.hasFocus())
        QTest::mouseClick(&casella, Qt::LeftButton);
    EXPECT_EQ(casella.selectedText(), casella.text()) << "the box took the focus without selecting its text";
    QTest::keyClicks(&casella, prima);
    if (!AttendiTastiera(casella))
        return chiudi.testi;
    QTest::keyClicks(&casella, dopo);
    ClicDopoIlMessaggio(altro);
    return chiudi.testi;
}

}  // namespace velto::test
