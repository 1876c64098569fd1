#pragma once
// Every file the program saves goes through here: the bytes are written to a
// temporary name in the same folder and renamed over the target, so an
// interrupted save leaves either the old file or the new one whole.
#include <filesystem>
#include <string>
#include <string_view>

namespace velto {

// How far a save goes before the rename. The user's data (settings, case
// files, notes) are flushed to the disk first, so that not even a power cut
// can leave an empty file in their place. Output that the program writes
// again from those data at will (statements, letters, the works-accounting
// scratch file) is only renamed into place: a crash of the program still
// leaves it whole, and a statement of a large case is written at once
// instead of waiting for the disk.
enum class Salvataggio { Durevole, Rigenerabile };

// Throws ErroreFile (Scrittura), the target untouched, when the disk refuses
// or the target's permission bits do not let this process write it (a file
// the user made read-only is not replaced). A replaced file keeps its
// permission bits.
void SalvaFile(const std::filesystem::path& file, std::string_view byte, Salvataggio modo = Salvataggio::Durevole);

// The present bytes of a file that a save extends, before SalvaFile of them
// and what follows (a missing file counts as empty). A file that exists but
// cannot be read whole (a folder of that name, no read permission) throws
// ErroreFile (Scrittura), so that it is never replaced by the new bytes alone.
std::string ByteDaAccodare(const std::filesystem::path& file);

}  // namespace velto
