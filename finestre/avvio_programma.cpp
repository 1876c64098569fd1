#include "avvio_programma.h"

#include "messaggio.h"

#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace velto {

namespace {

Avviatore& avviatoreAttivo() {
    static Avviatore avviatore;
    return avviatore;
}

// Where the user finds the file to open it by hand, as the folder stands
// now: a file that is not there is never said to be saved.
QString DoveSiTrova(const QFileInfo& info) {
    if (!QFileInfo::exists(info.absoluteFilePath()))
        return QString("IL FILE ") + info.fileName() + " NON SI TROVA NELLA CARTELLA\n\n" + info.absolutePath();
    return QString("IL FILE ") + info.fileName() + " È SALVATO NELLA CARTELLA\n\n" + info.absolutePath() +
           "\n\nE PUÒ ESSERE APERTO A MANO";
}

// The program runs on its own: in a session of its own, so that neither the
// end of this program nor its terminal ends it, and with no pipe to this
// program. The QProcess only watches for its end: it is deleted when the
// program ends, never before, because deleting a QProcess kills its program
// (one still running when this program quits is simply left behind).
bool Avvia(const QString& programma, const QString& file) {
    auto* processo = new QProcess;
    processo->setProgram(programma);
    processo->setArguments({file});
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setChildProcessModifier([] { ::setsid(); });
    // Named now, looked for when the program ends.
    const QFileInfo info(QFileInfo(file).absoluteFilePath());
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, programma, info](int codice, QProcess::ExitStatus stato) {
                         processo->deleteLater();
                         if (stato != QProcess::NormalExit || codice != 0)
                             Attenzione(QString("IL PROGRAMMA\n\n") + programma + "\n\nÈ TERMINATO CON UN ERRORE\n\n" +
                                        DoveSiTrova(info));
                     });
    processo->start();
    // Only as long as the start takes, as the system reports it.
    if (processo->waitForStarted())
        return true;
    delete processo;  // nothing runs
    return false;
}

}  // namespace

bool AvviaProgramma(const QString& programma, const QString& file) {
    const bool avviato = avviatoreAttivo() ? avviatoreAttivo()(programma, {file}) : Avvia(programma, file);
    if (!avviato)
        Attenzione(QString("NON È STATO POSSIBILE AVVIARE IL PROGRAMMA\n\n") + programma + "\n\n" +
                   DoveSiTrova(QFileInfo(file)));
    return avviato;
}

void ImpostaAvviatore(Avviatore avviatore) { avviatoreAttivo() = std::move(avviatore); }

}  // namespace velto
