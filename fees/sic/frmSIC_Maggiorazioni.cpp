/*
 * Shows the surcharges of one service as ten check boxes, five of them used outside SC2, and turns
 * their flags into a percentage. The boxes are built once with the SC2 captions, each broken by
 * ACapo; on loading, other versions swap in their five captions and hide the rest.
 * StringaMaggiorazioni ticks the boxes in use from the flag characters, Percentuale adds 5 per
 * ticked box in SC2 or kPercentualiSC1 otherwise, and O.K. stores the ticks as a string of '1' and
 * '0'.
 */
#include "frmSIC_Maggiorazioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "caso_sic.h"
#include "controlli_nominati.h"
#include "velto_gen.h"

namespace velto {

namespace {

// clang-format off
const char* const kCaselleSC2[] = {
    "Lavori che comportano rischio di seppellimento o sprofondamento, di caduta dall'alto se aggravati dalla natura dell'attività e dei procedimenti o dalle condizioni ambientali in essere",
    "Lavori che espongono i lavoratori a sostanze chimiche o biologiche con particolari rischi per la sicurezza e che richiedano specifiche misure ed interventi dei coordinatori",
    "Lavori in presenza di radiazioni ionizzanti che esigono designazione di zone controllate o sorvegliate e che richiedono specifiche misure ed interventi dei coordinatori",
    "Lavori in prossimità di linee elettriche a conduttori nudi in tensione",
    "Lavori che espongono a rischio di annegamento",
    "Lavori sotterranei",
    "Lavori subacquei",
    "Lavori in cassoni",
    "Lavori comportanti l'impiego di esplosivi",
    "Lavori di montaggio o smontaggio di elementi prefabbricati pesanti.",
};
const char* const kCaselleSC1[] = {
    "Presenza di scavi oltre 1,50 m. di profondità",
    "Costruzioni oltre 7,50 m.",
    "Costruzioni complesse ed articolate ( in pianta e/o elevazione )",
    "Presenza di particolari attrezzature di cantiere ( gru a ponte, centrali di betonaggio, ecc. )",
    "Particolari condizioni ambientali ( Lavori stradali, Impianti tecnologici a rete, Centri Storici, Linee elettriche, falde acquifere, terreni in forte declivio > 30°, Indefinibilità dei confini del cantiere, ecc. )",
};
// Percentages of the five SC1 boxes, in the order of kCaselleSC1.
constexpr int kPercentualiSC1[] = {10, 10, 5, 5, 20};
// clang-format on

// A check box does not wrap its caption: long captions are broken at blanks
// so that the window fits the screen.
QString ACapo(const QString& testo) {
    // Words are joined with blanks while the current line stays within 90 characters; a word that
    // would pass that starts a new line. A single word longer than 90 stays whole on its own line.
    constexpr int kRiga = 90;
    QString risultato;
    int inizioRiga = 0;
    for (const QString& parola : testo.split(' ')) {
        if (!risultato.isEmpty()) {
            // Length of the current line if a blank and the word were added; inizioRiga points
            // just past the last newline, so the newline is not counted. A line of 85 characters
            // plus a 5-letter word gives 91 and breaks.
            if (risultato.size() - inizioRiga + 1 + parola.size() > kRiga) {
                risultato += '\n';
                inizioRiga = risultato.size();
            } else {
                risultato += ' ';
            }
        }
        risultato += parola;
    }
    return risultato;
}

}  // namespace

frmSIC_Maggiorazioni::frmSIC_Maggiorazioni() {
    setObjectName("frmSIC_Maggiorazioni");
    setWindowTitle("PARCELLA PER PRESTAZIONI SICUREZZA CANTIERI");
}

// Boxes in use: 10 for SC2, 5 otherwise. Ticking, summing and confirming all stop here, so boxes 6
// to 10 are never read outside SC2.
int frmSIC_Maggiorazioni::Caselle() const { return VersioneSC2(Gen.CodiceParcella) ? 10 : 5; }

void frmSIC_Maggiorazioni::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Frame1_ = new QGroupBox("MAGGIORAZIONI D.M. 4-4-01", this);
    Frame1_->setObjectName("Frame1");
    auto* caselle = new QVBoxLayout(Frame1_);
    for (int i = 0; i < kCaselle; ++i) {
        Check_[i] = new QCheckBox(ACapo(kCaselleSC2[i]), Frame1_);
        Check_[i]->setObjectName(QString("Check%1").arg(i + 1));
        caselle->addWidget(Check_[i]);
    }
    colonna->addWidget(Frame1_);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);
    connect(Command1_, &QPushButton::clicked, this, &frmSIC_Maggiorazioni::Command1_Click);
}

void frmSIC_Maggiorazioni::AlCaricamento() {
    if (!VersioneSC2(Gen.CodiceParcella)) {
        Frame1_->setTitle("MAGGIORAZIONI Versione C.N.I e C.N.A.");
        for (int i = 0; i < kCaselle; ++i) {
            if (i < 5)
                Check_[i]->setText(ACapo(kCaselleSC1[i]));
            else
                Check_[i]->hide();
        }
    }
    // Resizes after the captions change, before centring.
    adjustSize();
    CentraForm(*this);
}

void frmSIC_Maggiorazioni::StringaMaggiorazioni(const QString& flag) {
    Carica();
    // A missing character, or any character but '1', unticks its box.
    for (int i = 0; i < Caselle(); ++i) Check_[i]->setChecked(i < flag.size() && flag[i] == '1');
}

QString frmSIC_Maggiorazioni::Percentuale() {
    Carica();
    const bool sc2 = VersioneSC2(Gen.CodiceParcella);
    int percentuale = 0;
    for (int i = 0; i < Caselle(); ++i)
        if (Check_[i]->isChecked())
            percentuale += sc2 ? 5 : kPercentualiSC1[i];
    return QString::number(percentuale) + "%";
}

void frmSIC_Maggiorazioni::Command1_Click() {
    confermata_.clear();
    for (int i = 0; i < Caselle(); ++i) confermata_ += Check_[i]->isChecked() ? '1' : '0';
    Nascondi();
}

}  // namespace velto
