// The Lire-to-Euro conversion window: its buttons against the Lire files and
// the converters present, the confirmation, the report of the result.
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "conversione_euro.h"
#include "file_dati.h"
#include "frmGEN_Conversione.h"
#include "prova_finestra.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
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
        for (const char* codice : {"PDL", "SC1", "SC2", "AGP"}) velto::RegistraConvertitore(codice, Copia);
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
    EXPECT_EQ(annulla.messaggi[0].testo, "I FILE DATI IN EURO VERRANNO SOVRASCRITTI");
    EXPECT_EQ(annulla.messaggi[0].titolo, "ATTENZIONE");
    EXPECT_EQ(annulla.messaggi[0].icona, velto::Icona::Esclamativa);
    EXPECT_EQ(annulla.messaggi[0].pulsanti, velto::Pulsanti::OKAnnulla);
    EXPECT_EQ(LeggiByte("INP_PDL_E.DAP"), "vecchio");
    EXPECT_FALSE(std::filesystem::exists("INT_PDL_E.DAP"));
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

}  // namespace
