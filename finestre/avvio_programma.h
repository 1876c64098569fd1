#pragma once
// The one way the program starts an external program (word processor, text
// editor, PDF reader): the program's path and the file name go as separate
// arguments, never through a shell, and the program runs on its own in the
// current folder, never waited for and never ended by this program's end.
// A start that fails, or a program that later ends with a failure (xdg-open
// with no application for the file), gives a message naming the program and
// where the file is, so that the user can open it by hand; a file that is
// not there is said to be missing, never saved.
#include <QString>
#include <QStringList>
#include <functional>

namespace velto {

// Starts `programma` on `file` without waiting for it. Returns false (after
// the message) when the program could not be started; its failure at the
// end comes as a message then.
bool AvviaProgramma(const QString& programma, const QString& file);

// Test hook: every start goes to `avviatore` (program, arguments) instead of
// the system; its result stands for the start's. An empty function restores
// real starts.
using Avviatore = std::function<bool(const QString& programma, const QStringList& argomenti)>;
void ImpostaAvviatore(Avviatore avviatore);

}  // namespace velto
