#include "controllo_base.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace velto {

namespace {

// Refusals in progress (message up, focus being put back) in any control.
int rifiutiInCorso = 0;

struct Rifiuto {
    Rifiuto() { ++rifiutiInCorso; }
    ~Rifiuto() { --rifiutiInCorso; }
    Rifiuto(const Rifiuto&) = delete;
    Rifiuto& operator=(const Rifiuto&) = delete;
};

// Focus moves that are no leaving and no entering: another window (a message
// box, another program) or a menu of the box itself took the keyboard.
bool SoloFinestra(Qt::FocusReason motivo) {
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

}  // namespace

// The inner text box hands its keys and focus changes to its control.
class TestoBase : public CasellaCifra {
public:
    explicit TestoBase(ControlloBase* controllo) : CasellaCifra(controllo), controllo_(controllo) {}

protected:
    bool event(QEvent* evento) override {
        // Enter and Esc belong to the box, never to a window's button or
        // shortcut.
        if (evento->type() == QEvent::ShortcutOverride) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Escape) {
                evento->accept();
                return true;
            }
        }
        const bool fatto = CasellaCifra::event(evento);
        if (evento->type() == QEvent::WindowActivate)
            controllo_->Riattivazione();
        if (evento->type() == QEvent::ReadOnlyChange)
            controllo_->Colori(controllo_->dentro_);
        return fatto;
    }
    void keyPressEvent(QKeyEvent* evento) override {
        clicEntrando_ = false;
        // Esc typed in the box is a key like any other, refused by the box's
        // key filter: a stray Esc neither closes the window nor throws away a
        // case entry. Esc on the window itself still closes it.
        if (evento->key() == Qt::Key_Escape) {
            if (isReadOnly()) {
                evento->ignore();  // a locked box is not written in: the window's, as on a button
                return;
            }
            controllo_->TastoPremuto(evento);
            evento->accept();
            return;
        }
        if (controllo_->TastoPremuto(evento))
            evento->accept();
        else
            QLineEdit::keyPressEvent(evento);
    }
    void focusInEvent(QFocusEvent* evento) override {
        QLineEdit::focusInEvent(evento);
        clicEntrando_ = evento->reason() == Qt::MouseFocusReason;
        controllo_->Entrata(evento->reason());
    }
    void focusOutEvent(QFocusEvent* evento) override {
        clicEntrando_ = false;
        tieniSelezione_ = false;
        QLineEdit::focusOutEvent(evento);
        controllo_->Uscita(evento->reason());
    }
    // The click that brings the focus into the box selects its whole text,
    // as Tab does: the digits typed next replace the value instead of going
    // in beside it ("0" clicked, then 800000000 typed, is 800.000.000, not
    // 8.000.000.000). The mouse held down after that click keeps the whole
    // text selected; a later click places the caret.
    void mousePressEvent(QMouseEvent* evento) override {
        const bool seleziona = clicEntrando_ && hasFocus();
        clicEntrando_ = false;
        QLineEdit::mousePressEvent(evento);
        if (seleziona) {
            selectAll();
            tieniSelezione_ = true;
        }
    }
    void mouseMoveEvent(QMouseEvent* evento) override {
        if (tieniSelezione_)
            evento->accept();
        else
            QLineEdit::mouseMoveEvent(evento);
    }
    void mouseReleaseEvent(QMouseEvent* evento) override {
        tieniSelezione_ = false;
        QLineEdit::mouseReleaseEvent(evento);
    }

private:
    ControlloBase* controllo_;
    bool clicEntrando_ = false;    // the focus came with a click not yet pressed through
    bool tieniSelezione_ = false;  // the mouse of that click is still down
};

ControlloBase::ControlloBase(const Aspetto& aspetto, QWidget* parent)
    : QWidget(parent), txtBase_(new TestoBase(this)), aspetto_(aspetto) {
    txtBase_->setObjectName("txtBase");
    txtBase_->setSoloIntera(aspetto.cifra);
    txtBase_->setAlignment(aspetto.allineamento);
    txtBase_->setGeometry(rect());
    paletteNormale_ = txtBase_->palette();
    Colori(false);
    setFocusProxy(txtBase_);
    // One line high wherever it stands, beside a tall neighbour too.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The box goes first, while the control is whole: left to QWidget's
// destructor, a box holding the focus would tell a control already gone
// that the focus left it.
ControlloBase::~ControlloBase() { delete txtBase_; }

QSize ControlloBase::sizeHint() const { return txtBase_->sizeHint(); }

QSize ControlloBase::minimumSizeHint() const { return txtBase_->minimumSizeHint(); }

void ControlloBase::setTestoPiuLargo(const QString& testo) {
    setMinimumWidth(CasellaCifra::LarghezzaPer(*txtBase_, testo));
}

int ControlloBase::Posizione() const {
    return txtBase_->hasSelectedText() ? txtBase_->selectionStart() : txtBase_->cursorPosition();
}

int ControlloBase::LunghezzaSelezione() const { return txtBase_->selectedText().size(); }

void ControlloBase::MessaggioControllo(const QString& testo, Icona icona, const QString& titolo) {
    Rifiuto rifiuto;
    Messaggio(testo, Pulsanti::OK, icona, titolo);
}

void ControlloBase::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    txtBase_->setGeometry(rect());
}

void ControlloBase::hideEvent(QHideEvent* evento) {
    QWidget::hideEvent(evento);
    // A window hidden with the focus in the box: shown again, the box is
    // entered afresh.
    if (!evento->spontaneous() && dentro_) {
        dentro_ = false;
        Colori(false);
    }
}

bool ControlloBase::TastoPremuto(QKeyEvent* evento) {
    const int tasto = evento->key();
    const auto modificatori = evento->modifiers();
    if (tasto == Qt::Key_Tab || tasto == Qt::Key_Backtab)
        return false;
    // A read-only box is read and copied, never changed.
    if (SolaLettura() && TastoCheScrive(*evento)) {
        AvvisaSolaLettura();
        return true;
    }
    // The editing shortcuts are no characters: they act as in any text box.
    for (const auto chiave : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                              QKeySequence::Undo, QKeySequence::Redo})
        if (evento->matches(chiave))
            return Modifica(chiave);
    // A window's access key, which no button took: it types nothing, as the
    // text box would otherwise insert its character past the key filter.
    if ((modificatori & Qt::AltModifier) && !(modificatori & Qt::ControlModifier))
        return true;

    QChar carattere;
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        carattere = QChar(13);
    else if (tasto == Qt::Key_Escape)
        carattere = QChar(27);
    else if (tasto == Qt::Key_Backspace)
        carattere = QChar(8);
    else if (tasto == Qt::Key_Delete)
        ;  // a key, not a character, whatever text the platform attaches
    else if ((modificatori & Qt::ControlModifier) && tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        carattere = QChar(tasto - Qt::Key_A + 1);
    else if (!evento->text().isEmpty() && evento->text().at(0).unicode() != 127)
        carattere = evento->text().at(0);

    if (carattere.isNull()) {
        TastoGiu(tasto);
        return false;
    }
    const QChar digitato = carattere;
    if (!Carattere(carattere))
        return true;
    if (carattere.unicode() == 13)
        return true;
    if (carattere != digitato) {
        txtBase_->insert(QString(carattere));
        return true;
    }
    return false;
}

void ControlloBase::Entrata(Qt::FocusReason motivo) {
    Q_UNUSED(motivo);
    if (congedato_ || rifiutiInCorso > 0 || dentro_)
        return;
    dentro_ = true;
    Colori(true);
    if (aspetto_.selezionaEntrando)
        txtBase_->selectAll();
    else
        txtBase_->deselect();
    emit GotFocus();
}

void ControlloBase::SegnalaRifiuto() {
    txtBase_->setFocus(Qt::OtherFocusReason);
    Rifiuto rifiuto;
    if (!VerificaUscita())
        RiportaFocus();
}

bool ControlloBase::LasciaFocus(QWidget& finestra) {
    QWidget* fuoco = finestra.window()->focusWidget();
    auto* controllo = fuoco ? qobject_cast<ControlloBase*>(fuoco->parentWidget()) : nullptr;
    return !controllo || controllo->txtBase_ != fuoco || controllo->Lascia();
}

void ControlloBase::Riattivazione() {
    // The window comes back with the focus on another control: it moved there
    // while the window was not active (a click back from another program),
    // unseen by the box. The box is left now, before that control is entered.
    if (dentro_ && window()->focusWidget() != txtBase_)
        Lascia();
}

void ControlloBase::Uscita(Qt::FocusReason motivo) {
    if (!SoloFinestra(motivo))
        Lascia();
}

bool ControlloBase::Lascia() {
    if (congedato_ || rifiutiInCorso > 0 || !dentro_)
        return true;
    // A box made unusable under the focus cannot take it back: it is left
    // without its tests.
    if (txtBase_->isEnabled() && txtBase_->isVisible()) {
        Rifiuto rifiuto;
        if (!VerificaUscita()) {
            RiportaFocus();
            return false;
        }
        bool annulla = false;
        emit Validate(annulla);
        if (annulla) {
            RiportaFocus();
            return false;
        }
    }
    dentro_ = false;
    Colori(false);
    emit LostFocus();
    return true;
}

void ControlloBase::RiportaFocus() {
    txtBase_->setFocus(Qt::OtherFocusReason);
    if (aspetto_.selezionaEntrando)
        txtBase_->selectAll();
}

void ControlloBase::Colori(bool focus) {
    QPalette palette = paletteNormale_;
    if (SolaLettura())
        palette.setColor(QPalette::Base, paletteNormale_.color(QPalette::Window));
    else if (focus)
        palette.setColor(QPalette::Base, aspetto_.coloreFocus);
    palette.setColor(QPalette::Text, coloreTesto_);
    txtBase_->setPalette(palette);
}

void ControlloBase::setColoreTesto(const QColor& colore) {
    coloreTesto_ = colore;
    Colori(dentro_);
}

void ControlloBase::Svuota() { txtBase_->clear(); }

bool ControlloBase::SolaLettura() const { return txtBase_->isReadOnly(); }

void ControlloBase::AvvisaSolaLettura() {
    Rifiuto rifiuto;
    AvvisoSolaLettura(riempimento_);
}

}  // namespace velto
