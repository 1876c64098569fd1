#pragma once
// The one line format of every data, settings and configuration file:
// records of items separated by "," and ended by CR LF; texts between double
// quotes, numbers in the invariant form (see TestoInvariante in numeri_e_stringhe.h).
// Readers take the file item by item: commas and line breaks separate alike.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "salvataggio.h"

namespace velto {

// One item of a record, with its kind. Texts and doubles convert implicitly;
// integer kinds are named (Voce::Intero(n)) so that their range is the
// file's, never a guess. A Voce refers to the caller's text: it lives only
// within the record() call that it is written in.
class Voce {
public:
    Voce(std::string_view testo) : testo_(testo), tipo_(Tipo::Testo) {}
    Voce(const std::string& testo) : Voce(std::string_view(testo)) {}
    Voce(const char* testo) : Voce(std::string_view(testo)) {}
    Voce(double valore) : reale_(valore), tipo_(Tipo::Reale) {}
    template <std::integral T>
    Voce(T) = delete;

    static Voce Byte(std::uint8_t valore) { return Voce(valore, Tipo::Intero); }
    static Voce Intero(std::int16_t valore) { return Voce(valore, Tipo::Intero); }
    static Voce Lungo(std::int32_t valore) { return Voce(valore, Tipo::Intero); }

private:
    enum class Tipo { Testo, Intero, Reale };
    Voce(std::int32_t valore, Tipo tipo) : intero_(valore), tipo_(tipo) {}
    friend class ScritturaDati;

    std::string_view testo_;
    std::int32_t intero_ = 0;
    double reale_ = 0;
    Tipo tipo_;
};

// Builds a file in memory record by record; salva() writes it whole
// (temporary name, then rename). Nothing reaches the disk before salva().
class ScritturaDati {
public:
    enum class Modo { Nuovo, Accoda };
    // Nuovo: the file is replaced. Accoda: the records follow the present
    // text of a file the program wrote (a missing file counts as empty),
    // read as LetturaDati reads it (Origine::Programma): a file that an
    // editor saved as UTF-8 with its mark goes back to Windows-1252, never
    // half one encoding and half the other.
    explicit ScritturaDati(std::filesystem::path file, Modo modo = Modo::Nuovo);

    // One record line. Throws ErroreFile (Scrittura), leaving the record unwritten,
    // for a text holding a double quote (the format has no escape for it)
    // or a double that is not finite.
    void record(std::initializer_list<Voce> voci);

    // Throws ErroreFile (Scrittura) when the disk refuses; the old file stays.
    // `modo` as for SalvaFile: the user's data unless said otherwise.
    void salva(Salvataggio modo = Salvataggio::Durevole) const;

    // Windows-1252 bytes of the records written so far (without the bytes
    // already in the file in append mode).
    const std::string& byte() const { return byte_; }

private:
    std::filesystem::path file_;
    Modo modo_;
    std::string byte_;
};

// An item of a file quoted in a message: its first kCaratteriCitati
// characters, then "…" when it is longer. A damaged file may hold one item
// of many megabytes, which no message box can show.
inline constexpr std::size_t kCaratteriCitati = 40;
std::string VoceCitata(std::string_view voce);

// The largest magnitude of a money amount: what the amount boxes take (their
// limits are -1E+12 and 1E+12). A file holding a larger one was not written
// by the program, and its figures would not fit a statement.
inline constexpr double kImportoMassimo = 1e12;

// Reads a whole file at construction and hands out its items in order. The
// reader says who wrote the file, which tells how its bytes read
// (TestoDelFile in cp1252.h): a file of the program as written, a file the
// user edits also as an editor's UTF-8.
//
//   LetturaDati caso("INP_PDL.DAP", Origine::Programma);
//   LetturaDati tabella(kFileCAC, Origine::Utente);
//
// Every failure is an ErroreFile naming the file: missing file (or a folder
// or other non-file under its name, said as such), file ending before the
// item asked for, item that does not convert, byte or integer out of range,
// a text holding a character that Windows-1252 lacks (a file marked as UTF-8
// may hold one: the program could not save it again).
class LetturaDati {
public:
    LetturaDati(std::filesystem::path file, Origine origine);

    std::string testo();  // UTF-8; unquoted items lose their outer blanks
    // A text that must stand between double quotes, as the comment ending a
    // line of a configuration table: an unquoted item (a number where the
    // comment belongs, on a line with one value too many) is refused.
    std::string testoTraVirgolette();
    // The comment that ends a line of a configuration table, read and
    // dropped: any item, or only a text between double quotes; commentoIniziale
    // the one that opens a line (IND.CFG). A comment that says "esempio", in
    // any case, marks the table as one of the examples shipped with the
    // program (see esempio()). A number in the comment's place, on a line
    // that holds one item more than its format and two neighbouring items
    // that read as one number with a decimal comma (15,5), is refused saying
    // that the decimals are written with a point.
    void commento();
    void commentoTraVirgolette();
    void commentoIniziale();
    double reale();  // an empty numeric item reads as 0
    // A money amount of a case or scratch file, read as reale() and refused
    // beyond kImportoMassimo in magnitude. Every reader of amounts uses it.
    double importo();
    // Whole numbers: a written fraction goes to the nearest whole value,
    // halves to the even one.
    std::uint8_t byte();       // 0 to 255
    std::int16_t intero();     // -32768 to 32767
    std::int16_t conteggio();  // a count of things: 0 to 32767
    std::int32_t lungo();
    // The same within limits that the case's dialogs keep: a value outside
    // them (a hand-edited file) is refused like an item that does not convert.
    std::int16_t intero(std::int16_t minimo, std::int16_t massimo);
    double reale(double minimo, double massimo);

    // True when no item is left: only blanks and line breaks remain.
    bool fineFile() const;
    // True once an item failed for want of the file: it ended before the
    // item, or a text left open ran to its end. Until then, after an item
    // that does not convert the reader stands past it, at the next item.
    bool esaurito() const { return esaurito_; }

    // The file's name, as the errors give it.
    const std::string& nome() const { return nome_; }
    // True when a comment read so far says "esempio": the table is still
    // the example shipped with the program.
    bool esempio() const { return esempio_; }

    // Refuses the item just read, for a value its file never holds: an
    // ErroreFile naming the file, the item and its line, then `motivo`.
    [[noreturn]] void rifiuta(const std::string& motivo) const;

    // Where the item just read stands, to refuse it once the items after it
    // have been read (a total checked against the parts that follow it).
    struct Posizione {
        int voce;
        int riga;
    };
    Posizione posizioneVoce() const { return {voce_, riga_}; }
    [[noreturn]] void rifiuta(Posizione voce, const std::string& motivo) const;

    // The end of a table that declares its own count of rows: `conteggio`,
    // the item read at `dichiarazione`. Blank lines may follow its last row;
    // any data after it (a row added without raising the count, or more items
    // on the last row) throws ErroreFile naming the count declared and the
    // rows found, so that nothing of the table the user reads is left out.
    void fineTabella(Posizione dichiarazione, int conteggio) const;

private:
    void separatore();
    std::string_view voceTesto();
    std::string_view voceTraVirgolette(bool commento);
    std::string_view caratteriAmmessi(std::string_view voce) const;
    void virgolaDecimale(std::string_view commento, bool apreLaRiga);
    std::string_view voceNumerica();
    double numero(std::string_view voce);
    long long interoTra(long long minimo, long long massimo);
    std::string posizione() const;
    [[noreturn]] void errore(const std::string& motivo) const;

    std::string nome_;
    std::string testo_;  // the file as UTF-8
    std::size_t pos_ = 0;
    std::size_t inizioVoce_ = 0;  // where the item just read starts
    int riga_ = 1;
    int voce_ = 0;  // items read so far
    bool esempio_ = false;
    bool esaurito_ = false;
};

}  // namespace velto
