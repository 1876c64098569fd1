#pragma once
// The program's application object: app/ and the widget tests' main create
// it in place of QApplication.
//
// Every event of every window goes through notify(), in the main loop and
// in the nested loop of every modal dialog and message box: an exception
// that one of the program's handlers lets out stops there, and the program
// goes on. The user is told what failed:
//   - ErroreFile: the file's own message (AvvisoErroreFile);
//   - ErroreCalcolo: the command and window it came from, then its text;
//   - any other std::exception: the command and window it came from (its
//     own text speaks of routines and libraries, nothing the user can act
//     on).
// The command is the button, menu item or shortcut the event went to, when
// it went to one, and the window is the one it belongs to.
//
// The mouse wheel changes a value only in the control that has the focus,
// drawn (rotella.h), in every window.
//
// Qt's own texts (a text box's context menu, the standard dialogs) are
// Italian, whatever the machine's language, where Qt's Italian translation
// is installed: qtbase_it.qm in Qt's translations folder, from the Debian
// package qt6-translations-l10n. Without it they stay English. The message
// boxes name their buttons themselves (messaggio.h).
#include <QApplication>
#include <QTranslator>

#include "rotella.h"

namespace velto {

class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;

private:
    QTranslator traduzioneQt_;
    RotellaSulFuoco rotella_;
};

}  // namespace velto
