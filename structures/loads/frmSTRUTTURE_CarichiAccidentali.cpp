#include "frmSTRUTTURE_CarichiAccidentali.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "carico_accidentale.h"
#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"

namespace velto {

namespace {

QString Indice(const char* nome, int i) { return QString("%1(%2)").arg(nome).arg(i); }

QLabel* Descrizione(QWidget* genitore, const QString& nome, const QString& testo) {
    QLabel* etichetta = Etichetta(genitore, nome, testo);
    etichetta->setWordWrap(true);
    return etichetta;
}

int Selezionata(const QRadioButton* const* opzioni, int quante) {
    for (int i = 0; i < quante; ++i)
        if (opzioni[i]->isChecked())
            return i + 1;
    return 0;
}

}  // namespace

void frmSTRUTTURE_CarichiAccidentali::CreaControlli() {
    setWindowTitle("Sovraccarichi accidentali per edifici");
    auto* colonna = new QVBoxLayout(this);
    colonna->setSpacing(4);
    auto* ok = Pulsante(this, "OKButton", "&O.K.");
    connect(ok, &QPushButton::clicked, this, &frmSTRUTTURE_CarichiAccidentali::OKButton_Click);

    auto* categorie = new QGroupBox("Sovraccarichi  D.M. 16-01-1996 [Kg/mq]", this);
    categorie->setObjectName("Frame1");
    auto* griglia = new QGridLayout(categorie);
    griglia->setVerticalSpacing(2);
    griglia->setColumnStretch(1, 1);
    // clang-format off
    const char* const didascalie[9] = {"200  ", "300", "400", "500", "400", "100", "", "", ""};
    const char* const descrizioni[9] = {
        "Ambienti non suscettibili di affollamento (locali di abitazione e relativi servizi, alberghi, uffici non aperti al pubblico) e relativi terrazzi a livello praticabili",
        "Ambienti suscettibili di affollamento (ristoranti,caffè, banche, ospedali,uffici aperti al pubblico, caserme) e relativi terrazzi a livello praticabili",
        "Ambienti suscettibili di grande affollamento (sale per convegni, cinema, teatri, chiese, negozi, tribune con posti fissi) e relativi terrazzi a livello praticabili",
        "Sale da ballo, palestre, tribune libere, aree di vendita con esposizione diffusa (mercati, grandi magazzini, librerie, ecc.) e relativi terrazzi a livello praticabili, balconi e scale",
        "Balconi, ballatoi e scale comuni (esclusi quelli pertinenti alla Categoria precedente)",
        "Sottotetti accessibili (per sola manutenzione)",
        "Coperture",
        "Rimesse e parcheggi",
        "Archivi, biblioteche, magazzini, depositi, laboratori, officine e simili: da valutarsi secondo il caso",
    };
    const char* const coperture[6][2] = {
        {" 50", "Coperture non praticabili"},
        {"200", "Coperture accessibile cat 1"},
        {"300", "Coperture accessibile cat 2"},
        {"400", "Coperture accessibile cat 3"},
        {"500", "Coperture accessibile cat 4"},
        {"", "Coperture speciali ( impianti, eliporti, altri) :secondo il caso"},
    };
    const char* const rimesse[2][2] = {
        {"250", "per autovetture di peso a pieno carico fino a 30 qli"},
        {"", "per transito automezzi di peso superiore a 30 qli"},
    };
    // clang-format on
    int riga = 0;
    for (int i = 1; i <= 9; ++i) {
        auto* opzione = new QRadioButton(didascalie[i - 1], categorie);
        opzione->setObjectName(Indice("optCarico", i));
        optCarico_[i - 1] = opzione;
        connect(opzione, &QRadioButton::toggled, this, &frmSTRUTTURE_CarichiAccidentali::optCarico_Click);
        griglia->addWidget(opzione, riga, 0, Qt::AlignTop);
        griglia->addWidget(Descrizione(categorie, Indice("lbldescrizione", i), descrizioni[i - 1]), riga++, 1);
        if (i == 7) {
            Frame2_ = new QGroupBox(categorie);
            Frame2_->setObjectName("Frame2");
            auto* tetto = new QGridLayout(Frame2_);
            tetto->setVerticalSpacing(0);
            for (int j = 1; j <= 6; ++j) {
                optCoperture_[j - 1] = new QRadioButton(coperture[j - 1][0], Frame2_);
                optCoperture_[j - 1]->setObjectName(Indice("optCoperture", j));
                lblCoperture_[j - 1] = Etichetta(Frame2_, Indice("lblCoperture", j), coperture[j - 1][1]);
                tetto->addWidget(optCoperture_[j - 1], j - 1, 0);
                tetto->addWidget(lblCoperture_[j - 1], j - 1, 1);
            }
            dfCopertura_ = CasellaCarico(Frame2_, "dfCopertura");
            tetto->addWidget(dfCopertura_, 5, 2);
            tetto->setColumnStretch(1, 1);
            griglia->addWidget(Frame2_, riga++, 1);
        } else if (i == 8) {
            Frame3_ = new QGroupBox(categorie);
            Frame3_->setObjectName("Frame3");
            auto* rimessa = new QGridLayout(Frame3_);
            rimessa->setVerticalSpacing(0);
            for (int j = 1; j <= 2; ++j) {
                optRimesse_[j - 1] = new QRadioButton(rimesse[j - 1][0], Frame3_);
                optRimesse_[j - 1]->setObjectName(Indice("optRimesse", j));
                lblRimesse_[j - 1] = Etichetta(Frame3_, Indice("lblRimesse", j), rimesse[j - 1][1]);
                rimessa->addWidget(optRimesse_[j - 1], j - 1, 0);
                rimessa->addWidget(lblRimesse_[j - 1], j - 1, 1);
            }
            dfRimesse_ = CasellaCarico(Frame3_, "dfRimesse", 10000);
            rimessa->addWidget(dfRimesse_, 1, 2);
            rimessa->setColumnStretch(1, 1);
            griglia->addWidget(Frame3_, riga++, 1);
        }
    }
    dfArchivi_ = CasellaCarico(categorie, "dfArchivi");
    griglia->addWidget(dfArchivi_, riga++, 1, Qt::AlignLeft);
    colonna->addWidget(categorie);

    auto* altri = new QGroupBox("ALTRI SOVRACCARICHI AGGIUNTIVI", this);
    altri->setObjectName("Frame4");
    auto* rigaAltri = new QHBoxLayout(altri);
    dfAltriCarichi_ = CasellaCarico(altri, "dfAltriCarichi");
    rigaAltri->addWidget(dfAltriCarichi_);
    rigaAltri->addStretch();
    colonna->addWidget(altri);
    colonna->addWidget(ok, 0, Qt::AlignRight);
    setFixedWidth(760);
}

void frmSTRUTTURE_CarichiAccidentali::AlCaricamento() {
    optCarico_Click();
    CentraForm(*this);
}

void frmSTRUTTURE_CarichiAccidentali::optCarico_Click() {
    // The roof and garage choices count only under their category: off it
    // they are cleared and disabled; the typed boxes keep their values.
    const auto regola = [](bool scelta, QGroupBox* riquadro, auto& opzioni, auto& etichette, QWidget* casella) {
        riquadro->setEnabled(scelta);
        for (QRadioButton* opzione : opzioni) {
            opzione->setEnabled(scelta);
            if (!scelta && opzione->isChecked()) {
                opzione->setAutoExclusive(false);
                opzione->setChecked(false);
                opzione->setAutoExclusive(true);
            }
        }
        for (QWidget* etichetta : etichette) etichetta->setEnabled(scelta);
        casella->setVisible(scelta);
    };
    regola(optCarico_[6]->isChecked(), Frame2_, optCoperture_, lblCoperture_, dfCopertura_);
    regola(optCarico_[7]->isChecked(), Frame3_, optRimesse_, lblRimesse_, dfRimesse_);
    dfArchivi_->setVisible(optCarico_[8]->isChecked());
}

QString frmSTRUTTURE_CarichiAccidentali::Carico() {
    Carica();
    SceltaAccidentale scelta;
    scelta.categoria = Selezionata(optCarico_.data(), 9);
    scelta.copertura = Selezionata(optCoperture_.data(), 6);
    scelta.rimessa = Selezionata(optRimesse_.data(), 2);
    scelta.dfCopertura = dfCopertura_->Valore();
    scelta.dfRimesse = dfRimesse_->Valore();
    scelta.dfArchivi = dfArchivi_->Valore();
    scelta.dfAltriCarichi = dfAltriCarichi_->Valore();
    return QString::fromStdString(CaricoAccidentale(scelta));
}

}  // namespace velto
