// Whole statements of procedure-support cases. Every figure is worked out by
// hand in the comments from the rules of the fee: service aliquots 30, 15,
// 10, 5, 10, 30 (design: 1, 2, 6; works direction: 3, 4, 5); the support fee
// of complete works fee x 25 x pe x k / 10000; of incomplete works the
// design part fee x 25 x pd x k / 10000 and the works-direction part
// r x 25 x fee x pdl x k / 10000, r = executed / design cut to 4 decimals;
// totals with fees = total / k; incentive incentive% x quota x design x pi
// / 1,000,000 and savings the same with pe. Amounts are cut to the cent.
#include "parcella_sup.h"
#include "caso_sup.h"
#include "errore_file.h"
#include "parcella_atteso.h"

namespace velto::test {
namespace {

const std::string Frase = "Per le attività di supporto al Responsabile del Procedimento :";
const std::string Onorario = "ONORARIO per attività di supporto al Responsabile del Procedimento";
const std::string Incentivi = "INCENTIVI e SPESE per la Progettazione (art. 18 L. 109/94) ";
const std::string Economie = "ECONOMIE per l'Amministrazione ai sensi art. 18 L. 109/94 comma 1";
const std::string Uguali72(72, '=');
const std::string Uguali73(73, '=');

// The services as listed: their whole names, then ";" (service 2, of 57
// characters, ends in column 61).
const std::string S1 = " - Pre progetto e fattibilità intervento;";
const std::string S2 = " - Supervisione, coordinamento e verifica alla progettazione;";
const std::string S3 = " - Supervisione alla Direzione Lavori;";
const std::string S4 = " - Supervisione alla Sicurezza;";
const std::string S5 = " - Funzioni Amministrative;";
const std::string S6 = " - Validazione Progetto;";

class ParcellaSUP : public ProvaParcella {
protected:
    void SetUp() override {
        Prepara("SUP", false);
        // k = 1: no accessory compensations, no coefficient text.
        Gen.CriterioCompensi = "ASSEGNATA";
        Gen.PercCompensiAssegnata = 0;
    }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaSUP); }
    // A works-amount line of this statement: the label from column 1.
    static Atteso& Lavori(Atteso& atteso, const std::string& etichetta, const std::string& importo) {
        return atteso.colonne({{1, etichetta}, {48, atteso.Colonna(importo, 16)}});
    }
    static Atteso& Importi(Atteso& atteso, const std::string& base, const std::string& eseguiti,
                           const std::string& onorario, const std::string& quota = "") {
        atteso.Intestazione(Frase, kSpecifica);
        Lavori(atteso, "Importo Progettazione a base di gara ", base);
        Lavori(atteso, "Importo Lavori eseguiti " + quota, eseguiti);
        return Lavori(atteso, "Onorario per Progettazione e Direzione Lavori ", onorario);
    }
};

// Complete works, outside 1, 2, 6 and inside 3, 4, 5.
TEST_F(ParcellaSUP, LavoriCompletiConIncentivoEdEconomie) {
    // pe = 30 + 15 + 30 = 75; fee 20,000 x 25 x 75 x 1 / 10000 = 3,750.00.
    // pi = 10 + 5 + 10 = 25: incentive 1.35 x 7 x 200,000 x 25 / 1,000,000
    // = 47.25; savings 1.35 x 7 x 200,000 x 75 / 1,000,000 = 141.75.
    Atteso atteso(false);
    Importi(atteso, "200.000,00", "200.000,00", "20.000,00")
        .riga(Uguali72)
        .riga(Onorario)
        .riga("Aliquota delle prestazioni parziali svolte 75 % per :")
        .riga(S1)
        .riga(S2)
        .riga(S6)
        .voce(" 25% x 20.000,00 x 75% =", "3.750,00")
        .Totali("3.750,00")
        .riga()
        .riga()
        .riga(Uguali73)
        .riga(Incentivi)
        .riga("Aliquota delle prestazioni parziali svolte all'interno 25 % per :")
        .riga(S3)
        .riga(S4)
        .riga(S5)
        .voce(" 7% x 1,35% x 200.000,00 x 25%  =", "47,25")
        .riga(Uguali73)
        .riga(Economie)
        .riga("Aliquota delle prestazioni parziali svolte all'esterno 75 % per :")
        .riga(S1)
        .riga(S2)
        .riga(S6)
        .voce(" 7% x 1,35% x 200.000,00 x 75%  =", "141,75");
    EXPECT_EQ(Calcola("200000,200000,1.35,1,7,20000,\"001110\",\"110001\"\r\n0,0,\"\",1\r\n"), atteso.Byte());
    EXPECT_EQ(CampiCasoSUP().AttivitaEsterne, "110001");  // the case handled stays in the module
}

// Executed 150,000 of 200,000, outside 1, 2, 3.
TEST_F(ParcellaSUP, LavoriIncompletiProgettazioneEDirezione) {
    // Share 150,000 x 100 / 200,000 = 75. pd = 30 + 15 = 45: 20,000 x 25 x
    // 45 / 10000 = 2,250.00. pdl = 10, r = 0.75: 0.75 x 25 x 20,000 x 10 /
    // 10000 = 375.00. Total 2,625.00.
    Atteso atteso(false);
    Importi(atteso, "200.000,00", "150.000,00", "20.000,00", "( 75% sul totale )")
        .riga(Uguali72)
        .riga(Onorario)
        .riga("Aliquota delle prestazioni di progettazione parziali svolte 45 % per :")
        .riga(S1)
        .riga(S2)
        .voce(" 25% x 20.000,00 x 45% =", "2.250,00")
        .riga("Aliquota delle prestazioni di direzione lavori parziali svolte 10 % per :")
        .riga(S3)
        .voce(" 0,75 x 25% x 20.000,00 x 10% =", "375,00")
        .Totali("2.625,00");
    EXPECT_EQ(Calcola("200000,150000,1.35,1,7,20000,\"000000\",\"111000\"\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// The criteria's table (CAC.CFG: 30 % for every amount) gives k = 1.3.
TEST_F(ParcellaSUP, CoefficienteDeiCompensiSuOgniVoce) {
    Gen.CriterioCompensi = "CALCOLATA";
    // 200,000 Euro = 387,254,000 Lire: 30 %, shown with at most 6 decimals
    // (amount up to 500,000,000), k = 1.3 as " x 1,3". Executed 150,000: r =
    // 0.75. Outside 1, 3: pd = 30: 20,000 x 25 x 30 x 1.3 / 10000 = 1,950.00;
    // pdl = 10: 0.75 x 25 x 20,000 x 10 x 1.3 / 10000 = 487.50. Total
    // 2,437.50 (fees 2,437.50 / 1.3 = 1,875.00, compensations 562.50).
    // Inside 4, without k: pi = 5: 1.35 x 7 x 200,000 x 5 / 1,000,000 =
    // 9.45; savings pe = 40: 1.35 x 7 x 200,000 x 40 / 1,000,000 = 75.60.
    Atteso atteso(false);
    Importi(atteso, "200.000,00", "150.000,00", "20.000,00", "( 75% sul totale )")
        .Compensi("30", "200.000,00")
        .riga(Uguali72)
        .riga(Onorario)
        .riga("Aliquota delle prestazioni di progettazione parziali svolte 30 % per :")
        .riga(S1)
        .voce(" 25% x 20.000,00 x 30% x 1,3 =", "1.950,00")
        .riga("Aliquota delle prestazioni di direzione lavori parziali svolte 10 % per :")
        .riga(S3)
        .voce(" 0,75 x 25% x 20.000,00 x 10% x 1,3 =", "487,50")
        .Totali("2.437,50")
        .riga()
        .riga()
        .riga(Uguali73)
        .riga(Incentivi)
        .riga("Aliquota delle prestazioni parziali svolte all'interno 5 % per :")
        .riga(S4)
        .voce(" 7% x 1,35% x 200.000,00 x 5%  =", "9,45")
        .riga(Uguali73)
        .riga(Economie)
        .riga("Aliquota delle prestazioni parziali svolte all'esterno 40 % per :")
        .riga(S1)
        .riga(S3)
        .voce(" 7% x 1,35% x 200.000,00 x 40%  =", "75,60");
    EXPECT_EQ(Calcola("200000,150000,1.35,1,7,20000,\"000100\",\"101000\"\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// Incomplete works with only one phase outside: the other block is left out.
TEST_F(ParcellaSUP, LavoriIncompletiUnaSolaFase) {
    {
        SCOPED_TRACE("solo il servizio 6");
        // Share 50,000 x 100 / 100,000 = 50. pd = 30: 10,000 x 25 x 30 /
        // 10000 = 750.00.
        Atteso atteso(false);
        Importi(atteso, "100.000,00", "50.000,00", "10.000,00", "( 50% sul totale )")
            .riga(Uguali72)
            .riga(Onorario)
            .riga("Aliquota delle prestazioni di progettazione parziali svolte 30 % per :")
            .riga(S6)
            .voce(" 25% x 10.000,00 x 30% =", "750,00")
            .Totali("750,00");
        EXPECT_EQ(Calcola("100000,50000,1.5,1,7,10000,\"000000\",\"000001\"\r\n"), atteso.Byte());
    }
    {
        SCOPED_TRACE("servizi 3, 4, 5");
        // Share 40 %, r = 0.4. pdl = 10 + 5 + 10 = 25: 0.4 x 25 x 10,000 x
        // 25 / 10000 = 250.00.
        Atteso atteso(false);
        Importi(atteso, "100.000,00", "40.000,00", "10.000,00", "( 40% sul totale )")
            .riga(Uguali72)
            .riga(Onorario)
            .riga("Aliquota delle prestazioni di direzione lavori parziali svolte 25 % per :")
            .riga(S3)
            .riga(S4)
            .riga(S5)
            .voce(" 0,4 x 25% x 10.000,00 x 25% =", "250,00")
            .Totali("250,00");
        Gen.CanaleDocumento.Apri(Gen.CanaleDocumento.Nome());
        EXPECT_EQ(Calcola("100000,40000,1.5,1,7,10000,\"000000\",\"001110\"\r\n"), atteso.Byte());
    }
}

// The share is cut to 4 decimals, as printed, and used cut: 1 / 3 gives
// 0,3333; so is the share of the amount line, to 2: 33,33.
TEST_F(ParcellaSUP, QuotaEseguitaTroncata) {
    // pdl = 10: 0.3333 x 25 x 30,000 x 10 / 10000 = 249.975 -> 249.97.
    Atteso atteso(false);
    Importi(atteso, "300.000,00", "100.000,00", "30.000,00", "( 33,33% sul totale )")
        .riga(Uguali72)
        .riga(Onorario)
        .riga("Aliquota delle prestazioni di direzione lavori parziali svolte 10 % per :")
        .riga(S3)
        .voce(" 0,3333 x 25% x 30.000,00 x 10% =", "249,97")
        .Totali("249,97");
    EXPECT_EQ(Calcola("300000,100000,1.5,1,7,30000,\"000000\",\"001000\"\r\n"), atteso.Byte());
}

// Inside services only: no heading, no totals, no savings (pe is 0).
TEST_F(ParcellaSUP, SoloServiziInterni) {
    // pi = 30: 1.5 x 7 x 100,000 x 30 / 1,000,000 = 31.50.
    Atteso atteso(false);
    atteso.riga()
        .riga()
        .riga(Uguali73)
        .riga(Incentivi)
        .riga("Aliquota delle prestazioni parziali svolte all'interno 30 % per :")
        .riga(S1)
        .voce(" 7% x 1,5% x 100.000,00 x 30%  =", "31,50");
    EXPECT_EQ(Calcola("100000,100000,1.5,1,7,10000,\"100000\",\"000000\"\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

TEST_F(ParcellaSUP, NessunServizioDocumentoVuoto) {
    EXPECT_EQ(Calcola("100000,100000,1.5,1,7,10000,\"000000\",\"000000\"\r\n0,0,\"\",1\r\n"), "");
}

// No design amount: no share, the works count as complete, k is 1 whatever
// the criteria (here the 30 % table), and incentive and savings are 0.
TEST_F(ParcellaSUP, ImportoDiProgettoNullo) {
    Gen.CriterioCompensi = "CALCOLATA";
    // pe = 30 + 10 = 40: 15,000 x 25 x 40 x 1 / 10000 = 1,500.00. pi = 15:
    // 1.35 x 7 x 0 x 15 / 1,000,000 = 0; savings 0: no block.
    Atteso atteso(false);
    Importi(atteso, "0", "0", "15.000,00")
        .riga(Uguali72)
        .riga(Onorario)
        .riga("Aliquota delle prestazioni parziali svolte 40 % per :")
        .riga(S1)
        .riga(S3)
        .voce(" 25% x 15.000,00 x 40% =", "1.500,00")
        .Totali("1.500,00")
        .riga()
        .riga()
        .riga(Uguali73)
        .riga(Incentivi)
        .riga("Aliquota delle prestazioni parziali svolte all'interno 15 % per :")
        .riga(S2)
        .voce(" 7% x 1,35% x 0 x 15%  =", "0");  // a zero amount prints "0"
    EXPECT_EQ(Calcola("0,0,1.35,1,7,15000,\"010000\",\"101000\"\r\n"), atteso.Byte());
}

TEST_F(ParcellaSUP, CasoIlleggibileNonStampaNulla) {
    ScriviByte(Gen.FileDati, "200000,200000,1.35,1,7,20000,\"00111\",\"110001\"\r\n");
    EXPECT_THROW(CalcoloParcellaSUP(), ErroreFile);
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
