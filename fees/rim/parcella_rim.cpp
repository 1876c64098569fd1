/*
 * Prints the fee lines of a building-survey statement and adds them up. CalcoloParcellaRIM reads
 * the case, refreshes the module's case fields and advances, and prints the heading and the data
 * section. It then runs an OnorariRIM over the case: plans, then elevations, then sections, each
 * printing its lines only when its quantities are not all 0. Every amount goes both to the
 * document and into the caller's total, which then goes to the totals.
 */
#include "parcella_rim.h"

#include <string>

#include "caso_rim.h"
#include "dati_parcella_rim.h"
#include "file_caso_rim.h"
#include "record_acconti.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tariffe_rim.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Holds the case's rows and the rates in the current currency, and a reference to the caller's
// total that each printed line increases; the case and the total must outlive it.
class OnorariRIM {
public:
    OnorariRIM(const CasoRIM& caso, double& totale)
        : caso_(caso), righe_(RigheDelCaso(caso)), tariffe_(CompilaTariffeRIM(Gen.InLire())), totale_(totale) {}

    void Piante();
    void Prospetti();
    void Sezioni();

private:
    // A fee line; `totale` receives the amount as printed.
    void Voce(std::string voce, double importo) {
        StampaVoceImporto(Gen.CanaleDocumento, voce, importo);
        totale_ += importo;
    }
    void Quantita(const char* unita, const RigaRIM& riga, double tariffa, bool maggiorata);
    void Compenso(const char* voce, std::int16_t numero, double compenso);
    bool Coppia(const char* titolo, int prima, const std::array<const char*, 2>& titoli,
                const std::array<double, 2>& tariffe, const char* unita);

    const CasoRIM& caso_;
    // A copy of the case's rows, taken once at construction.
    const std::array<RigaRIM, RigheRIM> righe_;
    const TariffeRIM tariffe_;
    double& totale_;
};

// The base line of a quantity at its rate and, when the quantity has
// surcharges, their line: 0.3 of the base for a, for each plant of b, for c.
void OnorariRIM::Quantita(const char* unita, const RigaRIM& riga, double tariffa, bool maggiorata) {
    double base = riga.Quantita * tariffa;
    std::string voce = std::string("Onorario Base : ") + unita + TestoFormattato(riga.Quantita, 2) + " x " +
                       TestoFormattato(tariffa, 2) + " =";
    StampaVoceImporto(Gen.CanaleDocumento, voce, base);  // the base as printed from here on
    totale_ += base;
    if (!maggiorata)
        return;
    // With 120.5 m2 at 520 the base is 62660; with a ticked, b at 2 and c clear, k is 0.3 + 0.6 =
    // 0.9 and the surcharge line is 56394.
    const double k = 0.3 * riga.A + 0.3 * riga.B + 0.3 * riga.C;
    const double maggiorazione = base * k;
    Voce("Maggiorazioni : " + TestoFormattato(base, 2) + " x " + TestoFormattato(k, 2) + " =", maggiorazione);
}

void OnorariRIM::Compenso(const char* voce, std::int16_t numero, double compenso) {
    // Three floors at a rate of 42950 give 128850.
    const double importo = numero * compenso;
    Voce(std::string(voce) + "n° " + TestoFormattato(numero, 2) + " x " + TestoFormattato(compenso, 2) + " =", importo);
}

void OnorariRIM::Piante() {
    double somma = 0;
    // Rows before RigaProspetti are the plan rows; when they are all 0 nothing is printed, not
    // even the floor compensation.
    for (int r = 0; r < RigaProspetti; ++r) somma += righe_[r].Quantita;
    if (somma == 0)
        return;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga(30, "RILIEVO DI PIANTE");
    for (const bool irregolari : {false, true}) {
        const std::array<double, ScaleRIM>& tariffe =
            irregolari ? tariffe_.TARIFFA_PIANTA_IRR : tariffe_.TARIFFA_PIANTA_REG;
        double aree = 0;
        for (int i = 0; i < ScaleRIM; ++i) aree += righe_[RigaPianta(i, irregolari)].Quantita;
        // A block whose quantities add up to 0 prints no title.
        if (aree == 0)
            continue;
        doc.riga(irregolari ? "PIANTE IRREGOLARI" : "PIANTE REGOLARI");
        for (int i = 0; i < ScaleRIM; ++i) {
            const RigaRIM& riga = righe_[RigaPianta(i, irregolari)];
            // The surcharges of plans are added as Doubles, b being one.
            if (riga.Quantita != 0)
                Quantita(" mq. ", riga, tariffe[i], riga.A + riga.B + riga.C != 0);
        }
    }
    if (caso_.NumeroPiani != 0)
        Compenso("Compenso per numero piani: ", caso_.NumeroPiani, tariffe_.COMPENSO_PIANO);
}

void OnorariRIM::Prospetti() {
    // The elevation count is paid only when Coppia printed something, that is when one elevation
    // quantity is not 0.
    if (Coppia("RILIEVO DI PROSPETTI", RigaProspetti, {"PROSPETTI REGOLARI", "PROSPETTI IRREGOLARI"},
               {tariffe_.TARIFFA_PRO_REG, tariffe_.TARIFFA_PRO_IRR}, " mq. ") &&
        caso_.NumeroProspetti != 0)
        Compenso("Compenso per numero prospetti: ", caso_.NumeroProspetti, tariffe_.COMPENSO_PROSPETTO);
}

void OnorariRIM::Sezioni() {
    // Sections have no count, so Coppia's result is not needed here.
    Coppia("RILIEVO DI SEZIONI", RigaSezioni, {"SEZIONI REGOLARI", "SEZIONI IRREGOLARI"},
           {tariffe_.TARIFFA_SEZ_REG, tariffe_.TARIFFA_SEZ_IRR}, "mc. ");
}

// Elevations or sections, when one of their two quantities is not 0: the
// regular (row `prima`) and the irregular quantity, each under its title.
bool OnorariRIM::Coppia(const char* titolo, int prima, const std::array<const char*, 2>& titoli,
                        const std::array<double, 2>& tariffe, const char* unita) {
    // With both quantities at 0 neither the title nor a line is printed, and the caller skips its
    // count.
    if (righe_[prima].Quantita + righe_[prima + 1].Quantita == 0)
        return false;
    Gen.CanaleDocumento.riga(30, titolo);
    for (int k = 0; k < 2; ++k) {
        const RigaRIM& riga = righe_[prima + k];
        if (riga.Quantita == 0)
            continue;
        Gen.CanaleDocumento.riga(titoli[k]);
        // Their surcharges are 16-bit integers, added as such.
        Quantita(unita, riga, tariffe[k], riga.A + static_cast<std::int16_t>(riga.B) + riga.C != 0);
    }
    return true;
}

}  // namespace

void CalcoloParcellaRIM(double& totale) {
    Gen.ImpostaDecimaliImporti();
    const CasoRIM caso = LeggiCasoRIM(Gen.FileDati);
    CampiCasoRIM() = caso;
    ImpostaAcconti(Gen, caso.Acconti);

    StampaIntestazione(Gen.NomeFileIntestazione, "per le prestazioni di rilievo dei manufatti relativo a :");
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga("======================= SPECIFICA DATI PARCELLA ========================");
    StampaSpecificaRIM(doc, caso);
    doc.riga("========================== ONORARI E COMPENSI ==========================");
    totale = 0;
    OnorariRIM onorari(caso, totale);
    // The order of these calls is the order of the parts in the statement.
    onorari.Piante();
    onorari.Prospetti();
    onorari.Sezioni();
    StampaTotali(totale, 0);
}

}  // namespace velto
