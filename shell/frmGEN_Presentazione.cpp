#include "frmGEN_Presentazione.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

frmGEN_Presentazione::frmGEN_Presentazione() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
}

void frmGEN_Presentazione::CreaControlli() {
    setStyleSheet("QDialog { background: #163a68; border: 2px solid #ebf2fa; } QLabel { color: #ebf2fa; }");
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(40, 30, 40, 30);
    const auto etichetta = [&](const QString& testo, int punti, bool grassetto, const char* colore = nullptr) {
        QLabel* label = Etichetta(this, testo);
        QFont carattere = label->font();
        carattere.setPointSize(punti);
        carattere.setBold(grassetto);
        label->setFont(carattere);
        label->setAlignment(Qt::AlignCenter);
        if (colore)
            label->setStyleSheet(QString("color: %1;").arg(colore));
        colonna->addWidget(label);
    };
    etichetta("PROCEDURA", 14, false);
    etichetta("VELTO", 40, true, "#ffd65a");
    etichetta("2002", 20, true, "#ffd65a");
    colonna->addSpacing(20);
    etichetta("Per iniziare premere un tasto", 11, false);
    setFixedSize(460, 300);
}

void frmGEN_Presentazione::AlCaricamento() { CentraForm(*this); }

void frmGEN_Presentazione::keyPressEvent(QKeyEvent*) { Scarica(); }

}  // namespace velto
