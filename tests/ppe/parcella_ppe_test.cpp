// Whole statements of expropriation-plan cases. Every figure is worked out
// by hand in the comments from the rates of the tariff: per record 106,000
// Lire, per parcel 40,000, consistency report 139,000 fixed + 29,000 per
// parcel + 149,000 per building, per subdivision 1,800,000. In Euro each rate
// is its Lire rate / 1936.27 taken half up to the cent: 54.743.. -> 54.74,
// 20.658.. -> 20.66, 71.787.. -> 71.79, 14.977.. -> 14.98, 76.951.. -> 76.95,
// 929.622.. -> 929.62.
#include "parcella_ppe.h"
#include "caso_ppe.h"
#include "errore_file.h"
#include "parcella_atteso.h"

namespace velto::test {
namespace {

const std::string Frase = "per le prestazioni di redazione di piani particellari di esproprio relative a :";

class ParcellaPPE : public ProvaParcella {
protected:
    std::string Calcola(const std::string& caso) {
        return ProvaParcella::Calcola(caso, [this] { CalcoloParcellaPPE(totale); });
    }
    double totale = -1;  // the statement starts it from 0
};

// 12 records, 30 parcels, a report on 5 parcels and 2 buildings, 1 subdivision.
TEST_F(ParcellaPPE, TutteLeVociInLire) {
    Prepara("PPE", true);
    // Records: 12 x 106,000 = 1,272,000. Parcels: 30 x 40,000 = 1,200,000.
    // Report: 2 x 149,000 + 139,000 + 5 x 29,000 = 298,000 + 139,000 + 145,000
    // = 582,000. Subdivisions: 1 x 1,800,000.
    // Total 4,854,000; in Euro 4,854,000 / 1936.27 = 2506.8817.. -> 2.506,88.
    Atteso atteso(true);
    atteso.Intestazione(Frase, kSpecificaDati)
        .riga("Numero Partite catastali    :  12 ")
        .riga("Numero Particelle catastali :  30 ")
        .riga("Redazione verbale di consistenza")
        .riga("relativo a Numero Particelle catastali :  5 ")
        .riga("relativo a Numero Fabbricati           :  2 ")
        .riga("Numero Frazionamenti :  1 ")
        .Onorari()
        .riga("Onorario in funzione delle Partite ")
        .voce("  n°  12 x 106.000", "1.272.000")
        .riga("Onorario in funzione delle Particelle ")
        .voce("  n°  30 x 40.000", "1.200.000")
        .riga("Onorario per verbale di consistenza ")
        .voce(" 139.000 + 5x29.000 + 2x149.000", "582.000")
        .riga("Onorario in funzione dei frazionamenti ")
        .voce("  n°  1 x 1.800.000", "1.800.000")
        .Totali("4.854.000", "2.506,88");
    EXPECT_EQ(Calcola("12,30,5,2,1\r\n0,0,\"\",1\r\n"), atteso.Byte());
    EXPECT_EQ(totale, 4854000);
    EXPECT_EQ(CasoCorrentePPE.ParticelleCatastali, 30);  // the case handled stays in the module
}

// 12 records and the report on 5 parcels and 2 buildings, in Euro.
TEST_F(ParcellaPPE, RecordEVerbaleInEuro) {
    Prepara("PPE", false);
    // Records: 12 x 54.74 = 656.88. Report: 2 x 76.95 + 71.79 + 5 x 14.98 =
    // 153.90 + 71.79 + 74.90 = 300.59. Total 957.47.
    Atteso atteso(false);
    atteso.Intestazione(Frase, kSpecificaDati)
        .riga("Numero Partite catastali    :  12 ")
        .riga("Redazione verbale di consistenza")
        .riga("relativo a Numero Particelle catastali :  5 ")
        .riga("relativo a Numero Fabbricati           :  2 ")
        .Onorari()
        .riga("Onorario in funzione delle Partite ")
        .voce("  n°  12 x 54,74", "656,88")
        .riga("Onorario per verbale di consistenza ")
        .voce(" 71,79 + 5x 14,98 + 2x 76,95", "300,59")
        .Totali("957,47");
    EXPECT_EQ(Calcola("12,0,5,2,0\r\n0,0,\"\",1\r\n"), atteso.Byte());
    EXPECT_DOUBLE_EQ(totale, 957.47);
}

// The fixed part is charged for a report on buildings only; the advances of
// the case are deducted.
TEST_F(ParcellaPPE, VerbaleDiSoliFabbricatiConAcconti) {
    Prepara("PPE", true);
    // Report: 2 x 149,000 + 139,000 + 0 x 29,000 = 437,000. Less advances of
    // 100,000: 337,000; in Euro 337,000 / 1936.27 = 174.04597.. -> 174,05.
    Atteso atteso(true);
    atteso.Intestazione(Frase, kSpecificaDati)
        .riga("Redazione verbale di consistenza")
        .riga("relativo a Numero Fabbricati           :  2 ")
        .Onorari()
        .riga("Onorario per verbale di consistenza ")
        .voce(" 139.000 + 2x149.000", "437.000")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "437.000")
        .colonne({{6, "a detrarre ACCONTI"}, {56, atteso.Colonna("100.000", 14)}})
        .Competenze("337.000", "174,05");
    EXPECT_EQ(Calcola("0,0,0,2,0\r\n0,100000,\"\",1\r\n"), atteso.Byte());
    EXPECT_EQ(totale, 437000);
}

// No count: the heading, the two banners and the totals only.
TEST_F(ParcellaPPE, NessunConteggio) {
    Prepara("PPE", true);
    Atteso atteso(true);
    atteso.Intestazione(Frase, kSpecificaDati).Onorari().Totali("0", "0");
    totale = 99;
    EXPECT_EQ(Calcola("0,0,0,0,0\r\n"), atteso.Byte());
    EXPECT_EQ(totale, 0);
}

// The largest count a case holds: the product is beyond 32 bits.
TEST_F(ParcellaPPE, MassimoDeiRecordInLire) {
    Prepara("PPE", true);
    // 32,767 x 106,000 = 3,473,302,000; in Euro 3,473,302,000 / 1936.27 =
    // 1,793,810.7805.. -> 1.793.810,78.
    Atteso atteso(true);
    atteso.Intestazione(Frase, kSpecificaDati)
        .riga("Numero Partite catastali    :  32767 ")
        .Onorari()
        .riga("Onorario in funzione delle Partite ")
        .voce("  n°  32767 x 106.000", "3.473.302.000")
        .Totali("3.473.302.000", "1.793.810,78");
    EXPECT_EQ(Calcola("32767,0,0,0,0\r\n"), atteso.Byte());
    EXPECT_EQ(totale, 3473302000.0);
}

// Every count at its largest, in Euro: each amount is cut to the cent as shown.
TEST_F(ParcellaPPE, MassimoDiOgniConteggioInEuro) {
    Prepara("PPE", false);
    // Records: 32,767 x 54.74 = 1,793,665.58. Parcels: 32,767 x 20.66 =
    // 676,966.22. Report: 32,767 x 76.95 + 71.79 + 32,767 x 14.98 =
    // 2,521,420.65 + 71.79 + 490,849.66 = 3,012,342.10. Subdivisions:
    // 32,767 x 929.62 = 30,460,858.54. Total 35,943,832.44.
    Atteso atteso(false);
    atteso.Intestazione(Frase, kSpecificaDati)
        .riga("Numero Partite catastali    :  32767 ")
        .riga("Numero Particelle catastali :  32767 ")
        .riga("Redazione verbale di consistenza")
        .riga("relativo a Numero Particelle catastali :  32767 ")
        .riga("relativo a Numero Fabbricati           :  32767 ")
        .riga("Numero Frazionamenti :  32767 ")
        .Onorari()
        .riga("Onorario in funzione delle Partite ")
        .voce("  n°  32767 x 54,74", "1.793.665,58")
        .riga("Onorario in funzione delle Particelle ")
        .voce("  n°  32767 x 20,66", "676.966,22")
        .riga("Onorario per verbale di consistenza ")
        .voce(" 71,79 + 32767x 14,98 + 32767x 76,95", "3.012.342,10")
        .riga("Onorario in funzione dei frazionamenti ")
        .voce("  n°  32767 x 929,62", "30.460.858,54")
        .Totali("35.943.832,44");
    EXPECT_EQ(Calcola("32767,32767,32767,32767,32767\r\n"), atteso.Byte());
}

TEST_F(ParcellaPPE, CasoIlleggibileNonStampaNulla) {
    Prepara("PPE", true);
    ScriviByte(Gen.FileDati, "12,30,5\r\n");
    EXPECT_THROW(CalcoloParcellaPPE(totale), ErroreFile);
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
