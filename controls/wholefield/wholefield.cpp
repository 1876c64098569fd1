/*
 * Whole-number box built on ControlloNumerico. Carattere filters each key before it reaches the
 * text, and Ciclo handles each new text: it parses the text into `valore_` and writes it back with
 * thousands dots. The messages for refused keys come from TestoTasto, keyed by the codes passed to
 * SegnalaTastoNonAmmesso.
 */
#include "wholefield.h"
#include "controllo_numero.h"

#include <QLineEdit>

namespace velto {

namespace {

const TestiInforma kInforma{
    "Informazioni sul controllo Wholefield",
    "CASELLA DI INTRODUZIONE  NUMERI INTERI",
    "Vers. 1.0.0",
    "CASELLA PER L'INTRODUZIONE DI NUMERI INTERI\n"
    "Il controllo inserisce automaticamente il punto come separatore delle migliaia\n"
    "\n"
    "LE NUOVE PROPRIETÀ DEL CONTROLLO sono :\n"
    "Valore     : il valore del numero immesso\n"
    "ValoreMax  : valore max del numero\n"
    "ValoreMin  : valore min del numero\n"
    "Viene esposta la proprietà Locked del controllo costituente TextBox",
    "1.234.567",
    QColor(255, 255, 0),
};

// One information window is shared by every Wholefield box; the QPointer turns null once that
// window is destroyed.
QPointer<InformaControllo> frmInforma;

// The longest text, dots and sign included: fifteen digits.
constexpr int kLunghezzaMassima = 19;

}  // namespace

Wholefield::Wholefield(QWidget* parent)
    : ControlloNumerico({QColor(255, 255, 0), true, Qt::AlignHCenter, true}, 0, parent) {
    MostraValore();
}

QString Wholefield::Mettipunti(double Numero) const { return ConPunti(Numero); }

void Wholefield::VisualizzaInformazione() { MostraInformaControllo(frmInforma, kInforma, window()); }

bool Wholefield::Carattere(QChar& carattere) {
    posizioneCursore_ = Posizione();
    if (CifraOBack(carattere))
        return true;
    switch (carattere.unicode()) {
    case u'-':
        // A second sign gets the same message as a sign away from the start.
        if (Meno() != 0) {
            SegnalaTastoNonAmmesso(2);
            return false;
        }
        return true;
    // Enter (13) gets code 4, which the default of TestoTasto turns into the message to leave the
    // box with TAB.
    case 13: SegnalaTastoNonAmmesso(4); return false;
    default: SegnalaTastoNonAmmesso(1); return false;
    }
}

void Wholefield::Ciclo() {
    // Deleting the first digit of "1.234" leaves ".234"; the leading dot is dropped, giving "234".
    if (txtBase()->text().startsWith(QLatin1Char('.')))
        ImpostaTesto(txtBase()->text().mid(1));
    valorePrecedente_ = valore_;
    if (txtBase()->text().isEmpty() || txtBase()->text() == "-") {
        // The sign follows the text, so that a sign just deleted can be typed again.
        segnoNegativo_ = !txtBase()->text().isEmpty();
        return;
    }
    // A text over 19 characters is replaced by the previous value's text, and that text is then
    // parsed like any other.
    if (txtBase()->text().size() > kLunghezzaMassima) {
        SegnalaValoreNonAccettabile(5);
        ImpostaTesto(TestoBreve(valorePrecedente_));
    }
    double letto = 0;
    if (LeggiNumero(txtBase()->text(), letto))
        valore_ = letto;
    else
        ImpostaTesto(TestoBreve(valore_));
    segnoNegativo_ = valore_ < 0;
    Riscrivi(Mettipunti(valore_));
}

QString Wholefield::TestoTasto(int codice) const {
    switch (codice) {
    case 1: return "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ";
    case 2: return "IL SEGNO - PUÒ ESSERE INSERITO SOLO ALL'INIZIO ! ";
    default: return "PER LASCIARE LA CASELLA PREMERE TAB !";
    }
}

QString Wholefield::TestoTroppeCifre() const { return "Troppe cifre !"; }

}  // namespace velto
