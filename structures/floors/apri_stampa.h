#pragma once
// A floor window's print: one case into the report of its opening
// (stampa_apertura.h), then the user's word processor on the report.
#include <functional>

#include "stampa_apertura.h"

namespace velto {

// A file that cannot be read for appending or written is told to the user
// (AvvisoErroreFile): nothing started, the count unchanged. False then.
bool StampaEApri(StampaApertura& stampa, const std::function<void(Documento&, int numero)>& caso);

}  // namespace velto
