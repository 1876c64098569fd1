#pragma once
// The program's answer to a configuration table that is still the shipped
// example (tabelle_esempio.h): the warning box naming the file and its
// folder, worded for what the table is read for (an input or a
// calculation). frmGEN_Main installs it at start-up.
namespace velto {

void InstallaAvvisoEsempio();

}  // namespace velto
