#include "frmCOS_Dati.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "caselle_accettabili.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "errore_file.h"
#include "messaggio.h"
#include "tariffa_cos.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

QGroupBox* Cornice(QWidget* genitore, const QString& nome, const QString& titolo) {
    auto* cornice = new QGroupBox(titolo, genitore);
    cornice->setObjectName(nome);
    return cornice;
}

}  // namespace

void frmCOS_Dati::CreaControlli() {
    setWindowTitle("COLLAUDO STATICO");
    auto* colonna = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* istruzioni = menu->addAction("Avvertenza");
    istruzioni->setObjectName("ISTRUZIONI_ITEM");
    colonna->setMenuBar(menu);

    auto* riga = new QHBoxLayout;
    colonna->addLayout(riga);
    QGroupBox* Frame21 = Cornice(this, "Frame21", "IMPORTO SUDDIVISO NEI PERIODI TARIFFARI");
    auto* periodi = new QVBoxLayout(Frame21);
    for (int p = 1; p <= 5; ++p) {
        Frame_[p] = Cornice(Frame21, QString("Frame%1").arg(p), "");
        auto* casella = new QHBoxLayout(Frame_[p]);
        importi_[p] = CaselleImporto(Frame_[p], QString("wfImportoCS%1").arg(p), QString("dfImportoCS%1").arg(p));
        casella->addWidget(importi_[p].lire);
        casella->addWidget(importi_[p].euro);
        periodi->addWidget(Frame_[p]);
    }
    riga->addWidget(Frame21);

    QGroupBox* Frame29 = Cornice(this, "Frame29", "MAGGIORAZIONI E RIDUZIONI in %");
    auto* variazioni = new QVBoxLayout(Frame29);
    for (int v = 1; v <= 5; ++v) {
        Frame_[v + 5] = Cornice(Frame29, QString("Frame%1").arg(v + 5), "");
        auto* griglia = new QHBoxLayout(Frame_[v + 5]);
        // The control's own limits: a reduction is a negative percentage.
        dfMaggiorazione_[v] = new Decifield(Frame_[v + 5]);
        dfMaggiorazione_[v]->setObjectName(QString("dfMaggiorazione%1").arg(v));
        dfMaggiorazione_[v]->setTestoPiuLargo("-99.999,99");
        Label_[v] = Etichetta(Frame_[v + 5], QString("Label%1").arg(v), "");
        griglia->addWidget(dfMaggiorazione_[v]);
        griglia->addWidget(Label_[v], 1);
        variazioni->addWidget(Frame_[v + 5]);
    }
    riga->addWidget(Frame29);

    Image1_ = new EmblemaEuro(this);
    Image1_->setObjectName("Image1");
    colonna->addWidget(Image1_, 0, Qt::AlignLeft);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter, "Line1");

    connect(istruzioni, &QAction::triggered, this, &frmCOS_Dati::ISTRUZIONI_ITEM_Click);
    connect(Command1_, &QPushButton::clicked, this, &frmCOS_Dati::Command1_Click);
}

// Captions from the tariff file of the fee code, read again at every load so
// that an edited file shows at the next entry. The entry reads the file
// first and stops on an error; a window loaded on its own shows a file it
// cannot read as no group at all.
void frmCOS_Dati::AlCaricamento() {
    CentraForm(*this);
    TariffaCOS tariffa;
    try {
        tariffa = LeggiTariffaCOS(FileTariffaCOS(Gen.CodiceParcella), UsoTabella::Inserimento);
    } catch (const ErroreFile&) {
    }
    for (int p = 1; p <= 5; ++p) {
        Frame_[p]->setTitle(QString::fromStdString(tariffa.NomiPeriodi[p]));
        Frame_[p]->setVisible(!tariffa.NomiPeriodi[p].empty());
        importi_[p].MostraValuta();
    }
    for (int v = 1; v <= 5; ++v) {
        Frame_[v + 5]->setTitle(QString::fromStdString(tariffa.Titoli[v]));
        Frame_[v + 5]->setVisible(!tariffa.Titoli[v].empty());
        Label_[v]->setText(QString::fromStdString(tariffa.Descrizioni[v]));
    }
    Image1_->setVisible(!Gen.InLire());
}

ControlloNumerico& frmCOS_Dati::Importo(int p) {
    Carica();
    return importi_[p].Casella();
}

void frmCOS_Dati::ISTRUZIONI_ITEM_Click() {
    Messaggio(
        "Dare l'importo delle strutture collaudate nella corrispondente casella del periodo tariffario\n\n"
        "in cui il collaudo è avvenuto.\n\n"
        "Nel caso, è possibile suddividere l'importo totale in più periodi tariffari.",
        Pulsanti::OK, Icona::Informazione, "AVVERTENZA ");
}

// A box of a hidden group cannot be changed here: it gives back what the
// caller put in.
void frmCOS_Dati::Command1_Click() {
    for (int n = 1; n <= 5; ++n)
        if (!CaselleAccettabili(*this, {&importi_[n].Casella(), dfMaggiorazione_[n]}))
            return;
    Nascondi();
}

}  // namespace velto
