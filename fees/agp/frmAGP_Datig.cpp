/*
 * Builds and runs the price-update general-data window: three groups of radio options (update
 * method, whether the design author made the update, tariff period) and an O.K. button. The
 * setters only select options; the stored texts change when O.K. copies the selection into tipo_,
 * esecutore_ and periodo_ and hides the window. The author question is inverted both ways: "SI" in
 * the case selects the NO option, and SÌ stores "NO".
 */
#include "frmAGP_Datig.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "decreti.h"
#include "messaggio.h"

namespace velto {

namespace {

// Adds the option to the frame's layout, which Cornice creates, so the frame must come from
// Cornice.
QRadioButton* Opzione(QWidget* cornice, const QString& nome, const QString& testo) {
    auto* opzione = new QRadioButton(testo, cornice);
    opzione->setObjectName(nome);
    cornice->layout()->addWidget(opzione);
    return opzione;
}

QGroupBox* Cornice(QWidget* finestra, const char* nome, const QString& titolo) {
    auto* cornice = new QGroupBox(titolo, finestra);
    cornice->setObjectName(nome);
    // The layout is parented to the frame and found again by Opzione through layout().
    new QVBoxLayout(cornice);
    finestra->layout()->addWidget(cornice);
    return cornice;
}

}  // namespace

void frmAGP_Datig::CreaControlli() {
    setWindowTitle("AGGIORNAMENTO  PREZZI : DATI GENERALI");
    auto* colonna = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* Avvertenze = menu->addAction("Avvertenza");
    Avvertenze->setObjectName("Avvertenze");
    colonna->setMenuBar(menu);

    QGroupBox* Frame1 = Cornice(this, "Frame1", "AGGIORNAMENTO ESEGUITO IN BASE A");
    Option1_ = Opzione(Frame1, "Option1", "SEMPLICI VARIAZIONI PERCENTUALI DEI PRIMITIVI PREZZI");
    Option2_ = Opzione(Frame1, "Option2", "NUOVE ANALISI PREZZI");
    QGroupBox* Frame2 = Cornice(this, "Frame2", "AGGIORNAMENTO ESEGUITO DALLO STESSO PROGETTISTA");
    Option3_ = Opzione(Frame2, "Option3", "SÌ");
    Option4_ = Opzione(Frame2, "Option4", "NO");
    QGroupBox* Frame3 = Cornice(this, "Frame3", "PRESTAZIONE ESEGUITA NEL PERIODO DI VALIDITÀ DEL");
    // Captions stay empty here and are filled in AlCaricamento; object names run Decreti(0) to
    // Decreti(2).
    for (int i = 0; i < 3; ++i) Decreti_[i] = Opzione(Frame3, QString("Decreti(%1)").arg(i), "");
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);

    connect(Avvertenze, &QAction::triggered, this, &frmAGP_Datig::Avvertenze_Click);
    connect(Command1_, &QPushButton::clicked, this, &frmAGP_Datig::Command1_Click);
}

void frmAGP_Datig::AlCaricamento() {
    CentraForm(*this);
    // Index 0 to 2 gets the decree text of period 3 to 5.
    for (int i = 0; i < 3; ++i) Decreti_[i]->setText(QString::fromStdString(DecretoConValidita(std::to_string(i + 3))));
}

void frmAGP_Datig::TipoDiAggiornamento(const QString& tipo) {
    Carica();
    (tipo == "SEMPLICE AGGIORNAMENTO" ? Option1_ : Option2_)->setChecked(true);
}

void frmAGP_Datig::EsecutoreDellAggiornamento(const QString& esecutore) {
    // "SI" means the increase is due, so the author did not update: the NO option.
    Carica();
    (esecutore == "SI" ? Option4_ : Option3_)->setChecked(true);
}

void frmAGP_Datig::PeriodoTariffario(const QString& periodo) {
    Carica();
    // Any period other than "3" or "4" selects the third decree.
    Decreti_[periodo == "3" ? 0 : periodo == "4" ? 1 : 2]->setChecked(true);
}

void frmAGP_Datig::Avvertenze_Click() {
    Messaggio(
        "Per il disposto dell'articolo 23-b si ha la maggiorazione per incarico parziale\n\n"
        "se l'aggiornamento viene eseguito da professionista non autore del progetto.\n\n"
        "Se, in ogni caso, non si desidera tale maggiorazione basta porre a SI l'opzione\n\n"
        "relativa all'aggiornamento eseguito dallo stesso progettista.",
        Pulsanti::OK, Icona::Informazione, "AVVERTENZA");
}

void frmAGP_Datig::Command1_Click() {
    // Option2 checked, or neither, stores "NUOVE ANALISI".
    tipo_ = Option1_->isChecked() ? "SEMPLICE AGGIORNAMENTO" : "NUOVE ANALISI";
    // SÌ, author made the update, stores "NO": no increase is due.
    esecutore_ = Option3_->isChecked() ? "NO" : "SI";
    // "5" whenever neither of the first two decrees is checked, including none checked.
    periodo_ = Decreti_[0]->isChecked() ? "3" : Decreti_[1]->isChecked() ? "4" : "5";
    Nascondi();
}

}  // namespace velto
