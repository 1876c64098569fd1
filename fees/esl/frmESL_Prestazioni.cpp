#include "frmESL_Prestazioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "opzioni_prestazioni.h"

namespace velto {

namespace {

constexpr int kLarghezzaDidascalie = 640;

// A box's caption beside it, wrapped to the window's width (the longest
// would not fit the smallest screen on one line); a click on it clicks
// the box.
class Didascalia : public QLabel {
public:
    Didascalia(QCheckBox& casella, const QString& testo, QWidget* genitore)
        : QLabel(testo, genitore), casella_(casella) {
        setWordWrap(true);
        setMinimumWidth(kLarghezzaDidascalie);
        // Its first line level with the box, however tall the row.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void mousePressEvent(QMouseEvent* /*evento*/) override { casella_.click(); }

private:
    QCheckBox& casella_;
};

const char* const kTitoliRiquadri[] = {"PROGETTO PRELIMINARE", "PROGETTO DEFINITIVO", "PROGETTO ESECUTIVO",
                                       "DIREZIONE DEI LAVORI"};

}  // namespace

frmESL_Prestazioni::frmESL_Prestazioni(const char* nome, const char* titolo, Riquadri riquadri)
    : titolo_(titolo), riquadri_(riquadri) {
    setObjectName(nome);
    setWindowTitle(titolo_);  // the caller gives its own before every display
    for (const auto& servizi : riquadri_) {
        for (const Servizio& servizio : servizi) lettere_.push_back(servizio.lettera);
    }
}

void frmESL_Prestazioni::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Check_.clear();
    for (int f = 0; f < 4; ++f) {
        Frame_[f] = new QGroupBox(kTitoliRiquadri[f], this);
        Frame_[f]->setObjectName(QString("Frame%1").arg(f + 1));
        auto* caselle = new QVBoxLayout(Frame_[f]);
        for (const Servizio& servizio : riquadri_[f]) {
            const int n = static_cast<int>(Check_.size()) + 1;
            auto* casella = new QCheckBox(Frame_[f]);
            casella->setObjectName(QString("Check%1").arg(n));
            casella->setAccessibleName(servizio.testo);
            auto* didascalia = new Didascalia(*casella, servizio.testo, Frame_[f]);
            didascalia->setObjectName(QString("Didascalia%1").arg(n));
            auto* riga = new QHBoxLayout;
            riga->addWidget(casella, 0, Qt::AlignTop);
            riga->addWidget(didascalia, 1);
            caselle->addLayout(riga);
            Check_.push_back(casella);
        }
        if (f == 3)
            CompletaDirezione(*Frame_[f], *caselle);
        colonna->addWidget(Frame_[f]);
    }
    Command1_ = PiedeOK(this, colonna, "Command1");
    connect(Command1_, &QPushButton::clicked, this, &frmESL_Prestazioni::Command1_Click);
}

void frmESL_Prestazioni::AlCaricamento() {
    CentraForm(*this);
    SpuntaLettere(Check_, lettere_, stringa_);
    DopoLaSpunta();
}

// An unloaded window takes its own caption back, as a new one has it.
void frmESL_Prestazioni::AlloScaricamento() { setWindowTitle(titolo_); }

void frmESL_Prestazioni::ImportoProgettazione(double importo) {
    Carica();
    for (int f = 0; f < 3; ++f) Frame_[f]->setVisible(importo > 0);
    AdattaAiRiquadri();
}

void frmESL_Prestazioni::ImportoDirezioneLavori(double importo) {
    Carica();
    Frame_[3]->setVisible(importo > 0);
    AdattaAiRiquadri();
}

// The load sized the window for every frame: the room of a frame hidden
// since would go to the rows of the others, each caption drawn away from its
// box. Before the show the window takes the size of the frames it shows.
void frmESL_Prestazioni::AdattaAiRiquadri() {
    if (isVisible())
        return;
    setAttribute(Qt::WA_Resized, false);
    CentraForm(*this);
}

void frmESL_Prestazioni::Command1_Click() {
    if (!Accettabile())
        return;
    stringa_ = LettereSpuntate(Check_, lettere_);
    Nascondi();
}

}  // namespace velto
