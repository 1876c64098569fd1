// The site-safety fee as the menus reach it: "Calcolo" of both Lire versions
// through the dispatch to the statement and the word processor; the Euro
// items of "SC2" do nothing. (tests/app checks that the items and buttons
// are there and enabled.)
#include <QAction>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "documento_letto.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "parcella_atteso.h"
#include "registra_sic.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

namespace velto {
namespace {

using test::CatenaDialoghi;
using test::Figlio;
using test::LeggiDocumento;
using test::ScriviByte;

// 1/a of 100,000,000 Lire, service 1 only: the fee is below its minimum.
std::string Caso(const char* codice) {
    const bool sc2 = std::string(codice) == "SC2";
    return std::string("\"NORMALE\",1,1\r\n1,1\r\n") + (sc2 ? "6" : "5") + "\r\n\"1\",\"a\",\"" + (sc2 ? "6" : "5") +
           "\",100000000,0\r\n\"10000\",\"" + std::string(sc2 ? 50 : 25, '0') + "\",\"000000\"\r\n0,0,\"\",1\r\n";
}

TEST(MenuSIC, VoceCalcoloScriveLaParcellaEApreIlWordProcessor) {
    for (const char* codice : {"SC1", "SC2"}) {
        for (const bool leggibile : {true, false}) {
            SCOPED_TRACE(std::string(codice) + (leggibile ? " leggibile" : " rifiutato"));
            test::CartellaTemporanea cartella;
            test::PreparaCartellaParcella(codice, true);
            Gen.PercorsoWordProcessor = "/usr/bin/xdg-open";
            const std::string file = std::string("INP_") + codice + ".DAP";
            ScriviByte(file, leggibile ? Caso(codice) : "\"SCISSA\",0,0\r\n");
            test::RegistroAvvii registro;
            RegistraSIC();
            frmGEN_Main principale;
            QAction* voce = Figlio<QAction>(principale, QString("PARCELLE_") + codice + "_VS");
            Gen.ModoLire = -1;

            CatenaDialoghi catena;
            if (std::string(codice) == "SC2")  // its usual criterion is "NUOVA TARIFFA"
                catena.Messaggio("IL CRITERIO PER I COMPENSI ACCESSORI NON SEMBRA");
            catena.Criteri();
            if (!leggibile)
                catena.Messaggio(QString::fromStdString("IL FILE " + file + " NON È LEGGIBILE"));
            catena.EseguiCompleta([voce] { voce->trigger(); });

            const std::string documento = std::string("OUT_") + codice + ".DOC";
            if (leggibile) {
                registro.DocumentoAperto(documento, "/usr/bin/xdg-open");
                EXPECT_NE(LeggiDocumento(documento).find("  ONORARIO MINIMO  400.000 x 1,3 ="), std::string::npos);
            } else {
                registro.NessunDocumento(documento);
            }
        }
    }
}

// The Euro items of the D.M. 4-4-2001 version do nothing.
TEST(MenuSIC, VociEuroSC2Inerti) {
    RegistraSIC();
    frmGEN_Main principale;
    for (const char* nome : {"PARCELLE_SC2_E_ID", "PARCELLE_SC2_E_VS"}) {
        Gen.CodiceParcella = "AGP";
        Figlio<QAction>(principale, nome)->trigger();
        EXPECT_EQ(Gen.CodiceParcella, "AGP") << nome;
    }
}

}  // namespace
}  // namespace velto
