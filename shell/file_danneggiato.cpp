/*
 * Checks each value read from a damaged or partly readable file against what its box would take as
 * typed, and gathers every reason the file is damaged in one map keyed by item number. A load
 * calls Azzera, then Leggi, then Riempi or Accetta per item, then Avvisa; a save calls Conserva
 * first. The flags avvisato_ and conservato_ make the message and the copy of the damaged file
 * happen at most once per load.
 */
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
    // Control characters are checked first, then the characters the files cannot hold, then the
    // length; only the first reason found is returned. In a single-line box a LF is refused with
    // code 10, while a tab passes in both kinds of box.
    for (const QChar c : testo) {
        if (c.category() == QChar::Other_Control && c != u'\t' && !(multiriga && c == u'\n'))
            return "CONTIENE UN CARATTERE DI CONTROLLO (CODICE " + std::to_string(c.unicode()) +
                   "), CHE LA SUA CASELLA NON ACCETTA";
    }
    const QString rifiutato = PrimoNonAmmesso(testo);
    if (!rifiutato.isEmpty())
        return "CONTIENE IL CARATTERE " + rifiutato.toStdString() + ", CHE LA SUA CASELLA NON ACCETTA";
    // Length counts QString units; a negative massimo skips this check.
    if (massimo >= 0 && testo.size() > massimo)
        return "HA " + std::to_string(testo.size()) + " CARATTERI, PIÙ DEI " + std::to_string(massimo) +
               " CHE LA SUA CASELLA PUÒ CONTENERE";
    return {};
}

// Where a damaged file is kept: its name, then its folder.
QString Dove(const std::filesystem::path& conservato) {
    // The folder is made absolute and normalized, so the message shows a full path even for a
    // relative file name.
    return QString::fromStdString(conservato.filename().string()) + "\n\nNELLA CARTELLA\n\n" +
           QString::fromStdString(std::filesystem::absolute(conservato).parent_path().lexically_normal().string());
}

}  // namespace

QString RigheDelFile(const std::string& testo) {
    QString righe = QString::fromStdString(testo);
    // CR LF must become LF before lone CRs do, or each CR LF would turn into two breaks:
    // "a\r\nb\rc" gives "a\nb\nc".
    righe.replace("\r\n", "\n");
    righe.replace(u'\r', u'\n');
    return righe;
}

void FileDanneggiato::Azzera(std::string file) {
    file_ = std::move(file);
    motivi_.clear();
    avvisato_ = false;
    conservato_ = false;
}

void FileDanneggiato::Segnala(const ErroreFile& errore) {
    // The error's file replaces the one given to Azzera; emplace leaves an earlier whole-file
    // reason in place.
    file_ = errore.file();
    motivi_.emplace(0, errore.motivo());
}

VociDanneggiate FileDanneggiato::Leggi(const std::function<void(VociDanneggiate&)>& leggi) {
    VociDanneggiate voci;
    try {
        leggi(voci);
    } catch (const ErroreFile& errore) {
        Segnala(errore);
    }
    // Items already marked keep their first reason, since emplace does not overwrite.
    for (const auto& [dato, motivo] : voci.Motivi()) motivi_.emplace(dato, motivo);
    return voci;
}

bool FileDanneggiato::Preso(const QString& testo, int massimo, bool multiriga, int dato) {
    const std::string rifiuto = Rifiuto(testo, massimo, multiriga);
    if (rifiuto.empty())
        return true;
    Scarta(dato, rifiuto);
    return false;
}

bool FileDanneggiato::Accetta(const std::string& testo, int massimo, int dato, bool multiriga) {
    // A multi-line text has its line breaks turned into LF before the check, so a CR LF is not
    // refused as a control character.
    return Preso(multiriga ? RigheDelFile(testo) : QString::fromStdString(testo), massimo, multiriga, dato);
}

void FileDanneggiato::Scarta(int dato, const std::string& motivo) {
    motivi_.emplace(dato, "IL DATO N. " + std::to_string(dato) + " " + motivo);
}

// The map's key order puts the whole-file reason (key 0) first, then the items in file order.
ErroreFile FileDanneggiato::Errore() const { return ErroreFile(file_, MotiviUnoPerRiga(motivi_)); }

void FileDanneggiato::Riempi(Linefield& casella, std::string& testo, int dato) {
    // A negative LunghezzaMax is raised to 0, so here it never means a box without a limit.
    if (!Accetta(testo, std::max<int>(0, casella.LunghezzaMax()), dato))
        testo.clear();
    casella.setTesto(QString::fromStdString(testo));
}

void FileDanneggiato::Riempi(QPlainTextEdit& casella, std::string& testo, int dato) {
    if (!Accetta(testo, -1, dato, true))
        testo.clear();
    casella.setPlainText(RigheDelFile(testo));
}

void FileDanneggiato::Avvisa(bool letto, const QString& salva) {
    if (!Danneggiato())
        return;
    // Set before the message so that Conserva does not tell the same damage a second time.
    avvisato_ = true;
    AvvisoErroreFile(Errore(), QString(letto ? "LA FINESTRA MOSTRA I DATI CHE SI SONO POTUTI LEGGERE: "
                                               "CONTROLLARLI E INSERIRE DI NUOVO GLI ALTRI."
                                             : "I DATI POSSONO ESSERE INSERITI DI NUOVO NELLA FINESTRA.") +
                                   "\n\nCON " + salva +
                                   " I NUOVI DATI SONO SALVATI E IL FILE DANNEGGIATO È CONSERVATO COME\n\n" +
                                   Dove(NomeDanneggiato(file_)));
}

bool FileDanneggiato::Conserva() {
    // Nothing to keep, or already kept at an earlier save: the save may go on.
    if (!Danneggiato() || conservato_)
        return true;
    std::filesystem::path conservato;
    try {
        conservato = ConservaDanneggiato(file_);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore, "IL FILE DANNEGGIATO NON PUÒ ESSERE CONSERVATO: I NUOVI DATI NON SONO STATI SALVATI");
        // conservato_ stays false, so the next save tries to keep the file again.
        return false;
    }
    conservato_ = true;
    // Found only now, as the save reads the file it replaces: said now.
    if (!avvisato_ && !conservato.empty())
        AvvisoErroreFile(Errore(), "IL FILE DANNEGGIATO È CONSERVATO COME\n\n" + Dove(conservato));
    avvisato_ = true;
    return true;
}

}  // namespace velto
