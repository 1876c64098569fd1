// The calculation criteria window: what it shows, what it hides, what O.K.
// stores and saves, and its warnings by fee code.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cambio_utente.h"
#include "criteri_per.h"
#include "decifield.h"
#include "frmPER_Criteri.h"
#include "numeri_e_stringhe.h"
#include "prova_finestra.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace {

using velto::Gen;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

const std::string kPredefiniti =
    "\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n"
    "0,0,\"SI\",\"SI\"\r\n"
    "\"NO\",0,0,\"\"\r\n"
    "\"NO\",\"NO\",\"NO\",\"NO\",\"NO\",2,4,20\r\n";

class FinestraCriteri : public velto::test::ProvaFinestra<velto::frmPER_Criteri> {
protected:
    void SetUp() override { Gen = velto::StatoGenerale{}; }
    // The window system gives the shown window the keyboard, so that the
    // focus moves as the user moves it.
    void Attiva() {
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(f.isActiveWindow());
    }
};

TEST_F(FinestraCriteri, PrimaAperturaMostraIPredefinitiEOKLiScrive) {
    Apri([&] {
        EXPECT_EQ(f.windowTitle(), "CRITERI");
        EXPECT_TRUE(Scelta("Option1"));
        EXPECT_TRUE(Scelta("Option4"));
        EXPECT_TRUE(Scelta("Option8"));
        EXPECT_TRUE(Scelta("chkCA_0"));
        EXPECT_TRUE(Scelta("chkCA_1"));
        for (const char* casella :
             {"chkStampaParere", "chkAggiuntive", "chkSpese_1", "chkSpese_2", "chkSpese_3", "chkSpese_4"})
            EXPECT_FALSE(Scelta(casella)) << casella;
        EXPECT_EQ(C<velto::Decifield>("dfPercentualeAggiuntive_1")->Valore(), 2);
        EXPECT_EQ(C<velto::Decifield>("dfPercentualeAggiuntive_2")->Valore(), 4);
        EXPECT_EQ(C<velto::Decifield>("dfPercentualeAggiuntive_3")->Valore(), 20);
        EXPECT_FALSE(Visibile("Frame4"));
        EXPECT_FALSE(Visibile("Frame5"));
        EXPECT_TRUE(Visibile("wholefield2"));
        Clic("btnOK");
    });
    EXPECT_FALSE(f.Caricata());
    EXPECT_EQ(LeggiByte("CRITERI.PER"), kPredefiniti);
    EXPECT_TRUE(registro_.messaggi.empty());
}

// A CRITERI.PER the user made read-only stays as it is, protection included;
// the window says why and stays open, the criteria in use unchanged.
TEST_F(FinestraCriteri, UnFileInSolaLetturaNonVieneSostituito) {
    const std::string salvato =
        "\"CALABRIA\",\"SEPARATE\",\"OLTRE100KM\",0\r\n3,10,\"NO\",\"SI\"\r\n\"NO\",0,0,\"\"\r\n"
        "\"NO\",\"NO\",\"NO\",\"NO\",\"NO\",2,4,20\r\n";
    velto::test::ScriviByte("CRITERI.PER", salvato);
    namespace fs = std::filesystem;
    const fs::perms solaLettura = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions("CRITERI.PER", solaLettura);
    Apri([&] {
        Clic("Option1");
        Clic("btnOK");
        ASSERT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_EQ(registro_.messaggi[0].testo.toStdString(),
                  "IL FILE CRITERI.PER NON PUÒ ESSERE SALVATO:\n\n"
                  "IL FILE È IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO");
        EXPECT_TRUE(f.isVisible());
        f.close();
    });
    EXPECT_EQ(LeggiByte("CRITERI.PER"), salvato);
    EXPECT_EQ(fs::status("CRITERI.PER").permissions(), solaLettura);
    EXPECT_EQ(Gen.CriterioCompensi, "CALCOLATA");
}

TEST_F(FinestraCriteri, IlCriterioMostraENascondeISuoiRiquadri) {
    struct Caso {
        const char* opzione;
        bool percentuale, residenza, decimaliCompensi;
    };
    Apri([&] {
        for (const Caso& caso : {Caso{"Option2", true, false, false}, Caso{"Option3", false, true, true},
                                 Caso{"Option13", false, false, true}, Caso{"Option1", false, false, true}}) {
            Clic(caso.opzione);
            EXPECT_EQ(Visibile("Frame4"), caso.percentuale) << caso.opzione;
            EXPECT_EQ(Visibile("Frame5"), caso.residenza) << caso.opzione;
            for (const char* nome : {"wholefield2", "Label2", "Label5"})
                EXPECT_EQ(Visibile(nome), caso.decimaliCompensi) << caso.opzione << " " << nome;
        }
        f.close();
    });
}

TEST_F(FinestraCriteri, OgniVoceScrittaAlSuoPostoERipresaAllaRiapertura) {
    Apri([&] {
        Clic("Option3");
        Clic("Option7");
        Clic("Option5");
        Scrivi("wholefield1", "3");
        Scrivi("wholefield2", "10");
        Clic("chkCA_0");
        Clic("chkStampaParere");
        Scrivi("dfQuotaFissa", "150,5");
        Scrivi("dfQuotaPercentuale", "0,25");
        Scrivi("lfPresidente", "Ing. Bianchi, presidente");
        Clic("chkAggiuntive");
        Clic("chkSpese_1");
        Clic("chkSpese_3");
        Scrivi("dfPercentualeAggiuntive_1", "4");
        Scrivi("dfPercentualeAggiuntive_3", "22");
        Clic("btnOK");
    });
    EXPECT_EQ(LeggiByte("CRITERI.PER"),
              "\"CALABRIA\",\"SEPARATE\",\"OLTRE100KM\",0\r\n"
              "3,10,\"NO\",\"SI\"\r\n"
              "\"SI\",150.5,.25,\"Ing. Bianchi, presidente\"\r\n"
              "\"SI\",\"SI\",\"NO\",\"SI\",\"NO\",4,4,22\r\n");
    EXPECT_EQ(Gen.CriterioCompensi, "CALABRIA");
    EXPECT_EQ(Gen.DecimaliCompensi, 10);
    EXPECT_EQ(Gen.PercIVA, 22);

    // The next opening shows the shared state, not the controls of the last one.
    Apri([&] {
        EXPECT_TRUE(Scelta("Option3"));
        EXPECT_TRUE(Scelta("Option7"));
        EXPECT_TRUE(Scelta("Option5"));
        EXPECT_FALSE(Scelta("chkCA_0"));
        EXPECT_TRUE(Scelta("chkSpese_3"));
        EXPECT_EQ(C<velto::Wholefield>("wholefield1")->Valore(), 3);
        EXPECT_EQ(C<velto::Decifield>("dfQuotaFissa")->Valore(), 150.5);
        f.close();
    });
}

TEST_F(FinestraCriteri, PercentualeSoloAssegnataResidenzaSoloCalabria) {
    Apri([&] {
        Clic("Option2");
        Scrivi("Percentualecompensi", "12,5");
        Clic("btnOK");
    });
    EXPECT_TRUE(LeggiByte("CRITERI.PER").starts_with("\"ASSEGNATA\",\"UNITE\",\"ENTRO100KM\",12.5\r\n"));
    Apri([&] {
        EXPECT_TRUE(Scelta("Option2"));
        EXPECT_EQ(C<velto::Decifield>("Percentualecompensi")->Valore(), 12.5);
        Clic("Option3");
        Clic("Option6");  // chosen, then left for another criterion
        Clic("Option1");
        Clic("btnOK");
    });
    EXPECT_TRUE(LeggiByte("CRITERI.PER").starts_with("\"CALCOLATA\",\"UNITE\",\"ENTRO100KM\",0\r\n"));
    Apri([&] {
        Clic("Option3");
        Clic("Option6");
        Clic("btnOK");
    });
    EXPECT_TRUE(LeggiByte("CRITERI.PER").starts_with("\"CALABRIA\",\"UNITE\",\"FUORIREGIONE\",0\r\n"));
}

TEST_F(FinestraCriteri, ValoreRifiutatoOChiusuraNonCambianoNulla) {
    Apri([&] {
        Clic("Option2");
        Scrivi("Percentualecompensi", "70");  // above its 60
        Clic("btnOK");
        EXPECT_TRUE(f.isVisible());
        Scrivi("Percentualecompensi", "12");
        Scrivi("dfPercentualeAggiuntive_3", "150");  // above its 100
        Clic("btnOK");
        EXPECT_TRUE(f.isVisible());
        Clic("chkSpese_1");
        f.close();  // the close box
    });
    EXPECT_EQ(f.TipodiUscita(), 0);
    EXPECT_FALSE(std::filesystem::exists("CRITERI.PER"));
    EXPECT_EQ(Gen.CriterioCompensi, "CALCOLATA");
    EXPECT_EQ(Gen.PercCompensiAssegnata, 0);
    EXPECT_EQ(Gen.PercIVA, 20);
    EXPECT_EQ(Gen.ContributoInarcassa, "NO");
}

// O.K. pressed by its access key or a click leaves the box first: a value
// above the box's maximum shows the box's message at every press and keeps
// the window open; once corrected, Alt+O saves it.
TEST_F(FinestraCriteri, AltOEClicLascianoPrimaLaCasella) {
    Apri([&] {
        Attiva();
        Clic("Option2");
        auto* casella = C("Percentualecompensi")->findChild<QLineEdit*>();
        casella->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(casella, "70");
        QTest::keyClick(casella, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(C("btnOK"), Qt::LeftButton);
        QTest::mouseClick(C("btnOK"), Qt::LeftButton);
        QTest::qWait(200);  // longer than an access key's press
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(casella->hasFocus());
        EXPECT_EQ(registro_.messaggi.size(), 3u);
        for (const auto& m : registro_.messaggi) EXPECT_EQ(m.testo, "Troppo grande !\nIL MASSIMO È 60");
        casella->selectAll();
        QTest::keyClicks(casella, "12");
        QTest::keyClick(casella, Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_FALSE(f.Caricata());
    EXPECT_TRUE(LeggiByte("CRITERI.PER").starts_with("\"ASSEGNATA\",\"UNITE\",\"ENTRO100KM\",12\r\n"));
}

// Hiding the decimals of the compensations ("ASSEGNATA") leaves the other
// decimals box as it was.
TEST_F(FinestraCriteri, CasellaDeiDecimaliNonSiAllarga) {
    Apri([&] {
        QApplication::processEvents();
        const QRect prima = C("wholefield1")->geometry();
        Clic("Option2");
        QApplication::processEvents();
        EXPECT_FALSE(Visibile("wholefield2"));
        EXPECT_EQ(C("wholefield1")->geometry().size(), prima.size());
        EXPECT_EQ(prima.height(), C("wholefield1")->sizeHint().height());
        f.close();
    });
}

// Values that no box would accept among the criteria in use (no file brings
// them: its reader holds every number to its box): O.K. says why in the box's
// own words, with the focus in that box, and saves nothing.
TEST_F(FinestraCriteri, ValoreFuoriLimiteInUsoLoDiceLaSuaCasella) {
    Gen.DecimaliTabelle = 15;
    Gen.PercIVA = 150;
    Apri([&] {
        Attiva();
        const std::pair<const char*, const char*> caselle[] = {{"wholefield1", "10"},
                                                               {"dfPercentualeAggiuntive_3", "100"}};
        for (const auto& [casella, massimo] : caselle) {
            registro_.messaggi.clear();
            QTest::mouseClick(C("btnOK"), Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(C(casella)->findChild<QLineEdit*>()->hasFocus()) << casella;
            EXPECT_EQ(registro_.messaggi.size(), 1u) << casella;
            for (const auto& m : registro_.messaggi)
                EXPECT_EQ(m.testo, QString("Troppo grande !\nIL MASSIMO È %1").arg(massimo));
            QTest::keyClicks(C(casella)->findChild<QLineEdit*>(), "2");  // over the selected text
        }
        f.close();
    });
    EXPECT_FALSE(std::filesystem::exists("CRITERI.PER"));
}

// The twenty items of a clean CRITERI.PER, a record a row.
// clang-format off
const std::vector<std::string> kVoci = {
    "\"CALCOLATA\"", "\"SEPARATE\"", "\"OLTRE100KM\"", "0",
    "3", "4", "\"NO\"", "\"NO\"",
    "\"SI\"", "100", ".5", "\"Bianchi\"",
    "\"SI\"", "\"SI\"", "\"SI\"", "\"SI\"", "\"SI\"", "4", "2", "22"};
// clang-format on

// The file of `voci`: records of 4, 4, 4 and 8 items.
std::string FileCriteri(const std::vector<std::string>& voci) {
    std::string file;
    for (std::size_t i = 0; i < voci.size(); ++i)
        file += voci[i] + (i == 3 || i == 7 || i == 11 || i + 1 == voci.size() ? "\r\n" : ",");
    return file;
}

// A number of CRITERI.PER beyond the limits of its box, though its item could
// hold it (300 decimals, where a byte holds up to 255): the damaged-file
// message names the range the box itself takes, so that a value the message
// allows is one the box accepts, and a value it refuses is refused by the box
// too (200 decimals, which "DA 0 A 255" would have allowed). A value within
// the box, typed, is saved.
TEST_F(FinestraCriteri, UnNumeroDanneggiatoNominaILimitiDellaSuaCasella) {
    struct Caso {
        const char* casella;
        int dato;
        int riga;
        const char* nelFile;
        const char* oltre;    // typed: past the box's maximum
        const char* dentro;   // typed: within the box, up to its maximum
        const char* salvato;  // that value in the file
        double valore;        // and in use
        double (*inUso)();
    };
    // clang-format off
    const Caso casi[] = {
        {"wholefield1",               5,  2, "300",   "200",    "10",    "10",    10,    [] { return double(Gen.DecimaliTabelle); }},
        {"wholefield2",               6,  2, "11",    "11",     "10",    "10",    10,    [] { return double(Gen.DecimaliCompensi); }},
        {"Percentualecompensi",       4,  1, "60.5",  "60,01",  "60",    "60",    60,    [] { return Gen.PercCompensiAssegnata; }},
        {"dfQuotaFissa",              10, 3, "1500",  "1000,5", "1000",  "1000",  1000,  [] { return Gen.QuotaFissaOrdine; }},
        {"dfQuotaPercentuale",        11, 3, "12",    "10,01",  "10",    "10",    10,    [] { return Gen.QuotaPercOrdine; }},
        {"dfPercentualeAggiuntive_1", 18, 4, "100.5", "101",    "100",   "100",   100,   [] { return Gen.PercInarcassa; }},
        {"dfPercentualeAggiuntive_2", 19, 4, "-4",    "150",    "99,99", "99.99", 99.99, [] { return Gen.PercINPS; }},
        {"dfPercentualeAggiuntive_3", 20, 4, "150",   "100,01", "100",   "100",   100,   [] { return Gen.PercIVA; }},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.casella);
        std::vector<std::string> voci = kVoci;
        if (caso.dato == 4)
            voci[0] = "\"ASSEGNATA\"";  // the agreed percentage shows under its criterion only
        voci[caso.dato - 1] = caso.nelFile;
        ScriviByte("CRITERI.PER", FileCriteri(voci));
        std::filesystem::remove("CRITERI.PER.danneggiato");
        registro_.messaggi.clear();
        // The criteria in use as start-up put them, the damaged one aside.
        Gen = velto::StatoGenerale{};
        velto::VociDanneggiate danneggiate;
        velto::LeggiCriteriPer(Gen, danneggiate);
        Apri([&] {
            auto* casella = C<velto::ControlloNumerico>(caso.casella);
            if (!casella->isVisible() || registro_.messaggi.size() != 1) {
                ADD_FAILURE() << "box hidden, or " << registro_.messaggi.size() << " messages";
                f.close();
                return;
            }
            const QString limiti =
                QString::fromStdString("FUORI DAI LIMITI DA " + velto::TestoInvariante(casella->ValoreMin()) + " A " +
                                       velto::TestoInvariante(casella->ValoreMax()));
            EXPECT_TRUE(registro_.messaggi[0].testo.startsWith(
                QString("IL FILE CRITERI.PER NON È LEGGIBILE:\n\nIL DATO N. %1 (RIGA %2) VALE %3, %4\n\n")
                    .arg(caso.dato)
                    .arg(caso.riga)
                    .arg(caso.nelFile, limiti)))
                << registro_.messaggi[0].testo.toStdString();
            Digita(caso.casella, caso.oltre);
            velto::test::ClicDelMouse(*C("btnOK"));
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(registro_.messaggi.size(), 2u);
            EXPECT_TRUE(registro_.messaggi.back().testo.startsWith("Troppo grande !\nIL MASSIMO È "))
                << registro_.messaggi.back().testo.toStdString();
            Digita(caso.casella, caso.dentro);
            velto::test::ClicDelMouse(*C("btnOK"));
            EXPECT_EQ(registro_.messaggi.size(), 2u);
            if (f.isVisible()) {
                ADD_FAILURE() << "O.K. refused a value within the box";
                f.close();
            }
        });
        voci[caso.dato - 1] = caso.salvato;
        EXPECT_EQ(LeggiByte("CRITERI.PER"), FileCriteri(voci));
        EXPECT_EQ(caso.inUso(), caso.valore);
    }
}

// A box that a choice hides holds nothing O.K. may refuse: it takes back the
// last value it accepted, whether the refused one was typed before the choice
// or already in use.
TEST_F(FinestraCriteri, CasellaNascostaRiprendeLUltimoValoreAccettato) {
    struct Caso {
        const char* nome;
        std::uint8_t decimaliCompensi;  // in use
        const char* digitato;           // then typed into the box, or nothing
        const char* salvato;            // the decimals saved under "ASSEGNATA"
    };
    const Caso casi[] = {
        {"digitato", 3, "15", "0,3"},
        {"in uso", 15, nullptr, "0,0"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Gen = velto::StatoGenerale{};
        Gen.DecimaliCompensi = caso.decimaliCompensi;
        if (!caso.digitato)
            Gen.CriterioCompensi = "ASSEGNATA";
        registro_.messaggi.clear();
        Apri([&] {
            Attiva();
            if (caso.digitato) {
                auto* casella = C("wholefield2")->findChild<QLineEdit*>();
                casella->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(casella, caso.digitato);
                // The box refuses, and the choice is made all the same.
                QTest::mouseClick(C("Option2"), Qt::LeftButton, {}, QPoint(5, C("Option2")->height() / 2));
                EXPECT_EQ(registro_.messaggi.size(), 1u);
            }
            EXPECT_FALSE(Visibile("wholefield2"));
            QTest::mouseClick(C("btnOK"), Qt::LeftButton);
            if (f.isVisible()) {
                ADD_FAILURE() << "O.K. did not save";
                f.close();
            }
        });
        EXPECT_TRUE(LeggiByte("CRITERI.PER")
                        .starts_with(std::string("\"ASSEGNATA\",\"UNITE\",\"ENTRO100KM\",0\r\n") + caso.salvato));
        EXPECT_EQ(registro_.messaggi.size(), caso.digitato ? 1u : 0u);
    }
}

// Enter on a check box or an option presses O.K., as a default button would:
// the criteria are saved as the window shows them, and it closes.
TEST_F(FinestraCriteri, InvioSuUnaSceltaConferma) {
    for (const char* nome : {"chkCA_0", "Option4"}) {
        SCOPED_TRACE(nome);
        std::filesystem::remove("CRITERI.PER");
        Apri([&] {
            auto* controllo = C(nome);
            controllo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(controllo, Qt::Key_Return);
            EXPECT_FALSE(f.isVisible());
            if (f.isVisible())
                f.close();
        });
        EXPECT_EQ(LeggiByte("CRITERI.PER"), kPredefiniti);
    }
}

TEST_F(FinestraCriteri, AvvisoDelCriterioSecondoIlCodiceDellaParcella) {
    struct Caso {
        const char* codice;
        const char* criterio;
        bool avviso;
    };
    const Caso casi[] = {
        {"GEO", "CALABRIA", true},       {"AGP", "CALCOLATA", false},  {"INC", "CALABRIA", true},
        {"CS1", "NUOVA TARIFFA", false}, {"CS2", "CALABRIA", true},    {"COA", "CALCOLATA", true},
        {"COA", "ASSEGNATA", true},      {"COA", "CALABRIA", false},   {"PDL", "NUOVA TARIFFA", true},
        {"PDL", "ASSEGNATA", false},     {"SC1", "CALABRIA", true},    {"SC1", "CALCOLATA", false},
        {"ESL", "CALCOLATA", true},      {"SC2", "CALABRIA", true},    {"SUP", "NUOVA TARIFFA", false},
        {"SUP", "CALCOLATA", true},      {"PES", "CALABRIA", false},   {"RPA", "CALCOLATA", false},
        {"", "CALABRIA", false},         {"", "NUOVA TARIFFA", false},
    };
    for (const Caso& caso : casi) {
        Gen.CodiceParcella = caso.codice;
        Gen.CriterioCompensi = caso.criterio;
        registro_.messaggi.clear();
        f.Carica();
        EXPECT_TRUE(f.Caricata());  // the warning only informs
        ASSERT_EQ(registro_.messaggi.size(), caso.avviso ? 1u : 0u) << caso.codice << " " << caso.criterio;
        if (caso.avviso) {
            const auto& m = registro_.messaggi[0];
            EXPECT_EQ(m.testo,
                      "IL CRITERIO PER I COMPENSI ACCESSORI NON SEMBRA \n\n"
                      "IN ACCORDO CON IL TIPO DI PARCELLA DA CALCOLARE.");
            EXPECT_EQ(m.titolo, "  ATTENZIONE !! ");
            EXPECT_EQ(m.icona, velto::Icona::Informazione);
            EXPECT_EQ(m.pulsanti, velto::Pulsanti::OK);
        }
        f.Scarica();
    }
}

}  // namespace

// A number with more decimals than its box takes (22.125 for the VAT) is
// damaged too: named with the box's own decimals in the one damaged-file
// message, never the box's "Troppe cifre dopo la virgola !", and the box
// shows the value in use, which the file did not change; before, the box
// refused the value at the opening and O.K. saved 0.
TEST_F(FinestraCriteri, UnNumeroConPiuDecimaliDellaSuaCasellaEDanneggiato) {
    std::vector<std::string> voci = kVoci;
    voci[9] = "100.125";
    voci[19] = "22.125";
    ScriviByte("CRITERI.PER", FileCriteri(voci));
    velto::VociDanneggiate danneggiate;
    velto::LeggiCriteriPer(Gen, danneggiate);
    EXPECT_EQ(Gen.QuotaFissaOrdine, 0);
    EXPECT_EQ(Gen.PercIVA, 20);
    Apri([&] {
        const int cifre = C<velto::Decifield>("dfPercentualeAggiuntive_3")->NumeroCifreDecimali();
        EXPECT_EQ(C<velto::Decifield>("dfQuotaFissa")->NumeroCifreDecimali(), cifre);
        const QString motivo = QString(", CON PIÙ DEI %1 DECIMALI CHE LA SUA CASELLA PUÒ CONTENERE").arg(cifre);
        EXPECT_EQ(registro_.messaggi.size(), 1u);
        for (const auto& m : registro_.messaggi)
            EXPECT_TRUE(
                m.testo.startsWith("IL FILE CRITERI.PER NON È LEGGIBILE:\n\nIL DATO N. 10 (RIGA 3) VALE 100.125" +
                                   motivo + "\nIL DATO N. 20 (RIGA 4) VALE 22.125" + motivo + "\n\n"))
                << m.testo.toStdString();
        EXPECT_EQ(Valore("dfQuotaFissa"), 0);
        EXPECT_EQ(Valore("dfPercentualeAggiuntive_3"), 20);
        velto::test::ClicDelMouse(*C("btnOK"));
    });
    EXPECT_EQ(registro_.messaggi.size(), 1u);
    voci[9] = "0";
    voci[19] = "20";
    EXPECT_EQ(LeggiByte("CRITERI.PER"), FileCriteri(voci));
}
