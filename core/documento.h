#pragma once
// A plain-text document for the word processor (statements, letters,
// reports) built line by line from left to right, saved whole as UTF-8 with
// a byte-order mark and CR LF: the word processors of Linux and Windows both
// read it so. Its characters are those of Windows-1252, as the data files'.
//
// Columns count from 1 and count characters. Placing text at column n pads
// the line with blanks up to n; when the line already holds n characters or
// more it ends first and the text starts at column n of a new line; a column
// below 1 counts as 1. A line ends only through fineRiga() (or riga()).
#include <filesystem>
#include <string>
#include <string_view>

namespace velto {

class Documento {
public:
    // Moves to column n of the current line (or of a new line, see above).
    void colonna(int n);
    // Appends UTF-8 text to the current line.
    void scrivi(std::string_view testo);
    // colonna(n), then scrivi(testo).
    void scrivi(int n, std::string_view testo);
    // Ends the current line (CR LF).
    void fineRiga();
    // scrivi(testo), then fineRiga(): an empty call writes an empty line.
    void riga(std::string_view testo = {});
    // riga at column n.
    void riga(int n, std::string_view testo);

    // Characters already on the current line.
    int lunghezzaRiga() const { return lunghezza_; }

    // The document as written and as the bytes of its file: the mark, then
    // the text with any character that Windows-1252 lacks as '?'. A line not
    // yet ended stands as it is, without CR LF.
    const std::string& testo() const { return testo_; }
    std::string byte() const;

    // Writes the bytes to a temporary name and renames it into place, as
    // output the program can write again (Salvataggio::Rigenerabile);
    // throws ErroreFile (Scrittura), leaving any older file as it was.
    void salva(const std::filesystem::path& file) const;
    // The same after the file's present text (a missing file counts as
    // empty), read as TestoDelFile reads a document: one of an earlier
    // installation (Windows-1252) becomes UTF-8 too, so that the file holds
    // one encoding. A file that cannot be read throws ErroreFile and stays
    // as it was.
    void accoda(const std::filesystem::path& file) const;

private:
    std::string testo_;
    int lunghezza_ = 0;
};

}  // namespace velto
