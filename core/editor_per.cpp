#include "editor_per.h"

#include "file_dati.h"
#include "velto_gen.h"

namespace velto {

PercorsiProgrammi LeggiEditorPer() {
    LetturaDati file(kFileEditor, Origine::Programma);
    PercorsiProgrammi percorsi;
    percorsi.WordProcessor = file.testo();
    percorsi.Editor = file.testo();
    percorsi.LettorePDF = file.testo();
    return percorsi;
}

void ScriviEditorPer(const PercorsiProgrammi& percorsi) {
    ScritturaDati file(kFileEditor);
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
