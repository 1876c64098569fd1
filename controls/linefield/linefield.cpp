/*
 * Implements a one-line text box that corrects its own text on every change. Control characters
 * become blanks, characters the data files cannot store are dropped with one message, and text
 * beyond the limit is cut with another message. The regolando_ flag stops the setText calls made
 * by these rules from running the rules again. Accettabile applies the same character and length
 * tests without changing the text. The saved properties are the limit and the text.
 */
#include "linefield.h"

#include <QLineEdit>

#include "caratteri_ammessi.h"

namespace velto {

namespace {

const TestiInforma kInforma{
    "Informazioni sul controllo Linefield",
    "CASELLA DI INTRODUZIONE  STRINGHE DI TESTO",
    "Vers. 1.0.0",
    "CASELLA PER L'INTRODUZIONE DI STRINGHE DI TESTO\n"
    "Il controllo differisce di poco da TextBox\n"
    "\n"
    "LE NUOVE PROPRIETÀ DEL CONTROLLO sono :\n"
    "Testo      : il testo della stringa immessa\n"
    "LunghezzaMax  : il numero max dei caratteri della stringa",
    "Testo",
    QColor(0, 255, 255),
};

QPointer<InformaControllo> frmInforma;

const QString kTitolo = " VALORE NON ACCETTABILE ";

}  // namespace

Linefield::Linefield(QWidget* parent)
    : ControlloBase({QColor(0, 255, 255), true, Qt::AlignLeft | Qt::AlignVCenter}, parent) {
    connect(txtBase(), &QLineEdit::textChanged, this, &Linefield::txtBase_Change);
    setTesto(QString());
}

QString Linefield::Testo() const { return txtBase()->text(); }

void Linefield::setTesto(const QString& testo) { txtBase()->setText(testo); }

void Linefield::VisualizzaInformazione() { MostraInformaControllo(frmInforma, kInforma, window()); }

int Linefield::Limite() const { return std::max<int>(0, lunghezzaMax_); }

void Linefield::txtBase_Change() {
    if (regolando_)
        return;  // the rule's own cuts
    regolando_ = true;
    QString testo = txtBase()->text();
    int cursore = txtBase()->cursorPosition();
    // A paste from another program may bring line breaks and tabs, which a
    // one-line box cannot show: each becomes a blank.
    if (const QString riga = SenzaControlli(testo, false); riga != testo) {
        // The caret is recomputed from the text to its left, so after the rewrite it stays behind
        // the same character.
        cursore = int(SenzaControlli(testo.left(cursore), false).size());
        testo = riga;
        txtBase()->setText(testo);
        txtBase()->setCursorPosition(cursore);
    }
    const QString rifiutato = PrimoNonAmmesso(testo);
    if (!rifiutato.isEmpty()) {
        // Refused characters to the left of the caret move it back: two of them move it two places
        // left.
        cursore = int(SoloAmmessi(testo.left(cursore)).size());
        testo = SoloAmmessi(testo);
        txtBase()->setText(testo);
        txtBase()->setCursorPosition(cursore);
        // The message names only the first refused character, although all of them are dropped.
        MessaggioControllo(CarattereNonAmmesso(rifiutato), Icona::Critica, kTitolo);
    }
    // However many characters too many (a paste, a write), one message and
    // one cut: the text keeps its first characters, wherever the caret stands.
    if (testo.size() > Limite()) {
        txtBase()->setText(testo.left(Limite()));
        // Example: with a limit of 5, "abcdefg" with the caret at 7 becomes "abcde" with the caret
        // at 5.
        txtBase()->setCursorPosition(std::min(cursore, Limite()));
        MessaggioControllo("STRINGA TROPPO LUNGA !", Icona::Critica, kTitolo);
    }
    regolando_ = false;
}

bool Linefield::Accettabile() const {
    // Makes the same checks as txtBase_Change but changes nothing, so text set while a rule was
    // pending can still be reported.
    return txtBase()->text().size() <= Limite() && PrimoNonAmmesso(txtBase()->text()).isEmpty();
}

BorsaProprieta Linefield::SalvaProprieta() const {
    BorsaProprieta borsa;
    borsa.Scrivi("LunghezzaMax", QVariant::fromValue(lunghezzaMax_), QVariant::fromValue(qint16(256)));
    borsa.Scrivi("Testo", Testo(), QString());
    return borsa;
}

void Linefield::CaricaProprieta(const BorsaProprieta& borsa) {
    qint16 lunghezza = lunghezzaMax_;
    // The limit is applied before the text, so the change that setTesto raises cuts the text to
    // the loaded limit.
    if (borsa.Leggi("LunghezzaMax", lunghezza, qint16(256)))
        setLunghezzaMax(lunghezza);
    QString testo;
    if (borsa.Leggi("Testo", testo, QString()))
        setTesto(testo);
}

}  // namespace velto
