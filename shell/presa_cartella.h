#pragma once
// The claim on the working folder: one copy of the program at a time works
// in a folder, so that two copies never read and write the same case files.
// The claim is a hidden file of the folder, kFilePresa, made when the claim
// is taken and removed when its holder goes (the program's end). The file
// names the process that holds it: one left behind by a copy that ended
// without removing it (killed, crashed, the machine switched off) names a
// process that is gone, or a boot before the last, and is taken over; so is
// one that names no process and is older than a moment (a copy that ended
// as it was writing it).
//
//   PresaCartella presa_;            // lives as long as the program works
//   switch (presa_.Prendi()) { ... } // before any file of the folder is read
#include <memory>

class QLockFile;

namespace velto {

// Hidden, so that the user does not take it for one of his files; the
// program's chooser lists no hidden file.
inline constexpr char kFilePresa[] = ".veltoprog.lock";

enum class EsitoPresa {
    Presa,         // this copy works in the folder
    InUso,         // another copy works in it
    NonScrivibile  // no file can be made in it
};

class PresaCartella {
public:
    PresaCartella();
    ~PresaCartella();
    PresaCartella(const PresaCartella&) = delete;
    PresaCartella& operator=(const PresaCartella&) = delete;

    // Claims the current folder, held until this object goes. Unless the
    // claim is taken, nothing is written in the folder.
    EsitoPresa Prendi();

private:
    std::unique_ptr<QLockFile> blocco_;
};

}  // namespace velto
