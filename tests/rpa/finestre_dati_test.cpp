// The topographic-survey data window: its pages, its controls' texts and
// limits, and its five consistency rules, fired by the user and by the
// program.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

#include "decifield.h"
#include "frmRPA_DATI.h"
#include "prova_finestra.h"
#include "wholefield.h"

namespace velto {
namespace {

using test::AttendiAttiva;
using test::Figlio;

const QString kEstensioneNulla = "Non ci possono essere maggiorazioni se l'estensione è nulla";
const QString kLarghezzaMancante =
    "Non si può dare il numero delle sezioni senza aver dato la corrispondente larghezza";

QString Nome(const char* nome, int indice) { return QString("%1(%2)").arg(nome).arg(indice); }

class DatiRPA : public test::ProvaFinestra<frmRPA_DATI> {
protected:
    bool Fuoco(const QString& nome) { return Figlio<QLineEdit>(C(nome))->hasFocus(); }
    QStringList Avvisi() {
        QStringList testi;
        for (const auto& messaggio : registro_.messaggi) {
            testi << messaggio.testo;
            if (messaggio.titolo == "AVVERTENZA") {
                EXPECT_EQ(messaggio.icona, Icona::Informazione);
            }
        }
        return testi;
    }
};

// Every control under its name, the window's texts, tooltips and limits,
// no close box, the survey page shown first.
TEST_F(DatiRPA, ControlliTestiELimiti) {
    f.Carica();
    EXPECT_EQ(f.windowTitle(), "ONORARIO RELATIVO A RILIEVI PIANO-ALTIMETRICI");
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(C<QGroupBox>("Frame5")->title(), "SEQUENZA INPUT DATI");
    EXPECT_EQ(C<QRadioButton>("optRPA")->text(), "RILIEVI PLANO-ALTIMETRICI");
    EXPECT_EQ(C<QRadioButton>("optPSC")->text(), "PROFILI - SEZIONI E CAPISALDI");
    EXPECT_TRUE(Scelta("optRPA"));
    EXPECT_EQ(C<QPushButton>("cmdESCI")->text(), "&FINE INPUT DATI");
    EXPECT_EQ(C<QGroupBox>("fraFRAME_INPUT(0)")->title(), "RILIEVI PLANO-ALTIMETRICI");
    EXPECT_EQ(C<QGroupBox>("fraFRAME_INPUT(1)")->title(), "PROFILI - SEZIONI - CAPISALDI");
    EXPECT_TRUE(Visibile("fraFRAME_INPUT(0)"));
    EXPECT_FALSE(Visibile("fraFRAME_INPUT(1)"));

    const char* const scale[] = {"1 : 200", "1 : 500", "1 : 1.000", "1 : 2.000", "1 : 5.000", "1 : 10.000"};
    const char* const suggerimenti[] = {
        "100 punti per ettaro ed equidistanza di 20 cm.",   "70 punti per ettaro ed equidistanza di 50 cm.",
        "30 punti per ettaro ed equidistanza di 100 cm.",   "20 punti per ettaro ed equidistanza di 100 cm.",
        "14 punti per ettaro ed equidistanza di 2.500 cm.", "8 punti per ettaro ed equidistanza di 2.500 cm."};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(C<QLabel>(Nome("lblSCALA", i))->text(), scale[i]);
        EXPECT_EQ(C<QLabel>(Nome("lblSCALA", i))->toolTip(), suggerimenti[i]);
        EXPECT_EQ(C<Decifield>(Nome("dfETTARI", i))->ValoreMin(), 0);
        EXPECT_EQ(C<Decifield>(Nome("dfETTARI", i))->NumeroCifreDecimali(), 2);
        EXPECT_EQ(C<Decifield>(Nome("dfMAGG_A", i))->ValoreMin(), 3);
        EXPECT_EQ(C<Decifield>(Nome("dfMAGG_A", i))->NumeroCifreDecimali(), 2);
        for (const char* spunta : {"chkMAGG_B", "chkMAGG_C", "chkMAGG_D", "chkMAGG_E", "chkMAGG_F"}) {
            EXPECT_TRUE(C<QCheckBox>(Nome(spunta, i))->text().isEmpty());
            EXPECT_FALSE(Scelta(Nome(spunta, i)));
        }
    }
    EXPECT_EQ(C<QGroupBox>("frm_INPUT0_3")->title(), "LEGENDA MAGGIORAZIONI PER PARTICOLARI DIFFICOLTÀ");
    EXPECT_EQ(C<QLabel>("lblMAGG_A")->text(),
              " a  -  Terreni con pendenza superiore al 3% ( fornire la pendenza in percentuale )");
    EXPECT_EQ(C<QLabel>("lblMAGG_D")->text(), " d  -  Terreni con bosco ceduo ( necessario taglio con ronchetto)");
    EXPECT_EQ(C<QLabel>("lblMAGG_F")->text(), " f  -   Lavori in montagna a quota superiore a 1.300 m.");

    EXPECT_EQ(C<QGroupBox>("Frame1")->title(), "Rilievo con tecniche GPS di Capisaldi");
    EXPECT_EQ(C<Wholefield>("wfCapisaldi")->ValoreMax(), 2147483647);
    EXPECT_EQ(C<QGroupBox>("Frame2(3)")->title(), "Profili longitudinali");
    EXPECT_EQ(C<QLabel>("lblLUNGHEZZE(0)")->text(), "Scala 1:2.000 (lunghezze)    ");
    EXPECT_EQ(C<QLabel>("lblALTEZZE(0)")->text(), "Scala  1:200 (altezze)");
    EXPECT_TRUE(C<QLabel>("lblLUNGHEZZE(1)")->toolTip().startsWith("Da eseguirsi se necessario"));
    EXPECT_EQ(C<QGroupBox>("Frame2(2)")->title(),
              "Sezioni trasversali per un minimo di 15 sezioni. Scala 1:200 - 1:100");
    for (int k = 0; k < 2; ++k) EXPECT_EQ(C<Decifield>(Nome("dfKM", k))->ValoreMin(), 0);
    for (int j = 0; j < 18; ++j) {
        EXPECT_EQ(C<Decifield>(Nome("dfLarghezza", j))->ValoreMin(), 0);
        EXPECT_EQ(C<Wholefield>(Nome("wfNum_sez", j))->ValoreMax(), 2147483647);
    }
    // The boxes handed to the entry are those named by the rows.
    EXPECT_EQ(&f.Spunta(3, 4), C("chkMAGG_E(4)"));
    EXPECT_EQ(&f.NumeroSezioni(17), C("wfNum_sez(17)"));
}

// Rule 1: hectares typed to 0 on a row with surcharges, and left, clear the
// slope and the five checks, without a message.
class EttariAZeroRPA : public DatiRPA, public ::testing::WithParamInterface<int> {};

TEST_P(EttariAZeroRPA, TolgonoLeMaggiorazioniInSilenzio) {
    const int i = GetParam();
    InFinestra([&] {
        Digita(Nome("dfETTARI", i), "12,5");
        Digita(Nome("dfMAGG_A", i), "6");
        for (const char* spunta : {"chkMAGG_B", "chkMAGG_C", "chkMAGG_D", "chkMAGG_E", "chkMAGG_F"})
            Clic(Nome(spunta, i));
        Digita(Nome("dfETTARI", i), "0");
        Vai(Nome("dfETTARI", (i + 1) % 6));
        EXPECT_EQ(Valore(Nome("dfMAGG_A", i)), 0);
        for (const char* spunta : {"chkMAGG_B", "chkMAGG_C", "chkMAGG_D", "chkMAGG_E", "chkMAGG_F"})
            EXPECT_FALSE(Scelta(Nome(spunta, i))) << spunta;
    });
    EXPECT_TRUE(Avvisi().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Righe, EttariAZeroRPA, ::testing::Values(0, 2, 5));

// Rule 3: a check clicked on a row of 0 hectares: the warning, the check
// stays clear and the focus goes to that row's hectares.
struct CasoSpunta {
    const char* spunta;
    int riga;
};

void PrintTo(const CasoSpunta& caso, std::ostream* uscita) { *uscita << caso.spunta << "(" << caso.riga << ")"; }

class SpuntaSenzaEttariRPA : public DatiRPA, public ::testing::WithParamInterface<CasoSpunta> {};

TEST_P(SpuntaSenzaEttariRPA, AvvisoEFuocoSugliEttari) {
    const CasoSpunta& caso = GetParam();
    InFinestra([&] {
        Vai(Nome("dfETTARI", (caso.riga + 1) % 6));
        QTest::mouseClick(C(Nome(caso.spunta, caso.riga)), Qt::LeftButton);
        EXPECT_FALSE(Scelta(Nome(caso.spunta, caso.riga)));
        EXPECT_TRUE(Fuoco(Nome("dfETTARI", caso.riga)));
    });
    EXPECT_EQ(Avvisi(), QStringList{kEstensioneNulla});
    EXPECT_EQ(registro_.messaggi[0].titolo, "AVVERTENZA");
}

INSTANTIATE_TEST_SUITE_P(Spunte, SpuntaSenzaEttariRPA,
                         ::testing::Values(CasoSpunta{"chkMAGG_B", 0}, CasoSpunta{"chkMAGG_C", 1},
                                           CasoSpunta{"chkMAGG_D", 2}, CasoSpunta{"chkMAGG_E", 4},
                                           CasoSpunta{"chkMAGG_F", 5}));

// Rules 2 and 5: a slope on a row of 0 hectares, a count without its width,
// left: the warning, the box back to 0. With hectares or a width they stay.
struct CasoSenzaBase {
    const char* pagina;
    const char* casella;
    const char* base;
    const char* valore;
    const QString* avviso;
};

void PrintTo(const CasoSenzaBase& caso, std::ostream* uscita) { *uscita << caso.casella; }

class SenzaBaseRPA : public DatiRPA, public ::testing::WithParamInterface<CasoSenzaBase> {};

TEST_P(SenzaBaseRPA, AvvisoETornaAZero) {
    const CasoSenzaBase& caso = GetParam();
    InFinestra([&] {
        Clic(caso.pagina);
        Digita(caso.casella, caso.valore);
        Vai(caso.base);
        EXPECT_EQ(Valore(caso.casella), 0);
        Digita(caso.base, "20");
        Digita(caso.casella, caso.valore);
        Vai(caso.base);
        EXPECT_EQ(Valore(caso.casella), 6);
    });
    EXPECT_EQ(Avvisi(), QStringList{*caso.avviso});
}

INSTANTIATE_TEST_SUITE_P(
    Caselle, SenzaBaseRPA,
    ::testing::Values(CasoSenzaBase{"optRPA", "dfMAGG_A(3)", "dfETTARI(3)", "6", &kEstensioneNulla},
                      CasoSenzaBase{"optPSC", "wfNum_sez(0)", "dfLarghezza(0)", "6", &kLarghezzaMancante},
                      CasoSenzaBase{"optPSC", "wfNum_sez(17)", "dfLarghezza(17)", "6", &kLarghezzaMancante}));

// Rule 4: a width cleared and left clears its count, silently.
TEST_F(DatiRPA, LarghezzaAzzerataTogliIlNumero) {
    InFinestra([&] {
        Clic("optPSC");
        Digita("dfLarghezza(7)", "25");
        Digita("wfNum_sez(7)", "15");
        Digita("dfLarghezza(7)", "0");
        EXPECT_EQ(Valore("wfNum_sez(7)"), 15);  // nothing before the box is left
        Vai("dfLarghezza(8)");
        EXPECT_EQ(Valore("wfNum_sez(7)"), 0);
    });
    EXPECT_TRUE(Avvisi().isEmpty());
}

// A slope box shows 0, no slope surcharge, on a new row and on a row with
// hectares: Tab enters it and leaves it without a word. A slope typed below
// 3 is still refused, its message naming the minimum and the 0; a 0 typed is
// taken. "&FINE INPUT DATI" leaves with the slope at 0.
TEST_F(DatiRPA, PendenzaZeroSiLasciaConTab) {
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    Apri([&] {
        AttendiAttiva(f);
        Vai("dfETTARI(0)");
        tab();
        EXPECT_TRUE(Fuoco("dfMAGG_A(0)"));
        EXPECT_EQ(Figlio<QLineEdit>(C("dfMAGG_A(0)"))->text(), "0");
        tab();
        EXPECT_TRUE(C("chkMAGG_B(0)")->hasFocus());
        Digita("dfETTARI(1)", "10");
        tab();
        EXPECT_TRUE(Fuoco("dfMAGG_A(1)"));
        tab();
        EXPECT_TRUE(C("chkMAGG_B(1)")->hasFocus());
        EXPECT_TRUE(registro_.messaggi.empty());
        Digita("dfMAGG_A(1)", "2");
        tab();
        EXPECT_TRUE(Fuoco("dfMAGG_A(1)"));
        Digita("dfMAGG_A(1)", "0");
        tab();
        EXPECT_TRUE(C("chkMAGG_B(1)")->hasFocus());
        QTest::mouseClick(C("cmdESCI"), Qt::LeftButton);
    });
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Valore("dfMAGG_A(1)"), 0);
    EXPECT_EQ(Valore("dfETTARI(1)"), 10);
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "Troppo piccolo !\nIL MINIMO È 3, OPPURE 0");
    EXPECT_EQ(registro_.messaggi[0].titolo, " VALORE NON ACCETTABILE ");
}

// A refused value neither hides on the other page nor leaves the window.
TEST_F(DatiRPA, ValoreRifiutatoNonEsce) {
    bool nascosta = false;
    Apri([&] {
        AttendiAttiva(f);
        Digita("dfETTARI(0)", "5");
        Digita("dfMAGG_A(0)", "2");
        QTest::mouseClick(C("optPSC"), Qt::LeftButton);
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(0)"));
        EXPECT_TRUE(Scelta("optRPA"));
        QTest::mouseClick(C("cmdESCI"), Qt::LeftButton);
        nascosta = !f.isVisible();
        Digita("dfMAGG_A(0)", "4,5");
        QTest::mouseClick(C("cmdESCI"), Qt::LeftButton);
    });
    EXPECT_FALSE(nascosta);
    EXPECT_FALSE(f.isVisible());
    const QString troppoPiccolo = "Troppo piccolo !\nIL MINIMO È 3, OPPURE 0";
    EXPECT_EQ(Avvisi(), (QStringList{troppoPiccolo, troppoPiccolo}));
    EXPECT_EQ(Valore("dfMAGG_A(0)"), 4.5);
}

// The pages take turns on one place and keep every value.
TEST_F(DatiRPA, CambioDiPaginaTieneIValori) {
    InFinestra([&] {
        Digita("dfETTARI(4)", "12,5");
        Clic("chkMAGG_D(4)");
        Clic("optPSC");
        EXPECT_FALSE(Visibile("fraFRAME_INPUT(0)"));
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(1)"));
        Digita("dfKM(1)", "2,5");
        Digita("wfCapisaldi", "3");
        Clic("optRPA");
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(0)"));
        EXPECT_FALSE(Visibile("fraFRAME_INPUT(1)"));
    });
    EXPECT_EQ(Valore("dfETTARI(4)"), 12.5);
    EXPECT_TRUE(Scelta("chkMAGG_D(4)"));
    EXPECT_EQ(Valore("dfKM(1)"), 2.5);
    EXPECT_EQ(Valore("wfCapisaldi"), 3);
}

// While the window is not shown (the entry presets it) the rules clear
// silently and move no focus.
TEST_F(DatiRPA, PreimpostazioneSilenziosa) {
    f.Spunta(0, 2).setChecked(true);
    EXPECT_FALSE(f.Spunta(0, 2).isChecked());
    f.Pendenza(3).setValore(6);
    f.Larghezza(4).setValore(0);
    f.NumeroSezioni(4).setValore(15);
    f.Ettari(5).setValore(1);
    f.Pendenza(5).setValore(6);
    f.Spunta(4, 5).setChecked(true);
    f.ApplicaRegole();
    EXPECT_EQ(f.Pendenza(3).Valore(), 0);
    EXPECT_EQ(f.NumeroSezioni(4).Valore(), 0);
    EXPECT_EQ(f.Pendenza(5).Valore(), 6);
    EXPECT_TRUE(f.Spunta(4, 5).isChecked());
    EXPECT_TRUE(registro_.messaggi.empty());
}

}  // namespace
}  // namespace velto
