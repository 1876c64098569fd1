/*
 * Builds and runs the live-load dialog. It has nine category options, each with a wrapping
 * description. The roof choices and their box sit under category 7, the garage choices and their
 * box under category 8, and the archive box after category 9. A separate frame holds the box for
 * additional loads. optCarico_Click enables and shows only the sub-choices and boxes of the
 * checked category. Carico reads the checked options as 1-based numbers, with 0 for none, takes
 * the four boxes, and hands them to CaricoAccidentale.
 */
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

QLabel* Descrizione(QWidget* genitore, const QString& nome, const QString& testo) {
    QLabel* etichetta = Etichetta(genitore, nome, testo);
    etichetta->setWordWrap(true);
    return etichetta;
}

// The frame of the choices under one category: an option and its label a
// row, and the typed box on the last row.
template <std::size_t N>
QGroupBox* Sottoscelte(QWidget* genitore, const QString& nome, const char* opzione, const char* etichetta,
                       const char* const (&testi)[N][2], std::array<QRadioButton*, N>& opzioni,
                       std::array<QWidget*, N>& etichette, Decifield* casella) {
    auto* riquadro = new QGroupBox(genitore);
    riquadro->setObjectName(nome);
    auto* griglia = new QGridLayout(riquadro);
    griglia->setVerticalSpacing(0);
    // Row j-1 holds option j and its caption; object names take the 1-based index, as in
    // optCoperture(1).
    for (int j = 1; j <= static_cast<int>(N); ++j) {
        opzioni[j - 1] = new QRadioButton(testi[j - 1][0], riquadro);
        opzioni[j - 1]->setObjectName(Indice(opzione, j));
        etichette[j - 1] = Etichetta(riquadro, Indice(etichetta, j), testi[j - 1][1]);
        griglia->addWidget(opzioni[j - 1], j - 1, 0);
        griglia->addWidget(etichette[j - 1], j - 1, 1);
    }
    casella->setParent(riquadro);
    // The typed box sits in the last row, beside the option that stands for the typed value.
    griglia->addWidget(casella, static_cast<int>(N) - 1, 2);
    griglia->setColumnStretch(1, 1);
    return riquadro;
}

// Returns the 1-based number of the first checked option, or 0 when none is checked: the numbering
// SceltaAccidentale expects.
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
        {"200", "Coperture accessibili cat 1"},
        {"300", "Coperture accessibili cat 2"},
        {"400", "Coperture accessibili cat 3"},
        {"500", "Coperture accessibili cat 4"},
        {"", "Coperture speciali ( impianti, eliporti, altri) :secondo il caso"},
    };
    const char* const rimesse[2][2] = {
        {"250", "per autovetture di peso a pieno carico fino a 30 qli"},
        {"", "per transito automezzi di peso superiore a 30 qli"},
    };
    // clang-format on
    int riga = 0;
    // Each option shares a row with its description. Categories 7 and 8 take an extra row for
    // their sub-choices, so riga runs ahead of i.
    for (int i = 1; i <= 9; ++i) {
        auto* opzione = new QRadioButton(didascalie[i - 1], categorie);
        opzione->setObjectName(Indice("optCarico", i));
        optCarico_[i - 1] = opzione;
        // toggled fires for both the option turned on and the one turned off, so optCarico_Click
        // runs on every change of category.
        connect(opzione, &QRadioButton::toggled, this, &frmSTRUTTURE_CarichiAccidentali::optCarico_Click);
        griglia->addWidget(opzione, riga, 0, Qt::AlignTop);
        griglia->addWidget(Descrizione(categorie, Indice("lbldescrizione", i), descrizioni[i - 1]), riga++, 1);
        if (i == 7) {
            dfCopertura_ = CasellaCarico(categorie, "dfCopertura");
            Frame2_ = Sottoscelte(categorie, "Frame2", "optCoperture", "lblCoperture", coperture, optCoperture_,
                                  lblCoperture_, dfCopertura_);
            griglia->addWidget(Frame2_, riga++, 1);
        } else if (i == 8) {
            // Only the garage box has a maximum of its own, 10000; the others are sized for
            // kCifraPiuLarga.
            dfRimesse_ = CasellaCarico(categorie, "dfRimesse", 10000);
            Frame3_ = Sottoscelte(categorie, "Frame3", "optRimesse", "lblRimesse", rimesse, optRimesse_, lblRimesse_,
                                  dfRimesse_);
            griglia->addWidget(Frame3_, riga++, 1);
        }
    }
    dfArchivi_ = CasellaCarico(categorie, "dfArchivi");
    // The archive box goes in the row after category 9's description.
    griglia->addWidget(dfArchivi_, riga++, 1, Qt::AlignLeft);
    TieniIlPosto({dfCopertura_, dfRimesse_, dfArchivi_});  // shown with their category
    colonna->addWidget(categorie);

    auto* altri = new QGroupBox("ALTRI SOVRACCARICHI AGGIUNTIVI", this);
    altri->setObjectName("Frame4");
    auto* rigaAltri = new QHBoxLayout(altri);
    dfAltriCarichi_ = CasellaCarico(altri, "dfAltriCarichi");
    rigaAltri->addWidget(dfAltriCarichi_);
    rigaAltri->addStretch();
    colonna->addWidget(altri);
    colonna->addWidget(ok, 0, Qt::AlignRight);
    // These four boxes enter the load as typed, so at each showing their limit is capped at the
    // caller's.
    for (Decifield* casella : {dfCopertura_, dfRimesse_, dfArchivi_, dfAltriCarichi_}) CasellaDelCarico(casella);
    setFixedWidth(760);
}

void frmSTRUTTURE_CarichiAccidentali::AlCaricamento() {
    // Sets what is enabled and shown from the options as they stand, before the dialog is centred.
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
                // A checked auto-exclusive button cannot be unchecked on its own, so exclusivity
                // is lifted for the call and then restored.
                opzione->setAutoExclusive(false);
                opzione->setChecked(false);
                opzione->setAutoExclusive(true);
            }
        }
        for (QWidget* etichetta : etichette) etichetta->setEnabled(scelta);
        // CaricoAccidentale reads a typed box only under its own category, so a hidden value does
        // not count.
        casella->setVisible(scelta);
    };
    // Indices 6, 7 and 8 are categories 7, 8 and 9.
    regola(optCarico_[6]->isChecked(), Frame2_, optCoperture_, lblCoperture_, dfCopertura_);
    regola(optCarico_[7]->isChecked(), Frame3_, optRimesse_, lblRimesse_, dfRimesse_);
    dfArchivi_->setVisible(optCarico_[8]->isChecked());
}

QString frmSTRUTTURE_CarichiAccidentali::Carico() {
    Carica();
    SceltaAccidentale scelta;
    // A cleared roof or garage option reads 0 here, and CaricoAccidentale ignores either one
    // outside its category anyway.
    scelta.categoria = Selezionata(optCarico_.data(), 9);
    scelta.copertura = Selezionata(optCoperture_.data(), 6);
    scelta.rimessa = Selezionata(optRimesse_.data(), 2);
    scelta.dfCopertura = dfCopertura_->Valore();
    scelta.dfRimesse = dfRimesse_->Valore();
    scelta.dfArchivi = dfArchivi_->Valore();
    scelta.dfAltriCarichi = dfAltriCarichi_->Valore();
    // Example: category 8 with garage option 1 and 20 as the additional load adds 0, 250 and 20
    // step by step through the text form.
    return QString::fromStdString(CaricoAccidentale(scelta));
}

}  // namespace velto
