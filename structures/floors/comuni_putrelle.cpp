/*
 * Builds the drop-down lists and computed boxes that the floor windows share. It checks a window's
 * boxes before a case is verified, and runs the load and fill dialogs, writing what they return
 * into a box or handing it back. Every list starts with nothing chosen, so its text stays empty
 * until the user picks. A load is cut to two decimals by Taglia before it reaches a box.
 */
#include "comuni_putrelle.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "controllo_numero.h"
#include "finestra.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "messaggio.h"
#include "profili_acciaio.h"
#include "taglio.h"
#include "tavelloni.h"

namespace velto {

namespace {

const char* const kPutrelle[] = {"80",  "100", "120", "140", "160", "180", "200", "220", "240",
                                 "250", "260", "280", "300", "320", "340", "360", "380", "400"};
const char* const kAcciai[] = {"Fe 360", "Fe 430", "Fe 510"};

// A non-editable list holds only its own items as text, or nothing.
QComboBox* Elenco(QWidget* genitore, const char* nome) {
    auto* elenco = new QComboBox(genitore);
    elenco->setObjectName(nome);
    elenco->setEditable(false);
    return elenco;
}

}  // namespace

QComboBox* ElencoPutrelle(QWidget* genitore) {
    QComboBox* elenco = Elenco(genitore, "cmbPutrella");
    for (const char* h : kPutrelle) elenco->addItem(h);
    // With index -1 currentText is empty, so Testo gives "" until the user chooses.
    elenco->setCurrentIndex(-1);
    return elenco;
}

QComboBox* ElencoAcciai(QWidget* genitore) {
    QComboBox* elenco = Elenco(genitore, "cmbTipoDiFerro");
    for (const char* tipo : kAcciai) elenco->addItem(tipo);
    elenco->setCurrentIndex(-1);
    return elenco;
}

QComboBox* ElencoTavelloni(QWidget* genitore) {
    QComboBox* elenco = Elenco(genitore, "cmbTavellone");
    // The codes appear in the order CodiciTavelloni returns them.
    for (const std::string& codice : CodiciTavelloni()) elenco->addItem(QString::fromStdString(codice));
    elenco->setCurrentIndex(-1);
    elenco->setToolTip("I tipi di tavelloni sono individuati da Lunghezza x Altezza");
    return elenco;
}

std::string Testo(const QComboBox* elenco) { return elenco->currentText().toStdString(); }

void Calcolata(Decifield* casella) {
    casella->setLocked(true);
    casella->setColoreTesto(Qt::blue);
}

bool Verificabile(QWidget& finestra, const Decifield* lunghezza, const QString& rifiuto) {
    // Every Decifield below the window is tested; the first that refuses reports itself and stops
    // the check, and the boxes after it are not looked at.
    for (Decifield* casella : finestra.findChildren<Decifield*>())
        if (!casella->Accettabile()) {
            casella->SegnalaRifiuto();
            return false;
        }
    // The length is tested only after every box has accepted its value.
    if (lunghezza->Valore() == 0) {
        Attenzione(rifiuto);
        return false;
    }
    return true;
}

void TensioniDellAcciaio(const QComboBox* acciaio, Decifield* sigma, Decifield* tau) {
    const TensioniAmmissibili tensioni = TensioniAcciaio(Testo(acciaio));
    sigma->setValore(Taglia(tensioni.SigmaAmmissibile, 2));
    tau->setValore(Taglia(tensioni.TauAmmissibile, 2));
}

void ScriviCarico(Decifield* casella, const QString& carico) {
    double valore = 0;
    // A text that LeggiNumero cannot read leaves the box unchanged.
    if (LeggiNumero(carico, valore))
        casella->setValore(Taglia(valore, 2));
}

void CaricoAccidentale(Decifield* casella) {
    // The member pointer reads the dialog's load text, and only after O.K.
    CaricoDalDialogo(Istanza<frmSTRUTTURE_CarichiAccidentali>(), &frmSTRUTTURE_CarichiAccidentali::Carico, casella);
}

void CaricoPermanente(Decifield* casella) {
    CaricoDalDialogo(Istanza<frmSTRUTTURE_CarichiPermanenti>(), &frmSTRUTTURE_CarichiPermanenti::Carico, casella);
}

VoceStampata Voce(const QLabel* etichetta, const Decifield* casella) {
    return VoceStampata{etichetta->text().toStdString(), casella->Valore()};
}

std::optional<double> RiempimentoDalDialogo(double profondita, double larghezza) {
    auto& dialogo = Istanza<frmSTRUTTURE_CarichiRiempimento>();
    // Both limits are set before Mostra, so the dialog opens with them.
    dialogo.AltezzaMassima(profondita);
    dialogo.Larghezza(larghezza);
    dialogo.Mostra();
    // An exit type of 0 is a close, which returns nothing.
    if (dialogo.TipodiUscita() == 0)
        return std::nullopt;
    if (dialogo.Option1().isChecked())
        return Taglia(profondita * 24, 2);
    if (dialogo.Option2().isChecked())
        return Taglia(profondita * dialogo.dfCLS_1().Valore() / 100, 2);
    const std::string tavellone = Testo(&dialogo.cmbTavellone());
    // The concrete fills only above the planks, and their weight is added uncut: depth 20 with
    // planks 6 high at density 2400 gives 14 x 24 = 336, plus the plank weight.
    return Taglia((profondita - AltezzaTavellone(tavellone)) * dialogo.dfCLS_2().Valore() / 100, 2) +
           PesoTavellone(tavellone);
}

}  // namespace velto
