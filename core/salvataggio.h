#pragma once
// Every file the program saves goes through here: the bytes are written to a
// temporary name in the same folder and renamed over the target, so an
// interrupted save leaves either the old file or the new one whole.
#include <filesystem>
#include <optional>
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

// Throws ErroreFile (Scrittura), the target untouched, when the disk refuses,
// the name is a folder's (or anything else but a file's) or the target's
// permission bits do not let this process write it (a file the user made
// read-only is not replaced); the reason in words (errore_sistema.h). A
// replaced file keeps its permission bits.
void SalvaFile(const std::filesystem::path& file, std::string_view byte, Salvataggio modo = Salvataggio::Durevole);

// Throws the ErroreFile that SalvaFile of `file` would throw now for its
// name, its permission bits or its folder, before there is anything to save:
// an input that would end in a refused save is refused before it begins. It
// writes nothing: the existing file is not opened, and the empty temporary
// file that tries the folder is removed at once. A save may still fail later
// for what changes meanwhile or only shows while writing (a full disk).
void ControllaSalvabile(const std::filesystem::path& file);

// A file that does not read, about to be replaced by what the user types
// anew, is first kept beside it under a name that says so:
//
//   const auto nome = NomeDanneggiato(file);   // told to the user
//   ...
//   ConservaDanneggiato(file);                 // just before the save
//   SalvaFile(file, ...);
//
// NomeDanneggiato: `file` + ".danneggiato", or ".danneggiato.2", ".3" ...,
// the first name nothing stands under yet.
std::filesystem::path NomeDanneggiato(const std::filesystem::path& file);
// Copies the present bytes of `file`, flushed to the disk, to the first free
// name of NomeDanneggiato's series (never over a file already kept) and
// returns that name; a missing `file` keeps nothing and returns an empty
// path. Throws ErroreFile (Scrittura) when no copy can be made (no copy is
// left then): the caller must not replace the file.
std::filesystem::path ConservaDanneggiato(const std::filesystem::path& file);
// The same for a file that is whole but about to be replaced by other data
// (the Euro case a conversion writes over): the copy goes to `file` +
// ".sostituito", or ".sostituito.2", ".3" ..., the first free name.
std::filesystem::path ConservaSostituito(const std::filesystem::path& file);

// The target's name when `nome` is a temporary name of SalvaFile: the
// target's name, the program's mark ".~veltoprog." and a random 32-bit
// number in decimal (no leading zero); nothing otherwise.
std::optional<std::string_view> DestinazioneDelTemporaneo(std::string_view nome);
// Removes from `cartella` what a save of the program cut short left behind
// (the program killed, or the machine off, before the rename): the files of
// a temporary name whose target is a file the program saves there
// (file_del_programma.h). Nothing else, whatever its name. Only where no copy
// of the program can be saving meanwhile: in the working folder once it is
// claimed (presa_cartella.h). Only plain files of the folder itself; one that
// cannot be removed stays.
void RimuoviTemporaneiRimasti(const std::filesystem::path& cartella);

// The present bytes of a file that a save extends, before SalvaFile of them
// and what follows (a missing file counts as empty). A file that exists but
// cannot be read whole (a folder of that name, no read permission) throws
// ErroreFile (Scrittura), so that it is never replaced by the new bytes alone.
std::string ByteDaAccodare(const std::filesystem::path& file);

}  // namespace velto
