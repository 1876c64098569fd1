#pragma once
// Fixture of a window test: a fresh working folder, every message box and
// program start recorded, the window's shared instance `f`, and the moves of
// the user on its controls and what they show, found by their names (a name
// not there fails the test, see figlio.h).
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "cartella_temporanea.h"
#include "controllo_numerico.h"
#include "figlio.h"
#include "finestra.h"
#include "finestra_attiva.h"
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
    // The number the input control `nome` shows.
    double Valore(const QString& nome) { return C<ControlloNumerico>(nome)->Valore(); }
    // The user types into a box: it takes the focus, its text is replaced
    // key by key. Focus and keys wait for the window to be active
    // (finestra_attiva.h), here and in Vai.
    void Digita(const QString& nome, const QString& testo) {
        auto* casella = Figlio<QLineEdit>(C(nome));
        if (!FinestraAttivaDi(*casella))
            return;
        casella->setFocus(Qt::MouseFocusReason);
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Delete);
        QTest::keyClicks(casella, testo);
    }
    // The focus moves on to the control `nome` (the box of an input control).
    void Vai(const QString& nome) {
        QWidget* controllo = C(nome);
        if (auto* casella = controllo->findChild<QLineEdit*>())
            controllo = casella;
        if (!FinestraAttivaDi(*controllo))
            return;
        controllo->setFocus(Qt::MouseFocusReason);
    }
    // Shows the window modally and runs `azioni` in it once it is the active
    // window (one that never becomes so fails the test and is hidden); they
    // must end it.
    void Apri(std::function<void()> azioni) {
        AlProssimoModale([this, azioni](QWidget*) {
            if (FinestraAttivaDi(f))
                azioni();
            else
                f.Nascondi();
        });
        f.Mostra();
    }
    // Runs `azioni` in the window shown and active, then hides it.
    void InFinestra(const std::function<void()>& azioni) {
        Apri([&] {
            azioni();
            f.Nascondi();
        });
    }

    CartellaTemporanea cartella_;
    RegistroMessaggi registro_;
    Finestra& f = Istanza<Finestra>();
};

}  // namespace velto::test
