#include "applicazione.h"

#include <QAbstractButton>
#include <QAction>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "avviso_errore_file.h"
#include "errore_calcolo.h"
#include "errore_file.h"
#include "messaggio.h"

namespace velto {

namespace {

// "IL COMANDO "CALCOLA"\nDELLA FINESTRA "..."", as far as the event tells:
// a button names itself, a menu its item, a shortcut its action; anything
// else the window it belongs to.
QString CosaNonRiuscito(const QObject* destinatario) {
    QString comando;
    const QWidget* controllo = qobject_cast<const QWidget*>(destinatario);
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(destinatario)) {
        comando = pulsante->text();
    } else if (const auto* menu = qobject_cast<const QMenu*>(destinatario)) {
        if (menu->activeAction())
            comando = menu->activeAction()->text();
        controllo = menu->parentWidget();
    } else if (const auto* azione = qobject_cast<const QAction*>(destinatario)) {
        comando = azione->text();
        controllo = qobject_cast<const QWidget*>(azione->parent());
    }
    if (!controllo)
        controllo = QApplication::activeWindow();  // a timer's: the window in use
    comando = comando.remove('&').trimmed();
    QString testo = comando.isEmpty() ? QString("UN COMANDO") : "IL COMANDO \"" + comando + "\"";
    const QString finestra = controllo ? controllo->window()->windowTitle().trimmed() : QString();
    if (!finestra.isEmpty())
        testo += "\nDELLA FINESTRA \"" + finestra + "\"";
    return testo;
}

void NonRiuscito(const QObject* destinatario, const QString& perche) {
    Attenzione("NON È STATO POSSIBILE ESEGUIRE " + CosaNonRiuscito(destinatario) + perche);
}

}  // namespace

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {
    if (traduzioneQt_.load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&traduzioneQt_);
    installEventFilter(&rotella_);
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    // The handler may have destroyed the control it ran for.
    const QPointer<QObject> vivo(destinatario);
    // Qt gives the focus to the control under a wheel turn before any filter
    // sees the turn.
    if (evento->type() == QEvent::Wheel)
        RotellaSenzaFuoco(destinatario);
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
    } catch (const ErroreCalcolo& errore) {
        NonRiuscito(vivo, ":\n\n" + QString::fromStdString(errore.what()));
    } catch (const std::exception&) {
        NonRiuscito(vivo, QString());
    }
    return true;
}

}  // namespace velto
