#include "frmUTI_CALCOLATRI.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controlli_nominati.h"
#include "messaggio.h"

namespace velto {

namespace {

struct Posto {
    int riga;
    int colonna;
};

// A key of the keyboard and the button it presses.
struct TastoPulsante {
    int tasto;
    const char* pulsante;
};

// clang-format off
// The digit keys by index, and the operator keys by index with their captions.
const Posto kCifre[] = {{4, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}};
const char* const kOperatori[] = {"/", "+", "X", "-", "="};
const Posto kPostiOperatori[] = {{3, 4}, {2, 3}, {3, 3}, {2, 4}, {4, 3}};

// The keys beside the digits.
const TastoPulsante kTasti[] = {
    {Qt::Key_Comma, "Decimal"}, {Qt::Key_Period, "Decimal"},
    {Qt::Key_Plus, "Operator(1)"},
    {Qt::Key_Minus, "Operator(3)"},
    {Qt::Key_Asterisk, "Operator(2)"},
    {Qt::Key_Slash, "Operator(0)"},
    {Qt::Key_Return, "Operator(4)"}, {Qt::Key_Enter, "Operator(4)"}, {Qt::Key_Equal, "Operator(4)"},
    {Qt::Key_Percent, "Percent"},
    {Qt::Key_Delete, "Cancel"}, {Qt::Key_Escape, "Cancel"},
};
// clang-format on

// Whether the key may be a calculator key. Shift is how some keyboards type
// *, = or %; with Ctrl or Alt the key is a shortcut, not a calculator key.
bool TastoDellaCalcolatrice(const QKeyEvent& evento) {
    constexpr Qt::KeyboardModifiers kAmmessi = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    return !evento.modifiers().testAnyFlags(~kAmmessi);
}

// The button a key presses; empty for a key the calculator does not take.
QString PulsanteDelTasto(const QKeyEvent& evento) {
    if (!TastoDellaCalcolatrice(evento))
        return {};
    const int tasto = evento.key();
    if (tasto >= Qt::Key_0 && tasto <= Qt::Key_9)
        return QString("Number(%1)").arg(tasto - Qt::Key_0);
    for (const TastoPulsante& t : kTasti)
        if (t.tasto == tasto)
            return t.pulsante;
    return {};
}

}  // namespace

template <class Tasto>
void frmUTI_CALCOLATRI::Premi(Tasto tasto) {
    const std::string messaggio = tasto(calcolatrice_);
    if (!messaggio.empty())
        Messaggio(QString::fromStdString(messaggio), Pulsanti::OK, Icona::Esclamativa, "Calcolatrice");
    Readout_->setText(QString::fromStdString(calcolatrice_.Display()));
}

void frmUTI_CALCOLATRI::CreaControlli() {
    setWindowTitle("Calcolatrice");
    auto* griglia = new QGridLayout(this);
    Readout_ = Etichetta(this, "Readout", "");
    Readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout_->setAutoFillBackground(true);
    QPalette tavolozza = Readout_->palette();
    tavolozza.setColor(QPalette::Window, QColor(255, 255, 0));
    tavolozza.setColor(QPalette::WindowText, QColor(0, 0, 0));
    Readout_->setPalette(tavolozza);
    Readout_->setFrameShape(QFrame::Panel);
    Readout_->setFrameShadow(QFrame::Sunken);
    QFont font = Readout_->font();
    font.setPointSize(font.pointSize() + 4);
    Readout_->setFont(font);
    griglia->addWidget(Readout_, 0, 0, 1, 5);

    const auto tasto = [this, griglia](const QString& nome, const QString& testo, Posto posto, int larghezza,
                                       auto azione) {
        QPushButton* pulsante = Pulsante(this, nome, testo);
        griglia->addWidget(pulsante, posto.riga, posto.colonna, 1, larghezza);
        connect(pulsante, &QPushButton::clicked, this, [this, azione] { Premi(azione); });
    };
    for (int cifra = 0; cifra <= 9; ++cifra)
        tasto(QString("Number(%1)").arg(cifra), QString::number(cifra), kCifre[cifra], cifra == 0 ? 2 : 1,
              [cifra](Calcolatrice& c) { return c.Number(cifra); });
    for (int i = 0; i < 5; ++i) {
        const char* op = kOperatori[i];
        tasto(QString("Operator(%1)").arg(i), op, kPostiOperatori[i], 1,
              [op](Calcolatrice& c) { return c.Operator(op); });
    }
    tasto("Cancel", "C", {1, 3}, 1, [](Calcolatrice& c) { return c.Cancel(); });
    tasto("CancelEntry", "CE", {1, 4}, 1, [](Calcolatrice& c) { return c.CancelEntry(); });
    tasto("Decimal", ",", {4, 2}, 1, [](Calcolatrice& c) { return c.Decimal(); });
    tasto("Percent", "%", {4, 4}, 1, [](Calcolatrice& c) { return c.Percent(); });
    tasto("comEURO", "EURO", {5, 0}, 2, [](Calcolatrice& c) { return c.comEURO(); });
    tasto("comLIRE", "LIRE", {5, 2}, 2, [](Calcolatrice& c) { return c.comLIRE(); });
}

void frmUTI_CALCOLATRI::keyPressEvent(QKeyEvent* evento) {
    // Before the window layer: there Enter would press the button with the
    // focus (a digit) and Esc would close the window.
    if (evento->key() == Qt::Key_Backspace && TastoDellaCalcolatrice(*evento)) {
        evento->accept();
        Premi([](Calcolatrice& c) { return c.TogliCifra(); });
        return;
    }
    const QString nome = PulsanteDelTasto(*evento);
    if (auto* pulsante = nome.isEmpty() ? nullptr : findChild<QPushButton*>(nome)) {
        evento->accept();
        pulsante->click();
        return;
    }
    Finestra::keyPressEvent(evento);
}

void frmUTI_CALCOLATRI::AlCaricamento() {
    // Not centred: the window opens where the system puts it.
    calcolatrice_ = Calcolatrice{};
    Readout_->setText(QString::fromStdString(calcolatrice_.Display()));
}

}  // namespace velto
