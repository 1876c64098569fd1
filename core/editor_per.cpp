#include "editor_per.h"

#include "file_dati.h"
#include "velto_gen.h"

namespace velto {

void LeggiEditorPer() {
    LetturaDati file(FILE_EDITOR);
    std::string word = file.testo();
    std::string editor = file.testo();
    std::string pdf = file.testo();
    Gen.PercorsoWordProcessor = std::move(word);
    Gen.PercorsoEditor = std::move(editor);
    Gen.PercorsoLettorePDF = std::move(pdf);
}

void ScriviEditorPer() {
    ScritturaDati file(FILE_EDITOR);
    file.record({Gen.PercorsoWordProcessor, Gen.PercorsoEditor, Gen.PercorsoLettorePDF});
    file.salva();
}

}  // namespace velto
