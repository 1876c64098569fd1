#pragma once
// Every module of the program offers its routines and windows to the menus,
// the fee dispatch and the conversion window (registro.h,
// conversione_euro.h). The program calls it once, before the main window
// builds its menus; the tests call it to see what the program offers.
namespace velto {

void RegistraModuli();

}  // namespace velto
