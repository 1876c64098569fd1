/*
 * Offers the types of building works in kTipiLavoriEdili as radio buttons and converts between a
 * stored Tab. E coefficient and the answer text "1" to "n". ChiediCoefficiente ties these
 * together: it seeds the answer from the coefficient, shows the dialog, and maps the chosen answer
 * back. On load the window ticks the option of the seeded answer, and O.K. stores the ticked
 * option's number.
 */
#include "frmPDL_Cont.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "inserimento_parcella.h"
#include "testi_parcella.h"
#include "tipi_lavori_edili.h"

namespace velto {

double frmPDL_Cont::Coefficiente(const QString& risposta) {
    for (std::size_t i = 0; i < kTipiLavoriEdili.size(); ++i) {
        // Answers are 1-based: "1" is kTipiLavoriEdili[0]; anything else, including "0" or "",
        // gives 0.
        if (risposta == QString::number(i + 1))
            return kTipiLavoriEdili[i].coefficiente;
    }
    return 0;
}

QString frmPDL_Cont::RispostaDelCoefficiente(double coefficiente) {
    for (std::size_t i = 0; i < kTipiLavoriEdili.size(); ++i) {
        // The comparison is exact, so only a coefficient equal to a table entry has an answer.
        if (coefficiente == kTipiLavoriEdili[i].coefficiente)
            return QString::number(i + 1);
    }
    return "0";
}

bool frmPDL_Cont::ChiediCoefficiente(const std::string& classe, double& coefficiente) {
    // Only class "1" asks; every other class gets kCoefficienteAltriLavori without showing the
    // dialog.
    if (classe != "1") {
        coefficiente = kCoefficienteAltriLavori;
        return true;
    }
    auto& cont = Istanza<frmPDL_Cont>();
    cont.Risposta(RispostaDelCoefficiente(coefficiente));
    // On closing it returns false before Scarica, and coefficiente keeps its value.
    if (!Confermata(cont))
        return false;
    const double scelto = Coefficiente(cont.Risposta());
    // scelto is 0 only for an answer outside the table. Then a stored table coefficient is kept,
    // and an unmatched one, such as 0, becomes the first type's.
    if (scelto != 0)
        coefficiente = scelto;
    else if (RispostaDelCoefficiente(coefficiente) == "0")
        coefficiente = kTipiLavoriEdili[0].coefficiente;  // never 0 with works accounting
    cont.Scarica();
    return true;
}

void frmPDL_Cont::CreaControlli() {
    setWindowTitle("PARCELLA PROGETTAZIONE E D.L. ");
    auto* colonna = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox("TIPO DI LAVORI EDILI ", this);
    Frame1->setObjectName("Frame1");
    // The coefficients stand in a column of their own, aligned whatever the
    // width of the texts before them.
    auto* opzioni = new QGridLayout(Frame1);
    // Stretching column 0 pushes the coefficient labels in column 1 to the right edge.
    opzioni->setColumnStretch(0, 1);
    for (std::size_t i = 0; i < kTipiLavoriEdili.size(); ++i) {
        const TipoLavoriEdili& tipo = kTipiLavoriEdili[i];
        Option_[i] = new QRadioButton(tipo.testo, Frame1);
        Option_[i]->setObjectName(QString("Option%1").arg(i + 1));
        opzioni->addWidget(Option_[i], i, 0);
        opzioni->addWidget(Etichetta(Frame1, QString("lblCoefficiente%1").arg(i + 1),
                                     QString::fromStdString(TestoCoefficiente(tipo.coefficiente))),
                           i, 1, Qt::AlignRight);
    }
    colonna->addWidget(Frame1);
    Command1_ = PiedeOK(this, colonna, "Command1");
    connect(Command1_, &QPushButton::clicked, this, &frmPDL_Cont::Command1_Click);
}

void frmPDL_Cont::AlCaricamento() {
    CentraForm(*this);
    // From answer to coefficient to index: an answer outside the table gives 0, which no entry
    // matches, so option 1 stays chosen.
    const double coefficiente = Coefficiente(risposta_);
    std::size_t scelta = 0;
    for (std::size_t i = 0; i < kTipiLavoriEdili.size(); ++i) {
        if (kTipiLavoriEdili[i].coefficiente == coefficiente)
            scelta = i;
    }
    Option_[scelta]->setChecked(true);
}

void frmPDL_Cont::Command1_Click() {
    // The ticked option's 1-based number replaces the answer; with none ticked, the answer keeps
    // its previous value.
    for (std::size_t i = 0; i < kTipiLavoriEdili.size(); ++i) {
        if (Option_[i]->isChecked())
            risposta_ = QString::number(i + 1);
    }
    Nascondi();
}

}  // namespace velto
