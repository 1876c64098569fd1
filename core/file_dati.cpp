#include "file_dati.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "cp1252.h"
#include "errore_file.h"
#include "numeri_e_stringhe.h"
#include "salvataggio.h"

namespace velto {

namespace {

std::string Numero(long long n) {
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

[[noreturn]] void NonSalvabile(const std::filesystem::path& file, std::string motivo) {
    throw ErroreFile(file.string(), std::move(motivo), ErroreFile::Operazione::Scrittura);
}

// The bytes of an open file, read at once into a string of the file's size
// (a damaged file may be of many megabytes), then whatever the file gained
// in the meantime.
std::string TuttoIlFile(std::ifstream& in, const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t dimensione = std::filesystem::file_size(file, ec);
    std::string byte(ec ? 0 : static_cast<std::size_t>(dimensione), '\0');
    in.read(byte.data(), static_cast<std::streamsize>(byte.size()));
    byte.resize(static_cast<std::size_t>(in.gcount()));
    char blocco[4096];
    while (in.read(blocco, sizeof blocco) || in.gcount() > 0)
        byte.append(blocco, static_cast<std::size_t>(in.gcount()));
    return byte;
}

std::string TestoPosizione(LetturaDati::Posizione voce) {
    return "IL DATO N. " + Numero(voce.voce) + " (RIGA " + Numero(voce.riga) + ") ";
}

// The comments of the example tables say "ESEMPIO" or "esempio".
bool DiEsempio(std::string_view commento) {
    constexpr std::string_view kParola = "esempio";
    const auto uguale = [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    };
    return std::search(commento.begin(), commento.end(), kParola.begin(), kParola.end(), uguale) != commento.end();
}

bool Spazio(char c) { return c == ' ' || c == '\t'; }
bool FineRiga(char c) { return c == '\r' || c == '\n'; }

// Whole value nearest to x, halves to the even one, as a conversion to a
// whole number does in the program's formulas.
double ArrotondaPari(double x) {
    const double sotto = std::floor(x);
    const double resto = x - sotto;
    if (resto > 0.5)
        return sotto + 1;
    if (resto < 0.5)
        return sotto;
    return std::fmod(sotto, 2) == 0 ? sotto : sotto + 1;
}

}  // namespace

std::string VoceCitata(std::string_view voce) {
    const std::string_view inizio = PrimiCaratteri(voce, kCaratteriCitati);
    return std::string(inizio) + (inizio.size() < voce.size() ? "…" : "");
}

// --- writing --------------------------------------------------------------

ScritturaDati::ScritturaDati(std::filesystem::path file, Modo modo) : file_(std::move(file)), modo_(modo) {}

void ScritturaDati::record(std::initializer_list<Voce> voci) {
    std::string riga;
    for (const Voce& voce : voci) {
        if (!riga.empty())
            riga += ',';
        switch (voce.tipo_) {
        case Voce::Tipo::Testo:
            if (voce.testo_.find('"') != std::string_view::npos)
                NonSalvabile(file_, "IL TESTO \"" + VoceCitata(voce.testo_) +
                                        "\" CONTIENE LE VIRGOLETTE, CHE IL FILE NON PUO' CONTENERE");
            riga += '"' + Utf8InCp1252(voce.testo_) + '"';
            break;
        case Voce::Tipo::Intero: riga += Numero(voce.intero_); break;
        case Voce::Tipo::Reale:
            if (!std::isfinite(voce.reale_))
                NonSalvabile(file_, "UN VALORE NUMERICO NON E' VALIDO");
            riga += TestoInvariante(voce.reale_);
            break;
        }
    }
    byte_ += riga + "\r\n";
}

void ScritturaDati::salva(Salvataggio modo) const {
    if (modo_ == Modo::Accoda)
        SalvaFile(file_, Utf8InCp1252(TestoDelFile(ByteDaAccodare(file_))) + byte_, modo);
    else
        SalvaFile(file_, byte_, modo);
}

// --- reading --------------------------------------------------------------

LetturaDati::LetturaDati(std::filesystem::path file) : nome_(file.string()) {
    std::error_code ec;
    const std::filesystem::file_status stato = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(stato))
        errore("IL NOME E' QUELLO DI UNA CARTELLA, NON DI UN FILE");
    if (std::filesystem::exists(stato) && !std::filesystem::is_regular_file(stato))
        errore("IL NOME NON E' QUELLO DI UN FILE ORDINARIO");
    if (!std::filesystem::is_regular_file(stato))
        errore("IL FILE NON ESISTE");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        errore("IMPOSSIBILE LEGGERE IL FILE");
    testo_ = TestoDelFile(TuttoIlFile(in, file));
}

void LetturaDati::errore(const std::string& motivo) const { throw ErroreFile(nome_, motivo); }

// Skips blanks, at most one separator (a comma or one line break) and the
// blanks after it, then counts the item about to be read. The file may end
// there only after a comma: "a," still holds an empty item at its end.
void LetturaDati::separatore() {
    const auto blanks = [this] {
        while (pos_ < testo_.size() && Spazio(testo_[pos_])) ++pos_;
    };
    blanks();
    bool virgola = false;
    if (voce_ > 0 && pos_ < testo_.size()) {
        if (testo_[pos_] == ',') {
            ++pos_;
            virgola = true;
        } else if (FineRiga(testo_[pos_])) {
            if (testo_[pos_] == '\r' && pos_ + 1 < testo_.size() && testo_[pos_ + 1] == '\n')
                ++pos_;
            ++pos_;
            ++riga_;
        }
        blanks();
    }
    ++voce_;
    if (pos_ >= testo_.size() && !virgola)
        errore("IL FILE FINISCE PRIMA DEL DATO N. " + Numero(voce_) + " (RIGA " + Numero(riga_) + ")");
}

std::string LetturaDati::testo() { return std::string(caratteriAmmessi(voceTesto())); }

std::string_view LetturaDati::caratteriAmmessi(std::string_view voce) const {
    const std::string_view fuori = FuoriCp1252(voce);
    if (!fuori.empty())
        rifiuta("CONTIENE IL CARATTERE \"" + std::string(fuori) + "\", CHE I FILE DEL PROGRAMMA NON POSSONO CONTENERE");
    return voce;
}

// The text item in place, without a copy of what may be megabytes.
std::string_view LetturaDati::voceTesto() {
    separatore();
    const std::string_view tutto(testo_);
    if (pos_ < tutto.size() && tutto[pos_] == '"') {
        const std::size_t inizio = pos_ + 1;
        const std::size_t chiusa = tutto.find('"', inizio);
        if (chiusa == std::string_view::npos)
            errore(posizione() + "NON HA LE VIRGOLETTE DI CHIUSURA");
        const std::string_view voce = tutto.substr(inizio, chiusa - inizio);
        for (char c : voce) riga_ += c == '\n';
        // Anything between the closing quote and the next separator is dropped.
        pos_ = chiusa + 1;
        while (pos_ < tutto.size() && tutto[pos_] != ',' && !FineRiga(tutto[pos_])) ++pos_;
        return voce;
    }
    const std::size_t inizio = pos_;
    while (pos_ < tutto.size() && tutto[pos_] != ',' && !FineRiga(tutto[pos_])) ++pos_;
    std::size_t fine = pos_;
    while (fine > inizio && Spazio(tutto[fine - 1])) --fine;
    return tutto.substr(inizio, fine - inizio);
}

std::string LetturaDati::testoTraVirgolette() { return std::string(caratteriAmmessi(voceTraVirgolette())); }

std::string_view LetturaDati::voceTraVirgolette() {
    // A look at the item's first character, then back to read it whole.
    const std::size_t prima = pos_;
    const int rigaPrima = riga_;
    separatore();
    const bool virgolettato = pos_ < testo_.size() && testo_[pos_] == '"';
    pos_ = prima;
    riga_ = rigaPrima;
    --voce_;
    const std::string_view voce = voceTesto();
    if (!virgolettato)
        rifiuta("VALE \"" + VoceCitata(voce) + "\", MA DOVREBBE ESSERE UN TESTO TRA VIRGOLETTE");
    return voce;
}

void LetturaDati::commento() { esempio_ = DiEsempio(voceTesto()) || esempio_; }

void LetturaDati::commentoTraVirgolette() { esempio_ = DiEsempio(voceTraVirgolette()) || esempio_; }

std::string_view LetturaDati::voceNumerica() {
    separatore();
    const std::size_t inizio = pos_;
    while (pos_ < testo_.size() && testo_[pos_] != ',' && !Spazio(testo_[pos_]) && !FineRiga(testo_[pos_])) ++pos_;
    return std::string_view(testo_).substr(inizio, pos_ - inizio);
}

// Decimal digits with "." as point, an optional "-" and an optional
// exponent; nothing else (no "inf", no "nan", no hexadecimal).
double LetturaDati::numero(std::string_view voce) {
    if (voce.empty())
        return 0;
    double valore = 0;
    const auto [fine, esito] = std::from_chars(voce.data(), voce.data() + voce.size(), valore);
    if (voce.find_first_of("0123456789") == std::string_view::npos ||
        voce.find_first_not_of("0123456789.-+eE") != std::string_view::npos || esito != std::errc() ||
        fine != voce.data() + voce.size())
        errore(posizione() + "\"" + VoceCitata(voce) + "\" NON E' UN NUMERO");
    return valore;
}

long long LetturaDati::interoTra(long long minimo, long long massimo) {
    const std::string_view voce = voceNumerica();
    const double valore = ArrotondaPari(numero(voce));
    if (valore < static_cast<double>(minimo) || valore > static_cast<double>(massimo))
        errore(posizione() + "VALE " + VoceCitata(voce) + ", FUORI DAI LIMITI DA " + Numero(minimo) + " A " +
               Numero(massimo));
    return static_cast<long long>(valore);
}

std::string LetturaDati::posizione() const { return TestoPosizione(posizioneVoce()); }

std::uint8_t LetturaDati::byte() { return static_cast<std::uint8_t>(interoTra(0, 255)); }

std::int16_t LetturaDati::intero() { return static_cast<std::int16_t>(interoTra(-32768, 32767)); }

std::int16_t LetturaDati::conteggio() { return static_cast<std::int16_t>(interoTra(0, 32767)); }

std::int32_t LetturaDati::lungo() { return static_cast<std::int32_t>(interoTra(-2147483648LL, 2147483647LL)); }

double LetturaDati::reale() { return numero(voceNumerica()); }

std::int16_t LetturaDati::intero(std::int16_t minimo, std::int16_t massimo) {
    return static_cast<std::int16_t>(interoTra(minimo, massimo));
}

double LetturaDati::reale(double minimo, double massimo) {
    const std::string_view voce = voceNumerica();
    const double valore = numero(voce);
    if (valore < minimo || valore > massimo)
        rifiuta("VALE " + VoceCitata(voce) + ", FUORI DAI LIMITI DA " + TestoInvariante(minimo) + " A " +
                TestoInvariante(massimo));
    return valore;
}

double LetturaDati::importo() {
    const std::string_view voce = voceNumerica();
    const double valore = numero(voce);
    if (std::fabs(valore) > kImportoMassimo)
        rifiuta("VALE " + VoceCitata(voce) + ", OLTRE IL MASSIMO DEGLI IMPORTI (1.000.000.000.000)");
    return valore;
}

void LetturaDati::rifiuta(const std::string& motivo) const { errore(posizione() + motivo); }

void LetturaDati::rifiuta(Posizione voce, const std::string& motivo) const { errore(TestoPosizione(voce) + motivo); }

bool LetturaDati::fineFile() const {
    for (std::size_t i = pos_; i < testo_.size(); ++i) {
        const char c = testo_[i];
        if (!Spazio(c) && !FineRiga(c))
            return false;
    }
    return true;
}

}  // namespace velto
