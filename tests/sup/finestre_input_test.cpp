// Whole entries of a procedure-support case through the real dialogs, each
// checked against the case file it must leave.
#include "figlio.h"
#include "frmSUP_INCENTIVO.h"
#include "input_dati_sup.h"
#include "prova_input.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

const std::string Intestazione = "\"Comune di Roma\"\r\n\"Scuola via Verdi\"\r\n\"\"\r\n\"\"\r\n";
// Its incentive (1.3) is not what the incentive window would work out for
// option 3 at 150,000 (1.25): an entry confirmed unchanged keeps it.
const std::string CasoSalvato = "150000,120000,1.3,3,7,18000,\"101000\",\"010001\"\r\n10,500,\"CONCORDATA\",2\r\n";

// What the data window shows when it appears: the five boxes, then the
// ticked services inside and outside as flags.
struct Mostrato {
    std::vector<double> caselle;  // design, executed, quota, fee, incentive
    std::string interno, esterno;
};

std::function<void(QWidget&)> Mostra(const Mostrato& atteso) {
    return [atteso](QWidget& f) {
        std::vector<double> caselle;
        for (const char* nome : {"dfImportoLavori", "dfImportoLavoriEseguiti", "dfQuota", "dfOnorario", "dfIncentivo"})
            caselle.push_back(Valore(f, nome));
        EXPECT_EQ(caselle, atteso.caselle);
        std::string interno, esterno;
        for (int i = 1; i <= 6; ++i) {
            interno += Spuntata<QCheckBox>(f, QString("chkAliquoteI(%1)").arg(i)) ? '1' : '0';
            esterno += Spuntata<QCheckBox>(f, QString("chkAliquoteE(%1)").arg(i)) ? '1' : '0';
        }
        EXPECT_EQ(interno, atteso.interno);
        EXPECT_EQ(esterno, atteso.esterno);
    };
}

std::function<void(QWidget&)> OpzioneMostrata(int opzione) {
    return [opzione](QWidget& f) {
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Spuntata<QRadioButton>(f, QString("optComplessita(%1)").arg(i)), i == opzione) << i;
    };
}

// The fee is in Euro only.
class InputSUP : public ProvaInput {
protected:
    InputSUP() : ProvaInput("SUP", InputDatiSUP) {}
    void SetUp() override { Valuta(false); }
};

// No case file: a new case, its incentive 1.5 (option 1 at 0). Option 2 at
// 150,000 (first band): 0.75 + 0.65 = 1.4, put in the box by the incentive
// window's O.K.
TEST_F(InputSUP, CasoNuovo) {
    CatenaDialoghi catena;
    catena.Intestazione({{"txtCommittente", "Comune di Roma"}, {"txtIncarico", "Scuola via Verdi"}})
        .Premi("frmSUP_DATI",
               {{"dfImportoLavori", "150000"},
                {"dfImportoLavoriEseguiti", "120000"},
                {"dfOnorario", "18000"},
                {"chkAliquoteI(1)", true},
                {"chkAliquoteI(3)", true},
                {"chkAliquoteE(2)", true},
                {"chkAliquoteE(6)", true}},
               "cmdCalcolaIncentivo")
        .Controlla(Mostra({{0, 0, 7, 0, 1.5}, "000000", "000000"}))
        .Premi("frmSUP_INCENTIVO", {{"optComplessita(2)", true}}, "btnOK")
        .Controlla(OpzioneMostrata(1))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Controlla([](QWidget& f) { EXPECT_EQ(Valore(f, "dfIncentivo"), 1.4); })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INT_SUP_E.DAP"), Intestazione);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), "150000,120000,1.4,2,7,18000,\"101000\",\"010001\"\r\n0,0,\"\",1\r\n");
}

// A change confirmed unchanged writes the same bytes, its incentive included;
// the saved services are ticked and disabled in the other group.
TEST_F(InputSUP, VariazioneConfermataScriveGliStessiByte) {
    ScriviByte("INT_SUP_E.DAP", Intestazione);
    ScriviByte("INP_SUP_E.DAP", CasoSalvato);
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Controlla(Mostra({{150000, 120000, 7, 18000, 1.3}, "101000", "010001"}))
        .Controlla([](QWidget& f) {
            for (int i : {1, 3}) EXPECT_FALSE(Figlio(f, QString("chkAliquoteE(%1)").arg(i))->isEnabled()) << i;
            for (int i : {2, 6}) EXPECT_FALSE(Figlio(f, QString("chkAliquoteI(%1)").arg(i))->isEnabled()) << i;
            EXPECT_TRUE(Figlio(f, "chkAliquoteE(4)")->isEnabled());
        })
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), CasoSalvato);
}

// The incentive window opens on the case's option and the design amount in
// the box (option 3 at 100,000: 0.75 + 0.50 = 1.25); closed, it changes
// nothing; its O.K. puts its percentage in the box.
TEST_F(InputSUP, FinestraIncentivoDalCaso) {
    ScriviByte("INP_SUP_E.DAP", CasoSalvato);
    CatenaDialoghi chiusa;
    chiusa.Variazione()
        .Premi("frmSUP_DATI", {}, "cmdCalcolaIncentivo")
        .Chiudi("frmSUP_INCENTIVO", {{"optComplessita(1)", true}})
        .Controlla(OpzioneMostrata(3))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Acconti();
    Esegui(chiusa);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), CasoSalvato);

    CatenaDialoghi confermata;
    confermata.Variazione()
        .Premi("frmSUP_DATI", {{"dfImportoLavori", "100000"}, {"dfImportoLavoriEseguiti", "100000"}},
               "cmdCalcolaIncentivo")
        .Premi("frmSUP_INCENTIVO", {}, "btnOK")
        .Controlla(OpzioneMostrata(3))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Acconti();
    Esegui(confermata);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"),
              "100000,100000,1.25,3,7,18000,\"101000\",\"010001\"\r\n10,500,\"CONCORDATA\",2\r\n");
}

// "NUOVA" shows a new case, whatever an earlier case chose in the incentive
// window: option 1 at 100,000 gives 0.75 + 0.75 = 1.5.
TEST_F(InputSUP, NuovaParcellaSulCasoSalvato) {
    ScriviByte("INP_SUP_E.DAP", CasoSalvato);
    Istanza<frmSUP_INCENTIVO>().setOpzione(2);
    CatenaDialoghi catena;
    catena.NuovaParcella()
        .Premi("frmSUP_DATI", {{"dfImportoLavori", "100000"}, {"chkAliquoteE(4)", true}}, "cmdCalcolaIncentivo")
        .Controlla(Mostra({{0, 0, 7, 0, 1.5}, "000000", "000000"}))
        .Premi("frmSUP_INCENTIVO", {}, "btnOK")
        .Controlla(OpzioneMostrata(1))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Acconti();
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), "100000,0,1.5,1,7,0,\"000000\",\"000100\"\r\n0,0,\"\",1\r\n");
}

// A close box or Esc on any dialog of the entry ends it: the saved case
// stays as it was; the header keeps what its own O.K. saved.
TEST_F(InputSUP, ChiusuraLasciaIlCasoSalvatoComEra) {
    const std::string confermata = "\"Comune di Roma\"\r\n\"Scuola via Verdi\"\r\n\"\"\r\n\"cambiata\"\r\n";
    UscitaAOgniPasso(
        {
            {"frmGEN_Intestazione", {{"txtNote", "cambiata"}}, "Command1"},
            {"frmGEN_NuovoCaso", {}, "cmdVARIAZIONE"},
            {"frmSUP_DATI", {{"dfOnorario", 99.0}, {"chkAliquoteI(4)", true}}, "btnOK"},
        },
        [] {
            ScriviByte("INT_SUP_E.DAP", Intestazione);
            ScriviByte("INP_SUP_E.DAP", CasoSalvato);
        },
        [&](std::size_t uscita) {
            EXPECT_EQ(LeggiByte("INT_SUP_E.DAP"), uscita == 0 ? Intestazione : confermata);
            EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), CasoSalvato);
        },
        {}, true);
}

// A saved case that does not read: its message, and the case not written.
TEST_F(InputSUP, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    for (const char* rotto :
         {"150000,120000,1.3,3,7,18000,\"101000\"\r\n", "150000,120000,1.3,3,7,18000,\"10100\",\"010001\"\r\n",
          "150000,120000,1.3,7,7,18000,\"101000\",\"010001\"\r\n"})
        CasoIlleggibile(rotto);
}

}  // namespace
}  // namespace velto::test
