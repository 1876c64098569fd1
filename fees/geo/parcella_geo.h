#pragma once
// The fee statement of a geotechnical case (fee code "GEO").
#include <string>

namespace velto {

// Reads GEO.CFG (checked whole), the case file named by Gen.FileDati and its
// header file Gen.NomeFileIntestazione, and prints the whole statement, from
// its heading to its totals, to the open statement document
// Gen.CanaleDocumento, in the currency of Gen.ModoLire; the case's advances
// go into Gen. Each period of a lot is priced on its own row: the q-th period
// of lot L on row UltimaRigaLotto[L - 1] + q. A file that does not read, a
// period without its percentages in GEO.CFG or a percentage that would fall
// below 0 throws ErroreFile: the caller discards the document.
void CalcoloParcellaGEO();

// The works lines of one row: the design amount when above 3, the directed
// amount when above 3 (" - Importo consuntivo lordo" for "CONSUNTIVA",
// " - Lavori diretti" for the other kinds of the program). Both amounts take
// the value shown.
void StampaImportiLavoriGEO(double& progetto, double& diretti, const std::string& tipologia);

}  // namespace velto
