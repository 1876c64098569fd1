/*
 * Implements the decimal input box on top of the shared numeric control. Carattere screens each
 * keystroke, a Delete over a selected comma clears the comma flag in TastoGiu, and after every
 * change Ciclo parses the text, refuses too many decimals and rewrites the text with thousands
 * dots. The flags virgolaPresente_ and segnoNegativo_ follow the text, so that a comma or a sign
 * can be typed only once. zeriDaMostrare_, set by LeggiVirgola, carries how many decimal places
 * the rewrite must keep, including zeros the user has typed. The number of decimals is a saved
 * property, loaded before the base class shows the value.
 */
#include "decifield.h"
#include "controllo_numero.h"

#include <QLineEdit>

namespace velto {

namespace {

const TestiInforma kInforma{
    "Informazioni sul controllo Decifield",
    "CASELLA DI INTRODUZIONE  NUMERI DECIMALI",
    "Vers. 1.0.0",
    "CASELLA PER L'INTRODUZIONE DI NUMERI DECIMALI\n"
    "\n"
    "LE NUOVE PROPRIETÀ DEL CONTROLLO sono :\n"
    "Valore     : il valore del numero immesso\n"
    "ValoreMax  : valore max del numero\n"
    "ValoreMin  : valore min del numero\n"
    "Viene esposta la proprietà Locked del controllo costituente TextBox",
    "1.234,56",
    QColor(0, 255, 0),
};

QPointer<InformaControllo> frmInforma;

// Texts left unparsed while the user types: the value keeps its last figure.
bool NonAncoraNumero(const QString& testo) { return testo.isEmpty() || testo == "-" || testo == "-0" || testo == "-,"; }

}  // namespace

Decifield::Decifield(QWidget* parent)
    : ControlloNumerico({QColor(0, 255, 0), true, Qt::AlignHCenter, true}, -1e12, parent) {
    MostraValore();
}

QFont Decifield::Font() const { return txtBase()->font(); }

void Decifield::setFontCasella(const QFont& font) { txtBase()->setFont(font); }

QString Decifield::Mettipunti(double Numero, qint16 NumeroZeri) const {
    const QString breve = TestoBreve(Numero);
    const qsizetype virgola = breve.indexOf(QLatin1Char(','));
    QString coda;
    if (virgola >= 0) {
        const qsizetype decimali = breve.size() - virgola - 1;
        // Only missing places are padded: a text with more decimals than NumeroZeri is never cut.
        if (decimali < NumeroZeri)
            coda = QString(NumeroZeri - decimali, QLatin1Char('0'));
    } else if (NumeroZeri != 0) {
        coda = QLatin1Char(',') + QString(std::max(0, NumeroZeri - 1), QLatin1Char('0'));
    }
    return ConPunti(Numero) + coda;
}

void Decifield::VisualizzaInformazione() { MostraInformaControllo(frmInforma, kInforma, window()); }

bool Decifield::Carattere(QChar& carattere) {
    posizioneCursore_ = Posizione();
    if (CifraOBack(carattere))
        return true;
    switch (carattere.unicode()) {
    case u'-':
        // Meno gives a nonzero code when the minus is refused, and TestoTasto turns that code into
        // its message (2 for a minus not at the start, 3 for a second one).
        if (const int codice = Meno()) {
            SegnalaTastoNonAmmesso(codice);
            return false;
        }
        return true;
    case u',':
        // A selection may hold the comma that this one replaces.
        if (!txtBase()->hasSelectedText() && virgolaPresente_) {
            SegnalaTastoNonAmmesso(4);
            return false;
        }
        virgolaPresente_ = true;
        RicordaDestra();
        ultimaAzione_ = Azione::Inserimento;
        return true;
    // Enter (13) is refused with code 5, which the default branch of TestoTasto shows as the
    // message to leave the box with TAB.
    case 13: SegnalaTastoNonAmmesso(5); return false;
    // Any other key gets code 1, the message that lists the allowed characters.
    default: SegnalaTastoNonAmmesso(1); return false;
    }
}

void Decifield::TastoGiu(int tasto) {
    // Deleting a selection that holds the comma removes it, so the flag is cleared before the base
    // class handles the key, and a comma can then be typed again.
    if (tasto == Qt::Key_Delete && txtBase()->selectedText().contains(QLatin1Char(',')))
        virgolaPresente_ = false;
    ControlloNumerico::TastoGiu(tasto);
}

int Decifield::LeggiVirgola() {
    const QString testo = txtBase()->text();
    virgolaPresente_ = testo.contains(QLatin1Char(','));
    if (!virgolaPresente_) {
        zeriDaMostrare_ = 0;
        return 0;
    }
    // Example: for "1.234,50", decimali is "50" and dopoVirgola is 2, so zeriDaMostrare_ becomes 2
    // and the function returns 2. For "12,00" every digit is a zero, so zeriDaMostrare_ becomes 3,
    // and Mettipunti(12, 3) gives back "12,00".
    QString decimali = testo.mid(testo.indexOf(QLatin1Char(',')) + 1);
    if (decimali.isEmpty()) {
        // "12," keeps its bare comma: Mettipunti(12, 1) gives "12,".
        zeriDaMostrare_ = 1;
        return 0;
    }
    if (decimali.startsWith(QLatin1Char('.')))
        decimali.remove(0, 1);
    const bool tuttiZeri = decimali.count(QLatin1Char('0')) == decimali.size();
    const int dopoVirgola = int(testo.size() - testo.indexOf(QLatin1Char(',')) - 1);
    zeriDaMostrare_ = tuttiZeri ? dopoVirgola + 1 : dopoVirgola;
    return int(decimali.size());
}

void Decifield::Ciclo() {
    // A leading dot or comma is stripped before parsing, so the text never starts with a
    // separator.
    if (txtBase()->text().startsWith(QLatin1Char('.')))
        ImpostaTesto(txtBase()->text().mid(1));
    if (txtBase()->text().startsWith(QLatin1Char(',')))
        ImpostaTesto(txtBase()->text().mid(1));
    if (NonAncoraNumero(txtBase()->text())) {
        // The flags follow the text, so that a sign or comma just deleted can
        // be typed again.
        segnoNegativo_ = txtBase()->text().startsWith(QLatin1Char('-'));
        virgolaPresente_ = txtBase()->text().contains(QLatin1Char(','));
        return;
    }
    // The value before this change is kept, to be restored if the text has too many decimals.
    valorePrecedente_ = valore_;
    double letto = 0;
    // A text that does not parse is replaced by the short form of the last good value.
    if (LeggiNumero(txtBase()->text(), letto))
        valore_ = letto;
    else
        ImpostaTesto(TestoBreve(valore_));

    // "-0," and its like read as 0 but keep their sign while the user goes on
    // typing the decimals of a negative number.
    auto zeroNegativo = [this] {
        const QString testo = txtBase()->text();
        return valore_ == 0 && testo.startsWith(QLatin1Char('-')) && testo.contains(QLatin1Char(','));
    };
    bool segnoDaTenere = zeroNegativo();
    segnoNegativo_ = valore_ < 0 || segnoDaTenere;
    // Example: with 2 decimals allowed, "1,234" gives 3, which is more than 2. Code 5 is shown,
    // the value goes back to the previous one and the text is rebuilt. LeggiVirgola then runs
    // again so that zeriDaMostrare_ matches the restored text.
    if (LeggiVirgola() > numeroCifreDecimali_) {
        SegnalaValoreNonAccettabile(5);
        valore_ = valorePrecedente_;
        ImpostaTesto(TestoBreve(valore_));
        segnoDaTenere = zeroNegativo();
        segnoNegativo_ = valore_ < 0 || segnoDaTenere;
        LeggiVirgola();
    }
    // The extra minus is added only for a zero value whose text is negative: "-0," gives
    // Mettipunti(0, 1) = "0,", and with the prefix it becomes "-0," again.
    Riscrivi((segnoDaTenere ? "-" : QString()) + Mettipunti(valore_, qint16(zeriDaMostrare_)));
}

QString Decifield::TestoTasto(int codice) const {
    switch (codice) {
    case 1: return "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,";
    case 2: return "IL SEGNO - PUÒ ESSERE INSERITO SOLO ALL'INIZIO ! ";
    case 3: return "IL SEGNO - ESISTE GIÀ ! ";
    case 4: return "LA VIRGOLA È GIÀ STATA INSERITA ! ";
    default: return "PER LASCIARE LA CASELLA PREMERE TAB ! ";
    }
}

QString Decifield::TestoTroppeCifre() const { return "Troppe cifre dopo la virgola !"; }

BorsaProprieta Decifield::SalvaProprieta() const {
    BorsaProprieta borsa = ControlloNumerico::SalvaProprieta();
    // The default written here, 2, is the same value the field starts with.
    borsa.Scrivi("CifreDecimali", QVariant::fromValue(numeroCifreDecimali_), QVariant::fromValue(quint8(2)));
    return borsa;
}

void Decifield::CaricaProprieta(const BorsaProprieta& borsa) {
    // Before the value is shown, which formats it by the decimals.
    borsa.Leggi("CifreDecimali", numeroCifreDecimali_, quint8(2));
    ControlloNumerico::CaricaProprieta(borsa);
}

}  // namespace velto
