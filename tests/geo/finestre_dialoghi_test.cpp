// The four geotechnical data windows: presets, captions, what each returns.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "catena_dialoghi.h"
#include "controllo_numerico.h"
#include "figlio.h"
#include "frmGEO_Classi.h"
#include "frmGEO_Importi.h"
#include "frmGEO_Prestazio.h"
#include "frmGEO_Tariffe.h"
#include "velto_gen.h"

namespace velto {
namespace {

using test::CatenaDialoghi;
using test::Figlio;
using test::Spuntata;
using test::Valori;

// Runs the routine under the chain and fails with the chain's report if any expected window,
// value, button or check was not met.
void Completa(CatenaDialoghi& catena, const std::function<void()>& routine) {
    catena.Esegui(routine);
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// The preset goes into Classe before the window shows; the expected result is what Classe holds
// afterwards.
TEST(frmGEO_Classi, PropostaEScelta) {
    const struct {
        const char* preset;
        Valori valori;
        const char* pulsante;
        const char* atteso;
    } casi[] = {
        {"3", {}, "Command1", "3"},
        {"3", {}, "Command2", "0"},
        {"1", {{"Option4", true}}, "Command1", "4"},
        {"x", {}, "Command1", "x"},  // nothing selected: O.K. changes nothing
    };
    // The same instance is reused for every case, so it is unloaded at the end of each.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.preset);
        auto& classi = Istanza<frmGEO_Classi>();
        CatenaDialoghi catena;
        // Premi sets the given values on the window and presses the button; Controlla checks the
        // window as shown, before those values are set.
        catena.Premi("frmGEO_Classi", c.valori, c.pulsante).Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "SOTTOCLASSI GEOTECNICHE");
            EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "SOTTOCLASSI");
            EXPECT_EQ(Figlio<QRadioButton>(f, "Option2")->text(), "2 - STRADE E FERROVIE IN PIANURA");
            EXPECT_EQ(Figlio<QPushButton>(f, "Command2")->text(), "FINE INPUT SOTTOCLASSI");
            // Exactly the option whose number equals the preset is selected. With "x" none is, and
            // pressing Command1 leaves "x".
            for (int s = 1; s <= 4; ++s)
                EXPECT_EQ(Spuntata(f, QString("Option%1").arg(s)), QString::number(s) == c.preset);
        });
        Completa(catena, [&] {
            classi.Classe = c.preset;
            classi.Mostra();
        });
        // Command1 returns the selected option's number, "4" once Option4 is set. Command2 returns
        // "0" whatever is selected.
        EXPECT_EQ(classi.Classe, c.atteso);
        classi.Scarica();
    }
}

// Two labels and three empty ones: only options 1 and 2, captioned with the
// labels; the preset "2" selected.
TEST(frmGEO_Tariffe, SoloIPeriodiConEtichetta) {
    // Both buttons are tried on the same instance, unloaded after each.
    auto& tariffe = Istanza<frmGEO_Tariffe>();
    for (const char* pulsante : {"Command1", "Command2"}) {
        CatenaDialoghi catena;
        catena.Premi("frmGEO_Tariffe", {}, pulsante).Controlla([](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PERIODI TARIFFARI PER PRESTAZIONI GEOTECNICHE");
            EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "PERIODI");
            // Etichette index 0 is unused and entries 1 to 5 caption the options. Only entries 1
            // and 2 are non-empty here, so only options 1 and 2 are visible.
            for (int p = 1; p <= 5; ++p)
                EXPECT_EQ(Figlio<QRadioButton>(f, QString("Option%1").arg(p))->isVisible(), p <= 2) << p;
            EXPECT_EQ(Figlio<QRadioButton>(f, "Option1")->text(), "Dal 1990");
            EXPECT_EQ(Figlio<QRadioButton>(f, "Option2")->text(), "Dal 1995");
            EXPECT_FALSE(Spuntata(f, "Option1"));
            EXPECT_TRUE(Spuntata(f, "Option2"));
        });
        Completa(catena, [&] {
            tariffe.Etichette = {"", "Dal 1990", "Dal 1995", "", "", ""};
            tariffe.Tariffa = "2";
            tariffe.Mostra();
        });
        // Command1 keeps the preset period "2"; Command2 gives "0".
        EXPECT_EQ(tariffe.Tariffa, pulsante == std::string("Command1") ? "2" : "0");
        tariffe.Scarica();
    }
}

// The hint follows the kind; the boxes and the emblem follow the currency;
// the design box takes a negative amount, the directed box does not, and
// O.K. stays while it holds one.
TEST(frmGEO_Importi, SuggerimentoCaselleEValuta) {
    const std::string lungo =
        "Dare l'importo lordo revisionato dei lavori già diretti fino a quel S.A.L. e "
        "ricadenti nel periodo tariffario";
    // A non-zero ModoLire shows the wf boxes; 0 shows the df boxes and Image1. The hint depends
    // only on the kind: the short text for CONSUNTIVA, the long one for the other three known
    // kinds, and empty for an unknown kind.
    const struct {
        int modoLire;
        const char* tipo;
        std::string suggerimento;
    } casi[] = {
        {-1, "CONSUNTIVA", "Dare l'importo lordo revisionato "},
        {-1, "SCISSA", lungo},
        {0, "NORMALE", lungo},
        {0, "INTERROTTA", lungo},
        {0, "ALTRO", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        Gen.ModoLire = c.modoLire;
        const bool lire = c.modoLire != 0;
        auto& importi = Istanza<frmGEO_Importi>();
        CatenaDialoghi catena;
        // -5000000 is typed into the design box of the currency in use, then O.K. is pressed; a
        // negative design amount is accepted.
        catena.Premi("frmGEO_Importi", {{lire ? "wfImporto1" : "dfImporto1", "-5000000"}}, "Command1")
            .Controlla([&](QWidget& f) {
                EXPECT_EQ(f.windowTitle(), "PRESTAZIONI GEOTECNICHE");
                EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "Importi nel Periodo Tariffario");
                EXPECT_EQ(Figlio<QLabel>(f, "Label6")->text().toStdString(), c.suggerimento);
                EXPECT_EQ(Figlio<QLabel>(f, "Label9")->text(), "Negativo per escluderlo dal calcolo dell'onorario");
                EXPECT_EQ(Figlio(f, "wfImporto1")->isVisible(), lire);
                EXPECT_EQ(Figlio(f, "wfImporto2")->isVisible(), lire);
                EXPECT_EQ(Figlio(f, "dfImporto1")->isVisible(), !lire);
                EXPECT_EQ(Figlio(f, "dfImporto2")->isVisible(), !lire);
                EXPECT_EQ(Figlio(f, "Image1")->isVisible(), !lire);
                EXPECT_EQ(Figlio(f, "wfImporto1")->toolTip(), "Importo a base d'asta dei Lavori di progetto");
                // The directed box shows the 7 set before Mostra, through whichever box the
                // currency makes visible.
                EXPECT_EQ(test::Valore(f, lire ? "wfImporto2" : "dfImporto2"), 7);
            });
        catena.Esegui([&] {
            importi.Tipo = c.tipo;
            // Both amounts are set before Mostra so the check can see that the boxes are filled
            // from these members.
            importi.Progetto().setValore(0);
            importi.Diretti().setValore(7);
            importi.Mostra();
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        EXPECT_EQ(importi.Progetto().Valore(), -5000000);
        importi.Scarica();
    }
    // A negative directed amount is refused; O.K. says why and the window stays.
    Gen.ModoLire = -1;
    auto& importi = Istanza<frmGEO_Importi>();
    CatenaDialoghi catena;
    // -3 in the directed box: O.K. brings a message containing "Negativo", and the window then has
    // to be closed from its close box, since O.K. did not close it.
    catena.Premi("frmGEO_Importi", {{"wfImporto2", "-3"}}, "Command1").Messaggio("Negativo").Chiudi("frmGEO_Importi");
    catena.Esegui([&] {
        importi.Tipo = "NORMALE";
        importi.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    // Leaving by the close box gives exit kind 0.
    EXPECT_EQ(importi.TipodiUscita(), 0);
}

// "abcdef" picture of the six boxes: the letter when ticked, "-" when not,
// upper case when enabled.
std::string Caselle(QWidget& f) {
    std::string s;
    for (int i = 1; i <= 6; ++i) {
        const QCheckBox& c = *Figlio<QCheckBox>(f, QString("Check%1").arg(i));
        char x = c.isChecked() ? static_cast<char>('a' + i - 1) : '-';
        if (c.isEnabled() && x != '-')
            x = static_cast<char>(x - 'a' + 'A');
        s += x;
    }
    return s;
}

TEST(frmGEO_Prestazio, PresentazioneERisposta) {
    // tipo and stringa are preset; tipoLetto and stringaLetta are what the members hold after O.K.
    // "T" selects Option1, disables the services frame and shows all six boxes ticked; it returns
    // an empty list.
    const struct {
        const char* tipo;
        const char* stringa;
        Valori valori;
        const char* caselle;  // as shown, before the user acts
        bool complete;
        const char* tipoLetto;
        const char* stringaLetta;
    } casi[] = {
        {"T", "a+b+c+d+e+f", {}, "abcdef", true, "T", ""},
        {"P", "b+e", {}, "-B--E-", false, "P", "b+e"},
        {"P", "b+e", {{"Check2", false}, {"Check5", false}}, "-B--E-", false, "P", ""},
        {"X", "a+z+f", {}, "A----F", false, "P", "a+f"},
        {"T", "", {{"Option2", true}, {"Check3", true}, {"Check6", true}}, "------", true, "P", "c+f"},
        {"P", "a+d", {{"Option1", true}}, "A--D--", false, "T", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.stringa);
        auto& servizi = Istanza<frmGEO_Prestazio>();
        CatenaDialoghi catena;
        catena.Premi("frmGEO_Prestazio", c.valori, "Command1").Controlla([&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), "PRESTAZIONI GEOTECNICHE");
            EXPECT_EQ(Figlio<QGroupBox>(f, "Frame2")->title(), "PRESTAZIONI ");
            EXPECT_EQ(Figlio<QGroupBox>(f, "Frame2")->isEnabled(), !c.complete);
            EXPECT_EQ(Figlio<QLabel>(f, "Label4")->text(),
                      "REDAZIONE DELLA RELAZIONE GEOTECNICA CON I RELATIVI ALLEGATI");
            EXPECT_EQ(Figlio<QLabel>(f, "Label4")->isEnabled(), !c.complete);
            // The box picture is taken as shown, before the case's values are applied.
            EXPECT_EQ(Caselle(f), c.caselle);
            EXPECT_EQ(Spuntata(f, "Option1"), c.complete);
            EXPECT_EQ(Spuntata(f, "Option2"), !c.complete);
        });
        Completa(catena, [&] {
            servizi.TipoDiPrestazione = c.tipo;
            servizi.StringaDellePrestazioni = c.stringa;
            servizi.Mostra();
        });
        EXPECT_EQ(servizi.TipoDiPrestazione, c.tipoLetto);
        EXPECT_EQ(servizi.StringaDellePrestazioni, c.stringaLetta);
        servizi.Scarica();
    }
    // The close box returns the members as they were.
    auto& servizi = Istanza<frmGEO_Prestazio>();
    CatenaDialoghi catena;
    // The close box with Option1 selected leaves the members at "P" and "b+e", so a choice made in
    // the window is not returned.
    catena.Chiudi("frmGEO_Prestazio", {{"Option1", true}});
    catena.Esegui([&] {
        servizi.TipoDiPrestazione = "P";
        servizi.StringaDellePrestazioni = "b+e";
        servizi.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(servizi.TipoDiPrestazione, "P");
    EXPECT_EQ(servizi.StringaDellePrestazioni, "b+e");
}

}  // namespace
}  // namespace velto
