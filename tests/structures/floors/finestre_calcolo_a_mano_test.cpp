// The steel-beam floor and the cantilever that the manual works out by hand
// (manuale.html, "Solai e sbalzi a putrelle: il calcolo rifatto a mano"):
// the windows, opened afresh and given the data the page names, show the
// figures worked out there, the calculation passes through the intermediate
// figures of the page, and the page states every one of them, as it states
// the NP beams, steels and planks the program computes with. A figure
// changed in the program or on the page fails here.
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decifield.h"
#include "figlio.h"
#include "finestre_putrelle.h"
#include "frmSTRUTTURE_CarichiAccidentali.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "frmVER_SBALZI_P.h"
#include "frmVER_SOLAIO_P.h"
#include "numeri_e_stringhe.h"
#include "profili_acciaio.h"
#include "sbalzo.h"
#include "solaio_putrelle.h"
#include "tavelloni.h"

namespace {

using velto::test::Figlio;

// The manual's text, one line for each line the help window shows (a
// paragraph, a line break, a list item, a table row with its cells one
// blank apart), its blanks run together.
QStringList RigheDelManuale() {
    QFile file(VELTO_MANUALE);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VELTO_MANUALE;
    QString html = QString::fromUtf8(file.readAll());
    html.replace('\n', ' ');
    html.replace(QRegularExpression("<br>|</p>|</li>|</tr>|</h[1-6]>"), "\n");
    html.replace(QRegularExpression("</t[dh]>"), " ");
    html.remove(QRegularExpression("<[^>]*>"));
    QStringList righe;
    for (const QString& riga : html.split('\n')) righe << riga.simplified();
    return righe;
}

// A line of the page that works out `simbolo`: it opens with "simbolo =" and
// states "= figura".
bool Calcolato(const QStringList& righe, const QString& simbolo, const QString& figura) {
    for (const QString& riga : righe)
        if (riga.startsWith(simbolo + " =") && riga.contains("= " + figura))
            return true;
    return false;
}

struct Figura {
    const char* simbolo;
    const char* pagina;  // as the page states it, with its unit
    double programma;
    double aMano;
    double tolleranza;  // 0: the figure the window shows, cut
};

void Confronta(const std::vector<Figura>& figure) {
    const QStringList righe = RigheDelManuale();
    for (const Figura& f : figure) {
        SCOPED_TRACE(f.simbolo);
        if (f.tolleranza == 0)
            EXPECT_EQ(f.programma, f.aMano);
        else
            EXPECT_NEAR(f.programma, f.aMano, f.tolleranza);
        EXPECT_TRUE(Calcolato(righe, f.simbolo, f.pagina)) << "the page does not state " << f.pagina;
    }
}

// The page's tables: a row holds the program's figures, one blank apart.
TEST(CalcoloAMano, TabelleDellaPagina) {
    const QStringList righe = RigheDelManuale();
    const auto numero = [](double x) { return QString::fromStdString(velto::FormaGenerale(x)); };
    for (const char* altezza : {"80", "100", "120", "140", "160", "180", "200", "220", "240", "250", "260", "280",
                                "300", "320", "340", "360", "380", "400"}) {
        const velto::ProfiloINP p = velto::DatiProfiloINP(altezza);
        const QString riga = QStringList{altezza,
                                         numero(p.Larghezza),
                                         numero(p.AreaSezione),
                                         numero(p.Peso),
                                         numero(p.ModuloResistenza),
                                         numero(p.SpessoreAnima),
                                         numero(p.SpessoreAla),
                                         numero(p.MomentoInerzia)}
                                 .join(' ');
        EXPECT_TRUE(righe.contains(riga)) << riga.toStdString();
    }
    for (const char* acciaio : {"Fe 360", "Fe 430", "Fe 510"}) {
        const velto::TensioniAmmissibili t = velto::TensioniAcciaio(acciaio);
        const QString riga = QString("%1 %2 %3").arg(acciaio, numero(t.SigmaAmmissibile), numero(t.TauAmmissibile));
        EXPECT_TRUE(righe.contains(riga)) << riga.toStdString();
    }
    QString pesi = "Peso [kg/m²]";
    for (const char* tavellone : {"60 x 3", "60 x 4", "60 x 6", "60 x 8", "60 x 10"})
        pesi += ' ' + numero(velto::PesoTavellone(tavellone));
    EXPECT_TRUE(righe.contains(pesi)) << pesi.toStdString();
}

class SolaioAMano : public velto::test::ProvaPutrelle<velto::frmVER_SOLAIO_P> {
protected:
    // The load dialogs never used: the window's opening loads are their own.
    void SetUp() override {
        velto::Istanza<velto::frmSTRUTTURE_CarichiAccidentali>().Scarica();
        velto::Istanza<velto::frmSTRUTTURE_CarichiPermanenti>().Scarica();
        ProvaPutrelle::SetUp();
    }
};

// NP 160, span 4,5, height 20, everything else as the window proposes: the
// permanent-load deflection, 0,5364 against 0,45, is the check that fails.
TEST_F(SolaioAMano, EsempioDellaPagina) {
    Scegli("cmbPutrella", "160");
    Digita("dfLunghezza", "4,5");
    Digita("dfAltezza", "20");
    const std::vector<double> carichi{200, 100, 100, 38, 192, 0};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Valore(QString("dfCR(%1)").arg(i)), carichi[i - 1]) << i;
    EXPECT_EQ(Valore("dfCD(1)"), 17.9);
    EXPECT_EQ(Valore("dfCD(2)"), 0);
    EXPECT_EQ(Valore("dfIncastro"), 16);
    EXPECT_EQ(Valore("dfMezzeria"), 10);
    const std::vector<double> ammessi{1600, 924, 0.9, 0.45};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Valore(QString("dfVAmmessi(%1)").arg(i)), ammessi[i - 1]) << i;
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());  // 20 cm is above 18: no height question
    EXPECT_FALSE(Segnato(0));
    EXPECT_FALSE(Segnato(1));
    EXPECT_FALSE(Segnato(2));
    EXPECT_TRUE(Segnato(3));

    velto::DatiSolaio d;
    d.luce = 4.5;
    d.altezza = 20;
    d.interasse = 90;
    d.accidentale = 200;
    const double permanenti[] = {100, 100, 38, 192, 0};
    std::copy(std::begin(permanenti), std::end(permanenti), d.permanenti);
    d.pesoPutrella = 17.9;
    d.profilo = velto::DatiProfiloINP("160");
    const velto::RisultatiSolaio r = velto::CalcolaSolaio(d);
    const auto risultato = [this](int i) { return Valore(QString("dfRisultati(%1)").arg(i)); };
    Confronta({
        {"qacc", "180 kg/m", r.caricoAccidentale, 180, 1e-9},
        {"qperm", "387 kg/m", r.caricoPermanente, 387, 1e-9},
        {"qdir", "17,9 kg/m", r.caricoDiretto, 17.9, 1e-9},
        {"q", "584,9 kg/m", r.caricoTotale, 584.9, 1e-9},
        {"V", "1316,02 kg", risultato(1), 1316.02, 0},
        {"Lc", "4,95 m", r.luceDiCalcolo, 4.95, 1e-9},
        {"M", "1433,15 kg·m", risultato(2), 1433.15, 0},
        {"τ", "148,15 kg/cm²", risultato(4), 148.15, 0},
        {"σ", "1224,91 kg/cm²", risultato(3), 1224.91, 0},
        {"s", "4 cm", r.sezione.spessore, 4, 1e-9},
        {"Ac", "24 cm²", r.sezione.areaSoletta, 24, 1e-9},
        {"Jc", "32 cm⁴", r.sezione.inerziaSoletta, 32, 1e-9},
        {"yG", "6,8718 cm", r.sezione.baricentro, 6.8718, 5e-5},
        {"J", "2135,23 cm⁴", r.sezione.inerzia, 2135.23, 5e-3},
        {"ftot", "0,7749 cm", risultato(5), 0.7749, 0},
        {"fperm", "0,5364 cm", risultato(6), 0.5364, 0},
    });
    // The window's figures are the calculation's.
    EXPECT_EQ(r.taglio, risultato(1));
    EXPECT_EQ(r.frecciaPermanente, risultato(6));
}

// "Azioni sismiche" never confirmed: I 1, psi 0,33.
class SbalzoAMano : public velto::test::ProvaSbalzo {};

// Length 1,5, everything else as the window opens: both stresses pass.
TEST_F(SbalzoAMano, EsempioDellaPagina) {
    Scrivi("dfLunghezza", "1,5");
    const std::vector<double> carichi{400, 100, 50, 38, 144, 0};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Valore(QString("dfCR(%1)").arg(i)), carichi[i - 1]) << i;
    EXPECT_EQ(Valore("dfCD(1)"), 14.3);
    EXPECT_EQ(Valore("dfCE(1)"), 110);
    EXPECT_EQ(Valore("dfCE(2)"), 120);
    EXPECT_TRUE(Scelta("Option1"));
    Clic("ComCalcola");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_FALSE(Segnato(0));
    EXPECT_FALSE(Segnato(1));

    velto::DatiSbalzo d;
    d.lunghezza = 1.5;
    d.interasse = 90;
    d.accidentale = 400;
    const double permanenti[] = {100, 50, 38, 144, 0};
    std::copy(std::begin(permanenti), std::end(permanenti), d.permanenti);
    d.pesoPutrella = 14.3;
    d.caricoEstremita = 110;
    d.coppiaEstremita = 120;
    const velto::ProfiloINP p = velto::DatiProfiloINP("140");
    d.altezza = p.Altezza;
    d.spessoreAnima = p.SpessoreAnima;
    d.spessoreAla = p.SpessoreAla;
    d.moduloResistenza = p.ModuloResistenza;
    d.sigmaAmmissibile = 1600;
    d.tauAmmissibile = 924;
    d.sismico = true;
    const velto::RisultatiSbalzo r = velto::CalcolaSbalzo(d);
    const auto risultato = [this](int i) { return Valore(QString("dfRisultati(%1)").arg(i)); };
    Confronta({
        {"qtot", "845,86 kg/m", r.caricoTotale, 845.86, 1e-9},
        {"V", "1407,39 kg", risultato(1), 1407.39, 0},
        {"M", "1267,49 kg·m", risultato(2), 1267.49, 0},
        {"τ", "201,06 kg/cm²", risultato(4), 201.06, 0},
        {"σ", "1549,49 kg/cm²", risultato(3), 1549.49, 0},
    });
    EXPECT_EQ(r.taglio, risultato(1));
    EXPECT_EQ(r.sigma, risultato(3));
}

}  // namespace
