// Whole statements of worked geotechnical cases. Every figure is derived by
// hand in the comments, on the GEO.CFG of tariffa_geo_prova.h: subclass 1 of
// period 1 is 2 % from 100,000,000 to 500,000,000 Lire and 2 % x amount /
// 100,000,000 below; every later period adds 1. Bases, aliquots (subclass 1:
// a to d 0.8, e and f 0.2; subclass 2: a 0.05, b 0.20) and thresholds as the
// program takes them; fee = base x percentage x aliquot / 100 x k, cut to the
// lira in Lire, to the cent as printed in Euro. CAC.CFG gives 30 % for every
// amount (k = 1,3).
#include "parcella_geo.h"

#include <filesystem>

#include "avvisi_esempio.h"
#include "errore_file.h"
#include "esempi_distribuiti.h"
#include "parcella_atteso.h"
#include "tariffa_geo_prova.h"

namespace velto::test {
namespace {

const std::string kFrase = "Per le prestazioni geotecniche sottoelencate relative a :";
const std::string kProgettazione = "PRESTAZIONI GEOTECNICHE IN FASE DI PROGETTAZIONE";
const std::string kDirezione = "PRESTAZIONI GEOTECNICHE IN FASE DI DIREZIONE LAVORI";
const std::string kArt18 = "INCARICO PARZIALE ( art. 18 )";

class ParcellaGEO : public ProvaParcella {
protected:
    // A statement in the currency on a GEO.CFG of `periodi` periods; the
    // accessory compensations "ASSEGNATA" at 0 % (k = 1) unless `conK`.
    void Prepara(bool lire, int periodi = 1, bool conK = false) {
        ProvaParcella::Prepara("GEO", lire);
        ScriviByte("GEO.CFG", TariffaGEOProva(periodi));
        if (!conK) {
            Gen.CriterioCompensi = "ASSEGNATA";
            Gen.PercCompensiAssegnata = 0;
        }
    }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaGEO); }
};

// The Part's first case: one lot 1/a, one row of period 1, design
// 100,000,000, complete services. Bases 100,000,000; 2 % (a breakpoint);
// 0,8 x 2 x 100,000,000 / 100 = 1,600,000. In Euro 1,600,000 / 1936.27 =
// 826.331.. -> 826,33.
TEST_F(ParcellaGEO, UnLottoUnaRigaDiProgetto) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga(" 1  - SOTTOCLASSE   a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
        .Onorari()
        .riga("SOTTOCLASSE a( tariffa P1 )")
        .lavori(" - Lavori di progetto", "100.000.000", 3)
        .su(" % Prog.  = 2%", "100.000.000")
        .riga(kProgettazione)
        .riga()
        .voce(" 0,8 x 2% x 100.000.000 =", "1.600.000")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "1.600.000")
        .Totali("1.600.000", "826,33");
    EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n1\r\n\"1\",\"1\",100000000,0,\"T\",\"\"\r\n"
                      "0\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Design -50,000,000 (period 1) and 20,000,000 (period 2): lot sum
// -30,000,000, shown as original design; design base 70,000,000. The
// negative row earns nothing and shows its heading alone. Period 2 at
// 70,000,000: 3 x 70/100 = 2,1 %; 0,8 x 2,1 x 20,000,000 / 100 = 336,000;
// in Euro 173.529.. -> 173,53.
TEST_F(ParcellaGEO, RigaDiProgettoNegativa) {
    Prepara(true, 2);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga(" 1  - SOTTOCLASSE   a")
        .lavori(" - LAVORI PROGETTO ORIGINARIO", "30.000.000", 5)
        .Onorari()
        .riga("SOTTOCLASSE a( tariffa P1 )")
        .riga("SOTTOCLASSE a( tariffa P2 )")
        .lavori(" - Lavori di progetto", "20.000.000", 3)
        .su(" % Prog.  = 2,1%", "70.000.000")
        .riga(kProgettazione)
        .riga()
        .voce(" 0,8 x 2,1% x 20.000.000 =", "336.000")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "336.000")
        .Totali("336.000", "173,53");
    EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n1,2\r\n2,2\r\n1\r\n2\r\n"
                      "\"1\",\"1\",-50000000,0,\"T\",\"\"\r\n\"1\",\"2\",20000000,0,\"T\",\"\"\r\n0\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Directed 3 (period 1, with design 100,000,000) and 2 (period 2): the lot's
// directed sum is 5; the bases count 3 and not 2 (works direction
// 100,000,000). The 3 has no works line but a fee, 0,2 x 2 x 3 / 100 =
// 0.012 -> 0; the 2 only its percentage line (3 % in period 2), which
// follows its open heading.
TEST_F(ParcellaGEO, ImportiDirettiDiTreEDiDue) {
    Prepara(true, 2);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga(" 1  - SOTTOCLASSE   a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
        .lavori(" - LAVORI DIRETTI          ", "5", 5)
        .Onorari()
        .riga("SOTTOCLASSE a( tariffa P1 )")
        .lavori(" - Lavori di progetto", "100.000.000", 3)
        .su(" % Prog.  = 2%", "100.000.000")
        .su(" % D.L.   = 2%", "100.000.000")
        .riga(kProgettazione)
        .riga()
        .voce(" 0,8 x 2% x 100.000.000 =", "1.600.000")
        .riga(kDirezione)
        .riga("  Prestazioni : e+f")
        .voce(" 0,2 x 2% x 3 =", "0")
        .su("SOTTOCLASSE a( tariffa P2 ) % D.L.   = 3%", "100.000.000")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "1.600.000")
        .Totali("1.600.000", "826,33");
    EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n1,2\r\n2,2\r\n1\r\n2\r\n"
                      "\"1\",\"1\",100000000,3,\"T\",\"\"\r\n\"1\",\"2\",0,2,\"T\",\"\"\r\n0\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// Partial services: a+b of subclass 2 (3 % at 100,000,000; aliquot 0,25:
// 750,000) are listed; a+b+c of subclass 1 (0,4: 800,000) give an empty
// line. Total 1,550,000, in Euro 800.511.. -> 800,51.
TEST_F(ParcellaGEO, PrestazioniParziali) {
    Prepara(true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga(" 1  - SOTTOCLASSE   b")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
        .riga(" 2  - SOTTOCLASSE   a")
        .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
        .Onorari()
        .riga("SOTTOCLASSE b( tariffa P1 )")
        .lavori(" - Lavori di progetto", "100.000.000", 3)
        .su(" % Prog.  = 3%", "100.000.000")
        .riga(kProgettazione)
        .riga("  Prestazioni : a+b")
        .voce(" 0,25 x 3% x 100.000.000 =", "750.000")
        .riga("SOTTOCLASSE a( tariffa P1 )")
        .lavori(" - Lavori di progetto", "100.000.000", 3)
        .su(" % Prog.  = 2%", "100.000.000")
        .riga(kProgettazione)
        .riga()
        .voce(" 0,4 x 2% x 100.000.000 =", "800.000")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "1.550.000")
        .Totali("1.550.000", "800,51");
    EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n2,2\r\n1,1\r\n1,2\r\n1\r\n1\r\n"
                      "\"2\",\"1\",100000000,0,\"P\",\"a+b\"\r\n\"1\",\"1\",100000000,0,\"P\",\"a+b+c\"\r\n"
                      "0\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// "SEPARATE" with services e and f, directed 100,000,000 and no design:
// excess and works-direction base 100,000,000, 2 %; e: 0,15 x 2 x
// 100,000,000 / 100 = 300,000; f: 0,05: 100,000; each block under its
// title (a bare line feed inside), no services line. In Euro 400,000 ->
// 206.580.. -> 206,58. Any other setting than "UNITE" prices the same.
TEST_F(ParcellaGEO, DirezioneLavoriSeparate) {
    for (const char* aliquote : {"SEPARATE", "ALTRO"}) {
        SCOPED_TRACE(aliquote);
        Prepara(true);
        Gen.AliquoteDL = aliquote;
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecifica)
            .riga(" 1  - SOTTOCLASSE   a")
            .lavori(" - LAVORI DIRETTI          ", "100.000.000", 5)
            .Onorari()
            .riga("SOTTOCLASSE a( tariffa P1 )")
            .lavori(" - Lavori diretti", "100.000.000", 3)
            .su(" % D.L.   = 2%", "100.000.000")
            .testo("CONSULENZA ED ASSISTENZA GEOTECNICA IN FASE\nDI REALIZZAZIONE DELL'OPERA\r\n")
            .voce(" 0,15 x 2% x 100.000.000 =", "300.000")
            .testo("ASSISTENZA AL COLLAUDO E ALLE OPERAZIONI DI\nLIQUIDAZIONE LAVORI\r\n")
            .voce(" 0,05 x 2% x 100.000.000 =", "100.000")
            .Riepilogo()
            .voce("Per DIREZIONE LAVORI", "400.000")
            .Totali("400.000", "206,58");
        EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n1\r\n\"1\",\"1\",0,100000000,\"P\",\"e+f\"\r\n0\r\n"
                          "0,0,\"\",1\r\n"),
                  atteso.Byte());
        std::filesystem::remove("OUT_GEO.DOC");
    }
}

// Partial assignment, k = 1,3 (30 % on the works total 180,000,000), one lot
// of design 100,000,000 in period 1 and directed 60, 70 and 50 millions in
// periods 1, 2, 3. Bases: design 100,000,000, directed 180,000,000, excess
// 80,000,000, so the design row's base is 180,000,000; percentages 2 %, 3 %,
// 4 % by period.
//   design: 0,8 x 2 x 180,000,000 / 100 x 1,3 = 3,744,000;
//   surcharge 0,25 x 0,8 x 2 x 180,000,000 / 100 = 720,000, x 1,3 = 936,000;
//   works direction (0,2): 60 millions at 2 %: 240,000 x 1,3 = 312,000;
//   70 at 3 %: 546,000; 50 at 4 %: 520,000;
//   surcharge bases: 60 (60 < 100), 100 - (130 - 70) = 40, 100 - (180 - 50)
//   < 0: none; 0,25 x 0,2 x 2 x 60,000,000 / 100 = 60,000, x 1,3 = 78,000;
//   0,25 x 0,2 x 3 x 40,000,000 / 100 = 60,000, x 1,3 = 78,000.
// "SI": design 4,680,000, works direction 1,534,000, total 6,214,000; fee
// part 6,214,000 / 1,3 = 4,780,000, reduced by 10 %: 478,000; 5,736,000, in
// Euro 2962.40. "NO": surcharges without k: design 4,464,000, works
// direction 1,498,000, total 5,962,000; fee part 5,962,000 / 1,3 =
// 4,586,153.8 -> 4,586,153; 10 %: 458,615.3 -> 458,615; 5,503,385, in Euro
// 2842.26.
TEST_F(ParcellaGEO, IncaricoParzialeConESenzaK) {
    const struct {
        const char* compensiSuMaggiorazione;
        const char* k;  // on the surcharge lines
        const char *maggiorazione, *maggiorazione60, *maggiorazione40;
        const char *progettazione, *direzione, *totale, *riduzione, *ridotto, *euro;
    } casi[] = {
        {"SI", " x 1,3", "936.000", "78.000", "78.000", "4.680.000", "1.534.000", "6.214.000", "478.000", "5.736.000",
         "2.962,40"},
        {"NO", "", "720.000", "60.000", "60.000", "4.464.000", "1.498.000", "5.962.000", "458.615", "5.503.385",
         "2.842,26"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.compensiSuMaggiorazione);
        Prepara(true, 3, true);
        Gen.CompensiSuMaggiorazione = c.compensiSuMaggiorazione;
        const std::string k = c.k;
        Atteso atteso(true);
        atteso.Intestazione(kFrase, kSpecifica)
            .riga(" 1  - SOTTOCLASSE   a")
            .lavori(" - LAVORI DI PROGETTO", "100.000.000", 5)
            .lavori(" - LAVORI DIRETTI          ", "180.000.000", 5)
            .Compensi("30", "180.000.000")
            .Onorari()
            .riga("SOTTOCLASSE a( tariffa P1 )")
            .lavori(" - Lavori di progetto", "100.000.000", 3)
            .lavori(" - Lavori diretti", "60.000.000", 3)
            .su(" % Prog.  = 2%", "100.000.000")
            .su(" % D.L.   = 2%", "180.000.000")
            .riga(kProgettazione)
            .riga()
            .voce(" 0,8 x 2% x 180.000.000 x 1,3 =", "3.744.000")
            .riga(kArt18)
            .voce(" 0,25 x 0,8 x 2% x 180.000.000" + k + " =", c.maggiorazione)
            .riga(kDirezione)
            .riga("  Prestazioni : e+f")
            .voce(" 0,2 x 2% x 60.000.000 x 1,3 =", "312.000")
            .riga(kArt18)
            .voce(" 0,25 x0,2 x 2% x 60.000.000" + k + " =", c.maggiorazione60)
            .riga("SOTTOCLASSE a( tariffa P2 )")
            .lavori(" - Lavori diretti", "70.000.000", 3)
            .su(" % D.L.   = 3%", "180.000.000")
            .riga(kDirezione)
            .riga("  Prestazioni : e+f")
            .voce(" 0,2 x 3% x 70.000.000 x 1,3 =", "546.000")
            .riga(kArt18)
            .voce(" 0,25 x0,2 x 3% x 40.000.000" + k + " =", c.maggiorazione40)
            .riga("SOTTOCLASSE a( tariffa P3 )")
            .lavori(" - Lavori diretti", "50.000.000", 3)
            .su(" % D.L.   = 4%", "180.000.000")
            .riga(kDirezione)
            .riga("  Prestazioni : e+f")
            .voce(" 0,2 x 4% x 50.000.000 x 1,3 =", "520.000")
            .Riepilogo()
            .voce("Per PROGETTAZIONE   ", c.progettazione)
            .voce("Per DIREZIONE LAVORI", c.direzione)
            .SezioneTotali()
            .voce("TOTALE (Onorari e Compensi)", c.totale)
            .voce("Rid. del 10% Art.4 comma 12bis L. 155/89 sugli Onorari", c.riduzione)
            .voce("TOTALE RIDOTTO", c.ridotto)
            .Competenze(c.ridotto, c.euro);
        EXPECT_EQ(Calcola("\"NORMALE\",\"SI\"\r\n1,3\r\n3,3\r\n1\r\n2\r\n3\r\n"
                          "\"1\",\"1\",100000000,60000000,\"T\",\"\"\r\n\"1\",\"2\",0,70000000,\"T\",\"\"\r\n"
                          "\"1\",\"3\",0,50000000,\"T\",\"\"\r\n0\r\n10,0,\"\",2\r\n"),
                  atteso.Byte());
        std::filesystem::remove("OUT_GEO.DOC");
    }
}

// A survey cost of 1,000,000 Lire and no lots: works total 0, so k is 0 and
// no art. 13 section; 0,1 x 1,000,000 = 100,000, all of it fee: a 10 %
// reduction on the compensations takes 0. In Euro 51.645.. -> 51,65.
TEST_F(ParcellaGEO, SoloCostoDelleIndagini) {
    Prepara(true, 1, true);
    Atteso atteso(true);
    atteso.Intestazione(kFrase, kSpecifica)
        .Onorari()
        .riga("Compenso aggiuntivo per tenuta rapporti contabili")
        .riga("ed amministrativi con ditte e laboratori di prove")
        .riga("geotecniche per un costo complessivo di " + atteso.Colonna("1.000.000", 14))
        .voce(" 0,1 x 1.000.000 = ", "100.000")
        .Riepilogo()
        .voce("Per COMPENSI AGGIUNTIVI", "100.000")
        .SezioneTotali()
        .voce("TOTALE (Onorari e Compensi)", "100.000")
        .voce("Rid. del 10% Art.4 comma 12bis L. 155/89 sui Compensi", "0")
        .voce("TOTALE RIDOTTO", "100.000")
        .Competenze("100.000", "51,65");
    EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n0,0\r\n1000000\r\n10,0,\"\",3\r\n"), atteso.Byte());
}

// Euro: design 100,000.00, looked up as 193,627,000 Lire (2 %); k 1,3 from
// the Lire works total, its section showing the Euro amount. 0,8 x 2 x
// 100,000.00 / 100 x 1,3 = 2,080.00; cost 1,000.00: 100.00. Total 2,180.00.
TEST_F(ParcellaGEO, CasoInEuro) {
    Prepara(false, 1, true);
    Atteso atteso(false);
    atteso.Intestazione(kFrase, kSpecifica)
        .riga(" 1  - SOTTOCLASSE   a")
        .lavori(" - LAVORI DI PROGETTO", "100.000,00", 5)
        .Compensi("30", "100.000,00")
        .Onorari()
        .riga("SOTTOCLASSE a( tariffa P1 )")
        .lavori(" - Lavori di progetto", "100.000,00", 3)
        .su(" % Prog.  = 2%", "100.000,00")
        .riga(kProgettazione)
        .riga()
        .voce(" 0,8 x 2% x 100.000,00 x 1,3 =", "2.080,00")
        .riga("Compenso aggiuntivo per tenuta rapporti contabili")
        .riga("ed amministrativi con ditte e laboratori di prove")
        .riga("geotecniche per un costo complessivo di " + atteso.Colonna("1.000,00", 14))
        .voce(" 0,1 x 1.000,00 = ", "100,00")
        .Riepilogo()
        .voce("Per PROGETTAZIONE   ", "2.080,00")
        .voce("Per COMPENSI AGGIUNTIVI", "100,00")
        .Totali("2.180,00");
    EXPECT_EQ(Calcola("\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n1\r\n\"1\",\"1\",100000,0,\"T\",\"\"\r\n"
                      "1000\r\n0,0,\"\",1\r\n"),
              atteso.Byte());
}

// The statement on GEO.CFG as shipped tells it as an example read for the
// calculation, and is written.
TEST_F(ParcellaGEO, TabellaDiEsempioDettaPerIlCalcolo) {
    Prepara(true);
    velto::test::CopiaEsempio("GEO.CFG");
    AvvisiEsempio avvisi;
    const std::string documento =
        Calcola("\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n1\r\n\"1\",\"1\",100000000,0,\"T\",\"\"\r\n0\r\n0,0,\"\",1\r\n");
    EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{"GEO.CFG per il calcolo"});
    EXPECT_NE(documento.find("SOTTOCLASSE a( tariffa ESEMPIO periodo 1 )"), std::string::npos);
}

// No statement from what cannot be priced: a case file that does not read, a
// missing GEO.CFG, a period without its percentages.
TEST_F(ParcellaGEO, FileIllegibiliNessunaStampa) {
    const std::string caso = "\"NORMALE\",\"NO\"\r\n1,1\r\n1,1\r\n2\r\n\"1\",\"2\",100000000,0,\"T\",\"\"\r\n0\r\n";
    const struct {
        std::string cfg;  // empty: none
        std::string caso;
        const char* nominato;
    } casi[] = {
        {TariffaGEOProva(2), "\"NORMALE\",\"NO\"\r\n1,1\r\n", "INP_GEO.DAP"},
        {"", caso, "GEO.CFG"},
        {TariffaGEOProva(1), caso, "GEO.CFG"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nominato);
        Prepara(true);
        if (c.cfg.empty())
            std::filesystem::remove("GEO.CFG");
        else
            ScriviByte("GEO.CFG", c.cfg);
        ScriviByte(Gen.FileDati, c.caso);
        try {
            CalcoloParcellaGEO();
            ADD_FAILURE() << "priced";
        } catch (const ErroreFile& errore) {
            EXPECT_EQ(errore.file(), c.nominato);
        }
        Gen.CanaleDocumento.Scarta();
    }
}

}  // namespace
}  // namespace velto::test
