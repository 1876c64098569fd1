// Whole entries of a procedure-support case through the real dialogs, each
// checked against the case file it must leave.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmSUP_INCENTIVO.h"
#include "input_dati_sup.h"
#include "velto_gen.h"

#include <QCheckBox>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using velto::Gen;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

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
            caselle.push_back(Figlio(f, nome)->property("Valore").toDouble());
        EXPECT_EQ(caselle, atteso.caselle);
        std::string interno, esterno;
        for (int i = 1; i <= 6; ++i) {
            interno += Figlio<QCheckBox>(f, QString("chkAliquoteI(%1)").arg(i))->isChecked() ? '1' : '0';
            esterno += Figlio<QCheckBox>(f, QString("chkAliquoteE(%1)").arg(i))->isChecked() ? '1' : '0';
        }
        EXPECT_EQ(interno, atteso.interno);
        EXPECT_EQ(esterno, atteso.esterno);
    };
}

std::function<void(QWidget&)> OpzioneMostrata(int opzione) {
    return [opzione](QWidget& f) {
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Figlio<QRadioButton>(f, QString("optComplessita(%1)").arg(i))->isChecked(), i == opzione) << i;
    };
}

class InputSUP : public ::testing::Test {
protected:
    void SetUp() override {
        Gen.ModoLire = 0;
        Gen.CodiceParcella = "SUP";
        Gen.NomeFileIntestazione = "INT_SUP_E.DAP";
        Gen.FileDati = "INP_SUP_E.DAP";
    }
    static void Esegui(CatenaDialoghi& catena) {
        catena.Esegui(velto::InputDatiSUP);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    }
    velto::test::CartellaTemporanea cartella;
};

// No case file: a new case, its incentive 1.5 (option 1 at 0). Option 2 at
// 150,000 (first band): 0.75 + 0.65 = 1.4, put in the box by the incentive
// window's O.K.
TEST_F(InputSUP, CasoNuovo) {
    CatenaDialoghi catena;
    catena
        .Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}, {"txtIncarico", "Scuola via Verdi"}},
               "Command1")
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
        .Controlla([](QWidget& f) { EXPECT_EQ(Figlio(f, "dfIncentivo")->property("Valore").toDouble(), 1.4); })
        .Premi("frmGEN_Acconti", {}, "OK");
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
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Controlla(Mostra({{150000, 120000, 7, 18000, 1.3}, "101000", "010001"}))
        .Controlla([](QWidget& f) {
            for (int i : {1, 3}) EXPECT_FALSE(Figlio(f, QString("chkAliquoteE(%1)").arg(i))->isEnabled()) << i;
            for (int i : {2, 6}) EXPECT_FALSE(Figlio(f, QString("chkAliquoteI(%1)").arg(i))->isEnabled()) << i;
            EXPECT_TRUE(Figlio(f, "chkAliquoteE(4)")->isEnabled());
        })
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), CasoSalvato);
}

// The incentive window opens on the case's option and the design amount in
// the box (option 3 at 100,000: 0.75 + 0.50 = 1.25); closed, it changes
// nothing; its O.K. puts its percentage in the box.
TEST_F(InputSUP, FinestraIncentivoDalCaso) {
    ScriviByte("INP_SUP_E.DAP", CasoSalvato);
    CatenaDialoghi chiusa;
    chiusa.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmSUP_DATI", {}, "cmdCalcolaIncentivo")
        .Chiudi("frmSUP_INCENTIVO", {{"optComplessita(1)", true}})
        .Controlla(OpzioneMostrata(3))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(chiusa);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), CasoSalvato);

    CatenaDialoghi confermata;
    confermata.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
        .Premi("frmSUP_DATI", {{"dfImportoLavori", "100000"}, {"dfImportoLavoriEseguiti", "100000"}},
               "cmdCalcolaIncentivo")
        .Premi("frmSUP_INCENTIVO", {}, "btnOK")
        .Controlla(OpzioneMostrata(3))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(confermata);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"),
              "100000,100000,1.25,3,7,18000,\"101000\",\"010001\"\r\n10,500,\"CONCORDATA\",2\r\n");
}

// "NUOVA" shows a new case, whatever an earlier case chose in the incentive
// window: option 1 at 100,000 gives 0.75 + 0.75 = 1.5.
TEST_F(InputSUP, NuovaParcellaSulCasoSalvato) {
    ScriviByte("INP_SUP_E.DAP", CasoSalvato);
    velto::Istanza<velto::frmSUP_INCENTIVO>().setOpzione(2);
    CatenaDialoghi catena;
    catena.Premi("frmGEN_Intestazione", {}, "Command1")
        .Premi("frmGEN_NuovoCaso", {}, "cmdNuova")
        .Premi("frmSUP_DATI", {{"dfImportoLavori", "100000"}, {"chkAliquoteE(4)", true}}, "cmdCalcolaIncentivo")
        .Controlla(Mostra({{0, 0, 7, 0, 1.5}, "000000", "000000"}))
        .Premi("frmSUP_INCENTIVO", {}, "btnOK")
        .Controlla(OpzioneMostrata(1))
        .Premi("frmSUP_DATI", {}, "btnOK")
        .Premi("frmGEN_Acconti", {}, "OK");
    Esegui(catena);
    EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), "100000,0,1.5,1,7,0,\"000000\",\"000100\"\r\n0,0,\"\",1\r\n");
}

// A close box or Esc on any dialog of the entry ends it: the saved case
// stays as it was; the header keeps what its own O.K. saved.
TEST_F(InputSUP, ChiusuraLasciaIlCasoSalvatoComEra) {
    const std::string confermata = "\"Comune di Roma\"\r\n\"Scuola via Verdi\"\r\n\"\"\r\n\"cambiata\"\r\n";
    const struct {
        const char* finestra;
        velto::test::Valori valori;
    } passi[] = {
        {"frmGEN_Intestazione", {{"txtNote", "cambiata"}}},
        {"frmGEN_NuovoCaso", {}},
        {"frmSUP_DATI", {{"dfOnorario", 99.0}, {"chkAliquoteI(4)", true}}},
    };
    for (std::size_t chiusa = 0; chiusa < std::size(passi); ++chiusa) {
        for (const bool esc : {false, true}) {
            SCOPED_TRACE(std::string(passi[chiusa].finestra) + (esc ? " Esc" : " chiusa"));
            ScriviByte("INT_SUP_E.DAP", Intestazione);
            ScriviByte("INP_SUP_E.DAP", CasoSalvato);
            CatenaDialoghi catena;
            const char* const pulsanti[] = {"Command1", "cmdVARIAZIONE"};
            for (std::size_t n = 0; n < chiusa; ++n) catena.Premi(passi[n].finestra, passi[n].valori, pulsanti[n]);
            if (esc)
                catena.Esc(passi[chiusa].finestra, passi[chiusa].valori);
            else
                catena.Chiudi(passi[chiusa].finestra, passi[chiusa].valori);
            Esegui(catena);
            EXPECT_EQ(LeggiByte("INT_SUP_E.DAP"), chiusa == 0 ? Intestazione : confermata);
            EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), CasoSalvato);
        }
    }
}

// A saved case that does not read: its message, and the case not written.
TEST_F(InputSUP, CasoSalvatoIlleggibileLoDiceENonCambiaNulla) {
    for (const char* rotto :
         {"150000,120000,1.3,3,7,18000,\"101000\"\r\n", "150000,120000,1.3,3,7,18000,\"10100\",\"010001\"\r\n",
          "150000,120000,1.3,7,7,18000,\"101000\",\"010001\"\r\n"}) {
        SCOPED_TRACE(rotto);
        ScriviByte("INP_SUP_E.DAP", rotto);
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Intestazione", {}, "Command1")
            .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")
            .Messaggio("INP_SUP_E.DAP");
        Esegui(catena);
        EXPECT_EQ(LeggiByte("INP_SUP_E.DAP"), rotto);
    }
}

}  // namespace
