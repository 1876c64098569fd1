/*
 * Gives today's date from a replaceable clock that defaults to local system time, and formats it
 * as dd/mm/yyyy. Oggi and DataOdierna share this clock, so a clock set through ImpostaOrologio
 * governs both.
 */
#include "data_odierna.h"

#include <ctime>

namespace velto {

namespace {

Data OrologioDiSistema() {
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return {locale.tm_mday, locale.tm_mon + 1, locale.tm_year + 1900};
}

std::function<Data()>& Orologio() {
    static std::function<Data()> orologio = OrologioDiSistema;
    return orologio;
}

std::string DueCifre(int n) {
    // Always two digits, with a leading zero: 7 gives "07".
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

Data Oggi() { return Orologio()(); }

std::string DataOdierna() {
    const Data oggi = Oggi();
    return DueCifre(oggi.giorno) + "/" + DueCifre(oggi.mese) + "/" + std::to_string(oggi.anno);
}

void ImpostaOrologio(std::function<Data()> orologio) {
    Orologio() = orologio ? std::move(orologio) : OrologioDiSistema;
}

}  // namespace velto
