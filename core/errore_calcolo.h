#pragma once
// The error of a calculation whose case data fall outside what a table of the
// program holds (a year the ISTAT indices lack, a start after the end): its
// text says what, in the user's words. Callers show `what()` and write no
// statement.
#include <stdexcept>
#include <string>

namespace velto {

class ErroreCalcolo : public std::runtime_error {
public:
    explicit ErroreCalcolo(const std::string& messaggio) : std::runtime_error(messaggio) {}
};

}  // namespace velto
