#include "percorso_tab.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <vector>

#include "controllo_base.h"
#include "ordine_tab.h"

namespace velto::test {

namespace {

// Where the focus goes when `controllo` takes it: an input control hands it
// to its box.
QWidget* Bersaglio(QWidget* controllo) {
    while (controllo && controllo->focusProxy()) controllo = controllo->focusProxy();
    return controllo;
}

// The control as the user knows it: an input control for its box.
QString Nome(const QWidget* controllo, const QWidget& finestra) {
    if (!controllo)
        return "nothing";
    if (controllo == &finestra)
        return "the window itself";
    while (controllo->parentWidget() && controllo->parentWidget()->focusProxy() == controllo)
        controllo = controllo->parentWidget();
    return controllo->objectName().isEmpty() ? QString(controllo->metaObject()->className()) : controllo->objectName();
}

// Keys move the focus only in the active window. On the offscreen platform a
// window shown again is never activated while the platform still holds it as
// its focus window: a window of its own takes the focus first and goes.
bool Attiva(QWidget& finestra) {
    const auto attiva = [&] { return QApplication::activeWindow() == &finestra; };
    if (attiva())
        return true;
    finestra.activateWindow();
    if (QTest::qWaitFor(attiva, 200))
        return true;
    {
        QWidget passante(&finestra, Qt::Tool);
        passante.show();
        static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() == &passante; }, 1000));
    }
    finestra.activateWindow();
    return QTest::qWaitFor(attiva, 1000);
}

// The box with the focus refuses the value it shows: it is emptied, or given
// its lowest value when it refuses an empty box too. False for any other
// control, or a box that takes its value.
bool Sblocca(QWidget* casella) {
    auto* controllo = casella ? qobject_cast<ControlloBase*>(casella->parentWidget()) : nullptr;
    auto* testo = qobject_cast<QLineEdit*>(casella);
    if (!controllo || !testo || controllo->Accettabile())
        return false;
    testo->clear();
    if (!controllo->Accettabile())
        controllo->setProperty("Valore", controllo->property("ValoreMin"));
    return true;
}

}  // namespace

QStringList PercorriTab(QWidget& finestra, const Apertura& apertura) {
    QStringList difetti;
    const std::vector<QWidget*> fermate = FermateTab(finestra);
    if (fermate.empty())
        return difetti;
    if (apertura.nuova) {
        QWidget* atteso = apertura.primo.isEmpty() ? fermate.front() : finestra.findChild<QWidget*>(apertura.primo);
        QWidget* aperta = finestra.focusWidget();
        if (aperta != Bersaglio(atteso))
            difetti
                << QString("opens with the focus on %1, not on %2").arg(Nome(aperta, finestra), Nome(atteso, finestra));
        else if (aperta->visibleRegion().isEmpty())
            difetti << QString("opens with the focus on %1, out of sight").arg(Nome(aperta, finestra));
        else if (!finestra.testAttribute(Qt::WA_KeyboardFocusChange))
            difetti << "opens with the focus not drawn";
    }

    if (!Attiva(finestra))
        return difetti << "cannot be made the active window: its Tab order was not walked";
    fermate.front()->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= fermate.size(); ++i) {
        QWidget* da = QApplication::focusWidget();
        QTest::keyClick(da ? da : &finestra, Qt::Key_Tab);
        if (QApplication::focusWidget() == da && Sblocca(da))
            QTest::keyClick(da, Qt::Key_Tab);
        QWidget* arrivo = QApplication::focusWidget();
        QWidget* attesa = fermate[i % fermate.size()];
        if (arrivo == Bersaglio(attesa))
            continue;
        difetti << QString("Tab from %1 goes to %2, not to %3")
                       .arg(Nome(da, finestra), Nome(arrivo, finestra), Nome(attesa, finestra));
        attesa->setFocus(Qt::TabFocusReason);  // the walk goes on along the order
    }
    return difetti;
}

}  // namespace velto::test
