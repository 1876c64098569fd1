#pragma once
// The desk calculator with its Lire/Euro keys: one entry per key, the
// display text, and the message a key raises. No precedence: each operator
// carries out the pending one on the two operands, left to right.
#include <string>
#include <string_view>
#include <variant>

namespace velto {

class Calcolatrice {
public:
    // An operand is the display text it was taken from, until an operation
    // gives it a number (an empty text counts as 0).
    using Operando = std::variant<std::string, double>;

    Calcolatrice() { Carica(); }

    // Each key returns the message the window shows, empty for none.
    std::string Number(int cifra);
    std::string Operator(std::string_view op);  // "+", "-", "X", "/", "="
    std::string Decimal();
    std::string Percent();
    std::string Cancel();
    std::string CancelEntry();
    // Backspace: the last digit or comma of the number being typed goes, as
    // if it had never been typed; with none left the calculator is as it was
    // before the number began. With no number being typed (after an
    // operator, a result, "%", a conversion, "CE" or "C") nothing changes.
    std::string TogliCifra();
    std::string comEURO();
    std::string comLIRE();

    const std::string& Display() const { return display_; }
    // The display as a number: "," is the decimal point, an exponent is
    // accepted, a lone "-" reads as 0.
    static double LeggiDisplay(std::string_view testo);

    Operando Operando1;
    Operando Operando2;
    std::string ValoreVisualizzato;
    bool VirgolaInserita = false;
    int NumeroOperandi = 0;
    std::string UltimoTasto;
    std::string OperazioneSospesa;

private:
    // What a digit or the comma changes, as it was before the number being
    // typed began.
    struct PrimaDelNumero {
        std::string display;
        bool virgolaInserita = false;
        std::string ultimoTasto;
        bool convertito = false;
    };

    void Carica();
    void ContaOperando();
    std::string Converti(double valore);
    // A digit or the comma typed: a new number begins unless one is being typed.
    void Digitato(char tasto);

    std::string display_;
    PrimaDelNumero primaDelNumero_;
    std::string digitati_;  // the digits and comma of the number being typed
    // The display holds a converted number, which the next operator key
    // counts as an entered one.
    bool convertito_ = false;
};

}  // namespace velto
