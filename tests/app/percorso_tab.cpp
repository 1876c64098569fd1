#include "percorso_tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "controllo_base.h"
#include "finestra.h"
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

// The style draws the focus on the control: it has the focus, in the active
// window, and the window shows where the focus is (as after a Tab). The
// activation may still be on its way.
bool FocusDisegnato(const QWidget& controllo) {
    return QTest::qWaitFor(
        [&] {
            QStyleOption stato;
            stato.initFrom(&controllo);
            const QStyle::State disegnato =
                QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Active;
            return (stato.state & disegnato) == disegnato;
        },
        1000);
}

// Where a key typed in the window goes, as the platform hands it over: the
// first control that receives it. The key is taken there and has no effect.
class PrimoDestinatario : public QObject {
public:
    QWidget* controllo = nullptr;

protected:
    // The native window hands the key on to its control: only a control
    // takes it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* ricevente = qobject_cast<QWidget*>(oggetto);
        if (!ricevente || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease))
            return false;
        if (!controllo && evento->type() == QEvent::KeyPress)
            controllo = ricevente;
        return true;
    }
};

QWidget* DoveVaUnaCifra(QWidget& finestra) {
    PrimoDestinatario destinatario;
    qApp->installEventFilter(&destinatario);
    QTest::keyClick(finestra.windowHandle(), Qt::Key_5);
    qApp->removeEventFilter(&destinatario);
    return destinatario.controllo;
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

// The window shows an O.K. (a window of choices; a tool that computes on
// screen has none).
bool ConOK(const QWidget& finestra) {
    for (const QAbstractButton* pulsante : finestra.findChildren<QAbstractButton*>())
        if (const QString testo = QString(pulsante->text()).remove('&');
            (testo == "O.K." || testo == "O.K") && pulsante->isVisible())
            return true;
    return false;
}

// A window that opens on an option of a group opens on the one chosen,
// where Enter presses the O.K. that confirms it (when the window has one):
// the fault, if not.
QString SceltaMancata(const QWidget& aperta, const QWidget& finestra) {
    const auto* opzione = qobject_cast<const QRadioButton*>(&aperta);
    if (!opzione || !opzione->autoExclusive())
        return {};
    for (const QRadioButton* altra : aperta.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (altra != opzione && altra->isChecked() && altra->isVisible())
            return QString("opens on the option %1, not on %2, the one chosen")
                .arg(Nome(opzione, finestra), Nome(altra, finestra));
    if (opzione->isChecked() && ConOK(finestra) && !PulsanteOK(aperta))
        return QString("opens on the option %1, where Enter presses no O.K.").arg(Nome(opzione, finestra));
    return {};
}

}  // namespace

QStringList PercorriTab(QWidget& finestra, const Apertura& apertura) {
    QStringList difetti;
    const std::vector<QWidget*> fermate = FermateTab(finestra);
    if (fermate.empty())
        return difetti;
    if (apertura.nuova) {
        QWidget* atteso =
            apertura.primo.isEmpty() ? PrimaFermata(finestra) : finestra.findChild<QWidget*>(apertura.primo);
        QWidget* aperta = finestra.focusWidget();
        if (aperta != Bersaglio(atteso))
            difetti
                << QString("opens with the focus on %1, not on %2").arg(Nome(aperta, finestra), Nome(atteso, finestra));
        else if (aperta->visibleRegion().isEmpty())
            difetti << QString("opens with the focus on %1, out of sight").arg(Nome(aperta, finestra));
        else if (!FocusDisegnato(*aperta))
            difetti << QString("opens with the focus on %1 not drawn").arg(Nome(aperta, finestra));
        else if (QWidget* tasto = DoveVaUnaCifra(finestra); tasto != aperta)
            difetti << QString("opens with the focus drawn on %1, a digit typed goes to %2")
                           .arg(Nome(aperta, finestra), Nome(tasto, finestra));
        else if (const QString scelta = SceltaMancata(*aperta, finestra); !scelta.isEmpty())
            difetti << scelta;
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

QStringList DoveApre(const QWidget& finestra) {
    const QWidget* aperta = finestra.focusWidget();
    QStringList nomi{Nome(aperta, finestra)};
    if (const auto* opzione = qobject_cast<const QRadioButton*>(aperta); opzione && opzione->autoExclusive())
        for (const QRadioButton* altra :
             aperta->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (altra != opzione)
                nomi << Nome(altra, finestra);
    return nomi;
}

}  // namespace velto::test
