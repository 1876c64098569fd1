#pragma once
// Fixture of the steel-beam windows' tests (cantilever and floor): the
// window loaded with a word processor set, and the user's moves on its
// boxes, lists and fill dialog. The window and the fill dialog are unloaded
// after each test; ProvaSbalzo unloads the seismic dialog too.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cartella_temporanea.h"
#include "documento_letto.h"

#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSTRUTTURE_CarichiRiempimento.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_SBALZI_P.h"
#include "prova_finestra.h"
#include "velto_gen.h"

namespace velto::test {

template <class Finestra>
class ProvaPutrelle : public ProvaFinestra<Finestra> {
protected:
    using ProvaFinestra<Finestra>::C;
    using ProvaFinestra<Finestra>::f;
    using ProvaFinestra<Finestra>::Valore;

    void SetUp() override {
        Gen = StatoGenerale{};
        Gen.PercorsoWordProcessor = "/usr/bin/scrittore";
        f.Carica();
    }
    void TearDown() override {
        f.Scarica();
        Istanza<frmSTRUTTURE_CarichiRiempimento>().Scarica();
    }
    Decifield* Casella(const QString& nome) { return this->template C<Decifield>(nome); }
    QComboBox* Elenco(const QString& nome) { return this->template C<QComboBox>(nome); }
    // The user picks `testo` from the list (the same item included).
    void Scegli(const QString& nome, const QString& testo) {
        QComboBox* elenco = Elenco(nome);
        elenco->setCurrentText(testo);
        ASSERT_EQ(elenco->currentText(), testo);
        emit elenco->activated(elenco->currentIndex());
    }
    // The focus leaves the control for another one, or for `motivo`.
    void Lascia(const QString& nome, Qt::FocusReason motivo = Qt::TabFocusReason) {
        QFocusEvent uscita(QEvent::FocusOut, motivo);
        QApplication::sendEvent(C(nome), &uscita);
    }
    // Typed into the box of the shown window, which the focus then leaves.
    void Digita(const QString& nome, const QString& testo) {
        if (!f.isVisible()) {
            f.show();
            AttendiAttiva(f);
        }
        auto* riga = Figlio<QLineEdit>(C(nome));
        riga->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([riga] { return riga->hasFocus(); })) << nome.toStdString();
        riga->setText(testo);
        C("ComEsci")->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([riga] { return !riga->hasFocus(); })) << nome.toStdString();
    }
    bool Segnato(int i) { return this->Visibile(QString("lblAttenzione(%1)").arg(i)); }
    // The fill button, answered in the fill dialog with `valori` and O.K.
    void Riempimento(Valori valori) {
        CatenaDialoghi catena;
        catena.Premi("frmSTRUTTURE_CarichiRiempimento", std::move(valori), "OKButton");
        catena.Esegui([this] { this->Clic("cmdCALC_RIEMPIMENTO"); });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }

    // A folder in the place of the report `file`: the message, nothing
    // started, the count `numero` still 0, and the next print the first.
    void StampaNonScrivibile(const char* file, const std::function<int()>& numero) {
        auto& registro = this->registro_;
        std::filesystem::create_directory(file);
        this->Scrivi("dfLunghezza", "2");
        this->Clic("cmdSTAMPA");
        ASSERT_EQ(registro.messaggi.size(), 1u);
        EXPECT_NE(registro.messaggi[0].testo.indexOf(file), -1);
        EXPECT_TRUE(registro.avvii.empty());
        EXPECT_EQ(numero(), 0);
        std::filesystem::remove(file);
        registro.messaggi.clear();
        this->Clic("cmdSTAMPA");
        EXPECT_TRUE(registro.messaggi.empty());
        EXPECT_EQ(LeggiDocumento(file).rfind(" VERIFICA SICUREZZA", 0), 0u);
    }

    // The exit button unloads the fill dialog with the window; the close box
    // the window alone.
    void Uscite() {
        auto& riempimento = Istanza<frmSTRUTTURE_CarichiRiempimento>();
        riempimento.Carica();
        this->Apri([this] { f.close(); });
        EXPECT_FALSE(f.Caricata());
        EXPECT_TRUE(riempimento.Caricata());
        this->Apri([this] { this->Clic("ComEsci"); });
        EXPECT_FALSE(f.Caricata());
        EXPECT_FALSE(riempimento.Caricata());
    }
};

// The cantilever window with the seismic dialog unloaded before and after
// the test: the check reads the dialog's own options, I 1 and psi 0,33,
// until the test sets others.
class ProvaSbalzo : public ProvaPutrelle<frmVER_SBALZI_P> {
protected:
    void SetUp() override {
        Istanza<frmSTRUTTURE_CarichiSismici>().Scarica();
        ProvaPutrelle::SetUp();
    }
    void TearDown() override {
        ProvaPutrelle::TearDown();
        Istanza<frmSTRUTTURE_CarichiSismici>().Scarica();
    }
};

}  // namespace velto::test
