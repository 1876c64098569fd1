// The building-survey data window: its groups, its controls' limits and its
// five consistency rules, fired by the user and by the program.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "decifield.h"
#include "frmRIM_DATI.h"
#include "prova_finestra.h"
#include "wholefield.h"

namespace velto {
namespace {

using test::AttendiAttiva;
using test::Figlio;

class DatiRIM : public test::ProvaFinestra<frmRIM_DATI> {};

// Every control under its name, the window's texts and limits, the plan group
// shown first.
TEST_F(DatiRIM, ControlliTestiELimiti) {
    f.Carica();
    EXPECT_EQ(f.windowTitle(), "ONORARIO RELATIVO AI RILIEVI DEI MANUFATTI");
    EXPECT_EQ(C<QGroupBox>("Frame5")->title(), "SEQUENZA INPUT DATI");
    EXPECT_EQ(C<QPushButton>("cmdESCI")->text(), "&FINE INPUT DATI");
    const char* const gruppi[] = {"PIANTE", "PROSPETTI", "SEZIONI"};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(C<QGroupBox>(QString("fraFRAME_INPUT(%1)").arg(g))->title(), gruppi[g]);
        EXPECT_EQ(Visibile(QString("fraFRAME_INPUT(%1)").arg(g)), g == 0);
    }
    EXPECT_TRUE(Scelta("optPIANTE"));
    EXPECT_EQ(C<QRadioButton>("optPROSPETTI")->text(), "PROSPETTI");
    const char* const scale[] = {"1 : 10", "1 : 20", "1 : 50", "1 : 100", "1 : 200", "1 : 500"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(C<QLabel>(QString("lblSCALA(%1)").arg(i))->text(), scale[i]);
    EXPECT_EQ(C<QLabel>("lbl4_PIANTE")->text(), "SCALA");
    EXPECT_EQ(C<QLabel>("Label8(0)")->text(), "Pianta di semplice disposizione e con ambienti in prevalenza regolari");
    EXPECT_EQ(C<QLabel>("Label8(1)")->text(), "Pianta complicata e con ambienti di varia forma e grandezza");
    EXPECT_EQ(C<QLabel>("Label8(2)")->text(), "Prospetti complicati");
    EXPECT_EQ(C<QLabel>("Label8(3)")->text(), "Prospetti semplici ed in prevalenza regolari");
    EXPECT_EQ(C<QLabel>("Label8(4)")->text(), "Sezioni semplici e in prevalenza regolari");
    EXPECT_EQ(C<QLabel>("Label8(5)")->text(), "Sezioni complicate");
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(C<QLabel>(QString("Label7(%1)").arg(e))->text(), "MAGGIORAZIONI");
        EXPECT_EQ(C<QLabel>(QString("Label4(%1)").arg(e))->text(), "a");
        EXPECT_EQ(C<QLabel>(QString("Label5(%1)").arg(e))->text(), "b");
        EXPECT_EQ(C<QLabel>(QString("Label6(%1)").arg(e))->text(), "c");
        EXPECT_EQ(C<QLabel>(QString("lbl5_PIANTE(%1)").arg(e))->text(), e < 4 ? "METRI QUADRI" : "METRI CUBI");
    }
    for (const char* legenda : {"Frame4", "Frame1", "fraSEZ_3"})
        EXPECT_EQ(C<QGroupBox>(legenda)->title(), "LEGENDA MAGGIORAZIONI");
    for (const char* blocco : {"Frame2(0)", "Frame2(1)", "Frame2(2)", "Frame2(3)", "frmSEZ_1", "fraSEZ_2", "Frame3"})
        C(blocco);

    QStringList quantita, impianti, spunte;
    for (int i = 0; i < 6; ++i) {
        for (const char* tipo : {"REG", "IRR"}) {
            quantita << QString("dfMQ_PIANTA_%1(%2)").arg(tipo).arg(i);
            impianti << QString("wfMAGG_PIA_B_%1(%2)").arg(tipo).arg(i);
            spunte << QString("chkMAGG_PIA_A_%1(%2)").arg(tipo).arg(i)
                   << QString("chkMAGG_PIA_C_%1(%2)").arg(tipo).arg(i);
        }
    }
    quantita << "dfmq_PRO_REG"
             << "dfMQ_PRO_IRR"
             << "dfmc_sez_reg"
             << "dfmc_sez_irr";
    for (const char* area : {"PRO", "SEZ"}) {
        for (const char* tipo : {"REG", "IRR"}) {
            impianti << QString("wfMAGG_%1_B_%2").arg(area, tipo);
            spunte << QString("chkMAGG_%1_A_%2").arg(area, tipo) << QString("chkMAGG_%1_C_%2").arg(area, tipo);
        }
    }
    ASSERT_EQ(quantita.size(), 16);
    for (const QString& nome : quantita) {
        auto* casella = C<Decifield>(nome);
        EXPECT_EQ(casella->ValoreMin(), 0) << nome.toStdString();
        EXPECT_EQ(casella->NumeroCifreDecimali(), 2) << nome.toStdString();
        EXPECT_EQ(casella->Valore(), 0);
    }
    for (const QString& nome : impianti) {
        EXPECT_EQ(C<Wholefield>(nome)->ValoreMin(), 0) << nome.toStdString();
        EXPECT_EQ(C<Wholefield>(nome)->ValoreMax(), 100) << nome.toStdString();
    }
    for (const QString& nome : spunte) {
        EXPECT_TRUE(C<QCheckBox>(nome)->text().isEmpty()) << nome.toStdString();
        EXPECT_FALSE(Scelta(nome));
    }
    for (const char* conteggio : {"wfNumeroPiani", "wfNumeroProspetti"}) {
        EXPECT_EQ(C<Wholefield>(conteggio)->ValoreMin(), 0);
        EXPECT_EQ(C<Wholefield>(conteggio)->ValoreMax(), 32767);
    }
    // The boxes handed to the entry are those named by the rows.
    EXPECT_EQ(&f.Quantita(RigaPianta(3, true)), C("dfMQ_PIANTA_IRR(3)"));
    EXPECT_EQ(&f.SpuntaC(RigaProspetti), C("chkMAGG_PRO_C_REG"));
    EXPECT_EQ(&f.Impianti(RigaSezioni + 1), C("wfMAGG_SEZ_B_IRR"));
}

// Rule 1: a surcharge a or c ticked on a row of quantity 0 clears again, by
// a click or by the program; once the quantity is there it stays.
TEST_F(DatiRIM, SpuntaSuRigaVuotaTolta) {
    f.Carica();
    const struct {
        int riga;
        const char* a;
        const char* c;
    } righe[] = {
        {RigaPianta(3, false), "chkMAGG_PIA_A_REG(3)", "chkMAGG_PIA_C_REG(3)"},
        {RigaPianta(0, true), "chkMAGG_PIA_A_IRR(0)", "chkMAGG_PIA_C_IRR(0)"},
        {RigaProspetti, "chkMAGG_PRO_A_REG", "chkMAGG_PRO_C_REG"},
        {RigaSezioni + 1, "chkMAGG_SEZ_A_IRR", "chkMAGG_SEZ_C_IRR"},
    };
    for (const auto& riga : righe) {
        SCOPED_TRACE(riga.a);
        C<QCheckBox>(riga.a)->click();
        f.SpuntaC(riga.riga).setChecked(true);
        EXPECT_FALSE(Scelta(riga.a));
        EXPECT_FALSE(Scelta(riga.c));
        f.Quantita(riga.riga).setValore(12.5);
        C<QCheckBox>(riga.a)->click();
        f.SpuntaC(riga.riga).setChecked(true);
        EXPECT_TRUE(Scelta(riga.a));
        EXPECT_TRUE(Scelta(riga.c));
    }
}

// Rules 2 and 5: a count b, or a number of floors or elevations, typed or
// written while its quantities are 0 goes back to 0; with a quantity it stays.
// One show of the window per test: on the offscreen platform a window shown
// again in the same test is never the active one.
struct CasoConteggio {
    const char* conteggio;
    const char* quantita;  // one of its quantities
    const char* gruppo;    // the option that shows it
};

class ConteggiRIM : public DatiRIM, public ::testing::WithParamInterface<CasoConteggio> {};

TEST_P(ConteggiRIM, SuRigheOGruppiVuotiTornanoAZero) {
    const CasoConteggio& caso = GetParam();
    InFinestra([&] {
        Clic(caso.gruppo);
        Digita(caso.conteggio, "5");
        EXPECT_EQ(Valore(caso.conteggio), 0);
        EXPECT_EQ(Figlio<QLineEdit>(C(caso.conteggio))->text(), "0");
        C<Wholefield>(caso.conteggio)->setValore(7);
        EXPECT_EQ(Valore(caso.conteggio), 0);
        C<Decifield>(caso.quantita)->setValore(30);
        Digita(caso.conteggio, "5");
        EXPECT_EQ(Valore(caso.conteggio), 5);
        C<Wholefield>(caso.conteggio)->setValore(7);
        EXPECT_EQ(Valore(caso.conteggio), 7);
    });
}

INSTANTIATE_TEST_SUITE_P(Caselle, ConteggiRIM,
                         ::testing::Values(CasoConteggio{"wfMAGG_PRO_B_IRR", "dfMQ_PRO_IRR", "optPROSPETTI"},
                                           CasoConteggio{"wfMAGG_PIA_B_REG(5)", "dfMQ_PIANTA_REG(5)", "optPIANTE"},
                                           CasoConteggio{"wfMAGG_SEZ_B_REG", "dfmc_sez_reg", "optSEZIONI"},
                                           CasoConteggio{"wfNumeroProspetti", "dfmq_PRO_REG", "optPROSPETTI"},
                                           CasoConteggio{"wfNumeroPiani", "dfMQ_PIANTA_IRR(2)", "optPIANTE"}));

// Rule 3: a section volume of 80 with a, b 2 and c, set to 0 and left:
// a and c clear, b 0. The section group has no count.
TEST_F(DatiRIM, VolumeAzzeratoTogliLeMaggiorazioni) {
    InFinestra([&] {
        Clic("optSEZIONI");
        Digita("dfmc_sez_reg", "80");
        Clic("chkMAGG_SEZ_A_REG");
        Digita("wfMAGG_SEZ_B_REG", "2");
        Clic("chkMAGG_SEZ_C_REG");
        Digita("dfmc_sez_reg", "0");
        EXPECT_TRUE(Scelta("chkMAGG_SEZ_A_REG"));  // nothing before the box is left
        Vai("dfmc_sez_irr");
        EXPECT_EQ(Valore("dfmc_sez_reg"), 0);
        EXPECT_FALSE(Scelta("chkMAGG_SEZ_A_REG"));
        EXPECT_FALSE(Scelta("chkMAGG_SEZ_C_REG"));
        EXPECT_EQ(Valore("wfMAGG_SEZ_B_REG"), 0);
    });
}

// Rule 4: the number of floors goes to 0 when the last plan area is left at 0,
// and only then; the same for elevations.
struct CasoGruppo {
    const char* gruppo;
    const char* quantita;
    const char* altra;  // another quantity of the group
    const char* conteggio;
};

class GruppiRIM : public DatiRIM, public ::testing::WithParamInterface<CasoGruppo> {};

TEST_P(GruppiRIM, ConteggioAzzeratoConLUltimaQuantita) {
    const CasoGruppo& caso = GetParam();
    InFinestra([&] {
        Clic(caso.gruppo);
        // Another quantity still there: the count stays.
        C<Decifield>(caso.quantita)->setValore(50);
        C<Decifield>(caso.altra)->setValore(10);
        C<Wholefield>(caso.conteggio)->setValore(3);
        Digita(caso.quantita, "0");
        Vai(caso.conteggio);
        EXPECT_EQ(Valore(caso.conteggio), 3);
        // The only quantity: left at 0, the count goes.
        C<Decifield>(caso.altra)->setValore(0);
        Digita(caso.quantita, "50");
        Vai(caso.conteggio);
        EXPECT_EQ(Valore(caso.conteggio), 3);
        Digita(caso.quantita, "0");
        Vai(caso.conteggio);
        EXPECT_EQ(Valore(caso.conteggio), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    PianteEProspetti, GruppiRIM,
    ::testing::Values(CasoGruppo{"optPIANTE", "dfMQ_PIANTA_IRR(4)", "dfMQ_PIANTA_REG(0)", "wfNumeroPiani"},
                      CasoGruppo{"optPROSPETTI", "dfMQ_PRO_IRR", "dfmq_PRO_REG", "wfNumeroProspetti"}));

// The groups take turns on one place and keep every value.
TEST_F(DatiRIM, CambioDiGruppoTieneIValori) {
    InFinestra([&] {
        Digita("dfMQ_PIANTA_REG(1)", "12,5");
        Clic("chkMAGG_PIA_C_REG(1)");
        Digita("wfNumeroPiani", "2");
        Clic("optPROSPETTI");
        EXPECT_FALSE(Visibile("fraFRAME_INPUT(0)"));
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(1)"));
        EXPECT_FALSE(Visibile("fraFRAME_INPUT(2)"));
        Digita("dfMQ_PRO_IRR", "7");
        Clic("optSEZIONI");
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(2)"));
        Clic("optPIANTE");
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(0)"));
        EXPECT_FALSE(Visibile("fraFRAME_INPUT(1)"));
    });
    EXPECT_EQ(Valore("dfMQ_PIANTA_REG(1)"), 12.5);
    EXPECT_TRUE(Scelta("chkMAGG_PIA_C_REG(1)"));
    EXPECT_EQ(Valore("wfNumeroPiani"), 2);
    EXPECT_EQ(Valore("dfMQ_PRO_IRR"), 7);
}

// The boxes refuse with their own messages: 101 plants, a negative area. A
// refused value neither hides in another group nor leaves the window.
TEST_F(DatiRIM, ValoriRifiutatiDalleCaselle) {
    bool nascosta = false;
    Apri([&] {
        AttendiAttiva(f);
        Digita("dfMQ_PIANTA_REG(0)", "20");
        Digita("wfMAGG_PIA_B_REG(0)", "101");
        QTest::mouseClick(C("optPROSPETTI"), Qt::LeftButton);
        EXPECT_TRUE(Visibile("fraFRAME_INPUT(0)"));
        EXPECT_TRUE(Scelta("optPIANTE"));
        QTest::mouseClick(C("cmdESCI"), Qt::LeftButton);
        nascosta = !f.isVisible();
        Digita("wfMAGG_PIA_B_REG(0)", "100");
        Digita("dfMQ_PIANTA_IRR(5)", "-3");
        QTest::mouseClick(C("cmdESCI"), Qt::LeftButton);
        nascosta = nascosta || !f.isVisible();
        Digita("dfMQ_PIANTA_IRR(5)", "3");
        QTest::mouseClick(C("cmdESCI"), Qt::LeftButton);
    });
    EXPECT_FALSE(nascosta);
    EXPECT_FALSE(f.isVisible());
    QStringList testi;
    for (const auto& messaggio : registro_.messaggi) {
        testi << messaggio.testo;
        EXPECT_EQ(messaggio.titolo, " VALORE NON ACCETTABILE ");
    }
    EXPECT_EQ(testi,
              (QStringList{"Troppo grande !\nIL MASSIMO È 100", "Troppo grande !\nIL MASSIMO È 100", "Negativo !"}));
    EXPECT_EQ(Valore("wfMAGG_PIA_B_REG(0)"), 100);
    EXPECT_EQ(Valore("dfMQ_PIANTA_IRR(5)"), 3);
}

}  // namespace
}  // namespace velto
