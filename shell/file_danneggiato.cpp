#include "file_danneggiato.h"

#include <QPlainTextEdit>
#include <QString>
#include <filesystem>

#include "avviso_errore_file.h"
#include "caratteri_ammessi.h"
#include "linefield.h"
#include "salvataggio.h"

namespace velto {

namespace {

// Why a box would not take `testo` typed; empty when it would. Typing puts
// no control character into a box but the line break of a multi-line one;
// the tab, which a paste puts into any box, stays.
std::string Rifiuto(const QString& testo, int massimo, bool multiriga) {
    for (const QChar c : testo) {
        if (c.category() == QChar::Other_Control && c != u'\t' && !(multiriga && c == u'\n'))
            return "CONTIENE UN CARATTERE DI CONTROLLO (CODICE " + std::to_string(c.unicode()) +
                   "), CHE LA SUA CASELLA NON ACCETTA";
    }
    const QString rifiutato = PrimoNonAmmesso(testo);
    if (!rifiutato.isEmpty())
        return "CONTIENE IL CARATTERE " + rifiutato.toStdString() + ", CHE LA SUA CASELLA NON ACCETTA";
    if (massimo >= 0 && testo.size() > massimo)
        return "HA " + std::to_string(testo.size()) + " CARATTERI, PIÙ DEI " + std::to_string(massimo) +
               " CHE LA SUA CASELLA PUÒ CONTENERE";
    return {};
}

}  // namespace

void FileDanneggiato::Azzera(std::string file) {
    file_ = std::move(file);
    errore_.reset();
    conservato_ = false;
}

void FileDanneggiato::Segnala(const ErroreFile& errore) {
    file_ = errore.file();
    errore_ = errore;
}

bool FileDanneggiato::Preso(const QString& testo, int massimo, bool multiriga, int dato) {
    const std::string rifiuto = Rifiuto(testo, massimo, multiriga);
    if (rifiuto.empty())
        return true;
    if (!errore_)
        errore_ = ErroreFile(file_, "IL DATO N. " + std::to_string(dato) + " " + rifiuto);
    return false;
}

void FileDanneggiato::Riempi(Linefield& casella, std::string& testo, int dato) {
    const QString letto = QString::fromStdString(testo);
    if (!Preso(letto, std::max<int>(0, casella.LunghezzaMax()), false, dato))
        testo.clear();
    casella.setTesto(QString::fromStdString(testo));
}

void FileDanneggiato::Riempi(QPlainTextEdit& casella, std::string& testo, int dato) {
    QString righe = QString::fromStdString(testo);
    righe.replace("\r\n", "\n");
    righe.replace(u'\r', u'\n');
    if (!Preso(righe, -1, true, dato)) {
        testo.clear();
        righe.clear();
    }
    casella.setPlainText(righe);
}

void FileDanneggiato::Avvisa(bool letto) const {
    if (!errore_)
        return;
    const QString cartella =
        QString::fromStdString(std::filesystem::absolute(file_).parent_path().lexically_normal().string());
    const QString nome = QString::fromStdString(NomeDanneggiato(file_).filename().string());
    AvvisoErroreFile(*errore_,
                     QString(letto ? "LA FINESTRA MOSTRA I DATI CHE SI SONO POTUTI LEGGERE: "
                                     "CONTROLLARLI E INSERIRE DI NUOVO GLI ALTRI."
                                   : "I DATI POSSONO ESSERE INSERITI DI NUOVO NELLA FINESTRA.") +
                         "\n\nCON O.K. I NUOVI DATI SONO SALVATI E IL FILE DANNEGGIATO È CONSERVATO COME\n\n" + nome +
                         "\n\nNELLA CARTELLA\n\n" + cartella);
}

bool FileDanneggiato::Conserva() {
    if (!errore_ || conservato_)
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
