// The site-safety fee as the menus reach it: "Calcolo" of both versions in
// both currencies through the dispatch to the statement and the word
// processor; a Lire "SC2" case converted by the conversion window, then
// printed and changed from the Euro menu. (tests/app checks that the items
// and buttons are there and enabled.)
#include <QAction>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "figlio.h"
#include "frmGEN_Conversione.h"
#include "frmGEN_Main.h"
#include "parcella_atteso.h"
#include "prova_input.h"
#include "registra_sic.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace velto {
namespace {

using test::Atteso;
using test::CatenaDialoghi;
using test::Figlio;
using test::LeggiByte;
using test::LeggiDocumento;
using test::ScriviByte;

// 1/a of 100,000,000 Lire (51,645.69 Euro), service 1 only: the fee is below
// its minimum, 400,000 Lire or 206.58 Euro, x 1.3 (art. 13, 30 %) =
// 520,000 Lire or 268.554 -> 268.55 Euro.
std::string Caso(const char* codice, bool lire) {
    const bool sc2 = std::string(codice) == "SC2";
    return std::string("\"NORMALE\",1,1\r\n1,1\r\n") + (sc2 ? "6" : "5") + "\r\n\"1\",\"a\",\"" + (sc2 ? "6" : "5") +
           "\"," + (lire ? "100000000,0" : "51645.69,0") + "\r\n\"10000\",\"" + std::string(sc2 ? 50 : 25, '0') +
           "\",\"000000\"\r\n0,0,\"\",1\r\n";
}

TEST(MenuSIC, VoceCalcoloScriveLaParcellaEApreIlWordProcessor) {
    struct Voce {
        const char* codice;
        bool lire;
        const char* nome;
    };
    const Voce voci[] = {
        {"SC1", true, "PARCELLE_SC1_VS"},
        {"SC2", true, "PARCELLE_SC2_VS"},
        {"SC1", false, "PARCELLE_SC1_E_VS"},
        {"SC2", false, "PARCELLE_SC2_E_VS"},
    };
    for (const Voce& v : voci) {
        for (const bool leggibile : {true, false}) {
            SCOPED_TRACE(std::string(v.nome) + (leggibile ? " leggibile" : " rifiutato"));
            test::CartellaTemporanea cartella;
            test::PreparaCartellaParcella(v.codice, v.lire);
            Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
            const std::string file = std::string("INP_") + v.codice + (v.lire ? ".DAP" : "_E.DAP");
            ScriviByte(file, leggibile ? Caso(v.codice, v.lire) : "\"SCISSA\",0,0\r\n");
            test::RegistroAvvii registro;
            RegistraSIC();
            frmGEN_Main principale;
            QAction* voce = Figlio<QAction>(principale, v.nome);
            Gen.ModoLire = v.lire ? -1 : 0;
            Gen.CodiceParcella.clear();

            CatenaDialoghi catena;
            if (std::string(v.codice) == "SC2")  // its usual criterion is "NUOVA TARIFFA"
                catena.Messaggio("IL CRITERIO PER I COMPENSI ACCESSORI NON SEMBRA");
            catena.Criteri();
            if (!leggibile)
                catena.Messaggio(QString::fromStdString("IL FILE " + file + " NON È LEGGIBILE"));
            catena.EseguiCompleta([voce] { voce->trigger(); });

            EXPECT_EQ(Gen.CodiceParcella, v.codice);
            const std::string documento = std::string("OUT_") + v.codice + (v.lire ? ".DOC" : "_E.DOC");
            if (leggibile) {
                registro.DocumentoAperto(documento, "/usr/bin/xdg-open");
                const std::string minimo = (v.lire ? Atteso(true).voce("  ONORARIO MINIMO  400.000 x 1,3 =", "520.000")
                                                   : Atteso(false).voce("  ONORARIO MINIMO  206,58 x 1,3 =", "268,55"))
                                               .Byte();
                EXPECT_NE(LeggiDocumento(documento).find(minimo), std::string::npos);
            } else {
                registro.NessunDocumento(documento);
            }
        }
    }
}

// An "SC2" case of 1/a, 300,000,000 Lire designed and executed, services 1
// and 5, made in Lire and then converted to Euro by the conversion window.
class SC2ConvertitoInEuro : public ::testing::Test {
protected:
    void SetUp() override {
        test::PreparaCartellaParcella("SC2", true);
        Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
        ScriviByte("INP_SC2.DAP", kCasoLire);
        RegistraSIC();
        principale = std::make_unique<frmGEN_Main>();  // its menus find the routines registered
    }
    void Converti() {
        Gen.ModoLire = -1;  // the conversion window is in the utilities menu
        CatenaDialoghi catena;
        catena.ConversioneInEuro("cmdConverti_8", "SICUREZZA CANTIERI 2", "CONVERSIONE ESEGUITA");
        catena.EseguiCompleta([] { Istanza<frmGEN_Conversione>().Mostra(); });
    }
    // "Calcolo" of the Lire or the Euro menu: the document it opens.
    std::string Calcola(bool lire) {
        test::RegistroAvvii registro;
        Gen.ModoLire = lire ? -1 : 0;
        CatenaDialoghi catena;
        catena.Messaggio("IL CRITERIO PER I COMPENSI ACCESSORI NON SEMBRA").Criteri();
        QAction* voce = Figlio<QAction>(*principale, lire ? "PARCELLE_SC2_VS" : "PARCELLE_SC2_E_VS");
        catena.EseguiCompleta([voce] { voce->trigger(); });
        const std::string documento = lire ? "OUT_SC2.DOC" : "OUT_SC2_E.DOC";
        registro.DocumentoAperto(documento, "/usr/bin/xdg-open");
        return LeggiDocumento(documento);
    }

    static inline const std::string kCasoEuro =
        "\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",154937.07,154937.07\r\n\"10001\",\"" + std::string(50, '0') +
        "\",\"000000\"\r\n0,0,\"\",1\r\n";
    static inline const std::string kCasoLire =
        "\"NORMALE\",1,1\r\n1,1\r\n6\r\n\"1\",\"a\",\"6\",300000000,300000000\r\n\"10001\",\"" + std::string(50, '0') +
        "\",\"000000\"\r\n0,0,\"\",1\r\n";

    test::CartellaTemporanea cartella;
    std::unique_ptr<frmGEN_Main> principale;
};

// The statement of that case in the currency: its amount `importo`, the
// fees of services 1 and 5, the total and, in Lire, the total in Euro.
Atteso ParcellaSC2(bool lire, const std::string& importo, const std::string& servizio1, const std::string& servizio5,
                   const std::string& totale, const std::string& euro = {}) {
    Atteso atteso(lire);
    atteso.Intestazione("Per le prestazioni previste dal D.Lgs 494/96 relative a :", test::kSpecifica)
        .riga("1 - CLASSE/CATEGORIA    1/a")
        .lavori(" - LAVORI DI PROGETTO", importo, 5)
        .lavori(" - LAVORI ESEGUITI         ", importo, 5)
        .Compensi("30", importo)
        .Onorari();
    const auto blocco = [&](const std::string& aliquota, const std::string& onorario) {
        atteso.riga("  1 - CLASSE/CATEGORIA    1/a      D.M. 4-aprile-2001 ").lavori("- Lavori ", importo, 3);
        atteso.colonne({{1, "  - Percentuale Tab. A = 7,619036%"}, {38, " su  "}, {48, atteso.Colonna(importo, 16)}})
            .riga("  - Aliquota = " + aliquota)
            .voce("    7,619036% x " + aliquota + " x " + importo + " x 1,3 =", onorario);
    };
    atteso.riga("PRIME INDICAZIONI E PRESCRIZIONI");
    blocco("0,02", servizio1);
    atteso.riga("COORDINATORE PER L'ESECUZIONE ( Art. 5 - comma 1 )");
    blocco("0,25", servizio5);
    atteso.Totali(totale, euro);
    return atteso;
}

// The converted case prints in Euro the Lire statement's fees converted.
// Lire: P = 10^3.796119632 x 300,000,000^-0.362475797 + 2.3301 = 7.6190364..
// -> 7,619036 % (6 decimals up to 500,000,000); art. 13 30 %, 1.3;
//  1: 300,000,000 x 7.619036 x 0.02 / 100 x 1.3 = 594,284.8 -> 594,284
//     (minimum 400,000 x 1.3 = 520,000);
//  5: x 0.25 = 7,428,560.1 -> 7,428,560 (minimum 3,250,000);
//  total 8,022,844, in Euro 8,022,844 / 1936.27 = 4,143.453 -> 4.143,45.
// Euro: 300,000,000 / 1936.27 = 154,937.0697 -> 154,937.07, back in Lire
// 300,000,000.53 -> 300,000,001 for the percentage: 7,619036 % again;
//  1: 154,937.07 x 7.619036 x 0.02 / 100 x 1.3 = 306.922 -> 306,92
//     (594,284 Lire = 306.922 Euro; minimum 206.58 x 1.3 = 268.55);
//  5: x 0.25 = 3,836.531 -> 3.836,53 (7,428,560 Lire = 3,836.531 Euro;
//     minimum 1,291.14 x 1.3 = 1,678.48);
//  total 4.143,45, as the Lire statement's Euro amount.
TEST_F(SC2ConvertitoInEuro, StampaInEuroLaParcellaInLireConvertita) {
    EXPECT_EQ(Calcola(true), ParcellaSC2(true, "300.000.000", "594.284", "7.428.560", "8.022.844", "4.143,45").Byte());
    Converti();
    EXPECT_EQ(LeggiByte("INP_SC2_E.DAP"), kCasoEuro);
    EXPECT_EQ(Calcola(false), ParcellaSC2(false, "154.937,07", "306,92", "3.836,53", "4.143,45").Byte());
}

// "Input Dati" of the Euro menu takes the converted case up for a change:
// its lotto in the Euro boxes; confirmed unchanged, the same bytes.
TEST_F(SC2ConvertitoInEuro, InputDatiInEuroVariaIlCasoConvertito) {
    Converti();
    Gen.ModoLire = 0;
    CatenaDialoghi catena;
    catena.Variazione()
        .Premi("frmGEN_Tipologia", {}, "OKButton")
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& f) { EXPECT_EQ(test::Testo(f, "Label1"), "LOTTO n° 1"); })
        .Premi("frmSIC_Importi", {}, "Command1")
        .Controlla([](QWidget& f) {
            test::CaselleDellaValuta(f, {"Importo1", "Importo2"});
            EXPECT_DOUBLE_EQ(test::Valore(f, "dfImporto1"), 154937.07);
            EXPECT_DOUBLE_EQ(test::Valore(f, "dfImporto2"), 154937.07);
        })
        .Premi("frmSIC_Prestazioni", {}, "Command1")
        .Controlla([](QWidget& f) {
            EXPECT_TRUE(test::Spuntata(f, "Check1"));
            EXPECT_TRUE(test::Spuntata(f, "Check5"));
        })
        .Premi("frmGEN_Classe", {}, "cmdFINE")
        .Acconti();
    QAction* voce = Figlio<QAction>(*principale, "PARCELLE_SC2_E_ID");
    catena.EseguiCompleta([voce] { voce->trigger(); });
    EXPECT_EQ(Gen.CodiceParcella, "SC2");
    EXPECT_EQ(Gen.FileDati, "INP_SC2_E.DAP");
    EXPECT_EQ(LeggiByte("INP_SC2_E.DAP"), kCasoEuro);
    EXPECT_EQ(LeggiByte("INP_SC2.DAP"), kCasoLire);
}

}  // namespace
}  // namespace velto
