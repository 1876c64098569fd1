/*
 * Writes the closing block of a statement. StampaTotali carries one running amount from the total
 * of fees and compensations, through the optional reduction and advances, to the amount due.
 * BloccoTotali prints each step in the fee column, followed by the Euro equivalent in Lire mode,
 * then place, date and signature. When the amount due is not negative, it goes on to the client's
 * further expenses and the order's opinion, both in Euro with two decimals. Each printed amount is
 * rounded by FormattaNumero before the next step uses it.
 */
#include "stampa_totali.h"

#include <string>

#include "cp1252.h"
#include "data_odierna.h"
#include "dati_professionista.h"
#include "importo_in_lettere.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr int kColonnaImporti = 56;
// The ruled line that frames the further-expenses block.
const std::string kRigaUguali(72, '=');

// A thin writer bound to `Gen.CanaleDocumento` when it is built. It holds a reference, so it must
// not outlive that document object.
class BloccoTotali {
public:
    BloccoTotali() : documento_(Gen.CanaleDocumento) {}

    // The amount at 56 in the fee column, ending the line; `valore` receives
    // the value shown.
    void Importo(double& valore, int16_t decimali, bool inLire) {
        std::string testo;
        FormattaNumero(valore, testo, decimali);
        documento_.riga(kColonnaImporti, ColonnaImporto(testo, "ONORARI", inLire));
    }
    void Voce(const std::string& etichetta, double& valore, int16_t decimali, bool inLire) {
        documento_.scrivi(etichetta);
        Importo(valore, decimali, inLire);
    }
    // Passing -2 asks for exactly two decimals with trailing zeros kept, always with the Euro
    // prefix.
    void VoceEuro(const std::string& etichetta, double& valore) { Voce(etichetta, valore, -2, false); }

    // `etichetta` centred over `firma`, which ends in column 63.
    void Firma(const std::string& etichetta, const std::string& firma) {
        // Example: a signature of 20 characters starts at 44 and ends at 63. A label of 18
        // characters starts at 1 + 64 - 20 = 45, so it sits centred above it.
        const int l = static_cast<int>(ContaCaratteri(firma));
        const int e = static_cast<int>(ContaCaratteri(etichetta));
        documento_.riga(static_cast<int>(Int((l - e) / 2.0)) + 64 - l, etichetta);
        documento_.riga(64 - l, firma);
    }

    DocumentoParcella& documento_;
};

// Only trailing blanks go. For an all-blank text, find_last_not_of gives npos, npos + 1 wraps to
// 0, and the whole text is erased.
std::string SenzaBlankFinali(std::string testo) {
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo;
}

// An empty TipoRiduzione gives the statutory wording; otherwise it gives the agreed wording. The
// suffix names fees for base 2, compensations for base 3, and nothing for any other base.
std::string EtichettaRiduzione() {
    const int16_t base = Gen.BaseRiduzione;
    if (Gen.TipoRiduzione.empty()) {
        const char* fine = base == 2 ? " sugli Onorari" : base == 3 ? " sui Compensi" : "";
        return "Rid. del " + FormaGenerale(Gen.PercRiduzione) + "% Art.4 comma 12bis L. 155/89" + fine;
    }
    const char* fine = base == 2 ? "% sugli Onorari" : base == 3 ? "% sui Compensi" : "%";
    return "  Riduzione concordata del" + NumeroStampato(Gen.PercRiduzione) + fine;
}

}  // namespace

void StampaTotali(double onorari, double compensi) {
    const int16_t decimali = Gen.ImpostaDecimaliImporti();
    const bool lire = Gen.InLire();
    const DatiProfessionista utente = LeggiDatiProfessionista();
    const std::string titolo = TitoloProfessionista(utente);
    BloccoTotali blocco;
    DocumentoParcella& documento = blocco.documento_;

    documento.riga(Banner("TOTALI"));
    // In Lire each part is cut by TagliaImporto before the two are summed.
    const double f = lire ? TagliaImporto(onorari) : onorari;
    const double k = lire ? TagliaImporto(compensi) : compensi;
    double t = f + k;
    blocco.Voce("TOTALE (Onorari e Compensi)", t, decimali, lire);

    if (Gen.PercRiduzione != 0) {
        // Example: f = 1000, k = 200, a rate of 10 and base 2 give r = 100, so the reduced total
        // is 1200 - 100 = 1100.
        const double base = Gen.BaseRiduzione == 2 ? f : Gen.BaseRiduzione == 3 ? k : f + k;
        double r = Gen.PercRiduzione * base / 100;
        blocco.Voce(EtichettaRiduzione(), r, decimali, lire);
        t = t - r;
        blocco.Voce("TOTALE RIDOTTO", t, decimali, lire);
    }
    if (Gen.Acconti != 0) {
        documento.colonna(6);
        // `Gen.Acconti` is passed by reference, so the stored advances take the value shown.
        blocco.Voce("a detrarre ACCONTI", Gen.Acconti, decimali, lire);
        t = t - Gen.Acconti;
    }
    blocco.Voce("COMPETENZE S.E.&.O. (oltre Contr.INARCASSA e IVA )", t, decimali, lire);

    // From here `t` holds Euro. The Euro text starts at 72 minus its length, so it ends in column
    // 71.
    if (lire) {
        t = LireInEuro(t);
        std::string euro;
        FormattaNumero(t, euro, -2);
        documento.scrivi(6, "ed in EURO");
        documento.riga(72 - static_cast<int>(ContaCaratteri(euro)), euro);
    }
    documento.riga(kColonnaImporti, std::string(17, '='));
    // `utente[3]` is the place; when it is empty, no place-and-date line is written.
    if (!utente[3].empty())
        documento.riga(SenzaBlankFinali(utente[3]) + ", li " + DataOdierna());
    blocco.Firma("IL  PROFESSIONISTA", titolo + utente[0]);
    // A negative amount due ends the block after the signature, with no expenses and no opinion.
    if (t < 0)
        return;

    // From here every amount is Euro with two decimals, in both currency modes.
    double quota = Gen.QuotaPercOrdine * t / 100 + Gen.QuotaFissaOrdine;
    std::string testoQuota;
    FormattaNumero(quota, testoQuota, -2);
    testoQuota = "Euro " + testoQuota;
    // The expenses' row and the opinion name the same rate.
    const std::string percInarcassa = FormaGenerale(Gen.PercInarcassa);

    if (Gen.StampaSpeseAggiuntive == "SI") {
        documento.riga();
        documento.riga();
        documento.riga(kRigaUguali);
        documento.riga("ALTRE SPESE PER IL COMMITTENTE");
        double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        // Each contribution applies only when it is set to "SI" and its rate is not 0; otherwise
        // it stays 0 in the total.
        if (Gen.ContributoInarcassa == "SI" && Gen.PercInarcassa != 0) {
            c1 = Gen.PercInarcassa * t / 100;
            blocco.VoceEuro("Contributo INARCASSA " + percInarcassa + "% ", c1);
        }
        if (Gen.ContributoINPS == "SI" && Gen.PercINPS != 0) {
            c2 = Gen.PercINPS * t / 100;
            blocco.VoceEuro("Contributo INPS " + FormaGenerale(Gen.PercINPS) + "% ", c2);
        }
        if (Gen.ApplicaIVA == "SI" && Gen.PercIVA != 0) {
            // VAT is charged on the amount plus both contributions, but not on the order's fee.
            // Example: t = 1000 with INARCASSA at 4 % gives c1 = 40, and VAT at 22 % then gives c3
            // = 1040 × 0.22 = 228.8.
            c3 = (t + c1 + c2) * Gen.PercIVA / 100;
            blocco.VoceEuro("I.V.A. " + FormaGenerale(Gen.PercIVA) + "% ", c3);
        }
        if (Gen.TassaOrdine == "SI") {
            c4 = quota;
            blocco.VoceEuro("Tassa Rilascio Parere", c4);
        }
        // This sums the rounded values, since VoceEuro wrote each one back.
        double totale = t + c1 + c2 + c3 + c4;
        documento.colonna(6);
        blocco.VoceEuro("Totale onere finanziario Committente", totale);
        documento.riga(kRigaUguali);
    }

    if (Gen.StampaParere == "SI") {
        // Only an exact "Dott. Ing. " title selects the engineers' wording; any other title
        // selects the architects'.
        const bool ingegnere = titolo == "Dott. Ing. ";
        std::string testoT;
        FormattaNumero(t, testoT, -2);
        documento.riga();
        documento.riga();
        // Every opinion line starts at column 15. The amount and its words both come from `t` in
        // Euro.
        for (const std::string& riga : {
                 std::string(ingegnere ? "      Il Consiglio dell'Ordine degli INGEGNERI              "
                                       : "      Il Consiglio dell'Ordine degli ARCHITETTI             "),
                 "          della Provincia di " + utente[10],
                 std::string("                 vista l'istanza del                        "),
                 titolo + " " + utente[0],
                 std::string("                     ESPRIME PARERE                         "),
                 std::string("che i compensi richiesti, per le prestazioni espletate"),
                 std::string("e riassunte nelle voci dichiarate dallo stesso profes_"),
                 std::string("sionista sono  rispondenti  alla tariffa professionale "),
                 std::string("ed ammontano a :"),
                 "Compensi (Onorari e Spese) : Euro " + testoT,
                 "( Euro " + ImportoInLettere(t) + " )",
                 "Oltre " + percInarcassa + "% INARCASSA e I.V.A.",
                 "Tassa Rilascio parere Ordine " + testoQuota,
             })
            documento.riga(15, riga);
        // The place on this line is `utente[10]`, the province named in the opinion.
        documento.riga(17, SenzaBlankFinali(utente[10]) + ", li " + DataOdierna());
        blocco.Firma("IL  PRESIDENTE", titolo + Gen.PresidenteOrdine);
    }
}

}  // namespace velto
