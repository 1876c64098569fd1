#pragma once
// EDITOR.PER: one record of three texts, the full paths of the word
// processor, the text editor and the PDF reader (the last may be empty).
#include <array>
#include <string>

#include "voci_danneggiate.h"

namespace velto {

struct PercorsiProgrammi {
    std::string WordProcessor;
    std::string Editor;
    std::string LettorePDF;
};

inline constexpr const char* kFileEditor = "EDITOR.PER";

// The desktop's opener, which opens every file with the program the user
// chose for its kind: the path of all three programs until EDITOR.PER names
// others.
inline constexpr const char* kApritoreDesktop = "/usr/bin/xdg-open";

// The three paths in the order of the file.
inline constexpr std::array<std::string PercorsiProgrammi::*, 3> kPercorsiEditorPer = {
    &PercorsiProgrammi::WordProcessor, &PercorsiProgrammi::Editor, &PercorsiProgrammi::LettorePDF};

// Reads the paths into `percorsi` in that order. A path that does not read
// keeps its value in `percorsi` and goes to `danneggiate`; the others are
// read. Throws ErroreFile for a missing file or one that cannot be read.
void LeggiEditorPer(PercorsiProgrammi& percorsi, VociDanneggiate& danneggiate);

// Writes the three paths as one record. Throws ErroreFile (the old file
// untouched) when the file cannot be saved.
void ScriviEditorPer(const PercorsiProgrammi& percorsi);

// The paths the program uses while it runs (PercorsoWordProcessor,
// PercorsoEditor, PercorsoLettorePDF of the shared state).
PercorsiProgrammi PercorsiInUso();
void ImpostaPercorsiInUso(const PercorsiProgrammi& percorsi);

}  // namespace velto
