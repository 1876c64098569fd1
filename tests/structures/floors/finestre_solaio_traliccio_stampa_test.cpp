// STAMPA of the lattice floor window: what the window hands to the report
// (lists, boxes, row captions, the stubs' parts over the supports), the
// report of one opening with the word processor, and the refusals that
// write nothing.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cartella_temporanea.h"
#include "documento_letto.h"
#include "frmVER_SOLAIO_TRALIC.h"
#include "prova_finestra.h"
#include "stampa_solaio_traliccio.h"
#include "velto_gen.h"

namespace {

using velto::Icona;

constexpr const char* kFile = "OUT_SOLAIOT.DOC";
const std::string kFine = "\r\n";

class StampaSolaioTraliccio : public velto::test::ProvaFinestra<velto::frmVER_SOLAIO_TRALIC> {
protected:
    void SetUp() override {
        velto::Gen = velto::StatoGenerale{};
        velto::Gen.PercorsoWordProcessor = "/opt/Scrittura Testi/scrittore";
        f.Carica();
    }
    void TearDown() override { f.Scarica(); }
    void Ferro(int i, const QString& testo) { C<QComboBox>(QString("cmbFERRI(%1)").arg(i))->setEditText(testo); }
    static std::string Titolo() {
        std::string titolo;
        for (const std::string& riga : velto::TitoloSolaioTraliccio()) titolo += riga + kFine;
        return titolo;
    }
    static std::string Spazi(int n) { return std::string(n, ' '); }
};

// The opening floor (figures worked out in solaio_traliccio_test.cpp): the
// lines that carry the lists, the row captions and the stubs' split. Long
// stub: 14 mm, 1,45 m, 0,50 m over the support: "Ø = " in columns 34-37,
// 14 in 38-39, "Lun.: 1,45" in 42-51, "ml" in 54-55, "[cm " from 57.
TEST_F(StampaSolaioTraliccio, SolaioDiPartenza) {
    Clic("optVisualizza(2)");
    Clic("comSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(f.NumeroSolaio(), 1);
    EXPECT_EQ(Valore("dfRisultati(1)"), 938.96);
    EXPECT_TRUE(Scelta("optVisualizza(2)"));
    const std::string testo = velto::test::LeggiDocumento(kFile);
    EXPECT_EQ(testo.rfind(Titolo() + kFine + "Solaio n. : 1 " + kFine + "Tipo   : MONOTRAVE " + kFine, 0), 0u);
    const std::string righe[] = {
        "Luce netta" + Spazi(28) + ":  4,90 ml",
        "Altezza solettina" + Spazi(21) + ":  5    cm",
        "Tipo di laterizio" + Spazi(21) + ":  R 38 x 20",
        "Momento incastro SIN   1/16" + Spazi(6) + "603,87  Kg x ml",
        "Tensione tangenziale" + Spazi(15) + "4,06  Kg/cmq  Ammessa : " + Spazi(4) + "6,00  Kg/cmq",
        "Cls inf.  travetto" + Spazi(5) + Spazi(11) + "50,12  Kg/cmq  Ammessa : " + Spazi(3) + "87,75  Kg/cmq",
        "Moncone lungo superiore SIN" + Spazi(6) + "\xD8 = 14  Lun.: 1,45  ml [cm 50inc.-95camp.]",
        "Moncone lungo superiore DEX" + Spazi(6) + "\xD8 = 14  Lun.: 1,45  ml [cm 50inc.-95camp.]",
        "Lunghezza zona piena a SIN" + Spazi(8) + " 7,5   cm",
    };
    for (const std::string& riga : righe) EXPECT_NE(testo.find(kFine + riga + kFine), std::string::npos) << riga;
    EXPECT_EQ(testo.find("Moncone corto"), std::string::npos);
    ASSERT_EQ(registro_.avvii.size(), 1u);
    EXPECT_EQ(registro_.avvii[0].programma, "/opt/Scrittura Testi/scrittore");
    EXPECT_EQ(registro_.avvii[0].argomenti, QStringList{kFile});
}

// A second floor is appended without the title; an opening starts anew.
TEST_F(StampaSolaioTraliccio, SecondoSolaioEnuovaApertura) {
    velto::test::ScriviByte(kFile, "vecchio");
    Clic("comSTAMPA");
    const std::string primo = velto::test::LeggiDocumento(kFile);
    EXPECT_EQ(primo.rfind(Titolo(), 0), 0u);
    Clic("optSchema(2)");
    Clic("comSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(f.NumeroSolaio(), 2);
    const std::string secondo = velto::test::LeggiDocumento(kFile);
    ASSERT_EQ(secondo.rfind(primo, 0), 0u);
    EXPECT_EQ(secondo.substr(primo.size()).rfind(kFine + "Solaio n. : 2 " + kFine + "Tipo   : BITRAVE " + kFine, 0),
              0u);
    EXPECT_EQ(registro_.avvii.size(), 2u);
    f.Scarica();
    f.Carica();
    Clic("comSTAMPA");
    EXPECT_EQ(velto::test::LeggiDocumento(kFile), primo);
}

// Refused before or by the design: its message, nothing written, nothing
// started, the count as it was.
TEST_F(StampaSolaioTraliccio, NienteDaStampare) {
    struct Caso {
        const char* nome;
        QString messaggio;  // the start of it
        Icona icona;
        std::function<void()> prepara;
    };
    const Caso casi[] = {
        {"luce zero", "IL CALCOLO NON PUÒ ESSERE ESEGUITO PERCHÉ LA LUCE È ZERO", Icona::Esclamativa,
         [this] { Scrivi("dfLuce", "0"); }},
        {"ferro fuori elenco", "IL DIAMETRO INDICATO NON È PREVISTO PER QUESTO FERRO.", Icona::Informazione,
         [this] { Ferro(3, "20"); }},
        {"senza monconi", "NON È POSSIBILE VERIFICARE IL SOLAIO !\n\n   MANCANO I MONCONI", Icona::Informazione,
         [this] {
             Ferro(4, "0");
             Ferro(5, "0");
         }},
        {"carico rifiutato", "", Icona::Critica, [this] { Scrivi("dfCR(2)", "20000"); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        Clic("comSTAMPA");
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_TRUE(registro_.messaggi[0].testo.startsWith(caso.messaggio))
            << registro_.messaggi[0].testo.toStdString();
        if (!caso.messaggio.isEmpty()) {
            EXPECT_EQ(registro_.messaggi[0].icona, caso.icona);
        }
        registro_.messaggi.clear();
        EXPECT_FALSE(std::filesystem::exists(kFile));
        EXPECT_TRUE(registro_.avvii.empty());
        EXPECT_EQ(f.NumeroSolaio(), 0);
        f.Scarica();
        f.Carica();
    }
}

// A folder in the report's place: the message naming it, nothing started,
// and the next print still the first of the opening.
TEST_F(StampaSolaioTraliccio, StampaNonScrivibile) {
    std::filesystem::create_directory(kFile);
    Clic("comSTAMPA");
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_NE(registro_.messaggi[0].testo.indexOf(kFile), -1);
    EXPECT_TRUE(registro_.avvii.empty());
    EXPECT_EQ(f.NumeroSolaio(), 0);
    std::filesystem::remove(kFile);
    registro_.messaggi.clear();
    Clic("comSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    EXPECT_EQ(velto::test::LeggiDocumento(kFile).rfind(Titolo() + kFine + "Solaio n. : 1 ", 0), 0u);
    EXPECT_EQ(registro_.avvii.size(), 1u);
}

}  // namespace
