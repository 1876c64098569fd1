#include "file_dati.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <vector>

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

// A number as the files write it: decimal digits with "." as point, an
// optional "-" and an optional exponent; nothing else (no "inf", no "nan",
// no hexadecimal).
bool Numerico(std::string_view voce, double& valore) {
    const auto [fine, esito] = std::from_chars(voce.data(), voce.data() + voce.size(), valore);
    return voce.find_first_of("0123456789") != std::string_view::npos &&
           voce.find_first_not_of("0123456789.-+eE") == std::string_view::npos && esito == std::errc() &&
           fine == voce.data() + voce.size();
}

bool Cifre(std::string_view voce) {
    return !voce.empty() && voce.find_first_not_of("0123456789") == std::string_view::npos;
}

// Two neighbouring unquoted items that, joined by a comma, read as one
// number with its decimals: "15" and "5" of "15,5".
bool NumeroConVirgola(std::string_view intera, std::string_view decimali) {
    return Cifre(intera.starts_with('-') ? intera.substr(1) : intera) && Cifre(decimali);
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
                                        "\" CONTIENE LE VIRGOLETTE, CHE IL FILE NON PUÒ CONTENERE");
            riga += '"' + Utf8InCp1252(voce.testo_) + '"';
            break;
        case Voce::Tipo::Intero: riga += Numero(voce.intero_); break;
        case Voce::Tipo::Reale:
            if (!std::isfinite(voce.reale_))
                NonSalvabile(file_, "UN VALORE NUMERICO NON È VALIDO");
            riga += TestoInvariante(voce.reale_);
            break;
        }
    }
    byte_ += riga + "\r\n";
}

void ScritturaDati::salva(Salvataggio modo) const {
    if (modo_ == Modo::Accoda)
        SalvaFile(file_, Utf8InCp1252(TestoDelFile(ByteDaAccodare(file_), Origine::Programma)) + byte_, modo);
    else
        SalvaFile(file_, byte_, modo);
}

// --- reading --------------------------------------------------------------

LetturaDati::LetturaDati(std::filesystem::path file, Origine origine) : nome_(file.string()) {
    std::error_code ec;
    const std::filesystem::file_status stato = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(stato))
        errore("IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE");
    if (std::filesystem::exists(stato) && !std::filesystem::is_regular_file(stato))
        errore("IL NOME NON È QUELLO DI UN FILE ORDINARIO");
    if (!std::filesystem::is_regular_file(stato))
        errore("IL FILE NON ESISTE");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        errore("IMPOSSIBILE LEGGERE IL FILE");
    testo_ = TestoDelFile(TuttoIlFile(in, file), origine);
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
    inizioVoce_ = pos_;
    ++voce_;
    if (pos_ >= testo_.size() && !virgola) {
        esaurito_ = true;
        errore("IL FILE FINISCE PRIMA DEL DATO N. " + Numero(voce_) + " (RIGA " + Numero(riga_) + ")");
    }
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
        if (chiusa == std::string_view::npos) {
            esaurito_ = true;
            errore(posizione() + "NON HA LE VIRGOLETTE DI CHIUSURA");
        }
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

std::string LetturaDati::testoTraVirgolette() { return std::string(caratteriAmmessi(voceTraVirgolette(false))); }

std::string_view LetturaDati::voceTraVirgolette(bool commento) {
    // A look at the item's first character, then back to read it whole.
    const std::size_t prima = pos_;
    const int rigaPrima = riga_;
    separatore();
    const bool virgolettato = pos_ < testo_.size() && testo_[pos_] == '"';
    pos_ = prima;
    riga_ = rigaPrima;
    --voce_;
    const std::string_view voce = voceTesto();
    if (!virgolettato) {
        if (commento)
            virgolaDecimale(voce, false);
        rifiuta("VALE \"" + VoceCitata(voce) + "\", MA DOVREBBE ESSERE UN TESTO TRA VIRGOLETTE");
    }
    return voce;
}

void LetturaDati::commento() {
    const std::string_view voce = voceTesto();
    virgolaDecimale(voce, false);
    esempio_ = DiEsempio(voce) || esempio_;
}

void LetturaDati::commentoTraVirgolette() { esempio_ = DiEsempio(voceTraVirgolette(true)) || esempio_; }

void LetturaDati::commentoIniziale() {
    const std::string_view voce = voceTesto();
    virgolaDecimale(voce, true);
    esempio_ = DiEsempio(voce) || esempio_;
}

// A figure typed with a decimal comma splits in two items: a number then
// stands where the comment belongs, and the line holds one item more than
// its format. A comment that ends a line is then followed by one item more;
// one that opens a line closes the line above.
void LetturaDati::virgolaDecimale(std::string_view commento, bool apreLaRiga) {
    double valore;
    if (!Numerico(commento, valore) || testo_[inizioVoce_] == '"')
        return;
    // The items of the comment's line, read again from its start; then the
    // reader goes on from where it stood.
    const std::size_t pos = pos_, inizio = inizioVoce_;
    const int riga = riga_, voce = voce_;
    const bool esaurito = esaurito_;
    const std::size_t a_capo = inizio == 0 ? std::string::npos : testo_.find_last_of("\r\n", inizio - 1);
    pos_ = a_capo == std::string::npos ? 0 : a_capo + 1;
    voce_ = 0;
    std::vector<std::size_t> inizi;
    std::vector<std::string_view> voci;
    try {
        do {
            voci.push_back(voceTesto());
            inizi.push_back(inizioVoce_);
        } while (pos_ < testo_.size() && testo_[pos_] == ',');
    } catch (const ErroreFile&) {
        inizi.clear();  // a text left open further on: its own error comes in its turn
    }
    pos_ = pos;
    inizioVoce_ = inizio;
    riga_ = riga;
    voce_ = voce;
    esaurito_ = esaurito;

    const std::size_t k = static_cast<std::size_t>(std::find(inizi.begin(), inizi.end(), inizio) - inizi.begin());
    const bool unaInPiu = apreLaRiga ? k > 0 && k + 1 == inizi.size() : k + 2 == inizi.size();
    if (!unaInPiu)
        return;
    for (std::size_t i = 0; i + 1 < voci.size(); ++i)
        if (testo_[inizi[i]] != '"' && testo_[inizi[i + 1]] != '"' && NumeroConVirgola(voci[i], voci[i + 1]))
            errore("LA RIGA " + Numero(riga) +
                   " HA UN DATO IN PIÙ DEL PREVISTO: I DECIMALI DEI FILE DI CONFIGURAZIONE SI SCRIVONO CON IL "
                   "PUNTO (15.5), NON CON LA VIRGOLA");
}

std::string_view LetturaDati::voceNumerica() {
    separatore();
    const std::size_t inizio = pos_;
    while (pos_ < testo_.size() && testo_[pos_] != ',' && !Spazio(testo_[pos_]) && !FineRiga(testo_[pos_])) ++pos_;
    return std::string_view(testo_).substr(inizio, pos_ - inizio);
}

double LetturaDati::numero(std::string_view voce) {
    double valore = 0;
    if (!voce.empty() && !Numerico(voce, valore))
        errore(posizione() + "\"" + VoceCitata(voce) + "\" NON È UN NUMERO");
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

void LetturaDati::fineTabella(Posizione dichiarazione, int conteggio) const {
    std::size_t i = pos_;
    for (; i < testo_.size() && !FineRiga(testo_[i]); ++i)
        if (!Spazio(testo_[i]))
            errore("LA RIGA " + Numero(riga_) + ", L'ULTIMA DELLA TABELLA, HA PIÙ DATI DEL PREVISTO");
    int righe = conteggio;
    bool conDati = false;  // the line looked at holds something besides blanks
    for (; i < testo_.size(); ++i) {
        if (FineRiga(testo_[i])) {
            righe += conDati;
            conDati = false;
        } else if (!Spazio(testo_[i])) {
            conDati = true;
        }
    }
    righe += conDati;
    if (righe > conteggio)
        rifiuta(dichiarazione, "DICHIARA " + Numero(conteggio) + " RIGHE, MA LA TABELLA NE HA " + Numero(righe) +
                                   ": CORREGGERE IL NUMERO O TOGLIERE LE RIGHE IN PIÙ");
}

}  // namespace velto
