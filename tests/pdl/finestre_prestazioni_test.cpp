// Tab. B services dialog: complete or partial services, varied-works mode.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmPDL_Prestazio.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::Valori;

QCheckBox& Casella(QWidget& f, int i) { return *Figlio<QCheckBox>(f, QString("Check%1").arg(i)); }

// "a+b-" style picture of the ten boxes: letter when ticked, "-" otherwise,
// upper case when enabled.
std::string Caselle(QWidget& f) {
    const char* lettere = "abcdefghil";
    std::string s;
    for (int i = 1; i <= 10; ++i) {
        const QCheckBox& c = Casella(f, i);
        char x = c.isChecked() ? lettere[i - 1] : '-';
        if (c.isEnabled() && x != '-')
            x = static_cast<char>(x - 'a' + 'A');
        else if (c.isEnabled())
            x = '+';
        s += x;
    }
    return s;
}

struct Caso {
    const char* tipo;
    const char* stringa;
    const char* lavori;
    Valori valori;        // what the user does
    const char* caselle;  // the boxes as shown, before the user acts (see Caselle)
    bool complete;        // "COMPLETE" selected as shown
    const char* tipoLetto;
    const char* stringaLetta;
};

TEST(frmPDL_Prestazio, PresentazioneERisposta) {
    const Caso casi[] = {
        // Complete services keep the letters' ticks greyed and read back "T", "".
        {"T", "a+b", "", {}, "ab--------", true, "T", ""},
        {"", "", "", {}, "----------", true, "T", ""},
        {"P", "c+l", "", {}, "++C++++++L", false, "P", "c+l"},
        // Varied works: g..l greyed, a stored "l" still ticked and read back.
        {"P", "c+l", "PERIZIA", {}, "++C+++---l", false, "P", "c+l"},
        {"P", "", "", {}, "++++++++++", false, "P", ""},
        // Texts that name no box tick nothing.
        {"P", "L+l1+a", "", {}, "A+++++++++", false, "P", "a"},
        // The user goes partial and ticks boxes.
        {"T", "", "", {{"Option2", true}, {"Check2", true}, {"Check10", true}}, "----------", true, "P", "b+l"},
        // Complete and back: a..f keep their ticks, g..l are cleared.
        {"P", "a+f+g", "", {{"Option1", true}, {"Option2", true}}, "A++++FG+++", false, "P", "a+f"},
        {"P", "a+f+g", "", {{"Option1", true}}, "A++++FG+++", false, "T", ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + caso.stringa + " " + caso.lavori);
        CatenaDialoghi catena;
        catena.Premi("frmPDL_Prestazio", caso.valori, "Command1").Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PRESTAZIONI DI TABELLA B EFFETTUATE");
            EXPECT_EQ(Caselle(f), caso.caselle);
            EXPECT_EQ(Figlio<QRadioButton>(f, "Option1")->isChecked(), caso.complete);
            EXPECT_EQ(Figlio<QLabel>(f, "Label7")->text(), "DIREZIONE LAVORI");
            EXPECT_EQ(Figlio<QLabel>(f, "Label7")->isEnabled(), !caso.complete && *caso.lavori == 0);
        });
        auto& servizi = velto::Istanza<velto::frmPDL_Prestazio>();
        catena.Esegui([&] {
            servizi.Lavori(caso.lavori);
            servizi.setWindowTitle("PRESTAZIONI DI TABELLA B EFFETTUATE");
            servizi.TipoDiPrestazione(caso.tipo);
            servizi.StringaDellePrestazioni(caso.stringa);
            servizi.Mostra();
            servizi.Scarica();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(servizi.TipoDiPrestazione(), caso.tipoLetto);
        EXPECT_EQ(servizi.StringaDellePrestazioni(), caso.stringaLetta);
    }
}

TEST(frmPDL_Prestazio, ChiusuraLasciaIValoriDati) {
    auto& servizi = velto::Istanza<velto::frmPDL_Prestazio>();
    CatenaDialoghi catena;
    catena.Chiudi("frmPDL_Prestazio", {{"Option1", true}});
    catena.Esegui([&] {
        servizi.TipoDiPrestazione("P");
        servizi.StringaDellePrestazioni("a+c");
        servizi.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(servizi.TipodiUscita(), 0);
    EXPECT_EQ(servizi.TipoDiPrestazione(), "P");
    EXPECT_EQ(servizi.StringaDellePrestazioni(), "a+c");
}

}  // namespace
