#pragma once
// Every file the program saves goes through here: the bytes are written to a
// temporary name in the same folder, flushed, and renamed over the target,
// so an interrupted save leaves either the old file or the new one whole.
#include <filesystem>
#include <string_view>

namespace velto {

// Throws ErroreFile (Scrittura), the target untouched, when the disk refuses.
void SalvaFile(const std::filesystem::path& file, std::string_view byte);

}  // namespace velto
