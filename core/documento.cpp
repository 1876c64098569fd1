#include "documento.h"

#include "cp1252.h"
#include "salvataggio.h"

namespace velto {

void Documento::colonna(int n) {
    if (n < 1)
        n = 1;
    if (lunghezza_ >= n)
        fineRiga();
    testo_.append(static_cast<std::size_t>(n - 1 - lunghezza_), ' ');
    lunghezza_ = n - 1;
}

void Documento::scrivi(std::string_view testo) {
    testo_ += testo;
    // A text that carries its own line break starts a new line after it.
    auto a_capo = testo.find('\n');  // most texts hold none: a quick look first
    if (a_capo != std::string_view::npos)
        a_capo = testo.rfind('\n');
    if (a_capo == std::string_view::npos)
        lunghezza_ += static_cast<int>(ContaCaratteri(testo));
    else
        lunghezza_ = static_cast<int>(ContaCaratteri(testo.substr(a_capo + 1)));
}

void Documento::scrivi(int n, std::string_view testo) {
    colonna(n);
    scrivi(testo);
}

void Documento::fineRiga() {
    testo_ += "\r\n";
    lunghezza_ = 0;
}

void Documento::riga(std::string_view testo) {
    scrivi(testo);
    fineRiga();
}

void Documento::riga(int n, std::string_view testo) {
    scrivi(n, testo);
    fineRiga();
}

namespace {

// Characters that Windows-1252 lacks print as '?', as they always have.
std::string TestoStampato(std::string_view testo) { return Cp1252InUtf8(Utf8InCp1252(testo)); }

}  // namespace

std::string Documento::byte() const { return std::string(kBomUtf8) + TestoStampato(testo_); }

void Documento::salva(const std::filesystem::path& file) const { SalvaFile(file, byte(), Salvataggio::Rigenerabile); }

void Documento::accoda(const std::filesystem::path& file) const {
    const std::string prima = TestoDelFile(ByteDaAccodare(file), Origine::Documento);
    SalvaFile(file, std::string(kBomUtf8) + prima + TestoStampato(testo_), Salvataggio::Rigenerabile);
}

}  // namespace velto
