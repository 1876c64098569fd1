#pragma once
// The fee statement of an appraisal case (fee code "PES"): per lot its
// amount at the Tabella F percentage of its class and period, raised by its
// difficulty and multiplied by the coefficient of its kind of appraisal.
#include <string>
#include <string_view>

namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement, from its heading
// to its totals, to the open statement document Gen.CanaleDocumento, in the
// currency of Gen.ModoLire; the advances of the case go into Gen. A case
// file that does not read throws ErroreFile before anything is printed.
void CalcoloParcellaPES();

// "SOMMARIA" 0.5, "ANALITICA" 2, any other text 1 (exact comparison).
double CoefficienteTipoPeriziaPES(std::string_view tipo);

// The class name of the statement, after two blanks ("  COSTRUZIONI
// EDILIZIE" for "1"); empty for a code outside "1" to "9".
std::string NomeClassePES(std::string_view classe);

}  // namespace velto
