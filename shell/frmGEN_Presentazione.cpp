#include "frmGEN_Presentazione.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

namespace {

// The colours of the main picture: its blue ground, its lines, its title.
const QColor kFondo(0x16, 0x3a, 0x68);
const QColor kChiaro(0xeb, 0xf2, 0xfa);
const QColor kOro(0xff, 0xd6, 0x5a);

void ColoreTesto(QWidget& controllo, const QColor& colore) {
    QPalette colori = controllo.palette();
    colori.setColor(QPalette::WindowText, colore);
    controllo.setPalette(colori);
}

}  // namespace

frmGEN_Presentazione::frmGEN_Presentazione() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
}

void frmGEN_Presentazione::CreaControlli() {
    // Colours through the palette: a style sheet would load Qt's style sheet
    // machinery for this one window.
    ColoreTesto(*this, kChiaro);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(40, 30, 40, 30);
    const auto etichetta = [&](const QString& testo, int punti, bool grassetto, bool oro = false) {
        QLabel* label = Etichetta(this, testo);
        QFont carattere = label->font();
        carattere.setPointSize(punti);
        carattere.setBold(grassetto);
        label->setFont(carattere);
        label->setAlignment(Qt::AlignCenter);
        if (oro)
            ColoreTesto(*label, kOro);
        colonna->addWidget(label);
    };
    etichetta("PROCEDURA", 14, false);
    etichetta("VELTO", 40, true, true);
    etichetta("2002", 20, true, true);
    colonna->addSpacing(20);
    etichetta("Per iniziare premere un tasto", 11, false);
    setFixedSize(460, 300);
}

void frmGEN_Presentazione::AlCaricamento() { CentraForm(*this); }

void frmGEN_Presentazione::keyPressEvent(QKeyEvent*) { Scarica(); }

void frmGEN_Presentazione::paintEvent(QPaintEvent*) {
    // The blue ground inside a light border two pixels wide.
    QPainter p(this);
    p.fillRect(rect(), kChiaro);
    p.fillRect(rect().adjusted(2, 2, -2, -2), kFondo);
}

}  // namespace velto
