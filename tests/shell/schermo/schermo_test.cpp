// Start-up refuses a screen below 1024 x 768 before it touches any file.
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "frmGEN_Main.h"
#include "registro_messaggi.h"

namespace {

TEST(Schermo, AvvioSecondoLaRisoluzione) {
    const QString schermo = qEnvironmentVariable("VELTO_SCHERMO");
    const QSize dimensione(schermo.section('x', 0, 0).toInt(), schermo.section('x', 1, 1).toInt());
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), dimensione) << "screen configuration not applied";
    const bool basta = dimensione.width() >= 1024 && dimensione.height() >= 768;

    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main finestra;
    EXPECT_EQ(finestra.Carica(), basta);
    if (basta) {
        EXPECT_TRUE(registro.messaggi.empty());
        EXPECT_TRUE(std::filesystem::exists("UTENTE.DAG"));
        return;
    }
    ASSERT_EQ(registro.messaggi.size(), 1u);
    const velto::MessaggioMostrato& m = registro.messaggi[0];
    EXPECT_EQ(m.titolo, "ATTENZIONE");
    EXPECT_EQ(m.icona, velto::Icona::Informazione);
    EXPECT_EQ(m.pulsanti, velto::Pulsanti::OK);
    EXPECT_EQ(m.testo,
              "La risoluzione dello schermo non permette una corretta visione della procedura\n\n"
              "Si prega di impostare la risoluzione ad almeno 1024x768\n\n"
              "e poi far ripartire la procedura");
    EXPECT_TRUE(std::filesystem::is_empty(cartella.percorso())) << "nothing may be written";
}

}  // namespace
