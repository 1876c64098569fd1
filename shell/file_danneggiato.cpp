#include "file_danneggiato.h"

#include <QString>
#include <filesystem>

#include "avviso_errore_file.h"
#include "salvataggio.h"

namespace velto {

void FileDanneggiato::Azzera() {
    file_.clear();
    conservato_ = false;
}

void FileDanneggiato::Segnala(const ErroreFile& errore, bool letto) {
    file_ = errore.file();
    conservato_ = false;
    const QString cartella =
        QString::fromStdString(std::filesystem::absolute(file_).parent_path().lexically_normal().string());
    const QString nome = QString::fromStdString(NomeDanneggiato(file_).filename().string());
    AvvisoErroreFile(errore, QString(letto ? "LA FINESTRA MOSTRA I DATI CHE SI SONO POTUTI LEGGERE: "
                                             "CONTROLLARLI E INSERIRE DI NUOVO GLI ALTRI."
                                           : "I DATI POSSONO ESSERE INSERITI DI NUOVO NELLA FINESTRA.") +
                                 "\n\nCON O.K. I NUOVI DATI SONO SALVATI E IL FILE DANNEGGIATO È CONSERVATO COME\n\n" +
                                 nome + "\n\nNELLA CARTELLA\n\n" + cartella);
}

bool FileDanneggiato::Conserva() {
    if (file_.empty() || conservato_)
        return true;
    try {
        ConservaDanneggiato(file_);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore, "IL FILE DANNEGGIATO NON PUÒ ESSERE CONSERVATO: I NUOVI DATI NON SONO STATI SALVATI");
        return false;
    }
    conservato_ = true;
    return true;
}

}  // namespace velto
