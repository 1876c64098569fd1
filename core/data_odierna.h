#pragma once
// Today's date as statements and letters print it, in the Italian short form
// dd/mm/yyyy (13/12/2002). The clock can be replaced, so that tests fix the day.
#include <functional>
#include <string>

namespace velto {

struct Data {
    int giorno;
    int mese;
    int anno;
};

std::string DataOdierna();
// Today from the same clock, as a date to count days with.
Data Oggi();

// Replaces the system clock; an empty function gives the system clock back.
void ImpostaOrologio(std::function<Data()> orologio);

}  // namespace velto
