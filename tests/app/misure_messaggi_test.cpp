// The message boxes of the input controls' refusals, the narrowest the
// program shows (a short text under a long title), raised by the real
// controls and then shown for real (the fixture measures every box raised).
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "decifield.h"
#include "finestra_attiva.h"
#include "linefield.h"
#include "misure_comune.h"
#include "rebarfield.h"
#include "wholefield.h"

namespace {

class MisureMessaggi : public velto::test::ProvaMisure {};

TEST_F(MisureMessaggi, RifiutiDelleCaselle) {
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* decimale = new velto::Decifield(&finestra);
    decimale->setValoreMax(10);
    auto* intero = new velto::Wholefield(&finestra);
    auto* ferri = new velto::Rebarfield(&finestra);
    auto* testo = new velto::Linefield(&finestra);
    testo->setLunghezzaMax(3);
    for (QWidget* casella : std::initializer_list<QWidget*>{decimale, intero, ferri, testo})
        colonna->addWidget(casella);
    finestra.show();
    // The keys go to the active window: the one just shown, and again after
    // each refusal's box.
    const auto scrivi = [](QWidget* casella, const QString& digitato) {
        if (!velto::test::FinestraAttivaDi(*casella))
            return;
        casella->setFocus();
        for (const QChar carattere : digitato) QTest::keyClick(casella->findChild<QLineEdit*>(), carattere.toLatin1());
    };
    scrivi(decimale, "99");
    decimale->SegnalaRifiuto();  // "Troppo grande !"
    scrivi(decimale, "x");       // a key refused
    scrivi(intero, ",");
    scrivi(ferri, "x");
    ferri->findChild<QLineEdit*>()->setText("2D");
    ferri->SegnalaRifiuto();  // a bar string refused
    scrivi(testo, "abcd");    // too long
    EXPECT_GE(registro_.messaggi.size(), 5u);
}

}  // namespace
