#include <gtest/gtest.h>

#include <string>

#include "cartella_temporanea.h"
#include "cp1252.h"
#include "data_odierna.h"
#include "documento_letto.h"
#include "errore_file.h"
#include "stampa_totali.h"
#include "velto_gen.h"

namespace {

using velto::Gen;
using velto::test::ScriviByte;

// A line of the block: `voce`, blanks up to column 56, then the fee column.
std::string A56(const std::string& voce, const std::string& colonna) {
    return voce + std::string(55 - velto::ContaCaratteri(voce), ' ') + colonna + "\r\n";
}
std::string Col(int colonna, const std::string& testo) { return std::string(colonna - 1, ' ') + testo + "\r\n"; }

std::string Utente(const std::string& nome, const std::string& citta, const std::string& ordine,
                   const std::string& professione) {
    std::string righe = "\"" + nome + "\"\r\n\"\"\r\n\"\"\r\n\"" + citta + "\"\r\n";
    for (int i = 5; i <= 10; ++i) righe += "\"\"\r\n";
    return righe + "\"" + ordine + "\",\"\",\"\",\"" + professione + "\"\r\n";
}

const std::string kBanner = "================================ TOTALI ================================\r\n";
const std::string kCompetenze = "COMPETENZE S.E.&.O. (oltre Contr.INARCASSA e IVA )";
const std::string kUguali17 = Col(56, std::string(17, '='));
const std::string kUguali72 = std::string(72, '=') + "\r\n";

// "Dott. Ing. Rossi Mario" has 22 characters: it starts in column 64 - 22 = 42,
// its label in column (22 - 18) / 2 + 42 = 44.
const std::string kFirmaRossi = Col(44, "IL  PROFESSIONISTA") + Col(42, "Dott. Ing. Rossi Mario");

class Totali : public ::testing::Test {
protected:
    void SetUp() override {
        Gen = velto::StatoGenerale{};
        Gen.ModoLire = -1;
        Gen.CanaleDocumento.Apri("OUT.DOC");
        ScriviByte("UTENTE.DAG", Utente("Rossi Mario", "Roma", "Roma", "Ingegnere"));
        velto::ImpostaOrologio([] { return velto::Data{13, 12, 2002}; });
    }
    void TearDown() override { velto::ImpostaOrologio({}); }
    std::string Documento() const { return velto::test::TestoLetto(Gen.CanaleDocumento.byte()); }

    velto::test::CartellaTemporanea cartella_;
};

// Lire: fees 10,000,000.9 and compensations 3,000,000.4 are cut to whole Lire
// before they are added: 13,000,000. Legal reduction 20 % on the fees alone:
// 2,000,000; reduced 11,000,000; advances 1,000,000 leave 10,000,000 due.
// In Euro: 1936.27 x 5,164 = 9,998,898.28, the remaining 1,101.72 Lire are
// 0.5689... Euro: 5,164.5689..., third decimal 8, so 5,164.57 (8 characters,
// from column 64 to 71).
TEST_F(Totali, LireConRiduzioneEAcconti) {
    Gen.PercRiduzione = 20;
    Gen.BaseRiduzione = 2;
    Gen.Acconti = 1000000.6;
    velto::StampaTotali(10000000.9, 3000000.4);
    EXPECT_EQ(Documento(), kBanner +
                               "TOTALE (Onorari e Compensi)                            L.     13.000.000\r\n"
                               "Rid. del 20% Art.4 comma 12bis L. 155/89 sugli Onorari L.      2.000.000\r\n"
                               "TOTALE RIDOTTO                                         L.     11.000.000\r\n"
                               "     a detrarre ACCONTI                                L.      1.000.000\r\n"
                               "COMPETENZE S.E.&.O. (oltre Contr.INARCASSA e IVA )     L.     10.000.000\r\n"
                               "     ed in EURO                                                5.164,57\r\n"
                               "                                                       =================\r\n"
                               "Roma, li 13/12/2002\r\n" +
                               kFirmaRossi);
    EXPECT_EQ(Gen.Acconti, 1000000);
    EXPECT_EQ(Gen.DecimaliImporti, 0);
}

// Fees 10,000,000 and compensations 3,000,000 Lire under every label and base.
TEST_F(Totali, RiduzioniPerTipoEBase) {
    struct Caso {
        const char* tipo;
        int16_t base;
        double perc;
        std::string righe;  // the reduction and the reduced total
    };
    const Caso casi[] = {
        // 20 % of 13,000,000.
        {"", 1, 20,
         A56("Rid. del 20% Art.4 comma 12bis L. 155/89", "L.      2.600.000") +
             A56("TOTALE RIDOTTO", "L.     10.400.000")},
        // 20 % of 3,000,000; the label has 53 characters.
        {"", 3, 20,
         A56("Rid. del 20% Art.4 comma 12bis L. 155/89 sui Compensi", "L.        600.000") +
             A56("TOTALE RIDOTTO", "L.     12.400.000")},
        // 12.5 % of 10,000,000: a 56-character label, the amount on the next line.
        {"", 2, 12.5,
         "Rid. del 12,5% Art.4 comma 12bis L. 155/89 sugli Onorari\r\n" + A56("", "L.      1.250.000") +
             A56("TOTALE RIDOTTO", "L.     11.750.000")},
        {"CONCORDATA", 1, 20,
         A56("  Riduzione concordata del 20 %", "L.      2.600.000") + A56("TOTALE RIDOTTO", "L.     10.400.000")},
        {"CONCORDATA", 2, 20,
         A56("  Riduzione concordata del 20 % sugli Onorari", "L.      2.000.000") +
             A56("TOTALE RIDOTTO", "L.     11.000.000")},
        // 7.5 % of 3,000,000.
        {"CONCORDATA", 3, 7.5,
         A56("  Riduzione concordata del 7,5 % sui Compensi", "L.        225.000") +
             A56("TOTALE RIDOTTO", "L.     12.775.000")},
        // A base out of range counts as fees and compensations: 10 % of 13,000,000.
        {"", 9, 10,
         A56("Rid. del 10% Art.4 comma 12bis L. 155/89", "L.      1.300.000") +
             A56("TOTALE RIDOTTO", "L.     11.700.000")},
    };
    for (const Caso& caso : casi) {
        Gen.CanaleDocumento.Apri("OUT.DOC");
        Gen.TipoRiduzione = caso.tipo;
        Gen.BaseRiduzione = caso.base;
        Gen.PercRiduzione = caso.perc;
        velto::StampaTotali(10000000, 3000000);
        const std::string atteso =
            kBanner + A56("TOTALE (Onorari e Compensi)", "L.     13.000.000") + caso.righe + A56(kCompetenze, "");
        EXPECT_EQ(Documento().substr(0, atteso.size() - 2), atteso.substr(0, atteso.size() - 2))
            << caso.tipo << " " << caso.base;
    }
}

// Euro: the amounts are added as they are (1,234.567 + 100.005 = 1,334.572,
// shown 1.334,57); an agreed 10 % of 1,334.572 is 133.4572, shown 133,45;
// 1,334.57 - 133.45 = 1,201.12. No Euro line; an empty town, no place line.
TEST_F(Totali, EuroSenzaRigaInEuroNeLuogo) {
    Gen.ModoLire = 0;
    ScriviByte("UTENTE.DAG", Utente("Rossi Mario", "", "Roma", "Ingegnere"));
    Gen.TipoRiduzione = "CONCORDATA";
    Gen.PercRiduzione = 10;
    velto::StampaTotali(1234.567, 100.005);
    EXPECT_EQ(Documento(), kBanner + A56("TOTALE (Onorari e Compensi)", "\x80      1.334,57") +
                               A56("  Riduzione concordata del 10 %", "\x80        133,45") +
                               A56("TOTALE RIDOTTO", "\x80      1.201,12") + A56(kCompetenze, "\x80      1.201,12") +
                               kUguali17 + kFirmaRossi);
    EXPECT_EQ(Gen.DecimaliImporti, -2);
}

// Euro, 1,000 + 200 = 1,200 due. Order's fee 1.5 % x 1,200 + 25 = 43.
// INARCASSA 2 % = 24, INPS 4 % = 48, VAT 20 % of 1,272 = 254.40; the client
// pays 1,200 + 24 + 48 + 254.40 + 43 = 1,569.40.
// "Dott. Arch. Bianchi Anna" has 24 characters: column 40, label (24 - 18) / 2
// + 40 = 43. "Dott. Arch. Verdi Luigi" has 23: column 41, label 4 + 41 = 45.
TEST_F(Totali, SpeseEParereDiArchitetto) {
    Gen.ModoLire = 0;
    ScriviByte("UTENTE.DAG", Utente("Bianchi Anna", "", "Milano  ", "Architetto"));
    Gen.StampaSpeseAggiuntive = "SI";
    Gen.ContributoInarcassa = "SI";
    Gen.ContributoINPS = "SI";
    Gen.ApplicaIVA = "SI";
    Gen.TassaOrdine = "SI";
    Gen.StampaParere = "SI";
    Gen.QuotaPercOrdine = 1.5;
    Gen.QuotaFissaOrdine = 25;
    Gen.PresidenteOrdine = "Verdi Luigi";
    velto::StampaTotali(1000, 200);
    const std::string p = std::string(14, ' ');
    // clang-format off
    EXPECT_EQ(Documento(),
              kBanner + A56("TOTALE (Onorari e Compensi)", "\x80      1.200,00") + A56(kCompetenze, "\x80      1.200,00") +
                  kUguali17 + Col(43, "IL  PROFESSIONISTA") + Col(40, "Dott. Arch. Bianchi Anna") +
                  "\r\n\r\n" + kUguali72 + "ALTRE SPESE PER IL COMMITTENTE\r\n" +
                  A56("Contributo INARCASSA 2% ", "\x80         24,00") + A56("Contributo INPS 4% ", "\x80         48,00") +
                  A56("I.V.A. 20% ", "\x80        254,40") + A56("Tassa Rilascio Parere", "\x80         43,00") +
                  A56("     Totale onere finanziario Committente", "\x80      1.569,40") + kUguali72 + "\r\n\r\n" +
                  p + "      Il Consiglio dell'Ordine degli ARCHITETTI             \r\n" +
                  p + "          della Provincia di Milano  \r\n" +
                  p + "                 vista l'istanza del                        \r\n" +
                  p + "Dott. Arch.  Bianchi Anna\r\n" +
                  p + "                     ESPRIME PARERE                         \r\n" +
                  p + "che i compensi richiesti, per le prestazioni espletate\r\n" +
                  p + "e riassunte nelle voci dichiarate dallo stesso profes_\r\n" +
                  p + "sionista sono  rispondenti  alla tariffa professionale \r\n" +
                  p + "ed ammontano a :\r\n" +
                  p + "Compensi (Onorari e Spese) : Euro 1.200,00\r\n" +
                  p + "( Euro milleduecento/00 )\r\n" +
                  p + "Oltre 2% INARCASSA e I.V.A.\r\n" +
                  p + "Tassa Rilascio parere Ordine Euro 43,00\r\n" +
                  Col(17, "Milano, li 13/12/2002") + Col(45, "IL  PRESIDENTE") + Col(41, "Dott. Arch. Verdi Luigi"));
    // clang-format on
}

// Lire, 10,000,000 due = 5,164.57 Euro (as above). Only VAT: 20 % of 5,164.57
// = 1,032.914, shown 1.032,91 in the Euro column; the client pays 6,197.48.
// The order's fee is 0 (written "0"). An empty president: "Dott. Ing. " of
// 11 characters in column 53, its label in column -2 + 53 = 51.
// 5,164 in words: cinque-mila, cento, sessantaquattro.
TEST_F(Totali, LireSoloIVAEParereDiIngegnere) {
    Gen.StampaSpeseAggiuntive = "SI";
    Gen.ContributoInarcassa = "SI";
    Gen.PercInarcassa = 0;
    Gen.ApplicaIVA = "SI";
    Gen.StampaParere = "SI";
    velto::StampaTotali(10000000, 0);
    const std::string p = std::string(14, ' ');
    // clang-format off
    EXPECT_EQ(Documento(),
              kBanner + A56("TOTALE (Onorari e Compensi)", "L.     10.000.000") + A56(kCompetenze, "L.     10.000.000") +
                  Col(6, "ed in EURO" + std::string(48, ' ') + "5.164,57") + kUguali17 + "Roma, li 13/12/2002\r\n" +
                  kFirmaRossi + "\r\n\r\n" + kUguali72 + "ALTRE SPESE PER IL COMMITTENTE\r\n" +
                  A56("I.V.A. 20% ", "\x80      1.032,91") +
                  A56("     Totale onere finanziario Committente", "\x80      6.197,48") + kUguali72 + "\r\n\r\n" +
                  p + "      Il Consiglio dell'Ordine degli INGEGNERI              \r\n" +
                  p + "          della Provincia di Roma\r\n" +
                  p + "                 vista l'istanza del                        \r\n" +
                  p + "Dott. Ing.  Rossi Mario\r\n" +
                  p + "                     ESPRIME PARERE                         \r\n" +
                  p + "che i compensi richiesti, per le prestazioni espletate\r\n" +
                  p + "e riassunte nelle voci dichiarate dallo stesso profes_\r\n" +
                  p + "sionista sono  rispondenti  alla tariffa professionale \r\n" +
                  p + "ed ammontano a :\r\n" +
                  p + "Compensi (Onorari e Spese) : Euro 5.164,57\r\n" +
                  p + "( Euro cinquemilacentosessantaquattro/57 )\r\n" +
                  p + "Oltre 0% INARCASSA e I.V.A.\r\n" +
                  p + "Tassa Rilascio parere Ordine Euro 0\r\n" +
                  Col(17, "Roma, li 13/12/2002") + Col(51, "IL  PRESIDENTE") + Col(53, "Dott. Ing. "));
    // clang-format on
}

// The opinion names the pension-fund rate of the criteria, in the number text
// of the expenses' row, on a line of its own at column 15. Euro, 1,000 + 200
// = 1,200 due: 2 % is 24, 4 % is 48, 4.5 % is 54, 12.25 % is 147.
TEST_F(Totali, IlParereNominaLAliquotaInarcassa) {
    struct Caso {
        double perc;
        const char* testo;
        const char* importo;
    };
    const Caso casi[] = {
        {2, "2", "\x80         24,00"},
        {4, "4", "\x80         48,00"},
        {4.5, "4,5", "\x80         54,00"},
        {12.25, "12,25", "\x80        147,00"},
    };
    const std::string p = std::string(14, ' ');
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo);
        Gen.CanaleDocumento.Apri("OUT.DOC");
        Gen.ModoLire = 0;
        Gen.StampaSpeseAggiuntive = "SI";
        Gen.ContributoInarcassa = "SI";
        Gen.PercInarcassa = caso.perc;
        Gen.StampaParere = "SI";
        velto::StampaTotali(1000, 200);
        const std::string documento = Documento();
        const std::string aliquota = caso.testo;
        EXPECT_NE(documento.find("ALTRE SPESE PER IL COMMITTENTE\r\n" +
                                 A56("Contributo INARCASSA " + aliquota + "% ", caso.importo)),
                  std::string::npos);
        EXPECT_NE(documento.find("\r\n" + p + "( Euro milleduecento/00 )\r\n" + p + "Oltre " + aliquota +
                                 "% INARCASSA e I.V.A.\r\n" + p + "Tassa Rilascio parere Ordine Euro 0\r\n"),
                  std::string::npos);
    }
}

// Advances above the total: -1,000,000 Lire due, -516.46 Euro (1936.27 x 516
// = 999,115.32, the remaining 884.68 Lire are 0.4569 Euro, third decimal 6).
// The block ends after the signature, expenses and opinion switched on or not.
TEST_F(Totali, ImportoNegativoChiudeDopoLaFirma) {
    Gen.Acconti = 2000000;
    Gen.StampaSpeseAggiuntive = "SI";
    Gen.StampaParere = "SI";
    velto::StampaTotali(1000000, 0);
    EXPECT_EQ(Documento(), kBanner + A56("TOTALE (Onorari e Compensi)", "L.      1.000.000") +
                               A56("     a detrarre ACCONTI", "L.      2.000.000") +
                               A56(kCompetenze, "L.     -1.000.000") +
                               Col(6, "ed in EURO" + std::string(49, ' ') + "-516,46") + kUguali17 +
                               "Roma, li 13/12/2002\r\n" + kFirmaRossi);
}

// Every expense row switched off: heading, the client's total equal to the
// amount due, closing line. A name that makes the signature 63 characters
// long starts in column 1, its label in column (63 - 18) / 2 + 1 = 23.
TEST_F(Totali, SpeseSenzaRigheEFirmaLunga) {
    Gen.ModoLire = 0;
    const std::string nome(52, 'N');
    ScriviByte("UTENTE.DAG", Utente(nome, "", "Roma", "ingegnere"));
    Gen.StampaSpeseAggiuntive = "SI";
    velto::StampaTotali(100, 0);
    EXPECT_EQ(Documento(), kBanner + A56("TOTALE (Onorari e Compensi)", "\x80        100,00") +
                               A56(kCompetenze, "\x80        100,00") + kUguali17 + Col(23, "IL  PROFESSIONISTA") +
                               "Dott. Ing. " + nome + "\r\n\r\n\r\n" + kUguali72 +
                               "ALTRE SPESE PER IL COMMITTENTE\r\n" +
                               A56("     Totale onere finanziario Committente", "\x80        100,00") + kUguali72);
}

TEST_F(Totali, SenzaDatiDelProfessionistaNonScriveNulla) {
    ScriviByte("UTENTE.DAG", "\"Rossi Mario\",\"\"\r\n");
    EXPECT_THROW(velto::StampaTotali(1000, 0), velto::ErroreFile);
    EXPECT_EQ(Documento(), "");
}

}  // namespace
