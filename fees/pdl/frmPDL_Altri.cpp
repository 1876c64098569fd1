/*
 * Builds and drives the additional-services dialog: four checkboxes with labels in a group box, a
 * footer label, and an O.K. button that hides the window. Which boxes show depends on
 * Gen.CodiceParcella at load time. For "PDL" the price-revision box follows the works-accounting
 * box through Check2_Click; for "ESL" only works accounting stays.
 */
#include "frmPDL_Altri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "velto_gen.h"

namespace velto {

void frmPDL_Altri::CreaControlli() {
    setWindowTitle("PARCELLA PROGETTAZIONE E D.L. ");
    auto* colonna = new QVBoxLayout(this);
    auto* Frame2 = new QGroupBox("PRESTAZIONI AGGIUNTIVE", this);
    Frame2->setObjectName("Frame2");
    auto* caselle = new QGridLayout(Frame2);
    const char* const servizi[] = {"SORVEGLIANZA", "MISURE e CONTABILITÀ", "REVISIONE PREZZI", "PERIZIE DI VARIANTE"};
    // Index i is box Check{i+1}: 0 supervision, 1 works accounting, 2 price revision, 3 variant
    // reports.
    for (int i = 0; i < 4; ++i) {
        Check_[i] = new QCheckBox(Frame2);
        Check_[i]->setObjectName(QString("Check%1").arg(i + 1));
        Label_[i] = Etichetta(Frame2, QString("Label%1").arg(i + 1), servizi[i]);
        caselle->addWidget(Check_[i], i, 0);
        caselle->addWidget(Label_[i], i, 1);
    }
    caselle->setColumnStretch(1, 1);
    colonna->addWidget(Frame2);
    Label_[4] = Etichetta(this, "Label5", "LAVORI PRIVATI e LL.PP. ante D.M. 4-4-2001");
    colonna->addWidget(Label_[4]);
    cmdOK_ = PiedeOK(this, colonna, "cmdOK");

    // Reacts to every change of works accounting, by the user or by the caller.
    connect(Check_[1], &QCheckBox::toggled, this, &frmPDL_Altri::Check2_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmPDL_Altri::Nascondi);
}

void frmPDL_Altri::AlCaricamento() {
    CentraForm(*this);
    const std::string& codice = Gen.CodiceParcella;
    if (codice == "PDL") {
        Label_[4]->setText("LAVORI PRIVATI e LL.PP. ante D.M. 4-4-2001");
        TieniIlPosto({Check_[2], Label_[2]});  // shown with works accounting
        // At load, visibility follows the works-accounting box as the caller left it, since an
        // unchanged value emits no toggle.
        Check_[2]->setVisible(Check_[1]->isChecked());
        Label_[2]->setVisible(Check_[1]->isChecked());
    } else if (codice == "ESL") {
        Label_[4]->setText("LAVORI PUBBLICI D.M. 4-4-2001");
        // "ESL" keeps only works accounting: the other three are disabled and hidden, and their
        // ticks are left as they were.
        for (int i : {0, 2, 3}) {
            Check_[i]->setEnabled(false);
            Check_[i]->hide();
            Label_[i]->hide();
        }
    }
}

// Codes other than "PDL" return here, so "ESL" never shows price revision again.
void frmPDL_Altri::Check2_Click(bool spuntato) {
    if (Gen.CodiceParcella != "PDL")
        return;
    Check_[2]->setVisible(spuntato);
    Label_[2]->setVisible(spuntato);
    // Unticking works accounting also clears price revision, so the hidden box cannot stay ticked.
    if (!spuntato)
        Check_[2]->setChecked(false);
}

QCheckBox& frmPDL_Altri::Casella(int indice) { return Controllo(Check_[indice]); }

// Check1 to Check4 are boxes 0 to 3.
QCheckBox& frmPDL_Altri::Check1() { return Casella(0); }
QCheckBox& frmPDL_Altri::Check2() { return Casella(1); }
QCheckBox& frmPDL_Altri::Check3() { return Casella(2); }
QCheckBox& frmPDL_Altri::Check4() { return Casella(3); }

}  // namespace velto
