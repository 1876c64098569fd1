#pragma once
// The fee statement of a public-works design case under D.M. 4-4-2001 (fee
// code "ESL").
#include <string>

namespace velto {

// Reads the case file named by Gen.FileDati (and its header file
// Gen.NomeFileIntestazione) and prints the whole statement, from its heading
// to its totals, to the open statement document Gen.CanaleDocumento, in the
// currency of Gen.ModoLire; the advances of the case go into Gen. `totale`
// becomes 0 at the banner "ONORARI E COMPENSI" and then adds every fee
// printed. A case file that does not read throws ErroreFile before anything
// is printed. The scratch file contemp never outlives the call.
void CalcoloParcellaESL(double& totale);

// The two Tab. A bases of a lotto: the design base is the magnitude of the
// design amount; the works-direction base is the magnitude of the
// works-direction amount for the kinds "CONSUNTIVA", "INTERROTTA" and
// "SCISSA", of the design amount for any other.
void ImportiBaseLottoESL(const std::string& tipologia, double progettazione, double direzioneLavori,
                         double& baseProgetto, double& baseDirezioneLavori);

// The lotto's amount lines under the fees: the design amount and the
// works-direction amount when above 3 ("Importo consuntivo lordo" for the
// kind "CONSUNTIVA"); each amount printed takes the value shown.
void StampaImportiLottoESL(double& progettazione, double& direzioneLavori, const std::string& tipologia);

}  // namespace velto
