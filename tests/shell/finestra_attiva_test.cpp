// The test kit's clicks and keys reach a window only once it is the active
// one, as a user's do: sent right after the window shows, while its
// activation is still on its way, a click into a box still gives it the
// focus; to a window that never becomes active nothing is sent, and the
// failure names the window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "cambio_utente.h"

namespace {

TEST(FinestraAttiva, ClicAppenaMostrataDaIlFuocoAllaCasella) {
    QWidget finestra;
    auto* colonna = new QVBoxLayout(&finestra);
    auto* prima = new QLineEdit(&finestra);
    auto* casella = new QLineEdit(&finestra);
    colonna->addWidget(prima);
    colonna->addWidget(casella);
    finestra.show();
    ASSERT_NE(QApplication::activeWindow(), &finestra) << "the window is active at once: nothing to wait for";
    velto::test::TastoNellaCasella(*casella, Qt::Key_7);
    EXPECT_TRUE(casella->hasFocus());
    EXPECT_EQ(casella->text(), "7");
}

TEST(FinestraAttiva, FinestraMaiAttivaNonRiceveNulla) {
    QWidget finestra;
    finestra.setObjectName("frmProva");
    finestra.setWindowTitle("PROVA");
    auto* pulsante = new QPushButton("O.K.", &finestra);
    pulsante->setObjectName("cmdOK");
    QSignalSpy premuto(pulsante, &QPushButton::pressed);
    ::testing::TestPartResultArray fallimenti;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercetta(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
        velto::test::ClicDelMouse(*pulsante);  // never shown
    }
    ASSERT_EQ(fallimenti.size(), 1);
    const std::string messaggio = fallimenti.GetTestPartResult(0).message();
    EXPECT_NE(messaggio.find("the window frmProva \"PROVA\" never became active: nothing was sent to cmdOK"),
              std::string::npos)
        << messaggio;
    EXPECT_EQ(premuto.count(), 0);
}

}  // namespace
