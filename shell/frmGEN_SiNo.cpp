#include "frmGEN_SiNo.h"

#include "controlli_nominati.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

namespace velto {

namespace {

// A warning of more lines scrolls in a box of this many.
constexpr int kRigheAvvertenza = 12;

}  // namespace

void frmGEN_SiNo::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Label1_ = Etichetta(this, "Label1", "");
    Label1_->setWordWrap(true);
    Avvertenza_ = new QPlainTextEdit(this);
    Avvertenza_->setObjectName("Avvertenza");
    Avvertenza_->setReadOnly(true);
    OptionSI_ = new QRadioButton("- SÌ", this);
    OptionSI_->setObjectName("OptionSI");
    OptionNO_ = new QRadioButton("- NO", this);
    OptionNO_->setObjectName("OptionNO");
    Command1_ = Pulsante(this, "Command1", "&O.K.");
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(OptionSI_);
    opzioni->addWidget(OptionNO_);
    opzioni->addStretch();
    opzioni->addWidget(Command1_);
    colonna->addWidget(Label1_);
    colonna->addWidget(Avvertenza_);
    colonna->addLayout(opzioni);
    setMinimumWidth(480);
    const QMargins margini = colonna->contentsMargins();
    Avvertenza_->setFixedWidth(minimumWidth() - margini.left() - margini.right());
    connect(Avvertenza_->document(), &QTextDocument::contentsChanged, this, &frmGEN_SiNo::AdattaAvvertenza);
    connect(Command1_, &QPushButton::clicked, this, &frmGEN_SiNo::Command1_Click);
}

void frmGEN_SiNo::AdattaAvvertenza() {
    // The box as high as its text laid out in its width, line by line as the
    // box lays it out: the whole warning in sight, with no scroll bar and no
    // blank below it.
    const QTextDocument& testo = *Avvertenza_->document();
    const qreal margine = testo.documentMargin();
    const qreal larghezza = Avvertenza_->width() - 2 * Avvertenza_->frameWidth() - 2 * margine;
    qreal altezza = 0;
    for (QTextBlock blocco = testo.begin(); blocco.isValid(); blocco = blocco.next()) {
        QTextLayout righe(blocco.text(), testo.defaultFont());
        righe.setTextOption(testo.defaultTextOption());
        righe.beginLayout();
        for (QTextLine riga = righe.createLine(); riga.isValid(); riga = righe.createLine()) {
            riga.setLeadingIncluded(true);
            riga.setLineWidth(larghezza);
            altezza += riga.height();
        }
        righe.endLayout();
    }
    altezza = std::min(altezza, kRigheAvvertenza * QFontMetricsF(testo.defaultFont()).lineSpacing());
    // The box keeps its document's margin above and below the text, and one
    // pixel more before it counts the last line as shown.
    Avvertenza_->setFixedHeight(qCeil(altezza + 2 * margine) + 1 + 2 * Avvertenza_->frameWidth());
    Avvertenza_->setVisible(!testo.isEmpty());
    if (!isVisible()) {
        // Set before the show: the window takes the size of what it now
        // shows, with no blank left around the question.
        setAttribute(Qt::WA_Resized, false);
        CentraForm(*this);
    }
}

void frmGEN_SiNo::AlCaricamento() { CentraForm(*this); }

void frmGEN_SiNo::AllAttivazione() {
    if (Avvertenza_->toPlainText().isEmpty()) {
        Avvertenza_->hide();
        adjustSize();
        CentraForm(*this);
    }
}

void frmGEN_SiNo::Risposta(const QString& risposta) {
    Carica();
    (risposta == "SI" ? OptionSI_ : OptionNO_)->setChecked(true);
}

QLabel& frmGEN_SiNo::Label1() { return Controllo(Label1_); }

QPlainTextEdit& frmGEN_SiNo::Avvertenza() { return Controllo(Avvertenza_); }

void frmGEN_SiNo::Command1_Click() {
    risposta_ = OptionSI_->isChecked() ? "SI" : "NO";
    Scarica();
}

}  // namespace velto
