/*
 * Turns key presses into calculator state. Digit and comma keys build the display text, record
 * each key, and save a snapshot when a number begins, so that backspace can replay the number
 * without its last key. Operator keys count operands in NumeroOperandi, and the second one runs
 * the pending operation on Operando1 and the displayed value. Operands stay display text until a
 * calculation reads them through LeggiDisplay. The Lire/Euro keys convert the displayed number and
 * mark it as entered for the next operator.
 */
#include "calcolatrice.h"

#include <algorithm>
#include <cmath>

#include "lire_euro.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

const char* const kZero = "0,";
const char* const kNonRappresentabile = "Risultato non rappresentabile";
// A double keeps any 15-digit decimal exactly, so a display of this many digits reads back
// unchanged.
constexpr int kMassimoCifre = 15;

double Numero(const Calcolatrice::Operando& operando) {
    if (const double* numero = std::get_if<double>(&operando))
        return *numero;
    return Calcolatrice::LeggiDisplay(std::get<std::string>(operando));
}

std::string TestoOperando(const Calcolatrice::Operando& operando) {
    if (const double* numero = std::get_if<double>(&operando))
        return FormaGenerale(*numero);
    const std::string& testo = std::get<std::string>(operando);
    return testo.empty() ? kZero : testo;  // never set: 0
}

// A result or a conversion: 15 significant digits, no sign on zero.
std::string TestoRisultato(double valore) { return FormaGenerale(valore == 0 ? 0.0 : valore); }

}  // namespace

double Calcolatrice::LeggiDisplay(std::string_view testo) {
    std::string punto(testo);
    std::replace(punto.begin(), punto.end(), ',', '.');
    return Val(punto);
}

void Calcolatrice::Carica() {
    VirgolaInserita = false;
    NumeroOperandi = 0;
    UltimoTasto = "NESSUNO";
    OperazioneSospesa = " ";
    display_ = kZero;
    convertito_ = false;
    digitati_.clear();
}

// Unlike CancelEntry, this also drops both operands and the pending operation.
std::string Calcolatrice::Cancel() {
    Operando1 = 0.0;
    Operando2 = 0.0;
    Carica();
    return {};
}

// Only the entry goes: the operands, their count and the pending operation stay, so the next
// number takes the place of the cleared one.
std::string Calcolatrice::CancelEntry() {
    display_ = kZero;
    VirgolaInserita = false;
    UltimoTasto = "CE";
    convertito_ = false;
    return {};
}

// The snapshot is taken only on the first key of a number, so TogliCifra can restore the state
// from before that number.
void Calcolatrice::Digitato(char tasto) {
    if (UltimoTasto != "NUM") {
        primaDelNumero_ = {display_, VirgolaInserita, UltimoTasto, convertito_};
        digitati_.clear();
    }
    digitati_ += tasto;
}

std::string Calcolatrice::Decimal() {
    if (UltimoTasto == "NUM" && VirgolaInserita)
        return {};  // a second comma in a number changes nothing
    Digitato(',');
    // After a minus that began a negative number, the sign is kept.
    if (UltimoTasto == "NEG")
        display_ = "-0,";
    else if (UltimoTasto != "NUM")
        display_ = kZero;
    VirgolaInserita = true;
    UltimoTasto = "NUM";
    convertito_ = false;
    return {};
}

std::string Calcolatrice::Number(int cifra) {
    if (UltimoTasto == "NUM" &&
        std::count_if(display_.begin(), display_.end(), [](char c) { return c >= '0' && c <= '9'; }) >= kMassimoCifre)
        return {};  // a display always reads back as the number it shows
    const char d = static_cast<char>('0' + cifra);
    Digitato(d);
    // While no comma has been typed, the display keeps a trailing comma: on "12," a 3 gives "12" +
    // "3" + "," = "123,".
    if (UltimoTasto != "NUM") {
        display_ = ",";
        VirgolaInserita = false;
    }
    if (VirgolaInserita)
        display_ += d;
    else
        display_ = display_.substr(0, display_.find(',')) + d + ",";
    // Only the first digit after a minus adds the sign, because UltimoTasto then turns to NUM.
    if (UltimoTasto == "NEG")
        display_ = "-" + display_;
    UltimoTasto = "NUM";
    convertito_ = false;
    return {};
}

std::string Calcolatrice::TogliCifra() {
    if (UltimoTasto != "NUM" || digitati_.empty())
        return {};
    // The number is typed again from where it began, without its last key.
    const std::string resto = digitati_.substr(0, digitati_.size() - 1);
    display_ = primaDelNumero_.display;
    VirgolaInserita = primaDelNumero_.virgolaInserita;
    UltimoTasto = primaDelNumero_.ultimoTasto;
    convertito_ = primaDelNumero_.convertito;
    digitati_.clear();
    // Replaying "1,5" without its last key: Number(1) shows "1," and Decimal leaves it, so
    // digitati_ becomes "1,". The first replayed key takes a fresh snapshot, equal to the restored
    // one.
    for (const char tasto : resto) tasto == ',' ? Decimal() : Number(tasto - '0');
    return {};
}

// One more operand counted, never more than two: the next operator then
// carries out the pending operation.
void Calcolatrice::ContaOperando() { NumeroOperandi = std::min(NumeroOperandi + 1, 2); }

std::string Calcolatrice::Operator(std::string_view op) {
    std::string messaggio;
    ValoreVisualizzato = display_;
    // A converted number counts as entered: it is an operand, and a minus
    // after it is the operator.
    const bool inserito = UltimoTasto == "NUM" || convertito_;
    if (inserito)
        ContaOperando();
    convertito_ = false;
    // A minus before any number is the sign of that number, not an operator.
    if (NumeroOperandi == 0) {
        if (op == "-" && UltimoTasto != "NEG") {
            display_ = "-" + display_;
            UltimoTasto = "NEG";
        }
    } else if (NumeroOperandi == 1) {
        Operando1 = display_;
        // A minus right after an operator starts a negative second operand; after "=" it is a
        // subtraction.
        if (op == "-" && !inserito && OperazioneSospesa != "=") {
            display_ = "-";
            UltimoTasto = "NEG";
        }
    } else {
        // Take 7 + 5 =: the "+" counted 7, stored "7," as Operando1 and left "+" pending. At "="
        // the count reaches 2, a = 7, b = 5, and 12 becomes Operando1 and the display.
        Operando2 = ValoreVisualizzato;
        const double a = Numero(Operando1);
        const double b = Numero(Operando2);
        double risultato = a;
        bool calcolato = true;
        if (OperazioneSospesa == "+")
            risultato = a + b;
        else if (OperazioneSospesa == "-")
            risultato = a - b;
        else if (OperazioneSospesa == "X" || OperazioneSospesa == "%")
            risultato = a * b;
        else if (OperazioneSospesa == "/" && b != 0)
            risultato = a / b;
        else
            calcolato = false;
        // On a division by zero or a result that is not finite, Operando1 keeps its value and only
        // the message is returned.
        if (OperazioneSospesa == "/" && b == 0) {
            messaggio = "Impossibile dividere per zero";
        } else if (OperazioneSospesa == "=") {
            // A number typed after a result is the new result: shown as one.
            Operando1 = b == 0 ? 0.0 : b;
        } else if (calcolato && !std::isfinite(risultato)) {
            messaggio = kNonRappresentabile;
        } else if (calcolato) {
            Operando1 = risultato == 0 ? 0.0 : risultato;
        }
        display_ = TestoOperando(Operando1);
        // The result becomes the first operand of the next operation.
        NumeroOperandi = 1;
    }
    // After a minus that began a number, the pending operation stays the earlier one.
    if (UltimoTasto != "NEG") {
        UltimoTasto = "OP";
        OperazioneSospesa = std::string(op);
    }
    return messaggio;
}

std::string Calcolatrice::Percent() {
    // Turns the display into a fraction, so "50," gives 0,5, and counts it as an operand with "%"
    // pending, which multiplies.
    display_ = TestoRisultato(LeggiDisplay(display_) / 100);
    UltimoTasto = "OP";
    OperazioneSospesa = "%";
    VirgolaInserita = true;
    ContaOperando();
    convertito_ = false;
    return {};
}

std::string Calcolatrice::Converti(double valore) {
    // The display stays as it was, and only the message is returned.
    if (!std::isfinite(valore))
        return kNonRappresentabile;
    display_ = TestoRisultato(valore);
    UltimoTasto = "NESSUNO";
    VirgolaInserita = true;
    convertito_ = true;
    return {};
}

std::string Calcolatrice::comEURO() { return Converti(LireInEuro(LeggiDisplay(display_))); }

std::string Calcolatrice::comLIRE() { return Converti(EuroInLire(LeggiDisplay(display_))); }

}  // namespace velto
