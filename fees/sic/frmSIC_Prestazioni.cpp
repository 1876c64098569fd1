/*
 * Holds the services of one lotto item with the surcharge and increment flags of all five
 * services, and keeps the percentage boxes beside them current. maggiorazioni_ has one block of
 * Blocco() characters per service; incrementi_ has three characters for service 4, then three for
 * service 5. frmSIC_Maggiorazioni and frmSIC_Incrementi serve both as dialogs and as calculators,
 * each block written into them and their Percentuale read back. Ticking a service shows its
 * controls and refreshes its percentages; unticking hides them and blanks its flags.
 */
#include "frmSIC_Prestazioni.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "caso_sic.h"
#include "controlli_nominati.h"
#include "frmSIC_Incrementi.h"
#include "frmSIC_Maggiorazioni.h"
#include "velto_gen.h"

namespace velto {

namespace {

const char* const kServiziSIC[] = {"PRIME INDICAZIONI E PRESCRIZIONI", "RESPONSABILE DEI LAVORI IN FASE DI PROGETTO",
                                   "RESPONSABILE DEI LAVORI IN FASE DI ESECUZIONE", "COORDINATORE PER LA PROGETTAZIONE",
                                   "COORDINATORE PER LA ESECUZIONE"};

QLineEdit* CasellaPercentuale(QWidget* genitore, const QString& nome) {
    auto* casella = new QLineEdit(genitore);
    casella->setObjectName(nome);
    casella->setReadOnly(true);
    casella->setFocusPolicy(Qt::NoFocus);
    casella->setMaximumWidth(60);
    return casella;
}

// Writes `parte` over `testo` from position `inizio`, never past its end.
void Sovrascrivi(QString& testo, int inizio, const QString& parte) {
    // Characters past the end of `testo` are dropped: "00000" from 3 with "111" gives "00011".
    for (int i = 0; i < parte.size() && inizio + i < testo.size(); ++i) testo[inizio + i] = parte[i];
}

}  // namespace

frmSIC_Prestazioni::frmSIC_Prestazioni() {
    setObjectName("frmSIC_Prestazioni");
    setWindowTitle("SICUREZZA CANTIERI : PRESTAZIONI ");
}

// Characters per service in maggiorazioni_, chosen by the fee code's version.
int frmSIC_Prestazioni::Blocco() const { return static_cast<int>(BloccoMaggiorazioniSIC(Gen.CodiceParcella)); }

void frmSIC_Prestazioni::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName("Frame1");
    auto* righe = new QGridLayout(Frame1_);
    for (int i = 0; i < kServizi; ++i) {
        // Services sit on even rows, each after the first with a separator on the odd row above,
        // spanning all five columns.
        const int riga = 2 * i;
        if (i > 0)
            righe->addWidget(Linea(Frame1_, QString("Line%1").arg(i)), riga - 1, 0, 1, 5);
        Check_[i] = new QCheckBox(kServiziSIC[i], Frame1_);
        Check_[i]->setObjectName(QString("Check%1").arg(i + 1));
        cmd_Maggiorazioni_[i] = Pulsante(Frame1_, QString("cmd_Maggiorazioni_%1").arg(i + 1), "Maggiorazioni");
        Txt_Maggiorazioni_[i] = CasellaPercentuale(Frame1_, QString("Txt_Maggiorazioni%1").arg(i + 1));
        righe->addWidget(Check_[i], riga, 0);
        righe->addWidget(cmd_Maggiorazioni_[i], riga, 1);
        righe->addWidget(Txt_Maggiorazioni_[i], riga, 2);
        TieniIlPosto({cmd_Maggiorazioni_[i], Txt_Maggiorazioni_[i]});  // shown with their service
        // toggled fires only when the tick changes, by the user or by StringaPrestazioni, and both
        // run Check_Click; setting a box to its current state runs nothing.
        connect(Check_[i], &QCheckBox::toggled, this, [this, i] { Check_Click(i + 1); });
        connect(cmd_Maggiorazioni_[i], &QPushButton::clicked, this, [this, i] { cmd_Maggiorazioni_Click(i + 1); });
    }
    for (int k = 0; k < 2; ++k) {
        cmd_Incrementi_[k] = Pulsante(Frame1_, QString("cmd_Incrementi_%1").arg(k + 1), "Incrementi");
        Txt_Incrementi_[k] = CasellaPercentuale(Frame1_, QString("Txt_Incrementi%1").arg(k + 1));
        // The increment controls share the rows of services 4 and 5 (rows 6 and 8), in columns 3
        // and 4.
        righe->addWidget(cmd_Incrementi_[k], 2 * (3 + k), 3);
        righe->addWidget(Txt_Incrementi_[k], 2 * (3 + k), 4);
        TieniIlPosto({cmd_Incrementi_[k], Txt_Incrementi_[k]});
        connect(cmd_Incrementi_[k], &QPushButton::clicked, this, [this, k] { cmd_Incrementi_Click(4 + k); });
    }
    righe->setColumnStretch(0, 1);
    colonna->addWidget(Frame1_);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);
    connect(Command1_, &QPushButton::clicked, this, &frmSIC_Prestazioni::Command1_Click);
}

void frmSIC_Prestazioni::AlCaricamento() {
    CentraForm(*this);
    const bool sc2 = VersioneSC2(Gen.CodiceParcella);
    Frame1_->setTitle(sc2 ? "PRESTAZIONI PARZIALI o FASI : Versione D.M. 4-4-01"
                          : "PRESTAZIONI PARZIALI o FASI : Versione C.N.I. e A.");
    // Loading replaces both flag strings with a new item's, so flags written before loading do not
    // survive it.
    maggiorazioni_ = QString::fromStdString(MaggiorazioniNuoveSIC(Gen.CodiceParcella));
    incrementi_ = QString::fromStdString(IncrementiNuoviSIC());
    for (int s = 1; s <= kServizi; ++s) {
        const bool spuntato = Check_[s - 1]->isChecked();
        cmd_Maggiorazioni_[s - 1]->setVisible(spuntato);
        Txt_Maggiorazioni_[s - 1]->setVisible(spuntato);
        if (s >= 4) {
            cmd_Incrementi_[s - 4]->setVisible(spuntato);
            Txt_Incrementi_[s - 4]->setVisible(spuntato);
        }
    }
}

void frmSIC_Prestazioni::StringaPrestazioni(const QString& flag) {
    Carica();
    for (int i = 0; i < kServizi; ++i) Check_[i]->setChecked(i < flag.size() && flag[i] == '1');
}

void frmSIC_Prestazioni::StringaMaggiorazioni(const QString& flag) {
    Carica();
    maggiorazioni_ = flag;
    for (int s = 1; s <= kServizi; ++s) PercentualeMaggiorazioni(s);
}

void frmSIC_Prestazioni::StringaIncrementi(const QString& flag) {
    Carica();
    incrementi_ = flag;
    PercentualeIncrementi(4, incrementi_.mid(0, 3));
    PercentualeIncrementi(5, incrementi_.mid(3, 3));
}

void frmSIC_Prestazioni::PercentualeMaggiorazioni(int servizio) {
    auto& maggiorazioni = Istanza<frmSIC_Maggiorazioni>();
    // Service s's block starts at (s-1)*Blocco(); with a block of 10, service 3 reads characters
    // 20 to 29, counting from 0.
    maggiorazioni.StringaMaggiorazioni(maggiorazioni_.mid((servizio - 1) * Blocco(), Blocco()));
    Txt_Maggiorazioni_[servizio - 1]->setText(maggiorazioni.Percentuale());
}

void frmSIC_Prestazioni::PercentualeIncrementi(int servizio, const QString& flag) {
    auto& incrementi = Istanza<frmSIC_Incrementi>();
    incrementi.StringaIncrementi(flag);
    Txt_Incrementi_[servizio - 4]->setText(incrementi.Percentuale());
}

void frmSIC_Prestazioni::Check_Click(int servizio) {
    const int i = servizio - 1;
    const bool spuntato = Check_[i]->isChecked();
    cmd_Maggiorazioni_[i]->setVisible(spuntato);
    // Unticking zeroes the whole surcharge block; the percentage box keeps its old text but is
    // hidden.
    if (spuntato)
        PercentualeMaggiorazioni(servizio);
    else
        Sovrascrivi(maggiorazioni_, i * Blocco(), QString(Blocco(), '0'));
    Txt_Maggiorazioni_[i]->setVisible(spuntato);
    if (servizio < 4)
        return;
    const int k = servizio - 4;
    cmd_Incrementi_[k]->setVisible(spuntato);
    if (spuntato)
        PercentualeIncrementi(servizio, incrementi_.mid(3 * k, 3));
    else if (servizio == 4)
        Sovrascrivi(incrementi_, 0, VersioneSC2(Gen.CodiceParcella) ? "022" : "220");
    else
        Sovrascrivi(incrementi_, 3, "000");
    Txt_Incrementi_[k]->setVisible(spuntato);
}

void frmSIC_Prestazioni::cmd_Maggiorazioni_Click(int servizio) {
    auto& maggiorazioni = Istanza<frmSIC_Maggiorazioni>();
    maggiorazioni.StringaMaggiorazioni(maggiorazioni_.mid((servizio - 1) * Blocco(), Blocco()));
    maggiorazioni.Mostra();
    // TipodiUscita 0 means the dialog was closed; then neither the flags nor the percentage
    // change.
    if (maggiorazioni.TipodiUscita() == 0)
        return;  // closed: the service keeps its surcharges
    Txt_Maggiorazioni_[servizio - 1]->setText(maggiorazioni.Percentuale());
    Sovrascrivi(maggiorazioni_, (servizio - 1) * Blocco(), maggiorazioni.StringaMaggiorazioni().trimmed());
}

// Service 4 offers one increment of its version ("SC2" the first, "SC1" the
// third), service 5 all three.
void frmSIC_Prestazioni::cmd_Incrementi_Click(int servizio) {
    const int inizio = servizio == 4 ? 0 : 3;
    QString offerti = incrementi_.mid(inizio, 3);
    if (servizio == 4)
        offerti = VersioneSC2(Gen.CodiceParcella) ? offerti.left(1) + "22" : "22" + offerti.mid(2, 1);
    auto& incrementi = Istanza<frmSIC_Incrementi>();
    incrementi.StringaIncrementi(offerti);
    incrementi.Mostra();
    if (incrementi.TipodiUscita() == 0)
        return;  // closed: the service keeps its increments
    Txt_Incrementi_[servizio - 4]->setText(incrementi.Percentuale());
    // The three confirmed characters go back into place, so for service 4 the '2' markers are
    // stored too.
    Sovrascrivi(incrementi_, inizio, incrementi.StringaIncrementi().trimmed());
}

void frmSIC_Prestazioni::Command1_Click() {
    confermata_.clear();
    // One '1' or '0' per service, services 1 to 5 in order.
    for (QCheckBox* casella : Check_) confermata_ += casella->isChecked() ? '1' : '0';
    Nascondi();
}

}  // namespace velto
