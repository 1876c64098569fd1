// The Lire-to-Euro conversion window: its buttons against the Lire files and
// the converters present, the confirmation naming the Euro case it replaces,
// the copies kept of that case, the report of the result.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversione_euro.h"
#include "file_dati.h"
#include "frmGEN_Conversione.h"
#include "prova_finestra.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::FileNellaCartella;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// A converter with the simplest layout: one amount, copied as it is. It
// records the fee code it was called under.
std::string codiceVisto;
void Copia(velto::LetturaDati& intestazione, velto::LetturaDati& dati, velto::ScritturaDati& intestazioneEuro,
           velto::ScritturaDati& datiEuro) {
    codiceVisto = Gen.CodiceParcella;
    velto::ConvertiIntestazione(intestazione, intestazioneEuro);
    datiEuro.record({dati.reale()});
}

const std::string kIntestazione = "\"C\"\r\n\"O\"\r\n\"\"\r\n\"\"\r\n";

class FinestraConversione : public velto::test::ProvaFinestra<velto::frmGEN_Conversione> {
protected:
    void SetUp() override {
        Gen = velto::StatoGenerale{};
        Gen.CodiceParcella = "PES";
        for (const char* codice : {"PDL", "SC1", "SC2", "AGP", "CS1"}) velto::RegistraConvertitore(codice, Copia);
        for (const char* codice : {"PDL", "SC2", "GEO", "AGP"}) {
            ScriviByte(std::string("INT_") + codice + ".DAP", kIntestazione);
            ScriviByte(std::string("INP_") + codice + ".DAP", "1000\r\n");
        }
        ScriviByte("INT_SC1.DAP", kIntestazione);  // a header alone offers nothing
        ScriviByte("INP_PDL_E.DAP", "vecchio");
    }
    QPushButton* Pulsante(int i) { return C<QPushButton>(QString("cmdConverti_%1").arg(i)); }
};

TEST_F(FinestraConversione, PulsantiSecondoIFileInLireEIConvertitori) {
    const char* didascalie[15] = {"AGGIORNAMENTO PREZZI",
                                  "COLLAUDO STATICO 1",
                                  "COLLAUDO STATICO 2",
                                  "INGEGNERE CAPO",
                                  "PROGETTAZIONE E D.L. 1",
                                  "PROGETTAZIONE E D.L. 2",
                                  "PRESTAZIONI GEOTECNICHE",
                                  "SICUREZZA CANTIERI 1",
                                  "SICUREZZA CANTIERI 2",
                                  "PERIZIE ESTIMATIVE",
                                  "PIANI PARTICELLARI DI ESPROPRIO",
                                  "STATI DI CONSISTENZA",
                                  "RILIEVI MANUFATTI",
                                  "RILIEVI PLANO-ALTIMETRICI",
                                  "COLLAUDO AMMINISTRATIVO"};
    Apri([&] {
        EXPECT_EQ(f.windowTitle(), "Conversione file DATI da LIRE ad EURO");
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(Pulsante(i)->text(), didascalie[i]) << i;
            // AGP, PDL and SC2 have both; GEO has no converter, SC1 no input file.
            EXPECT_EQ(Pulsante(i)->isEnabled(), i == 0 || i == 4 || i == 8) << i;
        }
        ScriviByte("INP_SC1.DAP", "1\r\n");  // noticed only at the next opening
        EXPECT_FALSE(Pulsante(7)->isEnabled());
        Clic("cmdESCI");
    });
    EXPECT_FALSE(f.Caricata());
    Apri([&] {
        EXPECT_TRUE(Pulsante(7)->isEnabled());
        f.close();
    });
    EXPECT_TRUE(registro_.messaggi.empty());
}

TEST_F(FinestraConversione, AnnullaNonToccaNulla) {
    velto::test::RegistroMessaggi annulla(velto::Risposta::Annulla);
    Apri([&] {
        Pulsante(4)->click();
        f.close();
    });
    ASSERT_EQ(annulla.messaggi.size(), 1u);
    EXPECT_EQ(annulla.messaggi[0].testo,
              "I FILE DATI IN EURO VERRANNO SOVRASCRITTI\n\nIL CASO IN EURO CHE SARÀ SOSTITUITO (E CONSERVATO A "
              "PARTE) NON HA INTESTAZIONE: MANCA IL FILE INT_PDL_E.DAP");
    EXPECT_EQ(annulla.messaggi[0].titolo, "ATTENZIONE");
    EXPECT_EQ(annulla.messaggi[0].icona, velto::Icona::Esclamativa);
    EXPECT_EQ(annulla.messaggi[0].pulsanti, velto::Pulsanti::OKAnnulla);
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "vecchio");
    EXPECT_FALSE(std::filesystem::exists("INT_PDL_E.DAP"));
    EXPECT_FALSE(std::filesystem::exists("INP_PDL_E.DAP.sostituito"));
}

TEST_F(FinestraConversione, ConvertitoreCondivisoRiceveIlCodiceEdEseguitaSoloDopo) {
    Apri([&] {
        Pulsante(8)->click();        // SICUREZZA CANTIERI 2
        Pulsante(0)->click();        // AGGIORNAMENTO PREZZI sets no code
        EXPECT_TRUE(f.isVisible());  // the window stays open
        f.close();
    });
    EXPECT_EQ(Gen.CodiceParcella, "SC2");
    EXPECT_EQ(codiceVisto, "SC2");
    EXPECT_EQ(LeggiByte("INT_SC2_E.DAP"), "\"C\",\"O\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_SC2_E.DAP"), "1000\r\n");
    EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"), "1000\r\n");
    ASSERT_EQ(registro_.messaggi.size(), 4u);
    EXPECT_EQ(registro_.messaggi[1].testo, "CONVERSIONE ESEGUITA");
    EXPECT_EQ(registro_.messaggi[1].titolo, "MESSAGGIO");
    EXPECT_EQ(registro_.messaggi[1].icona, velto::Icona::Informazione);
}

TEST_F(FinestraConversione, ConversioneFallitaNominaIlFileENonCambiaNulla) {
    ScriviByte("INP_PDL.DAP", "mille\r\n");
    Apri([&] {
        Pulsante(4)->click();
        f.close();
    });
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_TRUE(registro_.messaggi[1].testo.contains("INP_PDL.DAP"));
    EXPECT_NE(registro_.messaggi[1].testo, "CONVERSIONE ESEGUITA");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "vecchio");
    EXPECT_FALSE(std::filesystem::exists("INT_PDL_E.DAP"));
}

// A Lire static-testing case converted over an unrelated Euro case of the
// same kind: the question names the Euro case's client and subject; O.K.
// keeps both its files beside, byte for byte, under the first free names (a
// copy kept by an earlier conversion is never written over), then writes the
// Euro case, and the message says where the old one is.
TEST_F(FinestraConversione, SopraUnCasoInEuroLoNominaELoConserva) {
    ScriviByte("INT_CS1.DAP", "\"Comune di Forlì\"\r\n\"Collaudo palestra\"\r\n\"\"\r\n\"\"\r\n");
    ScriviByte("INP_CS1.DAP", "2500000\r\n");
    const std::string intestazioneEuro = "\"Comune di Bertinoro\",\"Collaudo scuola media\",\"Det. 12\",\"\"\r\n";
    const std::string datiEuro = "1291.14\r\n0,0,\"\",1\r\n";
    ScriviByte("INT_CS1_E.DAP", intestazioneEuro);
    ScriviByte("INP_CS1_E.DAP", datiEuro);
    ScriviByte("INT_CS1_E.DAP.sostituito", "copia di prima");
    Apri([&] {
        ASSERT_TRUE(Pulsante(1)->isEnabled());
        QTest::mouseClick(Pulsante(1), Qt::LeftButton);
        f.close();
    });
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_EQ(registro_.messaggi[0].testo,
              "I FILE DATI IN EURO VERRANNO SOVRASCRITTI\n\nIL CASO IN EURO CHE SARÀ SOSTITUITO (E CONSERVATO A "
              "PARTE) È:\n\nCOMMITTENTE: Comune di Bertinoro\nOGGETTO: Collaudo scuola media");
    EXPECT_EQ(registro_.messaggi[0].titolo, "ATTENZIONE");
    EXPECT_EQ(registro_.messaggi[0].pulsanti, velto::Pulsanti::OKAnnulla);
    EXPECT_EQ(LeggiByte("INT_CS1_E.DAP.sostituito.2"), intestazioneEuro);
    EXPECT_EQ(LeggiByte("INP_CS1_E.DAP.sostituito"), datiEuro);
    EXPECT_EQ(LeggiByte("INT_CS1_E.DAP.sostituito"), "copia di prima");
    EXPECT_EQ(LeggiByte("INT_CS1_E.DAP"), "\"Comune di Forlì\",\"Collaudo palestra\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_CS1_E.DAP"), "2500000\r\n");
    EXPECT_EQ(registro_.messaggi[1].testo,
              "CONVERSIONE ESEGUITA\n\nIL CASO IN EURO SOSTITUITO È CONSERVATO COME\n\n"
              "INT_CS1_E.DAP.sostituito.2\nINP_CS1_E.DAP.sostituito\n\nNELLA CARTELLA\n\n" +
                  QString::fromStdString(cartella_.percorso().string()));
    EXPECT_EQ(registro_.messaggi[1].titolo, "MESSAGGIO");
    EXPECT_EQ(registro_.messaggi[1].icona, velto::Icona::Informazione);
    EXPECT_EQ(
        FileNellaCartella(),
        (std::vector<std::string>{
            "INP_AGP.DAP", "INP_CS1.DAP", "INP_CS1_E.DAP", "INP_CS1_E.DAP.sostituito", "INP_GEO.DAP", "INP_PDL.DAP",
            "INP_PDL_E.DAP", "INP_SC2.DAP", "INT_AGP.DAP", "INT_CS1.DAP", "INT_CS1_E.DAP", "INT_CS1_E.DAP.sostituito",
            "INT_CS1_E.DAP.sostituito.2", "INT_GEO.DAP", "INT_PDL.DAP", "INT_SC1.DAP", "INT_SC2.DAP"}));
}

// What the question says of the Euro case, as its files stand; the copies
// follow the files that were there. With no Euro case the question says only
// that none will be replaced, never that Euro files will be written over,
// and the report and the files are those of a conversion as it always was.
TEST_F(FinestraConversione, LaDomandaDiceQualeCasoInEuroSiSostituisce) {
    const QString kDomanda = "I FILE DATI IN EURO VERRANNO SOVRASCRITTI";
    const QString kSostituito = kDomanda + "\n\nIL CASO IN EURO CHE SARÀ SOSTITUITO (E CONSERVATO A PARTE) ";
    struct Caso {
        const char* nome;
        std::optional<std::string> intestazione;  // INT_AGP_E.DAP; none: no file
        std::optional<std::string> dati;          // INP_AGP_E.DAP
        QString domanda;
    };
    const std::string lungo(150, 'x');
    const Caso casi[] = {
        {"nessun caso", std::nullopt, std::nullopt,
         "NON ESISTE UN CASO IN EURO DI QUESTO TIPO: NESSUN CASO SARÀ SOSTITUITO"},
        {"solo i dati", std::nullopt, "12\r\n", kSostituito + "NON HA INTESTAZIONE: MANCA IL FILE INT_AGP_E.DAP"},
        {"solo l'intestazione", "\"Rossi\",\"Via Po\",\"\",\"\"\r\n", std::nullopt,
         kSostituito + "È:\n\nCOMMITTENTE: Rossi\nOGGETTO: Via Po"},
        // Texts of many lines go on one; a long one is cut.
        {"testi lunghi", "\"Comune di Cesena\r\nUfficio tecnico\",\"" + lungo + "\",\"\",\"\"\r\n", "1\r\n",
         kSostituito +
             "È:\n\nCOMMITTENTE: Comune di Cesena Ufficio tecnico\nOGGETTO: " + QString(99, QLatin1Char('x')) + "…"},
        // A damaged header: what is wrong with it, as every unreadable file
        // is told, and it is kept as it is.
        {"intestazione danneggiata", "\"Rossi\"\r\n", "1\r\n",
         kSostituito +
             "HA L'INTESTAZIONE DANNEGGIATA:\n\nIL FILE INT_AGP_E.DAP NON È LEGGIBILE:\n\nIL FILE FINISCE PRIMA "
             "DEL DATO N. 2 (RIGA 2)"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        velto::test::CartellaTemporanea propria;
        velto::RegistraConvertitore("AGP", Copia);
        ScriviByte("INT_AGP.DAP", kIntestazione);
        ScriviByte("INP_AGP.DAP", "1000\r\n");
        if (caso.intestazione)
            ScriviByte("INT_AGP_E.DAP", *caso.intestazione);
        if (caso.dati)
            ScriviByte("INP_AGP_E.DAP", *caso.dati);
        registro_.messaggi.clear();
        Apri([&] {
            Pulsante(0)->click();
            f.close();
        });
        ASSERT_EQ(registro_.messaggi.size(), 2u);
        EXPECT_EQ(registro_.messaggi[0].testo, caso.domanda) << registro_.messaggi[0].testo.toStdString();
        std::vector<std::string> attesi = {"INP_AGP.DAP", "INP_AGP_E.DAP"};
        QString esito = "CONVERSIONE ESEGUITA";
        if (caso.intestazione || caso.dati) {
            esito += "\n\nIL CASO IN EURO SOSTITUITO È CONSERVATO COME\n";
            if (caso.intestazione)
                esito += "\nINT_AGP_E.DAP.sostituito";
            if (caso.dati) {
                esito += "\nINP_AGP_E.DAP.sostituito";
                attesi.push_back("INP_AGP_E.DAP.sostituito");
            }
            esito += "\n\nNELLA CARTELLA\n\n" + QString::fromStdString(propria.percorso().string());
        }
        attesi.insert(attesi.end(), {"INT_AGP.DAP", "INT_AGP_E.DAP"});
        if (caso.intestazione)
            attesi.push_back("INT_AGP_E.DAP.sostituito");
        EXPECT_EQ(registro_.messaggi[1].testo, esito) << registro_.messaggi[1].testo.toStdString();
        EXPECT_EQ(FileNellaCartella(), attesi);
        EXPECT_EQ(LeggiByte("INT_AGP_E.DAP.sostituito"), caso.intestazione.value_or(""));
        EXPECT_EQ(LeggiByte("INP_AGP_E.DAP.sostituito"), caso.dati.value_or(""));
        EXPECT_EQ(LeggiByte("INP_AGP_E.DAP"), "1000\r\n");
    }
}

// A Euro case that cannot be replaced (its header made read-only by the
// user): the message names the file, nothing is converted and no copy is
// left behind.
TEST_F(FinestraConversione, CasoInEuroNonSostituibileNonConverteNulla) {
    ScriviByte("INT_PDL_E.DAP", "\"Bianchi\",\"Villa\",\"\",\"\"\r\n");
    std::filesystem::permissions("INT_PDL_E.DAP", std::filesystem::perms::owner_read);
    const std::vector<std::string> prima = FileNellaCartella();
    Apri([&] {
        Pulsante(4)->click();
        f.close();
    });
    ASSERT_EQ(registro_.messaggi.size(), 2u);
    EXPECT_TRUE(registro_.messaggi[0].testo.contains("COMMITTENTE: Bianchi"));
    EXPECT_TRUE(registro_.messaggi[1].testo.startsWith("IL FILE INT_PDL_E.DAP NON PUÒ ESSERE SALVATO"))
        << registro_.messaggi[1].testo.toStdString();
    EXPECT_EQ(FileNellaCartella(), prima);
    EXPECT_EQ(LeggiByte("INT_PDL_E.DAP"), "\"Bianchi\",\"Villa\",\"\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "vecchio");
}

}  // namespace
