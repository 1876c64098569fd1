// Every result of the utility windows shows whole the widest figure its data
// can give, on the 1024 x 768 screen: each window's data set at their limits
// through the window, the calculation run, and every text on the window
// measured against its box (misure_finestra.h).
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QToolTip>
#include <gtest/gtest.h>

#include "cambio_utente.h"
#include "cartella_temporanea.h"
#include "casella_cifra.h"
#include "data_odierna.h"
#include "decifield.h"
#include "frmINA_INPENSIONE.h"
#include "frmUTI_CALCOLATRI.h"
#include "frmUTI_CONTABILIT.h"
#include "frmUTI_INTEREMORA.h"
#include "frmUTI_PERCENTUAL.h"
#include "misure_finestra.h"
#include "prova_finestra.h"
#include "selettore_data.h"
#include "wholefield.h"

namespace {

using velto::test::Figlio;
using velto::test::TestiTagliati;

template <class Finestra>
class CifreUtilita : public velto::test::ProvaFinestra<Finestra> {
protected:
    void SetUp() override {
        this->f.Carica();
        this->f.MostraNonModale();
        velto::test::AttendiAttiva(this->f);
    }
    void TearDown() override { this->f.Scarica(); }
    QString Testo(const char* nome) { return velto::test::RigaDi(*this->C(nome))->text(); }
    // Every text of the window shown whole.
    void Intere() {
        const QStringList tagli = TestiTagliati(this->f);
        EXPECT_TRUE(tagli.isEmpty()) << tagli.join("\n").toStdString();
    }
    void Scegli(const char* elenco, const QString& voce) {
        auto* combo = this->template C<QComboBox>(elenco);
        combo->setCurrentIndex(combo->findText(voce));
        ASSERT_EQ(combo->currentText(), voce);
        emit combo->activated(combo->currentIndex());
    }
};

class CifreInteressi : public CifreUtilita<velto::frmUTI_INTEREMORA> {
protected:
    // One period over every day the pickers offer, at the highest rate.
    void SetUp() override {
        velto::ImpostaOrologio([] { return velto::Data{15, 6, 2003}; });
        velto::test::ScriviByte("TUS.CFG", "1,\"prova\"\r\n\"01/01/1900\",\"31/12/2099\",100,\"a\"\r\n");
        CifreUtilita::SetUp();
    }
};

// The fee at its limit, compound interest at 100 % from 01/01/1900 to
// 31/12/2099: 73048 days, 10^12 x (2^(73048 / 365) - 1), a figure of 73
// digits.
TEST_F(CifreInteressi, InteressiPiuGrandi) {
    Scrivi("wholefield1", "1000000000000");
    ASSERT_TRUE(C<velto::SelettoreData>("DTPicker1")->setValore(QDate(1900, 1, 1)));
    ASSERT_TRUE(C<velto::SelettoreData>("DTPicker2")->setValore(QDate(2099, 12, 31)));
    Clic("Option2");
    Clic("Command1");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(Testo("Text3"), "73048");
    EXPECT_EQ(Testo("Text4"), "100,000000000");
    EXPECT_EQ(Testo("Text5").count(QLatin1Char('.')), 24);
    Intere();
}

using CifrePercentuali = CifreUtilita<velto::frmUTI_PERCENTUAL>;

// The largest percentage of the tables: 1.000.000 Lire of class I e in the
// tariff of 1987; the two rows of an amount at its limit.
TEST_F(CifrePercentuali, PercentualiPiuLarghe) {
    Scegli("cmbCATEGORIA", "e");
    Scrivi("wfImporto", "1000000");
    Clic("ComCalcola");
    EXPECT_EQ(Testo("Text1"), "52,12342");
    Intere();
    Scrivi("wfImporto", "1000000000000");
    Clic("ComCalcola");
    EXPECT_TRUE(Visibile("Text2"));
    Intere();
}

// The custom table of the accessory compensations is the user's: its
// percentages have no limit. One wider than its box is not shown cut: the
// box draws no digit of it, and shows it whole in its tooltip.
TEST_F(CifrePercentuali, PercentualeSenzaLimite) {
    velto::test::ScriviByte("CAC.CFG", "1,\"prova\"\r\n100000000,10000000000000000000000000000000000000000,\"a\"\r\n");
    Clic("optCOMPENSIACCESSORI");
    Scrivi("wfImporto", "1000");
    Clic("ComCalcola");
    auto* riga = dynamic_cast<velto::CasellaCifra*>(C<QLineEdit>("Text1"));
    ASSERT_EQ(riga->text(), "10.000.000.000.000.000.000.000.000.000.000.000.000.000");
    EXPECT_FALSE(riga->MostraIlTesto());
    QHelpEvent suggerimento(QEvent::ToolTip, riga->rect().center(), riga->mapToGlobal(riga->rect().center()));
    QApplication::sendEvent(riga, &suggerimento);
    EXPECT_EQ(QToolTip::text(), riga->text());
    QToolTip::hideText();
}

using CifrePensione = CifreUtilita<velto::frmINA_INPENSIONE>;

// Every income at its limit, so that each year counts its ceiling, and the
// longest seniority: the pension is 163.961.144.
TEST_F(CifrePensione, PensionePiuGrande) {
    for (int i = 0; i < velto::kAnniRedditi; ++i) Scrivi(QString("wfRedditi(%1)").arg(i), "1000000000000");
    Scrivi("wfAnni", "70");
    Scrivi("wfGiorni", "365");
    Clic("cmdCALCOLOPENSIONE");
    EXPECT_EQ(Testo("wfPensioneAnnuale"), "163.961.144");
    Intere();
}

using CifreContabilita = CifreUtilita<velto::frmUTI_CONTABILIT>;

// Twenty lotti at the amount's limit, at the highest coefficient: the list
// and the table of the fee, in Lire and in Euro.
TEST_F(CifreContabilita, VentiLottiAlLimite) {
    for (const bool euro : {false, true}) {
        SCOPED_TRACE(euro ? "Euro" : "Lire");
        Clic(euro ? "optEuro" : "optLire");
        Scegli("Combo2", C<QComboBox>("Combo2")->itemText(4));
        for (int lotto = 1; lotto <= 20; ++lotto) {
            Scrivi(euro ? "dfImportoLotto" : "wfImportoLotto", "1000000000000");
            Clic("Command1");
        }
        Clic("ComCalcola");
        EXPECT_TRUE(registro_.messaggi.empty());
        EXPECT_TRUE(C<QPlainTextEdit>("RichTextBox2")->toPlainText().contains("TOTALI"));
        // Twenty lotti scroll up and down; every line is whole across.
        for (const char* pannello : {"RichTextBox1", "RichTextBox2"})
            EXPECT_EQ(C<QPlainTextEdit>(pannello)->horizontalScrollBar()->maximum(), 0) << pannello;
        QStringList tagli = TestiTagliati(f).filter(QRegularExpression("^(?!RichTextBox)"));
        EXPECT_TRUE(tagli.isEmpty()) << tagli.join("\n").toStdString();
        f.Scarica();
        SetUp();
    }
}

using CifreCalcolatrice = CifreUtilita<velto::frmUTI_CALCOLATRI>;

// The widest display: a sign, fifteen digits and a three-digit exponent.
// -1 / 3 divided seven times by 999.999.999.999.999 is -3,33...E-106.
TEST_F(CifreCalcolatrice, DisplayPiuLargo) {
    QStringList tasti = {"Operator(3)", "Number(1)", "Operator(0)", "Number(3)"};
    for (int volta = 0; volta < 7; ++volta) {
        tasti << "Operator(0)";
        for (int cifra = 0; cifra < 15; ++cifra) tasti << "Number(9)";
    }
    tasti << "Operator(4)";
    for (const QString& tasto : tasti) Clic(tasto);
    const QString display = C<QLabel>("Readout")->text();
    EXPECT_TRUE(display.startsWith("-3,3333333333333")) << display.toStdString();
    EXPECT_TRUE(display.endsWith("E-106")) << display.toStdString();
    Intere();
}

}  // namespace
