/*
 * Builds the late-payment interest window: a fee field, two date pickers, a simple or compound
 * choice and three result boxes for days, rate and interest. CreaControlli lays out the controls
 * and sizes the result boxes from a worst-case calculation. AlCaricamento then reads TUS.CFG into
 * periodi_, narrows the pickers to the first period's start and sets default dates. Command1_Click
 * checks the inputs and passes periodi_ and the two dates to CalcolaInteressiMora. Any edit of the
 * fee, the dates or the interest kind clears the results, so the boxes only ever show figures for
 * the current inputs.
 */
#include "frmUTI_INTEREMORA.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "avviso_errore_file.h"
#include "casella_cifra.h"
#include "controlli_nominati.h"
#include "controlli_utilita.h"
#include "errore_file.h"
#include "messaggio.h"
#include "selettore_data.h"
#include "wholefield.h"

namespace velto {

namespace {

using std::chrono::sys_days;

// Goes through year_month_day. Month and day are passed through unsigned first, because chrono's
// month and day convert only to unsigned.
QDate DataQt(sys_days giorno) {
    const std::chrono::year_month_day data(giorno);
    return QDate(static_cast<int>(data.year()), static_cast<int>(static_cast<unsigned>(data.month())),
                 static_cast<int>(static_cast<unsigned>(data.day())));
}

// The inverse of DataQt, used on the pickers' values before they reach the calculation.
sys_days Giorno(QDate data) {
    return sys_days(std::chrono::year_month_day{std::chrono::year(data.year()),
                                                std::chrono::month(static_cast<unsigned>(data.month())),
                                                std::chrono::day(static_cast<unsigned>(data.day()))});
}

// A frame around one control.
QGroupBox* CorniceDi(QWidget* genitore, const char* nome, const QString& titolo, QWidget* contenuto) {
    // The layout belongs to the frame, and addWidget reparents contenuto into it, so the frame
    // owns the control.
    QGroupBox* cornice = Cornice(genitore, nome, titolo);
    (new QHBoxLayout(cornice))->addWidget(contenuto);
    return cornice;
}

}  // namespace

void frmUTI_INTEREMORA::CreaControlli() {
    setWindowTitle(" INTERESSI DI MORA PER RITARDATO PAGAMENTO PARCELLA");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    wholefield1_ = new Wholefield(this);
    wholefield1_->setObjectName("wholefield1");
    // The upper limit also feeds the worst-case width calculation below, so changing it changes
    // how wide the result boxes are.
    wholefield1_->setValoreMin(0);
    wholefield1_->setValoreMax(1e12);
    // The first dates are set when TUS.CFG has been read.
    DTPicker1_ = new SelettoreData(DataQt(kPrimaDataTUS), DataQt(kUltimaDataTUS), this);
    DTPicker1_->setObjectName("DTPicker1");
    // The end picker starts one day after the start picker's lowest date, so an end date always
    // has a start date before it.
    DTPicker2_ = new SelettoreData(DataQt(kPrimaDataTUS).addDays(1), DataQt(kUltimaDataTUS), this);
    DTPicker2_->setObjectName("DTPicker2");

    QGroupBox* Frame4 = CorniceDi(this, "Frame4", "ONORARIO", wholefield1_);
    QGroupBox* Frame1 = CorniceDi(this, "Frame1", "DATA INIZIO MORA", DTPicker1_);
    QGroupBox* Frame2 = CorniceDi(this, "Frame2", "DATA FINE MORA", DTPicker2_);
    QGroupBox* Frame3 = Cornice(this, "Frame3", "INTERESSE");
    Option1_ = Opzione(Frame3, "Option1", "SEMPLICE");
    Option2_ = Opzione(Frame3, "Option2", "COMPOSTO");
    auto* interesse = new QHBoxLayout(Frame3);
    interesse->addWidget(Option1_);
    interesse->addWidget(Option2_);

    Text3_ = Risultato(this, "Text3");
    Text4_ = Risultato(this, "Text4");
    Text5_ = Risultato(this, "Text5");
    // Each result box as wide as the widest figure the data can give: the
    // fee at its limit, compound interest at the highest rate over every day
    // the pickers offer.
    const InteressiMora massimi = CalcolaInteressiMora({{kPrimaDataTUS, kUltimaDataTUS, kTassoMassimo}}, kPrimaDataTUS,
                                                       kUltimaDataTUS, wholefield1_->ValoreMax(), true);
    // The days count is written as a plain number, and the rate and interest use the texts
    // CalcolaInteressiMora formats, so the widths match what Command1_Click will show.
    const std::pair<QLineEdit*, std::string> piuLarghi[] = {
        {Text3_, std::to_string(massimi.giorni)}, {Text4_, massimi.testoTasso}, {Text5_, massimi.testoInteressi}};
    for (const auto& [casella, testo] : piuLarghi)
        casella->setMinimumWidth(CasellaCifra::LarghezzaPer(*casella, QString::fromStdString(testo)));
    Command1_ = Pulsante(this, "Command1", "CALCOLA");
    Command2_ = Pulsante(this, "Command2", "ESCI");

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Frame4);
    auto* date = new QHBoxLayout;
    date->addWidget(Frame1);
    date->addWidget(Frame2);
    colonna->addLayout(date);
    colonna->addWidget(Frame3);
    auto* risultati = new QGridLayout;
    risultati->addWidget(Etichetta(this, "Label4", "GIORNI di RITARDO"), 0, 0);
    risultati->addWidget(Text3_, 0, 1);
    risultati->addWidget(Etichetta(this, "Label5", "TASSO"), 1, 0);
    risultati->addWidget(Text4_, 1, 1);
    risultati->addWidget(Etichetta(this, "Label6", "INTERESSI DI MORA"), 2, 0);
    risultati->addWidget(Text5_, 2, 1);
    colonna->addLayout(risultati);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1_);
    pulsanti->addWidget(Command2_);
    colonna->addLayout(pulsanti);

    // Every input change clears the results, so a figure on screen never belongs to older inputs.
    connect(wholefield1_, &Wholefield::change, this, &frmUTI_INTEREMORA::PulisciRisultati);
    connect(DTPicker1_, &QDateEdit::dateChanged, this, &frmUTI_INTEREMORA::PulisciRisultati);
    connect(DTPicker2_, &QDateEdit::dateChanged, this, &frmUTI_INTEREMORA::PulisciRisultati);
    connect(Option1_, &QRadioButton::clicked, this, &frmUTI_INTEREMORA::PulisciRisultati);
    connect(Option2_, &QRadioButton::clicked, this, &frmUTI_INTEREMORA::PulisciRisultati);
    connect(Command1_, &QPushButton::clicked, this, &frmUTI_INTEREMORA::Command1_Click);
    // Scarica unloads the window, so the next opening reads TUS.CFG again.
    connect(Command2_, &QPushButton::clicked, this, &frmUTI_INTEREMORA::Scarica);
}

void frmUTI_INTEREMORA::AlCaricamento() {
    CentraForm(*this);
    const sys_days oggi = OggiGiorni();
    try {
        // LeggiTUS gives at least one period, because its count must be 1 to 100, so
        // periodi_.front() below always exists.
        periodi_ = LeggiTUS(kFileTUS, oggi);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        periodi_.clear();
        // Without periods there is nothing to compute: the window does not open.
        Scarica();
        return;
    }
    Option1_->setChecked(true);
    const QDate ultima = DataQt(kUltimaDataTUS);
    const QDate primo = DataQt(periodi_.front().inizio);
    // The lowest start date is the first period's start, but never later than the day before the
    // last offered date, so the end picker keeps at least one day. For example, a first start of
    // 31/12/2099 gives 30/12/2099.
    DTPicker1_->setMinimumDate(std::min(primo, ultima.addDays(-1)));
    DTPicker2_->setMinimumDate(DTPicker1_->minimumDate().addDays(1));
    // The end date defaults to today, kept inside the end picker's range.
    const QDate data2 = std::clamp(DataQt(oggi), DTPicker2_->minimumDate(), ultima);
    DTPicker2_->setValore(data2);
    // The start date defaults to 500 days before today. It is clamped between the lowest start and
    // the chosen end date, so the first calculation has d1 not after d2.
    DTPicker1_->setValore(std::clamp(DataQt(oggi - std::chrono::days(500)), DTPicker1_->minimumDate(), data2));
    // The setValore calls have already emitted dateChanged; this clears the results anyway for the
    // case where neither date changed.
    PulisciRisultati();
}

void frmUTI_INTEREMORA::PulisciRisultati() {
    Text3_->clear();
    Text4_->clear();
    Text5_->clear();
}

void frmUTI_INTEREMORA::Command1_Click() {
    // A rejected fee is reported by the field itself, and nothing is computed.
    if (!wholefield1_->Accettabile()) {
        wholefield1_->SegnalaRifiuto();
        return;
    }
    const sys_days d1 = Giorno(DTPicker1_->Valore());
    const sys_days d2 = Giorno(DTPicker2_->Valore());
    // The pickers bound only their lowest dates, so the order of the two dates is checked here.
    // Equal dates pass and give zero days.
    if (d1 > d2) {
        Attenzione("DATA NON ACCETTABILE : \nsuperiore a quella di fine mora", Icona::Critica);
        DTPicker1_->setFocus();
        return;
    }
    // Option2 is "COMPOSTO", so its check state selects compound interest.
    const InteressiMora r = CalcolaInteressiMora(periodi_, d1, d2, wholefield1_->Valore(), Option2_->isChecked());
    Text3_->setText(QString::number(r.giorni));
    Text4_->setText(QString::fromStdString(r.testoTasso));
    Text5_->setText(QString::fromStdString(r.testoInteressi));
}

}  // namespace velto
