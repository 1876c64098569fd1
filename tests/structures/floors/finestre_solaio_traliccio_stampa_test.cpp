// STAMPA of the lattice floor window: what the window hands to the report
// (lists, boxes, row captions, the stubs' parts over the supports), the
// report of one opening with the word processor, and the refusals that
// write nothing.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstddef>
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
        "Tensione tangenziale" + Spazi(8) + "4,06   Kg/cmq Ammessa : " + Spazi(3) + "6,00 Kg/cmq",
        "Cls inf.  travetto" + Spazi(5) + Spazi(4) + "50,12   Kg/cmq Ammessa : " + Spazi(2) + "87,75 Kg/cmq",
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

// A design that completes may leave a rib's stress over its allowable value:
// with small support moments the solid zones grow for the shear and turn
// the rib's moment at their end positive, on the few bottom bars that reach
// the supports, and the design does not check that section again. Class
// "250", "Fe B 38 k", block "R 38 x 12", slab 5, span 2,5 m, permanent 800,
// "1 / 13", "1 / 24", "1 / 100": the right rib's steel stands at 2294,90
// against 2200. Its line carries the mark, " >" after the figure and a blank
// before the unit, and the verdict stands under its allowable value and
// unit; the lines within their allowable values are as ever.
TEST_F(StampaSolaioTraliccio, TensioneOltreLAmmessa) {
    // Picked, then left: the block's self-weight follows on leaving.
    const auto scegli = [this](const QString& elenco, const QString& testo) {
        auto* lista = C<QComboBox>(elenco);
        lista->setCurrentText(testo);
        ASSERT_EQ(lista->currentText(), testo);
        emit lista->activated(lista->currentIndex());
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(lista, &uscita);
    };
    Scrivi("dfLuce", "2,5");  // first: 17 cm are enough for 2,5 m
    scegli("cmbTipoDiCls", "250");
    scegli("cmbTipoDiFerro", "Fe B 38 k");
    scegli("cmbTavellone", "R 38 x 12");
    scegli("cmbCCM_SIN", "1 / 13");
    scegli("cmbCCM_MEZ", "1 / 24");
    scegli("cmbCCM_DEX", "1 / 100");
    Scrivi("dfCR(2)", "800");
    Clic("comSTAMPA");
    EXPECT_TRUE(registro_.messaggi.empty());
    ASSERT_EQ(Valore("dfCR(1)"), 255);
    ASSERT_EQ(Valore("dfRisultati(12)"), 2294.9);
    ASSERT_EQ(Valore("dfVAmmessi(8)"), 2200);
    const std::string testo = velto::test::LeggiDocumento(kFile);
    // "2294,90" in columns 26 to 32, " >" in 33 and 34, "Kg/cmq" from 36,
    // "Ammessa : " from 43, "2200,00" from 53, "Kg/cmq" from 61 to 66; then
    // "NON VERIFICATA" from 53 to 66.
    const std::string oltre = "Acciaio sup. travetto" + Spazi(4) + "2294,90 > Kg/cmq Ammessa : 2200,00 Kg/cmq" + kFine +
                              Spazi(52) + "NON VERIFICATA";
    const std::size_t dove = testo.find(kFine + oltre + kFine);
    ASSERT_NE(dove, std::string::npos) << testo;
    EXPECT_GT(dove, testo.find(kFine + "IN CORRISPONDENZA DELL'INCASTRO DEX" + kFine));
    EXPECT_EQ(testo.find("NON VERIFICATA"), testo.rfind("NON VERIFICATA"));
    EXPECT_NE(testo.find(kFine + "Tensione tangenziale" + Spazi(8) + "5,28   Kg/cmq Ammessa : " + Spazi(3) +
                         "5,33 Kg/cmq" + kFine),
              std::string::npos)
        << testo;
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
