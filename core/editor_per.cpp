/*
 * Moves the three program paths between EDITOR.PER, a PercorsiProgrammi value and the shared state
 * Gen, in the order of kPercorsiEditorPer.
 */
#include "editor_per.h"

#include "file_dati.h"
#include "velto_gen.h"

namespace velto {

void LeggiEditorPer(PercorsiProgrammi& percorsi, VociDanneggiate& danneggiate) {
    LetturaDati file(kFileEditor, Origine::Programma);
    for (const auto voce : kPercorsiEditorPer) danneggiate.Leggi(file, [&] { percorsi.*voce = file.testo(); });
}

void ScriviEditorPer(const PercorsiProgrammi& percorsi) {
    ScritturaDati file(kFileEditor);
    // The record order must match kPercorsiEditorPer, which LeggiEditorPer follows item by item.
    file.record({percorsi.WordProcessor, percorsi.Editor, percorsi.LettorePDF});
    file.salva();
}

PercorsiProgrammi PercorsiInUso() { return {Gen.PercorsoWordProcessor, Gen.PercorsoEditor, Gen.PercorsoLettorePDF}; }

void ImpostaPercorsiInUso(const PercorsiProgrammi& percorsi) {
    Gen.PercorsoWordProcessor = percorsi.WordProcessor;
    Gen.PercorsoEditor = percorsi.Editor;
    Gen.PercorsoLettorePDF = percorsi.LettorePDF;
}

}  // namespace velto
