#include "frmGEN_VisualizzaRTF.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "controlli_nominati.h"
#include "errore_file.h"
#include "esc_chiude.h"
#include "messaggio.h"
#include "rtf.h"
#include "salvataggio.h"

namespace velto {

namespace {

const char* const kModificaConEditaMemo = "SI MODIFICA CON \"Edita MEMO\" DEL MENU PERSONALIZZAZIONE.";

// A key that would change the text of an editable box: characters, line
// ends, deletions and the editing shortcuts. Moving, selecting, copying,
// Tab, Esc and a window's access keys change nothing.
bool TastoCheScrive(const QKeyEvent& tasto) {
    switch (tasto.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    default: break;
    }
    for (const auto modifica : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (tasto.matches(modifica))
            return true;
    if (tasto.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString testo = tasto.text();
    return !testo.isEmpty() && testo.at(0).isPrint();
}

}  // namespace

void frmGEN_VisualizzaRTF::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    lblFormattato_ = Etichetta(this, "lblFormattato",
                               QString("QUESTO MEMO È FORMATTATO (CARATTERI, GRASSETTO, TABELLE...): QUI SI PUÒ SOLO "
                                       "LEGGERE, PERCHÉ SALVANDOLO DA QUESTA FINESTRA LA FORMATTAZIONE ANDREBBE "
                                       "PERSA. ") +
                                   kModificaConEditaMemo);
    lblFormattato_->setWordWrap(true);
    lblFormattato_->setFixedWidth(547);
    lblFormattato_->setStyleSheet("color: #b00000;");
    lblFormattato_->hide();
    colonna->addWidget(lblFormattato_);
    testo_ = new QPlainTextEdit(this);
    testo_->setObjectName("RichTextBox1");
    testo_->setFixedSize(547, 280);    // 8200 x 4200 twips
    testo_->setTabChangesFocus(true);  // Tab goes on to "Chiudi", as from every other box
    colonna->addWidget(testo_);
    auto* chiudi = Pulsante(this, "cmdChiudi", "&Chiudi");
    colonna->addWidget(chiudi, 0, Qt::AlignRight);
    connect(chiudi, &QPushButton::clicked, this, [this] {
        if (Salva())
            Scarica();
    });
    // Nothing typed is lost by closing: Esc leaves from the box too.
    EscChiudeDaOgniControllo(*this);
    testo_->installEventFilter(this);
}

void frmGEN_VisualizzaRTF::Formattato(bool formattato) {
    formattato_ = formattato;
    lblFormattato_->setVisible(formattato);
    testo_->setReadOnly(formattato);
    if (formattato)
        testo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A box that takes no typing is drawn on the window's colour, as every
    // such box of the program; one written in has no colours of its own.
    QPalette colori;
    if (formattato)
        colori.setColor(QPalette::Base, palette().color(QPalette::Window));
    testo_->setPalette(colori);
}

bool frmGEN_VisualizzaRTF::eventFilter(QObject* oggetto, QEvent* evento) {
    if (formattato_ && oggetto == testo_ && evento->type() == QEvent::KeyPress &&
        TastoCheScrive(*static_cast<QKeyEvent*>(evento))) {
        Messaggio(QString("QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL MEMO È FORMATTATO: ") + kModificaConEditaMemo,
                  Pulsanti::OK, Icona::Informazione, " ATTENZIONE ");
        return true;
    }
    return Finestra::eventFilter(oggetto, evento);
}

void frmGEN_VisualizzaRTF::AlCaricamento() {
    CentraForm(*this);
    caricato_.clear();
    Formattato(false);
    if (NomeFile.isEmpty())
        return;
    const std::filesystem::path file = NomeFile.toStdString();
    if (!std::filesystem::exists(file)) {
        testo_->setPlaceholderText("NON ESISTE UN FILE MEMO :\n\nLO SI PUÒ CREARE ADESSO");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string byte(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
        // Not readable: shown empty, and left alone unless the user writes.
        Attenzione(QString("IL FILE ") + NomeFile + " NON È LEGGIBILE");
        return;
    }
    caricato_ = QString::fromStdString(RtfInTesto(byte));
    testo_->setPlainText(caricato_);
    Formattato(!SenzaFormattazione(byte));
}

bool frmGEN_VisualizzaRTF::AllaChiusuraDallUtente() { return Salva(); }

bool frmGEN_VisualizzaRTF::Salva() {
    const QString testo = testo_->toPlainText();
    if (NomeFile.isEmpty() || formattato_ || testo == caricato_)
        return true;
    try {
        SalvaFile(NomeFile.toStdString(), TestoInRtf(testo.toStdString()));
    } catch (const ErroreFile& errore) {
        // The user's text stays on screen unless they choose to drop it.
        return Attenzione(QString::fromStdString(errore.messaggio()) + "\n\nCHIUDERE SENZA SALVARE ?",
                          Icona::Esclamativa, Pulsanti::SiNo) == Risposta::Si;
    }
    caricato_ = testo;
    return true;
}

}  // namespace velto
