// The geotechnical case file: what it reads back, and what no entry writes.
#include "file_caso_geo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_dati.h"

namespace velto {
namespace {

const std::string kCaso =
    "\"CONSUNTIVA\",\"SI\"\r\n2,3\r\n2,2\r\n1,3\r\n3\r\n4\r\n5\r\n"
    "\"1\",\"3\",100000000,0,\"T\",\"\"\r\n"
    "\"1\",\"4\",-5000000,2500000.5,\"P\",\"a+b+e\"\r\n"
    "\"2\",\"5\",0,0,\"T\",\"\"\r\n"
    "1000000\r\n";

class FileCasoGEO : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
};

TEST_F(FileCasoGEO, LetturaEScritturaDiUnCaso) {
    test::ScriviByte("INP_GEO.DAP", kCaso + "10,500000,\"CONCORDATA\",2\r\n");
    const CasoGEO caso = LeggiCasoGEO("INP_GEO.DAP");
    EXPECT_EQ(caso.TipologiaParcella, "CONSUNTIVA");
    EXPECT_EQ(caso.IncaricoParziale, "SI");
    EXPECT_EQ(caso.NumeroLotti, 2);
    EXPECT_EQ(caso.NumeroRighe, 3);
    EXPECT_EQ(caso.UltimaRigaLotto[1], 2);
    EXPECT_EQ(caso.PeriodoLotto[1][2], 4);
    EXPECT_EQ(caso.PeriodoLotto[2][1], 5);
    EXPECT_EQ(caso.Righe[2].ImportoProgetto, -5000000);
    EXPECT_EQ(caso.Righe[2].ImportoDiretto, 2500000.5);
    EXPECT_EQ(caso.Righe[2].ElencoPrestazioni, "a+b+e");
    EXPECT_EQ(caso.CostoIndagini, 1000000);
    EXPECT_EQ(caso.Acconti.Acconti, 500000);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");

    ScritturaDati scrittura("COPIA.DAP");
    RecordCasoGEO(scrittura, caso);
    EXPECT_EQ(scrittura.byte(), kCaso);
    // Without line 7 the advances are a new case's.
    test::ScriviByte("INP_GEO.DAP", kCaso);
    const RecordAcconti nuovo = LeggiCasoGEO("INP_GEO.DAP").Acconti;
    EXPECT_EQ(nuovo.Acconti, 0);
    EXPECT_EQ(nuovo.BaseRiduzione, 1);
}

// A lot of an older version closed before its first period: one row and no
// period, its period empty.
TEST_F(FileCasoGEO, LottoSenzaPeriodiDiUnaVersionePrecedente) {
    test::ScriviByte("INP_GEO.DAP",
                     "\"NORMALE\",\"NO\"\r\n2,2\r\n0,1\r\n1,2\r\n3\r\n"
                     "\"2\",\"\",0,0,\"T\",\"\"\r\n\"1\",\"3\",100,0,\"T\",\"\"\r\n0\r\n");
    const CasoGEO caso = LeggiCasoGEO("INP_GEO.DAP");
    EXPECT_EQ(caso.PeriodiLotto[1], 0);
    EXPECT_EQ(caso.Righe[1].PeriodoRiga, "");
}

// What no entry writes is refused, naming the file and the item.
TEST_F(FileCasoGEO, CasiImpossibiliRifiutati) {
    auto cambia = [](std::string testo, const std::string& da, const std::string& a) {
        return testo.replace(testo.find(da), da.size(), a);
    };
    const struct {
        std::string byte;
        std::string motivo;
    } casi[] = {
        {cambia(kCaso, "CONSUNTIVA", "ALTRA"), "NON E' UN TIPO DI PARCELLA"},
        {cambia(kCaso, "2,3\r\n", "11,3\r\n"), "VALE 11, OLTRE IL MASSIMO DEI LOTTI"},
        {cambia(kCaso, "2,3\r\n", "2,21\r\n"), "VALE 21, OLTRE IL MASSIMO DELLE RIGHE"},
        {cambia(kCaso, "2,2\r\n", "11,2\r\n"), "OLTRE IL MASSIMO DEI PERIODI"},
        {cambia(kCaso, "2,2\r\n1,3", "2,3\r\n1,3"), "IL LOTTO 2 NON HA UNA RIGA"},
        {cambia(kCaso, "2,2\r\n1,3", "3,2\r\n1,3"), "IL LOTTO 1 NON HA UNA RIGA PER OGNUNO DEI SUOI 3"},
        {cambia(kCaso, "1,3\r\n", "1,2\r\n"), "IL LOTTO 2 NON HA UNA RIGA"},
        {cambia(kCaso, "2,3\r\n", "2,4\r\n"), "MA LE RIGHE SONO 4"},
        {cambia(kCaso, "\r\n4\r\n", "\r\n6\r\n"), "NON E' UN PERIODO DI TARIFFA"},
        {cambia(kCaso, "\"1\",\"4\"", "\"1\",\"0\""), "NON E' UN PERIODO DI TARIFFA"},
        {cambia(kCaso, "\"2\",\"5\"", "\"5\",\"5\""), "NON E' UNA SOTTOCLASSE"},
        {cambia(kCaso, "2500000.5", "-1"), "LAVORI DIRETTI NEGATIVO"},
        {cambia(kCaso, "100000000", "2E12"), "OLTRE IL MASSIMO DEGLI IMPORTI"},
        {cambia(kCaso, "1000000\r\n", "-1\r\n"), "COSTO NEGATIVO"},
        {"\"NORMALE\",\"NO\"\r\n0,1\r\n0\r\n", "MA NON CI SONO LOTTI"},
        {kCaso.substr(0, kCaso.size() - 9), "IL FILE FINISCE"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo);
        test::ScriviByte("INP_GEO.DAP", c.byte);
        try {
            LeggiCasoGEO("INP_GEO.DAP");
            ADD_FAILURE() << "read";
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), "INP_GEO.DAP");
            EXPECT_NE(errore.motivo().find(c.motivo), std::string::npos) << errore.motivo();
        }
    }
}

}  // namespace
}  // namespace velto
