#pragma once
// What the public-works design fee offers the menus and the Euro conversion
// window: its case input under "InputDatiESL", its statement under
// "CalcoloParcellaESL" (handed the dispatch's running total) and its
// converter under the code "ESL". The program calls it before the menus are
// built.
namespace velto {

void RegistraESL();

}  // namespace velto
