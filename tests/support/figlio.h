#pragma once
// Looks a child of a window up by its objectName (or the first of its kind,
// with no name). A child that is not there fails the test with the names of
// the children that are, then throws FiglioMancante: the test stops there
// instead of crashing later on a null pointer. The window helpers catch it
// inside a modal window's event loop and close the window, so that the code
// under test unwinds.
//
//   Figlio<QPushButton>(finestra, "cmdOK")->click();
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

namespace velto::test {

class FiglioMancante : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The children of `genitore` that have a name, with their class.
inline QString NomiDeiFigli(const QObject& genitore) {
    QStringList nomi;
    for (const QObject* figlio : genitore.findChildren<QObject*>())
        if (!figlio->objectName().isEmpty())
            nomi << QString("%1 (%2)").arg(figlio->objectName(), figlio->metaObject()->className());
    return nomi.isEmpty() ? QString("none") : nomi.join(", ");
}

template <class T = QWidget>
T* Figlio(const QObject& genitore, const QString& nome = {}) {
    if (T* figlio = genitore.findChild<T*>(nome))
        return figlio;
    const QString cercato =
        QString("%1 %2").arg(T::staticMetaObject.className(), nome.isEmpty() ? "of any name" : nome);
    const std::string messaggio =
        QString("%1 has no child %2; its named children: %3")
            .arg(genitore.objectName().isEmpty() ? genitore.metaObject()->className() : genitore.objectName(), cercato,
                 NomiDeiFigli(genitore))
            .toStdString();
    ADD_FAILURE() << messaggio;
    throw FiglioMancante(messaggio);
}

template <class T = QWidget>
T* Figlio(const QObject* genitore, const QString& nome = {}) {
    if (!genitore) {
        ADD_FAILURE() << "looking up " << nome.toStdString() << " in a window that is not there";
        throw FiglioMancante("no window");
    }
    return Figlio<T>(*genitore, nome);
}

// The number shown by the input control `nome` of `finestra` (its Valore).
inline double Valore(const QObject& finestra, const QString& nome) {
    return Figlio(finestra, nome)->property("Valore").toDouble();
}

// Whether the option button or check box `nome` of `finestra` is ticked
// (`T`: the kind of button it must be).
template <class T = QAbstractButton>
bool Spuntata(const QObject& finestra, const QString& nome) {
    return Figlio<T>(finestra, nome)->isChecked();
}

// The text of the label `nome` of `finestra`.
inline QString Testo(const QObject& finestra, const QString& nome) { return Figlio<QLabel>(finestra, nome)->text(); }

// The item the list `nome` of `finestra` shows.
inline QString VoceScelta(const QObject& finestra, const QString& nome) {
    return Figlio<QComboBox>(finestra, nome)->currentText();
}

// Whether the child `nome` of `finestra` is on screen.
inline bool Visibile(const QObject& finestra, const QString& nome) { return Figlio(finestra, nome)->isVisible(); }

}  // namespace velto::test
