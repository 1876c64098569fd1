#include "finestra.h"

#include "controllo_base.h"
#include "ordine_tab.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace velto {

namespace {

// Set by CentraForm on a hidden window, cleared when it is centred as shown.
constexpr char kDaCentrare[] = "velto_da_centrare";

std::vector<Finestra*>& Istanze() {
    static std::vector<Finestra*> istanze;
    return istanze;
}

}  // namespace

Finestra::Finestra(QWidget* genitore) : QDialog(genitore) {}

Finestra::~Finestra() {
    // The window's own part is gone by now: the controls, destroyed next,
    // must not run its handlers when the focus leaves them.
    for (ControlloBase* controllo : findChildren<ControlloBase*>()) controllo->Congeda();
}

void Finestra::Carica() {
    if (caricata_)
        return;
    tipodiUscita_ = -1;
    caricata_ = true;
    // Scripts and tests find a window by its class name, as the program names it.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()).section("::", -1));
    CreaControlli();
    AlCaricamento();
}

void Finestra::Mostra() {
    Carica();
    if (!caricata_ || isVisible())
        return;          // unloaded by its own load handler, or already on screen
    tipodiUscita_ = -1;  // a dialog that only hides keeps no end of an earlier show
    setWindowModality(Qt::ApplicationModal);
    compari();
    if (isVisible())
        exec();  // returns when the window is hidden or unloaded
}

void Finestra::MostraNonModale() {
    Carica();
    if (!caricata_)
        return;
    if (!isVisible())
        setWindowModality(Qt::NonModal);
    compari();
}

void Finestra::Nascondi() {
    chiusuraDaCodice_ = true;
    hide();
    chiusuraDaCodice_ = false;
}

void Finestra::Scarica() {
    if (!caricata_)
        return;
    AlloScaricamento();
    Nascondi();
    distruggiControlli();
    // The next load sizes the window afresh for what its caller shows: no
    // size, minimum or maximum of an earlier caller stays behind.
    setAttribute(Qt::WA_Resized, false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    caricata_ = false;
}

void Finestra::closeEvent(QCloseEvent* evento) {
    if (chiusuraDaCodice_ || !isVisible()) {
        evento->accept();
        return;
    }
    // The layer hides or keeps the window itself: Qt must not do it again.
    evento->ignore();
    chiusuraDallUtente();
}

void Finestra::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Texts given after the load may have grown the window's minimum.
    if (layout())
        layout()->activate();
    const QScreen* schermo = screen();
    const int titolo =
        std::min(LarghezzaPerTitolo(windowTitle()), schermo ? schermo->availableGeometry().width() : QWIDGETSIZE_MAX);
    if (width() < titolo) {
        const bool fissa = minimumWidth() == maximumWidth();
        setMaximumWidth(std::max(maximumWidth(), titolo));
        if (fissa)
            setMinimumWidth(titolo);
        resize(titolo, height());
    }
    if (property(kDaCentrare).toBool())
        CentraForm(*this);
}

bool Finestra::focusNextPrevChild(bool avanti) {
    QWidget* prossimo = FermataDopo(*this, avanti);
    if (!prossimo)
        return QDialog::focusNextPrevChild(avanti);
    prossimo->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Finestra::keyPressEvent(QKeyEvent* evento) {
    // A key that reaches the window went first to the control with the
    // focus, which did not take it.
    if (evento->matches(QKeySequence::Cancel) && CasellaScrivibile(focusWidget())) {
        evento->accept();
        return;
    }
    // Enter on a button presses it, as Space does; on an option or a check
    // box it presses the O.K. the choice belongs to, as a default button
    // would. The boxes and the multi-line boxes keep their own Enter: it
    // never comes here; a list lets it come and presses nothing.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        QAbstractButton* pulsante = qobject_cast<QPushButton*>(focusWidget());
        if (const auto* scelta = qobject_cast<QAbstractButton*>(focusWidget());
            !pulsante && scelta && scelta->isCheckable())
            pulsante = PulsanteOK(*scelta);
        if (pulsante && pulsante->isEnabled()) {
            evento->accept();
            if (!evento->isAutoRepeat())
                pulsante->click();
            return;
        }
    }
    QDialog::keyPressEvent(evento);
}

void Finestra::reject() { chiusuraDallUtente(); }

void Finestra::compari() {
    const bool nascosta = !isVisible();
    if (nascosta) {
        // The window in use is the caller: a window manager keeps a window
        // above the one it is transient for, and shows it again there.
        QWidget* chiamante = QApplication::activeModalWidget();
        if (!chiamante)
            chiamante = QApplication::activeWindow();
        create();  // the native window, whose owner the window manager reads at the show
        windowHandle()->setTransientParent(
            chiamante && chiamante != this && chiamante->isVisible() ? chiamante->windowHandle() : nullptr);
        show();
        // Shown again, a window that does not place itself (CentraForm)
        // stands where it stood: Qt would place it anew by its frame, which a
        // window manager shifts by the frame's width.
        setAttribute(Qt::WA_Moved);
    }
    // Shown again, a window stands where it stood among the others: it
    // comes in front of them.
    raise();
    activateWindow();
    // Hidden and shown again at once (the next lotto in the same window),
    // the window is still the platform's focus window: Qt waits a moment
    // before it takes a lost focus as gone, and then sees no change to
    // activate. Its focus control would take the keys with no focus drawn.
    if (windowHandle() && QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
    const QWidget* primo = nascosta ? focusSulPrimo() : nullptr;
    AllAttivazione();
    // The handler may show, hide or choose the controls: the first one is
    // found again, unless the handler gave the focus to a control of its own.
    const QWidget* fuoco = focusWidget();
    if (nascosta && isVisible() && (fuoco == primo || !fuoco || !fuoco->isVisible() || !fuoco->isEnabled()))
        focusSulPrimo();
}

const QWidget* Finestra::focusSulPrimo() {
    QWidget* primo = PrimaFermata(*this);
    if (!primo)
        return nullptr;
    primo->setFocus(Qt::TabFocusReason);
    // The focus shows where it is, as after a Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    return primo;
}

void Finestra::chiusuraDallUtente() {
    if (AllaChiusuraDallUtente()) {
        tipodiUscita_ = 0;
        Scarica();
    } else if (!isVisible()) {
        tipodiUscita_ = 0;  // the handler hid the window: still the user's end
    }
}

void Finestra::distruggiControlli() {
    delete layout();
    // The controls may be in the middle of their own signal (an O.K. that
    // unloads its window): detach them now, delete them when it is safe.
    const auto figli = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* figlio : figli) {
        if (figlio->isWindow())
            continue;
        figlio->hide();
        figlio->setParent(nullptr);
        figlio->deleteLater();
    }
}

bool CasellaScrivibile(const QWidget* controllo) {
    if (const auto* riga = qobject_cast<const QLineEdit*>(controllo))
        return !riga->isReadOnly();
    if (const auto* testo = qobject_cast<const QPlainTextEdit*>(controllo))
        return !testo->isReadOnly();
    if (const auto* testo = qobject_cast<const QTextEdit*>(controllo))
        return !testo->isReadOnly();
    if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(controllo))
        return !numero->isReadOnly();
    if (const auto* lista = qobject_cast<const QComboBox*>(controllo))
        return lista->isEditable();
    return false;
}

QAbstractButton* PulsanteOK(const QWidget& controllo) {
    const QWidget* finestra = controllo.window();
    // An O.K. belongs to the frame it stands in, else to the window.
    const auto cornice = [finestra](const QWidget* w) {
        w = w->parentWidget();
        while (w && w != finestra && !qobject_cast<const QGroupBox*>(w)) w = w->parentWidget();
        return w;
    };
    std::vector<QAbstractButton*> ok;
    for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>()) {
        const QString testo = QString(pulsante->text()).remove('&');
        if ((testo == "O.K." || testo == "O.K") && !pulsante->isCheckable() && pulsante->window() == finestra &&
            pulsante->isVisibleTo(finestra))
            ok.push_back(pulsante);
    }
    for (const QWidget* intorno = cornice(&controllo); intorno;
         intorno = intorno == finestra ? nullptr : cornice(intorno)) {
        QAbstractButton* suo = nullptr;
        for (QAbstractButton* pulsante : ok) {
            if (cornice(pulsante) != intorno)
                continue;
            if (suo)
                return nullptr;  // two O.K. in one frame: neither is the one
            suo = pulsante;
        }
        if (suo)
            return suo;
    }
    return nullptr;
}

Finestra* TieniIstanza(Finestra* finestra) {
    Istanze().push_back(finestra);
    return finestra;
}

void ScaricaFinestre() {
    // By index: an unload may create another shared instance.
    for (std::size_t i = 0; i < Istanze().size(); ++i) Istanze()[i]->Scarica();
}

int LarghezzaPerTitolo(const QString& titolo) {
    // The icon and the three buttons of a title bar, with their margins.
    constexpr int kRiquadriDellaBarra = 4 * 30;
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    return QFontMetrics(grassetto).horizontalAdvance(titolo) + kRiquadriDellaBarra;
}

void CentraForm(QWidget& finestra) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QMargins cornice = finestra.windowHandle() ? finestra.windowHandle()->frameMargins() : QMargins();
    if (!finestra.testAttribute(Qt::WA_Resized)) {
        finestra.adjustSize();
        // adjustSize keeps a window within two thirds of the screen's height:
        // one whose wrapped captions need more takes it, up to the screen.
        if (const QLayout* impaginazione = finestra.layout(); impaginazione && impaginazione->hasHeightForWidth()) {
            const int altezza = std::min(impaginazione->totalHeightForWidth(finestra.width()),
                                         schermo->availableGeometry().height() - cornice.top() - cornice.bottom());
            if (altezza > finestra.height())
                finestra.resize(finestra.width(), altezza);
        }
    }
    // The window itself stands in the middle, its frame around it: the frame
    // a window manager draws is known only once the window has been shown,
    // and a window opened again stands where it stood the first time.
    const QRect area = schermo->geometry();
    finestra.setGeometry(area.x() + (area.width() - finestra.width()) / 2,
                         area.y() + (area.height() - finestra.height()) / 2, finestra.width(), finestra.height());
    finestra.setProperty(kDaCentrare, !finestra.isVisible() && qobject_cast<Finestra*>(&finestra));
}

}  // namespace velto
