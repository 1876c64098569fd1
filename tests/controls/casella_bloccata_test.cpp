// A locked number box shows what its window wrote there, and the user does
// not write in it: Esc typed there is the window's, as on a button, and
// closes it with no message (a window may open with the focus there).
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "decifield.h"
#include "messaggio.h"
#include "wholefield.h"

namespace {

TEST(CasellaBloccata, EscChiudeLaFinestra) {
    std::vector<velto::MessaggioMostrato> messaggi;
    velto::ImpostaRisponditore([&](const velto::MessaggioMostrato& messaggio) {
        messaggi.push_back(messaggio);
        return velto::Risposta::OK;
    });
    const std::function<velto::ControlloNumerico*(QWidget*)> tipi[] = {
        [](QWidget* genitore) { return new velto::Decifield(genitore); },
        [](QWidget* genitore) { return new velto::Wholefield(genitore); },
    };
    for (const auto& crea : tipi) {
        QDialog dialogo;
        velto::ControlloNumerico* casella = crea(&dialogo);
        SCOPED_TRACE(casella->metaObject()->className());
        casella->setLocked(true);
        (new QVBoxLayout(&dialogo))->addWidget(casella);
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        auto* testo = casella->findChild<QLineEdit*>("txtBase");
        testo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(testo, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
        EXPECT_TRUE(messaggi.empty());
    }
    velto::ImpostaRisponditore({});
}

}  // namespace
