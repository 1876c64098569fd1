/*
 * Implements the box for a reinforcement area, typed either as a number or as a bar string such as
 * 2Ø12+3Ø16. Typed keys (Carattere) and edited text (txtBase_Edited) both pass through Digitato,
 * which maps D to the diameter sign and a dot to a comma and refuses anything else. The whole
 * string is checked against the allowed diameters only by VerificaUscita, Accettabile and
 * setTesto. testo_ holds the last text checked or set, and testoAccettato_ the last one that
 * passed. While testoRifiutato_ is set, Area reports 0.
 */
#include "rebarfield.h"
#include "stringa_ferri.h"

#include <QLineEdit>

namespace velto {

namespace {

const TestiInforma kInforma{
    "Informazioni sul controllo Rebarfield",
    "CASELLA DI INTRODUZIONE  AREA FERRI",
    "Vers. 1.00",
    "   La casella permette l'introduzione diretta dell'area"
    " dei ferri come numero decimale scritto secondo la notazione europea che prevede"
    " la virgola quale separatore della parte decimale o indiretta sotto forma di"
    " stringa del tipo 2D12+12D18...\n"
    "dove D è il simbolo di Diametro.\n"
    " Tale simbolo è immesso premendo semplicemente il tasto D.\n"
    "   Quando la casella riceve i dati da tastiera il controllo permette l'introduzione"
    " dei soli caratteri ammissibili con il tipo di stringa sopra ricordata.\n"
    "   Se il testo della casella viene invece passato tramite costante o variabile"
    " la casella riporterà tale testo solo se corrisponde ad una stringa accettabile"
    " altrimenti verrà riportata la stringa 0.\n"
    "LE NUOVE ED ULTERIORI PROPRIETÀ DEL CONTROLLO sono :\n"
    "TESTO    : la stringa immessa.\n"
    "AREA     : l'area ferri espressa in cmq.\n"
    "DIAMETRI : una stringa del tipo nn-mm-tt... \n"
    "            con i diametri accettabili.\n",
    "2Ø12+3Ø16",
    QColor(0, 255, 0),
};

QPointer<InformaControllo> frmInforma;

const QString kTitoloTasto = " ! !  ATTENZIONE  ! !";

// The character that `carattere` types in the box, null when refused.
QChar Digitato(QChar carattere) {
    // Upper-casing comes first, so "d" works like "D".
    carattere = carattere.toUpper();
    const char16_t c = carattere.unicode();
    // Digits, plus, comma and the diameter sign pass unchanged.
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u',' || carattere == kSegnoDiametro)
        return carattere;
    if (c == u'D')
        return kSegnoDiametro;
    // A dot becomes the comma, the decimal separator of the box.
    if (c == u'.')
        return QLatin1Char(',');
    return QChar();
}

const QString kNonAmmesso = "INSERIRE SOLO I CARATTERI ACCETTABILI !\n       0 1 2 3 4 5 6 7 8 9 D d + . ,";

}  // namespace

Rebarfield::Rebarfield(QWidget* parent)
    : ControlloBase({QColor(0, 255, 0), false, Qt::AlignHCenter}, parent), diametri_(kDiametriPredefiniti) {
    txtBase()->setToolTip("Per inserire il simbolo del diametro dei FERRI premere D");
    connect(txtBase(), &QLineEdit::textEdited, this, &Rebarfield::txtBase_Edited);
    connect(txtBase(), &QLineEdit::textChanged, this, &Rebarfield::change);
    setTesto(QString());
}

void Rebarfield::setTesto(const QString& testo) {
    // Example: "2d12" becomes "2Ø12" and is then validated; an empty text becomes "0", and so does
    // any string the validator refuses. Both testo_ and testoAccettato_ take the result.
    QString nuovo = (testo.isEmpty() ? "0" : testo).toUpper();
    nuovo.replace(QLatin1Char('D'), kSegnoDiametro);
    nuovo.replace(QLatin1Char('.'), QLatin1Char(','));
    if (ValidaStringaFerri(nuovo, diametri_) != 0)
        nuovo = "0";
    txtBase()->setText(nuovo);
    testo_ = testoAccettato_ = nuovo;
    testoRifiutato_ = false;
}

double Rebarfield::Area() const { return testoRifiutato_ ? 0 : CalcolaAreaFerri(testo_); }

void Rebarfield::VisualizzaInformazione() { MostraInformaControllo(frmInforma, kInforma, window()); }

bool Rebarfield::Carattere(QChar& carattere) {
    switch (carattere.unicode()) {
    // Backspace (8) is always let through.
    case 8: return true;
    case 13: MessaggioControllo("PER LASCIARE LA CASELLA PREMERE TAB !", Icona::Critica, kTitoloTasto); return false;
    default: break;
    }
    // The diameter sign is typed with the D key.
    const QChar digitato = carattere.toUpper() == kSegnoDiametro ? QChar() : Digitato(carattere);
    if (digitato.isNull()) {
        MessaggioControllo(kNonAmmesso, Icona::Critica, kTitoloTasto);
        return false;
    }
    // The key is replaced where it stands, so the mapped character is the one inserted.
    carattere = digitato;
    return true;
}

void Rebarfield::txtBase_Edited(const QString& testo) {
    QString filtrato;
    int cursore = txtBase()->cursorPosition();
    // Example: "2x12" with the caret at 4 becomes "212" with the caret at 3. A "d" is mapped
    // rather than dropped, so the caret does not move.
    for (int i = 0; i < testo.size(); ++i) {
        const QChar digitato = Digitato(testo.at(i));
        if (!digitato.isNull())
            filtrato += digitato;
        else if (i < txtBase()->cursorPosition())
            --cursore;
    }
    if (filtrato == testo)
        return;
    // Only a shorter result means a character was refused; a mapping alone (a lower-case d, a dot)
    // rewrites the text without a message.
    const bool rifiutati = filtrato.size() < testo.size();
    txtBase()->setText(filtrato);
    txtBase()->setCursorPosition(cursore);
    if (rifiutati)
        MessaggioControllo(kNonAmmesso, Icona::Critica, kTitoloTasto);
}

bool Rebarfield::VerificaUscita() {
    const QString maiuscolo = txtBase()->text().toUpper();
    if (maiuscolo != txtBase()->text())
        txtBase()->setText(maiuscolo);
    // Code 0 means the string is accepted; any other code selects the message from
    // MessaggioStringaFerri.
    const int codice = ValidaStringaFerri(maiuscolo, diametri_);
    // The text left in the box is kept even when refused.
    testo_ = maiuscolo;
    // A refused text makes Area return 0 until a text passes again or RiprendiAccettato restores
    // the last good one.
    testoRifiutato_ = codice != 0;
    if (codice != 0)
        MessaggioControllo(MessaggioStringaFerri(codice, diametri_), Icona::Critica, "STRINGA NON ACCETTABILE");
    else
        testoAccettato_ = maiuscolo;
    return codice == 0;
}

void Rebarfield::RiprendiAccettato() { setTesto(testoAccettato_); }

// Validates the present text without touching testo_ or the flag.
bool Rebarfield::Accettabile() const { return ValidaStringaFerri(txtBase()->text().toUpper(), diametri_) == 0; }

BorsaProprieta Rebarfield::SalvaProprieta() const {
    BorsaProprieta borsa;
    borsa.Scrivi("Testo", testo_, QString());
    borsa.Scrivi("Diametri", diametri_, kDiametriPredefiniti);
    return borsa;
}

void Rebarfield::CaricaProprieta(const BorsaProprieta& borsa) {
    QString testo = testo_;
    borsa.Leggi("Testo", testo, QString());
    // The diameters are read before setTesto, so the loaded text is validated against the loaded
    // list.
    borsa.Leggi("Diametri", diametri_, kDiametriPredefiniti);
    setTesto(testo);
}

}  // namespace velto
