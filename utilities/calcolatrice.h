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
    void Carica();
    void ContaOperando();
    std::string Converti(double valore);

    std::string display_;
    // The display holds a converted number, which the next operator key
    // counts as an entered one.
    bool convertito_ = false;
};

}  // namespace velto
