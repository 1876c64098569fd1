#pragma once
// Disk files are Windows-1252, text inside the program is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace velto {

// Every byte has a character: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, as Windows does.
std::string Cp1252InUtf8(std::string_view byte);

// A character the code page lacks, and a byte that is not valid UTF-8,
// is written as '?': the file stays one byte per character.
std::string Utf8InCp1252(std::string_view testo);

// Characters (code points) of a UTF-8 text: statement columns count these.
std::size_t ContaCaratteri(std::string_view testo);

}  // namespace velto
