#pragma once
// EDITOR.PER: one record of three texts, the full paths of the word
// processor, the text editor and the PDF reader (the last may be empty).
namespace velto {

inline constexpr const char* FILE_EDITOR = "EDITOR.PER";

// Reads the three paths into PercorsoWordProcessor, PercorsoEditor and
// PercorsoLettorePDF. Throws ErroreFile for a missing, short or malformed
// file, the three paths then left as they were.
void LeggiEditorPer();

// Writes the three paths as one record. Throws ErroreFile (the old file
// untouched) when the file cannot be saved.
void ScriviEditorPer();

}  // namespace velto
