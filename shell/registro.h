#pragma once
// Windows and routines that the menus and the fee dispatch reach by name,
// built outside the shell (fee kinds, utilities, structural tools). The program registers them before it builds
// the main window; a menu item whose window or routine is not registered
// stays disabled.
//
// Names looked up:
//   fee kinds     InputDati<KIND> and CalcoloParcella<KIND> (the dispatch
//                 table's routine names: InputDatiPDL, CalcoloParcellaCOS...)
//   windows       frmUTI_CALCOLATRI, frmUTI_PERCENTUAL, frmUTI_CONTABILIT,
//                 frmUTI_INTEREMORA, frmINA_INPENSIONE,
//                 frmVER_FLESS_T1, frmVER_FLESS_C1, frmVER_BALCONE,
//                 frmVER_SOLAIO_TRALIC, frmVER_SOLAIO_P, frmVER_SBALZI_P
//                 (the action shows the window's shared instance: modally,
//                 the calculator modeless)
#include <functional>
#include <string>

namespace velto {

using Azione = std::function<void()>;
// A calculation prints the statement into Gen.CanaleDocumento. The argument
// is the dispatch's scratch total, for the routines that take one; the
// others ignore it.
using Calcolo = std::function<void(double& ValoreAppoggio)>;

void RegistraAzione(const std::string& nome, Azione azione);
void RegistraCalcolo(const std::string& nome, Calcolo calcolo);

// nullptr when nothing is registered under the name.
const Azione* TrovaAzione(const std::string& nome);
const Calcolo* TrovaCalcolo(const std::string& nome);

// Forgets everything registered: tests start each case with an empty registry.
void SvuotaRegistro();

}  // namespace velto
