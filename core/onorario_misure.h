#pragma once
// Fee for measurement and accounting of works (Tab. E), progressive by
// brackets on the running total of the records, taken in the order given.
// Shared by the design and public-works statements (through
// StampaMisureContabilita) and by the works-accounting utility.
#include <span>
#include <string>

namespace velto {

struct RecordMisure {
    int Tariffa = 5;          // tariff period 1..5
    double Coefficiente = 1;  // Tab. E coefficient of the type of works
    double Importo = 0;       // works amount
};

// Lire. `totaleImporti` and `totaleOnorario` start from 0; `totaleOnorario`
// is the sum of the charged parts as shown (whole Lire). Every charged part
// appends to `testo` a line feed and its line: percentage, coefficient, part
// and fee. A part that is 0 at whole Lire gives no line.
void OnorarioMisureContabilita(std::span<const RecordMisure> record, double& totaleImporti, double& totaleOnorario,
                               std::string& testo);

// The same in Euro: cents, the Euro limits, lines without the leading blank.
void OnorarioMisureContabilita_E(std::span<const RecordMisure> record, double& totaleImporti, double& totaleOnorario,
                                 std::string& testo);

}  // namespace velto
