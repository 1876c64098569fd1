/*
 * Shows the three increments of a coordinator service as check boxes and turns their flags into a
 * percentage. StringaIncrementi sets each box from one flag character, a '2' putting it in the
 * third state that MostraApplicabili hides. Percentuale sums kPercentuali over the ticked boxes
 * only, and O.K. writes the three states back as characters into confermata_.
 */
#include "frmSIC_Incrementi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "caso_sic.h"
#include "controlli_nominati.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Percentages of boxes 1 to 3, in order.
constexpr int kPercentuali[] = {15, 25, 15};

}  // namespace

frmSIC_Incrementi::frmSIC_Incrementi() {
    setObjectName("frmSIC_Incrementi");
    setWindowTitle("PARCELLA PER PRESTAZIONI SICUREZZA CANTIERI");
}

void frmSIC_Incrementi::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox("INCREMENTI", this);
    Frame1->setObjectName("Frame1");
    auto* caselle = new QVBoxLayout(Frame1);
    const char* const testi[] = {
        "Edifici soggetti a vincolo", "Incremento per adeguamento del Piano e del Fascicolo ( art. 5/1/b )",
        "Incremento per coordinamento ed organizzazione attività ed informazione ( art. 5/1/c )"};
    for (int i = 0; i < 3; ++i) {
        Check_[i] = new QCheckBox(testi[i], Frame1);
        Check_[i]->setObjectName(QString("Check%1").arg(i + 1));
        caselle->addWidget(Check_[i]);
    }
    colonna->addWidget(Frame1);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);
    connect(Command1_, &QPushButton::clicked, this, &frmSIC_Incrementi::Command1_Click);
}

void frmSIC_Incrementi::AlCaricamento() {
    // Versions other than SC2 widen the first box's caption.
    if (!VersioneSC2(Gen.CodiceParcella))
        Check_[0]->setText("Edifici soggetti a vincolo, opere di manutenzione.");
    CentraForm(*this);
    MostraApplicabili();
}

void frmSIC_Incrementi::AllAttivazione() { MostraApplicabili(); }

void frmSIC_Incrementi::MostraApplicabili() {
    // Partial boxes are hidden at every load and activation, so only the offered increments are
    // visible.
    for (QCheckBox* casella : Check_) casella->setVisible(casella->checkState() != Qt::PartiallyChecked);
}

void frmSIC_Incrementi::StringaIncrementi(const QString& flag) {
    Carica();
    for (int i = 0; i < 3; ++i) {
        // A flag shorter than three characters leaves the missing boxes unticked.
        const QChar c = i < flag.size() ? flag[i] : QChar('0');
        // The third state is set by code only: a box the user can reach
        // goes between ticked and unticked.
        Check_[i]->setTristate(c == '2');
        Check_[i]->setCheckState(c == '2' ? Qt::PartiallyChecked : c == '1' ? Qt::Checked : Qt::Unchecked);
    }
}

QString frmSIC_Incrementi::Percentuale() {
    Carica();
    int percentuale = 0;
    // Only fully ticked boxes count: flags "122" give 15%, "111" give 55%, and a '2' adds nothing.
    for (int i = 0; i < 3; ++i)
        if (Check_[i]->checkState() == Qt::Checked)
            percentuale += kPercentuali[i];
    return QString::number(percentuale) + "%";
}

void frmSIC_Incrementi::Command1_Click() {
    confermata_.clear();
    // The character order matches StringaIncrementi's input, so the result can be written back as
    // it is.
    for (QCheckBox* casella : Check_)
        confermata_ += casella->checkState() == Qt::PartiallyChecked ? '2'
                       : casella->checkState() == Qt::Checked        ? '1'
                                                                     : '0';
    Nascondi();
}

}  // namespace velto
