#pragma once
// The notes file is rich text (RTF). The program keeps its notes as plain
// paragraphs: writing gives an RTF file any word processor opens; reading
// takes the text of any RTF file (formatting, pictures and tables are left
// out, their text kept) and of a file that is not RTF at all, taken as
// plain text in Windows-1252 or, saved so by an editor, UTF-8 (TestoDelFile
// in cp1252.h, Origine::Documento). Text inside the program is UTF-8, paragraphs
// separated by "\n"; "\t" is a tab.
#include <string>
#include <string_view>

namespace velto {

// RTF bytes of a text. Characters of Windows-1252 go as code-page bytes,
// any other as Unicode, so nothing typed is lost.
std::string TestoInRtf(std::string_view testo);

// Text of RTF bytes. Never fails: a damaged file gives what can be read.
std::string RtfInTesto(std::string_view byte);

// True when TestoInRtf of the text of `byte` loses nothing of them: a file
// that is not RTF (plain text, or empty) or the very bytes TestoInRtf writes.
// False for every RTF file that holds more (fonts, bold, a table, a picture,
// or anything else a word processor adds), which the notes must not flatten.
bool SenzaFormattazione(std::string_view byte);

}  // namespace velto
