#pragma once
// Disk files are Windows-1252, text inside the program is UTF-8. A file the
// user edits may also be saved as UTF-8 by a desktop editor, and reads right
// too (TestoDelFile); the documents for the word processor are UTF-8 with a
// byte-order mark.
#include <cstddef>
#include <string>
#include <string_view>

namespace velto {

// Characters of the bytes 0x80 to 0x9F; the undefined five (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) keep their number. Every other byte is the character of its
// own number.
// clang-format off
inline constexpr char32_t kCp1252Alti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

// Whether the code page has a byte for `c`. Header only: the text boxes of
// the window layer refuse what it lacks without linking the core.
constexpr bool InCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char32_t alto : kCp1252Alti)
        if (alto == c)
            return true;
    return false;
}

// Every byte has a character: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, as Windows does.
std::string Cp1252InUtf8(std::string_view byte);
// The same for bytes the caller gives away: a text all of ASCII, the same in
// both encodings, comes back as it is, without a copy.
std::string Cp1252InUtf8(std::string&& byte);

// A character the code page lacks, and a byte that is not valid UTF-8,
// is written as '?': the file stays one byte per character.
std::string Utf8InCp1252(std::string_view testo);

// The byte-order mark that opens a UTF-8 file: the word processors of Linux
// and Windows both take a plain-text file that starts with it as UTF-8.
inline constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

// Who wrote a file, which tells how its bytes read. The Windows-1252 bytes of
// some texts ("PIÙ»", "CONSÃ©") are valid UTF-8 too: only the writer knows.
enum class Origine {
    // A data file the program writes and reads back (case and header files,
    // the .PER settings, LETTERA.DAG, contemp): Windows-1252, as written.
    Programma,
    // A data file the user edits by hand (the configuration tables,
    // UTENTE.DAG), in Windows-1252 or, saved so by a desktop editor, UTF-8:
    // UTF-8 only when every character it gives is one Windows-1252 has,
    // which the program can write back.
    Utente,
    // A document for the word processor or the notes, which the user may
    // edit and the program writes back in UTF-8, whatever its characters:
    // UTF-8 whenever the bytes are.
    Documento,
};

// The text of a file's bytes. A file that starts with kBomUtf8 is UTF-8 for
// whoever wrote it (no data file of the program starts so: it opens with a
// quote or a number), the mark dropped. Without the mark, a
// file is Windows-1252 unless `origine` admits UTF-8 and the bytes are valid
// UTF-8 whose characters `origine` admits (all ASCII reads the same either
// way). A sequence that is not valid UTF-8 makes the whole file Windows-1252.
std::string TestoDelFile(std::string byte, Origine origine);

// The first character of a UTF-8 text that the code page lacks (a byte
// that is not valid UTF-8 counts as one), empty when there is none.
std::string_view FuoriCp1252(std::string_view testo);

// Characters (code points) of a UTF-8 text: statement columns count these.
std::size_t ContaCaratteri(std::string_view testo);

}  // namespace velto
