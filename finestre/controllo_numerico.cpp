/*
 * Shared behaviour of the numeric controls. Every change of txtBase's text runs txtBase_Change,
 * which raises change, lets the subclass's Ciclo parse and rewrite the text, then records the
 * user's edit in the control's own undo history. The key handlers note the last action and the
 * characters right of the selection before the text box edits, so Riscrivi can put the caret back
 * after the rewrite. VerificaUscita and Accettabile apply the same range tests; only the first
 * shows messages and stores the value that RiprendiAccettato restores.
 */
#include "controllo_numerico.h"
#include "controllo_numero.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

const QString kTitoloValore = " VALORE NON ACCETTABILE ";
const QString kTitoloTasto = " ATTENZIONE ";

}  // namespace

ControlloNumerico::ControlloNumerico(const Aspetto& aspetto, double valoreMin, QWidget* parent)
    : ControlloBase(aspetto, parent), minimoPredefinito_(valoreMin), valoreMin_(valoreMin) {
    connect(txtBase(), &QLineEdit::textChanged, this, &ControlloNumerico::txtBase_Change);
}

// The outermost call opens the cycle; the rewrites Ciclo makes re-enter here while inCiclo_ is set
// and only raise change, so one edit runs one cycle.
void ControlloNumerico::txtBase_Change() {
    if (inCiclo_) {
        emit change();
        return;
    }
    const QString prima = testoMostrato_;
    inCiclo_ = true;
    emit change();
    Ciclo();
    inCiclo_ = false;
    testoMostrato_ = txtBase()->text();
    // A write of the window starts the history again: nothing before it can be undone.
    if (scritturaFinestra_) {
        annullabili_.clear();
        ripristinabili_.clear();
    } else if (!dallaStoria_ && testoMostrato_ != prima) {
        annullabili_.push_back(prima);
        ripristinabili_.clear();
    }
}

// Undo with stack {"12"} and text "123" writes "12" through the change cycle and leaves "123" to
// redo. Nothing happens on a locked box or an empty stack.
void ControlloNumerico::Storia(std::vector<QString>& da, std::vector<QString>& verso) {
    if (Locked() || da.empty())
        return;
    verso.push_back(txtBase()->text());
    const QString testo = da.back();
    da.pop_back();
    ultimaAzione_ = Azione::Nessuna;
    dallaStoria_ = true;
    txtBase()->setText(testo);
    dallaStoria_ = false;
    txtBase()->end(false);
}

void ControlloNumerico::setValore(double valore) {
    // A write from a handler of `change` is the window's, not a rewrite of the
    // control: it gets a cycle of its own, and the cycle under way goes on
    // with the text that this one leaves.
    const bool inCiclo = inCiclo_;
    inCiclo_ = false;
    scritturaFinestra_ = true;
    txtBase()->setText(TestoBreve(valore));
    scritturaFinestra_ = false;
    inCiclo_ = inCiclo;
    RicordaSeAccettabile();
}

void ControlloNumerico::RicordaSeAccettabile() {
    if (Accettabile())
        valoreAccettato_ = valore_;
}

void ControlloNumerico::setValoreMin(double valore) { setValoreMinDa(valore, QString()); }

void ControlloNumerico::setValoreMinDa(double valore, const QString& origine) {
    // A minimum above the present maximum is refused with a message; minimum and origin stay as
    // they were.
    if (valore > valoreMax_) {
        MessaggioControllo("il minimo non può superare il massimo", Icona::Nessuna, QString());
        return;
    }
    valoreMin_ = valore;
    origineMinimo_ = origine;
}

void ControlloNumerico::setValoreMax(double valore) { setValoreMaxDa(valore, QString()); }

void ControlloNumerico::setValoreMaxDa(double valore, const QString& didascalia) {
    if (valore < valoreMin_) {
        MessaggioControllo("il minimo non può superare il massimo", Icona::Nessuna, QString());
        return;
    }
    valoreMax_ = valore;
    origineMassimo_ = didascalia;
}

bool ControlloNumerico::Locked() const { return txtBase()->isReadOnly(); }

void ControlloNumerico::setLocked(bool locked) { txtBase()->setReadOnly(locked); }

QString ControlloNumerico::PUNTEGGIA(QString& Stringa) const {
    const qsizetype virgola = Stringa.indexOf(QLatin1Char(','));
    QString interi = virgola < 0 ? Stringa : Stringa.left(virgola);
    QString gruppi;
    // Example "1234567,891": the loop makes gruppi ".567", then ".234.567", leaving interi "1",
    // and the result is "1.234.567,891". Fewer than four characters get no dot.
    while (interi.size() >= 4) {
        gruppi.prepend(QLatin1Char('.') + interi.right(3));
        interi.chop(3);
    }
    if (virgola >= 0)
        return interi + gruppi + Stringa.mid(virgola);
    Stringa = interi;
    return interi + gruppi;
}

QString ControlloNumerico::ConPunti(double numero) const {
    QString testo = TestoBreve(numero);
    // The sign comes off first, or PUNTEGGIA would count it as a digit ("-123" would give
    // "-.123").
    if (testo.startsWith(QLatin1Char('-'))) {
        QString cifre = testo.mid(1);
        return QLatin1Char('-') + PUNTEGGIA(cifre);
    }
    return PUNTEGGIA(testo);
}

void ControlloNumerico::ImpostaTesto(const QString& testo) {
    if (txtBase()->text() != testo)
        txtBase()->setText(testo);
}

void ControlloNumerico::RicordaDestra() {
    // Counted from the right, the caret survives the dots a rewrite adds or removes on its left:
    // the caret at 2 in "1.234", with no selection, gives 5 - 2 - 0 = 3.
    caratteriADestra_ = int(txtBase()->text().size()) - Posizione() - LunghezzaSelezione();
}

bool ControlloNumerico::CifraOBack(QChar carattere) {
    const char16_t c = carattere.unicode();
    if (c != 8 && (c < u'0' || c > u'9'))
        return false;
    RicordaDestra();
    ultimaAzione_ = c == 8 ? Azione::Back : Azione::Inserimento;
    return true;
}

int ControlloNumerico::Meno() {
    if (Posizione() != 0)
        return 2;
    if (segnoNegativo_)
        return 3;
    segnoNegativo_ = true;
    posizioneCursore_ = Posizione();
    return 0;
}

void ControlloNumerico::Riscrivi(const QString& testo) {
    posizioneCursore_ = Posizione();
    ImpostaTesto(testo);
    const int lunghezza = int(txtBase()->text().size());
    int posizione = posizioneCursore_;
    // A digit typed at the end of "1234" had 0 characters to its right; the cycle writes "12.345",
    // so the caret goes to 6 - 0 = 6, still at the end.
    switch (ultimaAzione_) {
    case Azione::Back:
    case Azione::CancellaSelezione:
    case Azione::Inserimento: posizione = lunghezza - caratteriADestra_; break;
    // Delete removed a character that was counted to the right: Delete before the "3" of "12.345"
    // counts 3; the rewrite "1.245" has 5 characters and 5 - 3 + 1 = 3 puts the caret before the
    // "4".
    case Azione::Cancella: posizione = lunghezza - caratteriADestra_ + 1; break;
    case Azione::Nessuna: break;
    }
    txtBase()->setCursorPosition(std::clamp(posizione, 0, lunghezza));
    ultimaAzione_ = Azione::Nessuna;
}

void ControlloNumerico::TastoGiu(int tasto) {
    const int lunghezza = int(txtBase()->text().size());
    switch (tasto) {
    // Down acts as Right and Up as Left; posizioneCursore_ records where the caret will be after
    // the text box moves it, and at the recorded end the key only beeps.
    case Qt::Key_Right:
    case Qt::Key_Down:
        ultimaAzione_ = Azione::Nessuna;
        if (posizioneCursore_ != lunghezza) {
            posizioneCursore_ = Posizione() + 1;
        } else {
            posizioneCursore_ = Posizione();
            QApplication::beep();
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        ultimaAzione_ = Azione::Nessuna;
        if (posizioneCursore_ != 0) {
            posizioneCursore_ = Posizione() - 1;
        } else {
            posizioneCursore_ = Posizione();
            QApplication::beep();
        }
        break;
    case Qt::Key_Delete:
        // With a selection Delete removes the selection, otherwise the character after the caret,
        // and Riscrivi places the caret differently for the two.
        ultimaAzione_ = txtBase()->hasSelectedText() ? Azione::CancellaSelezione : Azione::Cancella;
        RicordaDestra();
        break;
    default: break;
    }
}

bool ControlloNumerico::Modifica(QKeySequence::StandardKey chiave) {
    switch (chiave) {
    // A cut is a Delete of the selection, a paste a digit typed: the caret
    // goes back where they leave it.
    case QKeySequence::Cut:
        if (txtBase()->hasSelectedText() && !Locked())
            TastoGiu(Qt::Key_Delete);
        return false;
    case QKeySequence::Paste:
        if (!Locked() && !QApplication::clipboard()->text().isEmpty()) {
            RicordaDestra();
            ultimaAzione_ = Azione::Inserimento;
        }
        return false;
    // Undo and redo return true, so the text box's own history, which the rewrites empty, is never
    // used.
    case QKeySequence::Undo: Storia(annullabili_, ripristinabili_); return true;
    case QKeySequence::Redo: Storia(ripristinabili_, annullabili_); return true;
    default: return false;
    }
}

bool ControlloNumerico::VerificaUscita() {
    // A locked box shows what the window put there: the user cannot correct
    // it, so it is never refused.
    if (Locked())
        return true;
    const QString testo = txtBase()->text();
    // An empty box is accepted as 0, which also becomes the value to go back to.
    if (testo.isEmpty()) {
        valore_ = valoreAccettato_ = 0;
        return true;
    }
    bool accettato = true;
    double v = 0;
    if (!LeggiNumero(testo, v)) {
        SegnalaValoreNonAccettabile(NonNumerico);
        // A lone "-" is replaced by "0" and still refused after its message; any other unreadable
        // text is refused as it stands.
        if (testo != "-")
            return false;
        txtBase()->setText("0");
        v = 0;
        accettato = false;
    }
    // The text may be one that the cycle leaves unparsed ("-0"): the value
    // left in the box is the value of its text.
    valore_ = v;
    if (SottoIlMinimo(v)) {
        // With a minimum of 0 the message is "Negativo !"; otherwise "Troppo piccolo !" with the
        // limit.
        SegnalaValoreNonAccettabile(valoreMin_ == 0 ? Negativo : TroppoPiccolo);
        accettato = false;
    }
    if (v > valoreMax_) {
        SegnalaValoreNonAccettabile(TroppoGrande);
        accettato = false;
    }
    if (accettato)
        valoreAccettato_ = valore_;
    return accettato;
}

void ControlloNumerico::RiprendiAccettato() { setValore(valoreAccettato_); }

// The tests of VerificaUscita with no message and no change to value or text, so a lone "-" is not
// acceptable here.
bool ControlloNumerico::Accettabile() const {
    if (Locked())
        return true;
    const QString testo = txtBase()->text();
    if (testo.isEmpty())
        return true;
    double v = 0;
    return LeggiNumero(testo, v) && !SottoIlMinimo(v) && v <= valoreMax_;
}

void ControlloNumerico::SegnalaValoreNonAccettabile(int codice) {
    QString testo;
    switch (codice) {
    case TroppoPiccolo: testo = "Troppo piccolo !\n" + LimiteSuperato(codice); break;
    case TroppoGrande: testo = "Troppo grande !\n" + LimiteSuperato(codice); break;
    case NonNumerico: testo = "Non numerico !"; break;
    case Negativo: testo = "Negativo !"; break;
    case 5: testo = TestoTroppeCifre(); break;
    default: return;
    }
    MessaggioControllo(testo, Icona::Critica, kTitoloValore);
}

QString ControlloNumerico::LimiteSuperato(int codice) const {
    if (codice == TroppoPiccolo) {
        QString riga = "IL MINIMO È " + TestoLimite(valoreMin_, false);
        if (!origineMinimo_.isEmpty())
            riga += ", " + origineMinimo_;
        // ", OPPURE 0" is added only when 0 is accepted and lies below a positive minimum.
        return riga + (zeroAmmesso_ && valoreMin_ > 0 ? ", OPPURE 0" : "");
    }
    QString riga = "IL MASSIMO È " + TestoLimite(valoreMax_, true);
    if (!origineMassimo_.isEmpty())
        riga += QString(", IL VALORE IN \"%1\"").arg(origineMassimo_);
    return riga;
}

QString ControlloNumerico::TestoLimite(double limite, bool massimo) const {
    QString testo = TestoBreve(limite);
    const qsizetype virgola = testo.indexOf(QLatin1Char(','));
    const int cifre = CifreAmmesse();
    // Two decimals: a minimum of 1,005 is cut to 1,00, below it, so it is named 1,01; a maximum of
    // 1,005 stays 1,00 and is named 1.
    if (virgola >= 0 && testo.size() - virgola - 1 > cifre) {
        // Cut toward zero, then one step back inside the range when that
        // went out of it (a negative maximum, a positive minimum).
        testo.truncate(cifre == 0 ? virgola : virgola + 1 + cifre);
        double tagliato = 0;
        LeggiNumero(testo, tagliato);
        const double passo = std::pow(10.0, -cifre);
        if (massimo && tagliato > limite)
            tagliato -= passo;
        else if (!massimo && tagliato < limite)
            tagliato += passo;
        limite = tagliato;
    }
    return ConPunti(limite);
}

void ControlloNumerico::SegnalaRifiutoFinestra(const QString& testo) {
    txtBase()->setFocus(Qt::OtherFocusReason);
    MessaggioControllo(testo, Icona::Critica, kTitoloValore);
    RiportaFocus();
}

void ControlloNumerico::SegnalaTastoNonAmmesso(int codice) {
    MessaggioControllo(TestoTasto(codice), Icona::Critica, kTitoloTasto);
}

BorsaProprieta ControlloNumerico::SalvaProprieta() const {
    BorsaProprieta borsa;
    borsa.Scrivi("ValoreMin", valoreMin_, minimoPredefinito_);
    borsa.Scrivi("ValoreMax", valoreMax_, 1e12);
    borsa.Scrivi("Valore", valore_, 0.0);
    borsa.Scrivi("Locked", Locked(), false);
    return borsa;
}

void ControlloNumerico::CaricaProprieta(const BorsaProprieta& borsa) {
    // The fields are set directly: a loaded minimum above the maximum is not refused here.
    borsa.Leggi("ValoreMin", valoreMin_, minimoPredefinito_);
    borsa.Leggi("ValoreMax", valoreMax_, 1e12);
    borsa.Leggi("Valore", valore_, 0.0);
    bool locked = Locked();
    // Only a stored Locked goes through setLocked, which makes txtBase read-only.
    if (borsa.Leggi("Locked", locked, false))
        setLocked(locked);
    MostraValore();
}

void ControlloNumerico::MostraValore() {
    // As a write of the window, this starts the undo history again, and the value is remembered as
    // accepted when the text passes the tests.
    scritturaFinestra_ = true;
    txtBase()->setText(TestoBreve(valore_));
    scritturaFinestra_ = false;
    RicordaSeAccettabile();
}

}  // namespace velto
