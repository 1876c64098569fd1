// The pension window: the Part's examples on screen, the minimum label, the
// seniority message, saving and loading REDDITI.PER, and what outlives an
// unload.
#include "frmINA_INPENSIONE.h"

#include <QApplication>
#include <QLabel>

#include "cambio_utente.h"
#include "file_iniziali.h"
#include "file_rovinato.h"
#include "numeri_e_stringhe.h"
#include "prova_finestra.h"
#include "wholefield.h"

namespace {

class FinestraPensione : public velto::test::ProvaFinestra<velto::frmINA_INPENSIONE> {
protected:
    void SetUp() override {
        // The header survives unloads: each test starts from a run with no case loaded.
        f.Testata = {};
        f.TestataCaricata = false;
    }
    velto::Wholefield* W(const QString& nome) { return C<velto::Wholefield>(nome); }
    velto::Wholefield* Reddito(int i) { return W(QString("wfRedditi(%1)").arg(i)); }
    void Redditi(double reddito) {
        for (int i = 0; i < velto::kAnniRedditi; ++i) Reddito(i)->setValore(reddito);
    }
    QString Pensione(double anni, double giorni) {
        W("wfAnni")->setValore(anni);
        W("wfGiorni")->setValore(giorni);
        Clic("cmdCALCOLOPENSIONE");
        return velto::test::Figlio<QLineEdit>(W("wfPensioneAnnuale"))->text();
    }
    bool Minima() { return Visibile("lblPensioneMinima"); }
    std::string Righe(const std::string& testata, std::initializer_list<const char*> redditi) {
        std::string byte = testata + "\r\n";
        for (const char* reddito : redditi) byte += std::string(reddito) + "\r\n";
        return byte;
    }
};

TEST_F(FinestraPensione, AlCaricamento) {
    Apri([this] {
        EXPECT_EQ(f.windowTitle(), "CALCOLO PENSIONE INARCASSA MATURATA NELL'ANNO 2001");
        EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(Scelta("Option1"));
        EXPECT_EQ(C<QLabel>("Label1(0)")->text(), "1984");
        EXPECT_EQ(C<QLabel>("Label1(16)")->text(), "2000");
        EXPECT_EQ(C<QLabel>("Label5")->text(), "  Anzianità di Contribuzione  ");
        EXPECT_EQ(C<QLabel>("lblPensioneMinima")->text(), "    PENSIONE MINIMA    ");
        EXPECT_FALSE(Minima());
        EXPECT_TRUE(W("wfPensioneAnnuale")->Locked());
        EXPECT_EQ(Reddito(16)->Valore(), 0);
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 768);
        f.Scarica();
    });
}

// The Part's examples (worked out in pensione_inarcassa_test.cpp); exactly
// the minimum: 60 years, only 1995's 26.100.000 (x 1,121 = 29.258.100) and
// 2000's 131.541.900, M = 160.800.000 / 12 = 13.400.000, 1,2 x M.
TEST_F(FinestraPensione, EsempiEMinima) {
    velto::CreaRedditiSeManca();
    Apri([this] {
        Redditi(40000000);
        EXPECT_EQ(Pensione(20, 0), "24.219.866");
        EXPECT_FALSE(Minima());
        EXPECT_EQ(Pensione(10, 0), "16.080.000");
        EXPECT_TRUE(Minima());
        Redditi(150000000);
        EXPECT_EQ(Pensione(30, 180), "70.420.150");
        EXPECT_FALSE(Minima());
        EXPECT_NEAR(f.RedditoMedio, 130363113.33, 0.005);
        Redditi(0);
        Reddito(11)->setValore(26100000);
        Reddito(16)->setValore(131541900);
        EXPECT_EQ(Pensione(60, 0), "16.080.000");
        EXPECT_EQ(f.ImportoPensione, velto::kPensioneMinima);
        EXPECT_TRUE(Minima());
        // "Nuovo " keeps the seniority; the next calculation gives the minimum.
        Clic("Option1");
        Redditi(40000000);
        Clic("Option2");
        Clic("Option1");
        EXPECT_EQ(Reddito(5)->Valore(), 0);
        EXPECT_EQ(W("wfAnni")->Valore(), 60);
        EXPECT_FALSE(Minima());
        Clic("cmdCALCOLOPENSIONE");
        EXPECT_TRUE(Minima());
        f.Scarica();
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

// The pension shown belongs to the incomes and seniority on screen: a key
// typed into an income or the seniority takes it back to 0 and hides the
// minimum's label; passing through the boxes without a change keeps both.
TEST_F(FinestraPensione, PensioneSoloDeiDatiMostrati) {
    Apri([this] {
        Redditi(30000);
        EXPECT_EQ(Pensione(30, 200), "16.080.000");
        ASSERT_TRUE(Minima());
        for (const char* casella : {"wfRedditi(1)", "wfAnni", "wfGiorni"}) Vai(casella);
        Vai("wfRedditi(0)");
        EXPECT_EQ(velto::test::Figlio<QLineEdit>(W("wfPensioneAnnuale"))->text(), "16.080.000");
        EXPECT_TRUE(Minima());
        velto::test::TastoNellaCasella(*Reddito(1), Qt::Key_9);
        EXPECT_EQ(velto::test::Figlio<QLineEdit>(W("wfPensioneAnnuale"))->text(), "0");
        EXPECT_FALSE(Minima());

        Redditi(150000000);
        EXPECT_EQ(Pensione(30, 180), "70.420.150");
        velto::test::TastoNellaCasella(*W("wfAnni"), Qt::Key_Backspace);
        EXPECT_EQ(velto::test::Figlio<QLineEdit>(W("wfPensioneAnnuale"))->text(), "0");
        W("wfAnni")->setValore(30);
        f.Scarica();
    });
}

TEST_F(FinestraPensione, AnzianitaNulla) {
    Apri([this] {
        Redditi(40000000);
        Pensione(20, 0);
        EXPECT_EQ(Pensione(0, 100), "0");
        EXPECT_FALSE(Minima());
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "L'ANZIANITÀ NON È BEN DEFINITA\n\nIL CALCOLO NON SARÀ ESEGUITO");
    EXPECT_EQ(registro_.messaggi[0].titolo, "  ATTENZIONE !! ");
    EXPECT_EQ(registro_.messaggi[0].icona, velto::Icona::Informazione);
}

// A seniority no working life holds is refused as it is typed, by a
// message that names the limit: 70 years, 365 days, each taken, one more
// refused with the focus kept. 70 years and 365 days then compute:
// f = 1,4 + 365 x 0,0000555 = 1,4202575 of M = 60.549.666,67.
TEST_F(FinestraPensione, AnzianitaOltreUnaVitaDiLavoro) {
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    Apri([&] {
        velto::test::AttendiAttiva(f);
        Redditi(40000000);
        const struct {
            const char* casella;
            const char* digitato;
            bool rifiutato;
        } casi[] = {{"wfAnni", "300", true},
                    {"wfAnni", "71", true},
                    {"wfAnni", "70", false},
                    {"wfGiorni", "366", true},
                    {"wfGiorni", "365", false}};
        for (const auto& caso : casi) {
            SCOPED_TRACE(caso.digitato);
            Digita(caso.casella, caso.digitato);
            tab();
            EXPECT_EQ(velto::test::Figlio<QLineEdit>(W(caso.casella))->hasFocus(), caso.rifiutato);
        }
        Clic("cmdCALCOLOPENSIONE");
        EXPECT_EQ(velto::test::Figlio<QLineEdit>(W("wfPensioneAnnuale"))->text(), "85.996.118");
        f.Scarica();
    });
    QStringList testi;
    for (const auto& messaggio : registro_.messaggi) {
        testi << messaggio.testo;
        EXPECT_EQ(messaggio.titolo, " VALORE NON ACCETTABILE ");
    }
    EXPECT_EQ(testi, (QStringList{"Troppo grande !\nIL MASSIMO È 70", "Troppo grande !\nIL MASSIMO È 70",
                                  "Troppo grande !\nIL MASSIMO È 365"}));
}

// A seniority written past the limits (as no typing leaves it) is refused
// by the calculation too, in the box's own words, and nothing is computed.
TEST_F(FinestraPensione, AnzianitaScrittaOltreILimitiNonSiCalcola) {
    Apri([this] {
        Redditi(40000000);
        EXPECT_EQ(Pensione(999999999999, 999999999999), "0");
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo, "Troppo grande !\nIL MASSIMO È 70");
}

// A save right after start-up keeps the start-up header; the load after it
// brings the 17 incomes back.
TEST_F(FinestraPensione, ArchiviaDopoLAvvio) {
    velto::CreaRedditiSeManca();
    Apri([this] {
        Redditi(0);
        Reddito(0)->setValore(1000000);
        Reddito(16)->setValore(2500000);
        Clic("cmdARCHIVIA");
        EXPECT_TRUE(Scelta("Option2"));
        EXPECT_EQ(Reddito(16)->Valore(), 2500000);
        f.Scarica();
    });
    EXPECT_EQ(velto::test::LeggiByte("REDDITI.PER"),
              Righe("\"01/01/1940\",\"01/01/1979\",\"M\",0",
                    {"1000000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2500000"}));
    EXPECT_TRUE(registro_.messaggi.empty());
}

// 10 incomes load 10 boxes, the others keep theirs; 20 take 17; a second
// click on "Archiviato" does not reload; a reopening shows 0 incomes, and a
// save then still writes the header last loaded.
TEST_F(FinestraPensione, CaricamentoERiapertura) {
    velto::test::ScriviByte("REDDITI.PER",
                            Righe("\"a\",\"b\",\"c\",7", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    Apri([this] {
        Redditi(99);
        Clic("Option2");
        EXPECT_EQ(Reddito(9)->Valore(), 10);
        EXPECT_EQ(Reddito(10)->Valore(), 99);
        std::string venti = "\"d\",\"e\",\"f\",8\r\n";
        for (int i = 1; i <= 20; ++i) venti += std::to_string(i * 100) + "\r\n";
        velto::test::ScriviByte("REDDITI.PER", venti);
        Clic("Option2");  // already chosen: nothing read
        EXPECT_EQ(Reddito(10)->Valore(), 99);
        Clic("Option1");
        Clic("Option2");
        EXPECT_EQ(Reddito(16)->Valore(), 1700);
        f.Scarica();
    });
    Apri([this] {
        EXPECT_EQ(Reddito(16)->Valore(), 0);
        EXPECT_TRUE(Scelta("Option1"));
        Clic("cmdARCHIVIA");
        f.Scarica();
    });
    EXPECT_EQ(velto::test::LeggiByte("REDDITI.PER").substr(0, 21), "\"d\",\"e\",\"f\",8\r\n0\r\n0\r\n");
    EXPECT_TRUE(registro_.messaggi.empty());
}

// A file damaged before its first income changes no income; a missing one
// zeroes them; both warn.
TEST_F(FinestraPensione, FileDanneggiatoOMancante) {
    velto::test::ScriviByte("REDDITI.PER", "\"a\",\"b\"\r\n");
    Apri([this] {
        Redditi(5);
        Clic("Option2");
        EXPECT_EQ(Reddito(3)->Valore(), 5);
        Clic("Option1");
        std::filesystem::remove("REDDITI.PER");
        Redditi(5);
        Clic("Option2");
        EXPECT_EQ(Reddito(3)->Valore(), 0);
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    for (const auto& messaggio : registro_.messaggi)
        EXPECT_TRUE(messaggio.testo.contains("REDDITI.PER")) << messaggio.testo.toStdString();
}

// A damaged REDDITI.PER loaded by "Archiviato": the one message names the
// file and the item at fault, the window shows the incomes read before and
// after it (its own box and the boxes past the file's end keep theirs) and
// carries the header texts a box would take; ARCHIVIA CASO keeps the
// damaged file beside, then saves the case.
TEST_F(FinestraPensione, FileDanneggiatoCaricatoConservato) {
    const std::string testata = "\"01/01/1950\",\"01/01/1980\",\"M\",2\r\n";
    struct Caso {
        const char* nome;
        std::string byte;
        std::string motivo;           // empty for random bytes
        std::vector<double> redditi;  // the boxes from the first on, the others 5
        std::string salvato;          // the first line saved
    };
    const Caso casi[] = {
        {"an income too long for its box",
         testata + "1000000\r\n2000000\r\n100000000000000000000\r\n4\r\n",
         "IL DATO N. 7 (RIGA 4) VALE 100000000000000000000, FUORI DAI LIMITI DA 0 A 1000000000000",
         {1000000, 2000000, 5, 4},
         testata},
        {"a header text too long",
         "\"" + std::string(300, 'x') + "\",\"01/01/1980\",\"M\",2\r\n7\r\n",
         "IL DATO N. 1 HA 300 CARATTERI, PIÙ DEI 256 CHE LA SUA CASELLA PUÒ CONTENERE",
         {7},
         "\"\",\"01/01/1980\",\"M\",2\r\n"},
        {"random bytes", velto::test::ByteCasuali(300, 9), "", {}, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        registro_.messaggi.clear();
        std::filesystem::remove("REDDITI.PER.danneggiato");
        velto::test::ScriviByte("REDDITI.PER", caso.byte);
        Apri([&] {
            Redditi(5);
            Clic("Option2");
            EXPECT_EQ(registro_.messaggi.size(), 1u);
            const QString testo = registro_.messaggi.empty() ? QString() : registro_.messaggi[0].testo;
            EXPECT_TRUE(
                testo.startsWith(QString::fromStdString("IL FILE REDDITI.PER NON È LEGGIBILE:\n\n" + caso.motivo)))
                << testo.toStdString();
            EXPECT_TRUE(testo.endsWith(QString::fromStdString(
                "\n\nCON ARCHIVIA CASO I NUOVI DATI SONO SALVATI E IL FILE DANNEGGIATO È CONSERVATO COME\n\n"
                "REDDITI.PER.danneggiato\n\nNELLA CARTELLA\n\n" +
                cartella_.percorso().string())))
                << testo.toStdString();
            if (caso.motivo.find("FUORI DAI LIMITI") != std::string::npos) {
                // The range named is the one its box takes.
                const velto::Wholefield* casella = Reddito(2);
                EXPECT_TRUE(testo.contains(QString::fromStdString("FUORI DAI LIMITI DA " +
                                                                  velto::TestoInvariante(casella->ValoreMin()) + " A " +
                                                                  velto::TestoInvariante(casella->ValoreMax()))))
                    << testo.toStdString();
            }
            if (!caso.motivo.empty()) {
                for (int i = 0; i < velto::kAnniRedditi; ++i) {
                    const std::size_t k = static_cast<std::size_t>(i);
                    EXPECT_EQ(Reddito(i)->Valore(), k < caso.redditi.size() ? caso.redditi[k] : 5) << i;
                }
            }
            Clic("cmdARCHIVIA");
            f.Scarica();
        });
        EXPECT_EQ(registro_.messaggi.size(), 1u);
        EXPECT_EQ(velto::test::LeggiByte("REDDITI.PER.danneggiato"), caso.byte);
        velto::CasoRedditi salvato;
        velto::VociDanneggiate danneggiate;
        velto::LeggiRedditi("REDDITI.PER", salvato, danneggiate);
        EXPECT_TRUE(danneggiate.Nessuna());
        EXPECT_EQ(salvato.redditi.size(), 17u);
        if (!caso.salvato.empty()) {
            EXPECT_TRUE(velto::test::LeggiByte("REDDITI.PER").starts_with(caso.salvato));
        }
    }
}

// Seventeen incomes, 1.000 to 17.000, the seventh garbled: "Archiviato"
// loads the sixteen clean ones, before it and after it; the seventh box
// keeps what it holds, and the message names that income alone.
TEST_F(FinestraPensione, UnRedditoDanneggiatoNonFermaISeguenti) {
    std::string byte = "\"01/01/1950\",\"01/01/1980\",\"M\",2\r\n";
    for (int i = 1; i <= velto::kAnniRedditi; ++i)
        byte += (i == 7 ? std::string("7#00") : std::to_string(i * 1000)) + "\r\n";
    velto::test::ScriviByte("REDDITI.PER", byte);
    Apri([this] {
        Redditi(5);
        Clic("Option2");
        for (int i = 0; i < velto::kAnniRedditi; ++i) EXPECT_EQ(Reddito(i)->Valore(), i == 6 ? 5 : (i + 1) * 1000) << i;
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_TRUE(registro_.messaggi[0].testo.startsWith(
        "IL FILE REDDITI.PER NON È LEGGIBILE:\n\nIL DATO N. 11 (RIGA 8) \"7#00\" NON È UN NUMERO\n\n"))
        << registro_.messaggi[0].testo.toStdString();
}

// ARCHIVIA CASO with no case loaded keeps the first line of the file it
// replaces: a damaged file is kept beside first, and said so then.
TEST_F(FinestraPensione, ArchiviaSuUnFileDanneggiatoLoConserva) {
    const std::string danneggiato = "\"01/01/1950\",\"01/01/1980\",\"M\",2\r\n1\r\nuno\r\n";
    velto::test::ScriviByte("REDDITI.PER", danneggiato);
    Apri([this] {
        Redditi(3);
        Clic("cmdARCHIVIA");
        f.Scarica();
    });
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              QString::fromStdString("IL FILE REDDITI.PER NON È LEGGIBILE:\n\nIL DATO N. 6 (RIGA 3) \"uno\" NON È UN "
                                     "NUMERO\n\nIL FILE DANNEGGIATO È CONSERVATO COME\n\nREDDITI.PER.danneggiato\n\n"
                                     "NELLA CARTELLA\n\n" +
                                     cartella_.percorso().string()));
    EXPECT_EQ(velto::test::LeggiByte("REDDITI.PER.danneggiato"), danneggiato);
    EXPECT_TRUE(velto::test::LeggiByte("REDDITI.PER").starts_with("\"01/01/1950\",\"01/01/1980\",\"M\",2\r\n3\r\n"));
}

// A refused income: neither button acts, and the old file stays whole.
TEST_F(FinestraPensione, RedditoRifiutato) {
    velto::CreaRedditiSeManca();
    const std::string prima = velto::test::LeggiByte("REDDITI.PER");
    Apri([this] {
        Scrivi("wfRedditi(3)", "-7");
        Clic("cmdARCHIVIA");
        EXPECT_TRUE(Scelta("Option1"));
        W("wfAnni")->setValore(20);
        Clic("cmdCALCOLOPENSIONE");
        EXPECT_EQ(W("wfPensioneAnnuale")->Valore(), 0);
        f.Scarica();
    });
    EXPECT_EQ(velto::test::LeggiByte("REDDITI.PER"), prima);
}

}  // namespace
