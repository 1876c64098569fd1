#pragma once
// Fixture of a window test: a fresh working folder, every message box and
// program start recorded, the window's shared instance `f`, and the moves of
// the user on its controls, found by their names (a name not there fails the
// test, see figlio.h).
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

#include "cartella_temporanea.h"
#include "figlio.h"
#include "finestra.h"
#include "modale.h"
#include "registro_messaggi.h"

namespace velto::test {

template <class Finestra>
class ProvaFinestra : public ::testing::Test {
protected:
    template <class T = QWidget>
    T* C(const QString& nome) {
        return Figlio<T>(f, nome);
    }
    bool Visibile(const QString& nome) { return C(nome)->isVisibleTo(&f); }
    bool Scelta(const QString& nome) { return C<QAbstractButton>(nome)->isChecked(); }
    void Clic(const QString& nome) { C<QAbstractButton>(nome)->click(); }
    // Text typed into an input control's box.
    void Scrivi(const QString& nome, const QString& testo) { Figlio<QLineEdit>(C(nome))->setText(testo); }
    // Shows the window modally and runs `azioni` in it; they must end it.
    void Apri(std::function<void()> azioni) {
        AlProssimoModale([azioni](QWidget*) { azioni(); });
        f.Mostra();
    }

    CartellaTemporanea cartella_;
    RegistroMessaggi registro_;
    Finestra& f = Istanza<Finestra>();
};

}  // namespace velto::test
