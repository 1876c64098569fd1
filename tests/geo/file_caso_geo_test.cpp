// The geotechnical case file: what it reads back, and what no entry writes.
#include "file_caso_geo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "caso_parcella.h"

namespace velto {
namespace {

using test::Sostituito;

// The case read and written back: kind and partial-appointment answer, then 2 lots and 3 rows,
// then each lot's period count and last row (lot 1: 2 periods, ends at row 2; lot 2: 1 period,
// ends at row 3), then the periods 3, 4 and 5 in lot order, the three rows, and the investigation
// cost. It stops before the advances line.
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
    // Periods are indexed by lot and then by position within the lot, so lot 1's second period is
    // the 4 and lot 2's first is the 5.
    EXPECT_EQ(caso.PeriodoLotto[1][2], 4);
    EXPECT_EQ(caso.PeriodoLotto[2][1], 5);
    // A negative design amount and a fractional directed amount are read as written.
    EXPECT_EQ(caso.Righe[2].ImportoProgetto, -5000000);
    EXPECT_EQ(caso.Righe[2].ImportoDiretto, 2500000.5);
    EXPECT_EQ(caso.Righe[2].ElencoPrestazioni, "a+b+e");
    EXPECT_EQ(caso.CostoIndagini, 1000000);
    EXPECT_EQ(caso.Acconti.Acconti, 500000);
    EXPECT_EQ(caso.Acconti.TipoRiduzione, "CONCORDATA");

    // Writing the read case gives back kCaso byte for byte, without the advances line.
    ScritturaDati scrittura("COPIA.DAP");
    RecordCasoGEO(scrittura, caso);
    EXPECT_EQ(scrittura.byte(), kCaso);
    // Without line 7 the advances are a new case's.
    test::ScriviByte("INP_GEO.DAP", kCaso);
    test::AccontiNuovi(LeggiCasoGEO("INP_GEO.DAP").Acconti);
}

// A lot of an older version closed before its first period: one row and no
// period, its period empty.
TEST_F(FileCasoGEO, LottoSenzaPeriodiDiUnaVersionePrecedente) {
    // Lot 1 declares 0 periods and ends at row 1; lot 2 has 1 period, 3, and ends at row 2; row
    // 1's period field is empty.
    test::ScriviByte("INP_GEO.DAP",
                     "\"NORMALE\",\"NO\"\r\n2,2\r\n0,1\r\n1,2\r\n3\r\n"
                     "\"2\",\"\",0,0,\"T\",\"\"\r\n\"1\",\"3\",100,0,\"T\",\"\"\r\n0\r\n");
    const CasoGEO caso = LeggiCasoGEO("INP_GEO.DAP");
    EXPECT_EQ(caso.PeriodiLotto[1], 0);
    EXPECT_EQ(caso.Righe[1].PeriodoRiga, "");
}

// What no entry writes is refused, naming the file and the item.
TEST_F(FileCasoGEO, CasiImpossibiliRifiutati) {
    // Each case changes one item of kCaso; motivo is text the refusal must contain.
    const struct {
        std::string byte;
        std::string motivo;
    } casi[] = {
        {Sostituito(kCaso, "CONSUNTIVA", "ALTRA"), "NON È UN TIPO DI PARCELLA"},
        {Sostituito(kCaso, "2,3\r\n", "11,3\r\n"), "VALE 11, OLTRE IL MASSIMO DEI LOTTI"},
        {Sostituito(kCaso, "2,3\r\n", "2,21\r\n"), "VALE 21, OLTRE IL MASSIMO DELLE RIGHE"},
        {Sostituito(kCaso, "2,2\r\n", "11,2\r\n"), "OLTRE IL MASSIMO DEI PERIODI"},
        {Sostituito(kCaso, "2,2\r\n1,3", "2,3\r\n1,3"), "IL LOTTO 2 NON HA UNA RIGA"},
        {Sostituito(kCaso, "2,2\r\n1,3", "3,2\r\n1,3"), "IL LOTTO 1 NON HA UNA RIGA PER OGNUNO DEI SUOI 3"},
        {Sostituito(kCaso, "1,3\r\n", "1,2\r\n"), "IL LOTTO 2 NON HA UNA RIGA"},
        {Sostituito(kCaso, "2,3\r\n", "2,4\r\n"), "MA LE RIGHE SONO 4"},
        {Sostituito(kCaso, "\r\n4\r\n", "\r\n6\r\n"), "NON È UN PERIODO DI TARIFFA"},
        {Sostituito(kCaso, "\"1\",\"4\"", "\"1\",\"0\""), "NON È UN PERIODO DI TARIFFA"},
        {Sostituito(kCaso, "\"2\",\"5\"", "\"5\",\"5\""), "NON È UNA SOTTOCLASSE"},
        {Sostituito(kCaso, "2500000.5", "-1"), "LAVORI DIRETTI NEGATIVO"},
        {Sostituito(kCaso, "100000000", "2E12"), "OLTRE IL MASSIMO DEGLI IMPORTI"},
        {Sostituito(kCaso, "1000000\r\n", "-1\r\n"), "COSTO NEGATIVO"},
        {"\"NORMALE\",\"NO\"\r\n0,1\r\n0\r\n", "MA NON CI SONO LOTTI"},
        {kCaso.substr(0, kCaso.size() - 9), "IL FILE FINISCE"},
    };
    // For example, "2,2\r\n1,3" becoming "2,3\r\n1,3" makes lot 1 end at row 3, leaving lot 2 no
    // row. Cutting the last 9 bytes removes "1000000\r\n", so the file ends before the cost.
    for (const auto& c : casi) test::Rifiutato("INP_GEO.DAP", c.byte, LeggiCasoGEO, c.motivo);
}

// Texts whose Windows-1252 bytes look like UTF-8 read back as written.
TEST_F(FileCasoGEO, TestiRilettiComeScritti) { test::TestiRiletti("INP_GEO.DAP", kCaso, LeggiCasoGEO, RecordCasoGEO); }

}  // namespace
}  // namespace velto
