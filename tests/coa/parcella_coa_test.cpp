// Whole statements of administrative-testing cases. Every figure is derived
// by hand in the comments: Tab. C percentages (period 5 raises the 1949
// table by 1.15 x 1.15 x 1.2 x 1.2 = 1.9044, period 4 by 1.587, period 3 by
// 1.3225; above 5,000,000,000 Lire period 5 leaves out the last 1.2), cut to
// the decimals of their amount (6 up to 500,000,000 Lire, 8 up to
// 100,000,000,000, 9 above); Lire fees cut to the lira, Euro fees to the cent.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "caso_parcella.h"
#include "cp1252.h"
#include "dati_professionista.h"
#include "errore_file.h"
#include "parcella_atteso.h"
#include "parcella_coa.h"

namespace velto::test {
namespace {

const std::string kCollaudo = "per le prestazioni di Collaudo amministrativo relative a :";
const std::string kCertificato = "per le prestazioni di Certificazione di Regolare Esecuzione relative a :";

class ParcellaCOA : public ProvaParcella {
protected:
    void Prepara(bool lire) { ProvaParcella::Prepara("COA", lire); }
    std::string Calcola(const std::string& caso) { return ProvaParcella::Calcola(caso, CalcoloParcellaCOA); }
    // The heading with the sentence of the kind, and the works amount; a
    // test that writes a header of its own gives its client and subject.
    static Atteso& Importi(Atteso& atteso, const std::string& frase, const std::string& importo,
                           const std::string& committente = kCommittente, const std::string& oggetto = kOggetto) {
        return atteso.Intestazione(frase, kSpecifica, committente, oggetto)
            .colonne({{1, "IMPORTO TOTALE LAVORI   :"}, {48, atteso.Colonna(importo, 16)}});
    }
    // 2,582,284.50 Euro stands for 5,000,000,000 Lire: one fee at the
    // percentage of 5,000,000,000, 0,15023811 (8 decimals);
    // 2,582,284.50 x 0.15023811 x 1.3 = 504,344.80.. -> 504,344 / 100 = 5.043,44.
    inline static const std::string kCasoSoglia = "5,2582284.5,1,0,0\r\n0,0,\"\",1\r\n";
    static Atteso Soglia(const std::string& committente = kCommittente, const std::string& oggetto = kOggetto) {
        Atteso atteso(false);
        Importi(atteso, kCollaudo, "2.582.284,50", committente, oggetto)
            .Compensi("30", "2.582.284,50")
            .riga("Percentuale ( da Tabella C ) = 0,15023811  su 2.582.284,50")
            .Onorari()
            .riga("1 - ONORARIO  (D.M. 11-giugno-1987) ")
            .voce("0,15023811% x 2.582.284,50 x 1,3 ", "5.043,44")
            .Totali("5.043,44");
        return atteso;
    }
};

// The three items of an administrative testing, art. 13 "ASSEGNATA" 30 %.
TEST_F(ParcellaCOA, OnorarioMaggiorazioneEVacazioneLimitata) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 30;
    // Multiplier 1 + 30 / 100 = 1.3, its text " x " and 1.3 written plainly
    // (" 1.3"); the section shows the percentage the same way (" 30").
    // Tab. C at 100,000,000 (a point of the table): 0.18515 x 1.9044 =
    // 0.35259966, 6 decimals: 0,352599.
    // Fee: 100,000,000 x 0.352599 x 1.3 = 45,837,870; / 100 = 458,378.70 -> 458,378.
    // Increase 10 %: 10 x 458,378 / 100 = 45,837.8 -> 45,837.
    // Time-based: 120 pages x 110,000 / 4 = 3,300,000; the cap 458,378 / 1.3
    // x 0.40 = 141,039.38 is lower: 141,039.
    // Total 458,378 + 45,837 + 141,039 = 645,254: fees (645,254 - 141,039) /
    // 1.3 + 141,039 = 528,896.69 -> 528,896, compensations 116,358.
    // In Euro 645,254 / 1936.27 = 333.245.. -> 333,25.
    Atteso atteso(true);
    Importi(atteso, kCollaudo, "100.000.000")
        .Compensi("Percentuale :  30%")
        .riga("Percentuale ( da Tabella C ) = 0,352599  su 100.000.000")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 11-giugno-1987) ")
        .voce("0,352599% x 100.000.000 x  1.3 ", "458.378")
        .riga("2 - Maggiorazione per collaudo in corso d'opera :  10%")
        .voce("0,1 x 458.378 =", "45.837")
        .riga("3 - Onorario a vacazione per revisione tecnico contabile")
        .voce("0,40 x 458.378 /  1.3 =", "141.039")
        .Totali("645.254", "333,25");
    EXPECT_EQ(Calcola("5,100000000,1,10,120\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// Period 5 splits an amount above 5,000,000,000 Lire; 5,000,000,000 itself
// and any amount in periods 3 and 4 give one fee. Art. 13 "CALCOLATA":
// 30 %, coefficient 1,3 (8 decimals above 1,000,000,000: "30" and "1,3").
TEST_F(ParcellaCOA, DivisioneOltreCinqueMiliardiNelPeriodo5) {
    struct Caso {
        const char* file;
        const char* importo;
        std::vector<std::string> percentuali;  // "Percentuale ( da Tabella C ) = " lines
        const char* decreto;
        std::vector<std::pair<std::string, std::string>> voci;
        const char* totale;
        const char* euro;
    };
    // clang-format off
    const Caso casi[] = {
        // At 5,000,000,000: 0.07889 x 1.9044 = 0.150238116 -> 0,15023811 in the
        // first line and, untruncated, in its fee: 0.150238116 x 5,000,000,000
        // x 1.3 / 100 = 9,765,477.54 -> 9,765,477. Above it: 0.07889 x 1.587 =
        // 0.12519843 on 1 Lira: 0.12519843 x 1.3 = 0.16 -> 0 / 100 = 0.
        // Euro: 9,765,477 / 1936.27 = 5043.45..
        {"5,5000000001,1,0,0\r\n", "5.000.000.001",
         {"0,15023811  su 5.000.000.000", "0,12519843  su 1"}, "D.M. 11-giugno-1987",
         {{"0,15023811% x 5.000.000.000 x 1,3 ", "9.765.477"}, {"0,12519843% x 1 x 1,3 ", "0"}},
         "9.765.477", "5.043,45"},
        // 0,15023811 as shown: 5,000,000,000 x 0.15023811 x 1.3 = 976,547,715
        // -> 9,765,477.15 -> 9,765,477.
        {"5,5000000000,1,0,0\r\n", "5.000.000.000", {"0,15023811  su 5.000.000.000"}, "D.M. 11-giugno-1987",
         {{"0,15023811% x 5.000.000.000 x 1,3 ", "9.765.477"}}, "9.765.477", "5.043,45"},
        // Period 4: 0.07889 x 1.587 = 0,12519843; 7,000,000,000 x 0.12519843 x
        // 1.3 = 1,139,305,713 -> 11,393,057.13 -> 11,393,057; Euro 5884.02..
        {"4,7000000000,1,0,0\r\n", "7.000.000.000", {"0,12519843  su 7.000.000.000"}, "D.M. 29-giugno-1981",
         {{"0,12519843% x 7.000.000.000 x 1,3 ", "11.393.057"}}, "11.393.057", "5.884,02"},
        // Period 3: 0.07889 x 1.3225 = 0.104332025 -> 0,10433202; 7,000,000,000
        // x 0.10433202 x 1.3 = 949,421,382 -> 9,494,213.82 -> 9,494,213; Euro 4903.35..
        {"3,7000000000,1,0,0\r\n", "7.000.000.000", {"0,10433202  su 7.000.000.000"}, "D.M. 13-aprile-1976",
         {{"0,10433202% x 7.000.000.000 x 1,3 ", "9.494.213"}}, "9.494.213", "4.903,35"},
    };
    // clang-format on
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.file);
        Prepara(true);
        Atteso atteso(true);
        Importi(atteso, kCollaudo, caso.importo).Compensi("30", caso.importo);
        for (const std::string& percentuale : caso.percentuali)
            atteso.riga("Percentuale ( da Tabella C ) = " + percentuale);
        atteso.Onorari().riga(std::string("1 - ONORARIO  (") + caso.decreto + ") ");
        for (const auto& voce : caso.voci) atteso.voce(voce.first, voce.second);
        atteso.Totali(caso.totale, caso.euro);
        EXPECT_EQ(Calcola(caso.file + std::string("0,0,\"\",1\r\n")), atteso.Byte());
    }
}

// In Euro the split stands at 2.582.284,50, the Euro value of 5,000,000,000
// Lire, and the parts after "  su " are Euro as on the fee lines.
TEST_F(ParcellaCOA, DivisioneInEuro) {
    Prepara(false);
    // 3,000,000.00 Euro = 5,808,810,000 Lire: split. Art. 13 on the Lire
    // amount, 30 %, the section showing it back in Euro: 3.000.000,00.
    // First part 2,582,284.50 x 0.150238116 x 1.3 / 100 = 5,043.448.. -> 5.043,44;
    // excess 3,000,000 - 2,582,284.50 = 417,715.50 at 0.12519843:
    // 417,715.50 x 0.12519843 x 1.3 / 100 = 679.865.. -> 679,86. Total 5.723,30.
    Atteso atteso(false);
    Importi(atteso, kCollaudo, "3.000.000,00")
        .Compensi("30", "3.000.000,00")
        .riga("Percentuale ( da Tabella C ) = 0,15023811  su 2.582.284,50")
        .riga("Percentuale ( da Tabella C ) = 0,12519843  su 417.715,50")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 11-giugno-1987) ")
        .riga("ONORARIO  (D.M. 11-giugno-1987)  :")
        .voce("0,15023811% x 2.582.284,50 x 1,3 ", "5.043,44")
        .voce("0,12519843% x 417.715,50 x 1,3 ", "679,86")
        .Totali("5.723,30");
    EXPECT_EQ(Calcola("5,3000000,1,0,0\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

TEST_F(ParcellaCOA, SogliaEsattaInEuroNonDivide) {
    Prepara(false);
    EXPECT_EQ(Calcola(kCasoSoglia), Soglia().Byte());
}

// "à", "€", "°" and "«»" in a Euro statement: the file starts with the
// byte-order mark, is UTF-8 with CR LF, and reads as the Windows-1252
// statement of before.
TEST_F(ParcellaCOA, LaParcellaEInUtf8ConLaMarca) {
    Prepara(false);
    const std::string committente = "Comune di Forlì";
    const std::string oggetto = "Scuola «G. Pascoli» di Città";
    ScriviByte(Gen.NomeFileIntestazione, Utf8InCp1252(IntestazioneEuro({committente, oggetto, "", ""})));
    ScriviByte(Gen.FileDati, kCasoSoglia);
    CalcoloParcellaCOA();
    Gen.CanaleDocumento.Chiudi();
    const std::string byte = LeggiByte("OUT_COA_E.DOC");

    EXPECT_TRUE(byte.starts_with("\xEF\xBB\xBF"));
    for (const char* utf8 :
         {"\r\ndovute da : Comune di Forl\xC3\xAC\r\n", "\r\nScuola \xC2\xABG. Pascoli\xC2\xBB di Citt\xC3\xA0\r\n",
          "( Legge 2-marzo-1949 n.\xC2\xB0 143", " \xE2\x82\xAC      5.043,44\r\n"})
        EXPECT_NE(byte.find(utf8), std::string::npos) << utf8;
    for (std::size_t a_capo = byte.find('\n'); a_capo != std::string::npos; a_capo = byte.find('\n', a_capo + 1))
        EXPECT_EQ(byte[a_capo - 1], '\r') << "a bare line feed at byte " << a_capo;
    EXPECT_EQ(TestoLetto(byte), Soglia(committente, oggetto).Byte());
}

// CAC.CFG and UTENTE.DAG as a desktop editor saves them, in UTF-8 with or
// without the byte-order mark, give the statement the same files give in
// Windows-1252.
TEST_F(ParcellaCOA, FileDatiInUtf8ComeInWindows1252) {
    const std::string cac =
        "1,\"Compensi accessori in €: la tabella più recente\"\r\n"
        "1000000000,30,\"fino a un miliardo, oltre è uguale\"\r\n";
    const std::string utente =
        "\"Società Attività è Niccolò\"\r\n\"Via dell'Università 1\"\r\n\"47121\"\r\n\"Forlì\"\r\n\"FC\"\r\n"
        "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"01234567890 (€)\"\r\n\"Forlì-Cesena\"\r\n\"143\"\r\n\"01/01/1990\"\r\n"
        "\"Ingegnere\"\r\n";
    const std::array<std::string (*)(const std::string&), 3> codifiche = {
        [](const std::string& testo) { return Utf8InCp1252(testo); },
        [](const std::string& testo) { return testo; },
        [](const std::string& testo) { return "\xEF\xBB\xBF" + testo; },
    };
    std::array<std::string, 3> parcelle;
    std::array<DatiProfessionista, 3> professionisti;
    for (std::size_t i = 0; i < codifiche.size(); ++i) {
        Prepara(false);
        ScriviByte("CAC.CFG", codifiche[i](cac));
        ScriviByte("UTENTE.DAG", codifiche[i](utente));
        parcelle[i] = Calcola(kCasoSoglia);
        professionisti[i] = LeggiDatiProfessionista();
    }
    EXPECT_NE(parcelle[0].find("\r\nall' Ingegnere Societ\xE0 Attivit\xE0 \xE8 Niccol\xF2\r\n"), std::string::npos);
    EXPECT_EQ(professionisti[0][9], "01234567890 (€)");
    for (std::size_t i = 1; i < codifiche.size(); ++i) {
        EXPECT_EQ(parcelle[i], parcelle[0]) << i;
        EXPECT_EQ(professionisti[i], professionisti[0]) << i;
    }
}

// A certificate saved through the window: its own sentence, item 1 only.
TEST_F(ParcellaCOA, CertificatoDiRegolareEsecuzione) {
    Prepara(true);
    // Art. 13 on 50,000,000 (6 decimals): "30", "1,3". Tab. C at 50,000,000
    // (a point): 0.24955 x 1.3225 = 0.330029875 -> 0,330029; 50,000,000 x
    // 0.330029 x 1.3 = 21,451,885 -> 214,518.85 -> 214,518; Euro 110.78.. -> 110,79.
    Atteso atteso(true);
    Importi(atteso, kCertificato, "50.000.000")
        .Compensi("30", "50.000.000")
        .riga("Percentuale ( da Tabella C ) = 0,330029  su 50.000.000")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 13-aprile-1976) ")
        .voce("0,330029% x 50.000.000 x 1,3 ", "214.518")
        .Totali("214.518", "110,79");
    EXPECT_EQ(Calcola("3,50000000,2,0,0\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// Without an increase the time-based fee is item 2; here the page fee is
// below the cap.
TEST_F(ParcellaCOA, VacazioneAPagineSenzaMaggiorazione) {
    Prepara(true);
    // Fee as in the first test but at 1,3: 458,378. 4 pages x 110,000 / 4 =
    // 110,000, below the cap of 141,039.38. Total 568,378; Euro 293.54.
    Atteso atteso(true);
    Importi(atteso, kCollaudo, "100.000.000")
        .Compensi("30", "100.000.000")
        .riga("Percentuale ( da Tabella C ) = 0,352599  su 100.000.000")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 11-giugno-1987) ")
        .voce("0,352599% x 100.000.000 x 1,3 ", "458.378")
        .riga("2 - Onorario a vacazione per revisione tecnico contabile")
        .voce("num. pagine  4 x 0,25 x  110000 =", "110.000")
        .Totali("568.378", "293,54");
    EXPECT_EQ(Calcola("5,100000000,1,0,4\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

TEST_F(ParcellaCOA, VacazioneAPagineInEuro) {
    Prepara(false);
    // 100,000.00 Euro = 193,627,000 Lire, between the points 150,000,000
    // (0.14651) and 200,000,000 (0.12397): 0.14651 - 0.02254 x 43,627,000 /
    // 50,000,000 = 0.1268429484, x 1.9044 = 0.24155971.. -> 0,241559 (6
    // decimals). Fee 100,000 x 0.241559 x 1.3 = 31,402.67 ->
    // 31,402 / 100 = 314,02. Rate 110,000 Lire = 56.81 Euro: 2 pages x 56.81 /
    // 4 = 28.405 -> 28,40, below the cap 314.02 / 1.3 x 0.40 = 96.62; the
    // rate printed as money, 56,81. Total 342,42.
    Atteso atteso(false);
    Importi(atteso, kCollaudo, "100.000,00")
        .Compensi("30", "100.000,00")
        .riga("Percentuale ( da Tabella C ) = 0,241559  su 100.000,00")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 11-giugno-1987) ")
        .voce("0,241559% x 100.000,00 x 1,3 ", "314,02")
        .riga("2 - Onorario a vacazione per revisione tecnico contabile")
        .voce("num. pagine  2 x 0,25 x  56,81 =", "28,40")
        .Totali("342,42");
    EXPECT_EQ(Calcola("5,100000,1,0,2\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// "ASSEGNATA" 0 %: multiplier exactly 1, no text and no art. 13 section; the
// cap line then shows no divisor.
TEST_F(ParcellaCOA, MoltiplicatoreUnoSenzaTesto) {
    Prepara(true);
    Gen.CriterioCompensi = "ASSEGNATA";
    Gen.PercCompensiAssegnata = 0;
    // 100,000,000 x 0.352599 x 1 = 35,259,900 -> 352,599. Cap 352,599 x 0.40
    // = 141,039.6 -> 141,039 (pages 3,300,000). Total 493,638, all fees;
    // Euro 254.94.
    Atteso atteso(true);
    Importi(atteso, kCollaudo, "100.000.000")
        .riga("Percentuale ( da Tabella C ) = 0,352599  su 100.000.000")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 11-giugno-1987) ")
        .voce("0,352599% x 100.000.000 ", "352.599")
        .riga("2 - Onorario a vacazione per revisione tecnico contabile")
        .voce("0,40 x 352.599 =", "141.039")
        .Totali("493.638", "254,94");
    EXPECT_EQ(Calcola("5,100000000,1,0,120\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// A label of 44 characters takes its amount after one blank. It needs a
// fee of 17 characters and a long multiplier text: 1,000,000,000,000 Lire in
// period 4 and a compensation table of 89,900.123456789 %.
TEST_F(ParcellaCOA, VoceDi44Caratteri) {
    Prepara(true);
    ScriviByte("CAC.CFG", "1,\"tabella\"\r\n1000000000,89900.123456789,\"oltre\"\r\n");
    // 9 decimals above 100,000,000,000: "89.900,123456789"; multiplier
    // 900.00123456789 with 11 decimals: "900,00123456789".
    // Tab. C: 0.07889 x 1.587 = 0,12519843. Fee 1,000,000,000,000 x 0.12519843
    // x 900.00123456789 = 112,678,741,565,961.55.. -> / 100 -> 1,126,787,415,659.
    // Cap 1,126,787,415,659 / 900.00123456789 x 0.40 = 500,793,719.99..
    // -> 500,793,719, below 32,767 pages x 27,500 = 901,092,500.
    // "0,40 x 1.126.787.415.659 / 900,00123456789 =" is 44 characters.
    // Total 1,127,288,209,378; Euro 582,195,773.000.. -> 582.195.773,00.
    // Amounts wider than their column are not cut.
    Atteso atteso(true);
    Importi(atteso, kCollaudo, "1.000.000.000.000")
        .Compensi("89.900,123456789", "1.000.000.000.000")
        .riga("Percentuale ( da Tabella C ) = 0,12519843  su 1.000.000.000.000")
        .Onorari()
        .riga("1 - ONORARIO  (D.M. 29-giugno-1981) ")
        .voce("0,12519843% x 1.000.000.000.000 x 900,00123456789 ", "1.126.787.415.659")
        .riga("2 - Onorario a vacazione per revisione tecnico contabile")
        .riga("0,40 x 1.126.787.415.659 / 900,00123456789 = " + atteso.Colonna("500.793.719", 14))
        .Totali("1.127.288.209.378", "582.195.773,00");
    EXPECT_EQ(Calcola("4,1000000000000,1,0,32767\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// Without a works amount: no multiplier, no fee item, no increase and no
// time-based fee, whatever the case holds; totals of 0.
TEST_F(ParcellaCOA, ImportoNulloSoloImportiETotali) {
    Prepara(true);
    Atteso atteso(true);
    Importi(atteso, kCollaudo, "0").Totali("0", "0");
    EXPECT_EQ(Calcola("5,0,1,10,120\r\n0,0,\"\",1\r\n"), atteso.Byte());
}

// A case the window never writes is refused before anything is printed.
TEST_F(ParcellaCOA, CasoIllegibileNonStampaNulla) {
    Prepara(true);
    ScriviByte(Gen.FileDati, "5,100000000,3,0,0\r\n0,0,\"\",1\r\n");
    EXPECT_THROW(CalcoloParcellaCOA(), ErroreFile);
    EXPECT_EQ(Gen.CanaleDocumento.testo(), "");
}

}  // namespace
}  // namespace velto::test
