/*
 * Prints the statement of a survey case and sums its fees. CalcoloParcellaRPA reads the tariffs
 * and the case, prints the header and the data specification, then has OnorariRPA print four
 * sections in fixed order: surveys, profiles, sections, benchmarks. A section is skipped when its
 * inputs total zero. Each fee line adds its amount into the caller's total through the reference
 * OnorariRPA holds, and the totals are printed last.
 */
#include "parcella_rpa.h"

#include <numeric>
#include <string>

#include "caso_rpa.h"
#include "dati_parcella_rpa.h"
#include "file_caso_rpa.h"
#include "record_acconti.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tariffe_rpa.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// The fee lines: figures in the labels with at most two decimals, cut; each
// amount as printed goes into `totale`.
class OnorariRPA {
public:
    // Only references are kept, so the case, the tariffs and the total must outlive the object.
    OnorariRPA(const CasoRPA& caso, const TariffeRPA& tariffe, double& totale)
        : caso_(caso), tariffe_(tariffe), totale_(totale) {}

    void Rilievi();
    void Profili();
    void Sezioni();
    void Capisaldi();

private:
    // A fee line; `totale` receives the amount as printed, and so does
    // `importo`.
    void Voce(std::string voce, double& importo) {
        StampaVoceImporto(Gen.CanaleDocumento, voce, importo);
        totale_ += importo;
    }
    double Coefficiente(int i) const;

    const CasoRPA& caso_;
    const TariffeRPA& tariffe_;
    double& totale_;
};

// The surcharges of scale row i: the slope counts 0.015 for every 3 % above
// a slope of 3 %; the sum is made in the tariff's order.
double OnorariRPA::Coefficiente(int i) const {
    // Slope 6 gives 6 / 3 * 0.015 = 0.03, and with b ticked the coefficient is 0.03 + 0.3 = 0.33.
    // A slope of exactly 3 gives 0, since the test is strictly greater. The flags enter as
    // multipliers of 0 or 1.
    const double pendenza = caso_.MAGG_A[i] > 3 ? caso_.MAGG_A[i] / 3 * 0.015 : 0;
    return pendenza + (0.4 * caso_.MAGG_C[i] + 0.3 * caso_.MAGG_B[i] + 1.2 * caso_.MAGG_D[i]) +
           (1.2 * caso_.MAGG_E[i] + 0.2 * caso_.MAGG_F[i]);
}

void OnorariRPA::Rilievi() {
    // The heading is printed only if some scale has hectares; rows of 0 hectares are then skipped
    // one by one.
    if (std::accumulate(caso_.ETTARI.begin(), caso_.ETTARI.end(), 0.0) == 0)
        return;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga(10, "RILIEVI PLANO-ALTIMETRICI CON METODI CELERIMETRICI");
    for (int i = 0; i < ScaleRPA; ++i) {
        if (caso_.ETTARI[i] == 0)
            continue;
        double base = caso_.ETTARI[i] * tariffe_.TARIFFA_ETTARO[i];
        doc.riga(std::string("Scala   ") + tariffe_.NOME_SCALA[i]);
        Voce("Onorario Base : Ettari " + TestoFormattato(caso_.ETTARI[i], 2) + " x " +
                 TestoFormattato(tariffe_.TARIFFA_ETTARO[i], 2) + " =",
             base);
        const double k = Coefficiente(i);
        // The surcharge line appears only for a positive coefficient, that is, some slope above 3
        // or some flag set.
        if (k > 0) {
            double maggiorazione = base * k;
            Voce("Maggiorazioni : " + TestoFormattato(base, 2) + " x " + TestoFormattato(k, 2) + " =", maggiorazione);
        }
    }
}

void OnorariRPA::Profili() {
    if (caso_.KM[0] + caso_.KM[1] == 0)
        return;
    Gen.CanaleDocumento.riga(19, "RILIEVO DI PROFILI LONGITUDINALI");
    const char* const kScale[ProfiliRPA] = {"Scala 1:2.000(L)/1:200(H) : Km. ", "Scala 1:5.000(L)/1:500(H) : Km. "};
    for (int k = 0; k < ProfiliRPA; ++k) {
        if (caso_.KM[k] == 0)
            continue;
        double importo = caso_.KM[k] * tariffe_.TARIFFA_KM[k];
        Voce(kScale[k] + TestoFormattato(caso_.KM[k], 2) + " x " + TestoFormattato(tariffe_.TARIFFA_KM[k], 2) + " =",
             importo);
    }
}

void OnorariRPA::Sezioni() {
    // The sum is accumulated as long long because eighteen counts, each up to the std::int32_t
    // maximum, can exceed that type.
    if (std::accumulate(caso_.NUM_SEZ.begin(), caso_.NUM_SEZ.end(), 0LL) == 0)
        return;
    Gen.CanaleDocumento.riga(20, "RILIEVO DI SEZIONI TRASVERSALI");
    for (int j = 0; j < GruppiSezioniRPA; ++j) {
        if (caso_.NUM_SEZ[j] == 0)
            continue;
        // Every metre beyond 20, fractions too, adds to the price of a section.
        const double larghezza = caso_.LARGHEZZA_SEZ[j];
        // For a width of 25 in Lire: 30000 + 5 * 2500 = 42500 per section. At exactly 20 both
        // branches give the base price.
        const double prezzo =
            larghezza >= 20 ? tariffe_.SEZIONE_BASE + (larghezza - 20) * tariffe_.SEZIONE_METRO : tariffe_.SEZIONE_BASE;
        double importo = caso_.NUM_SEZ[j] * prezzo;
        Voce(" n° " + TestoFormattato(caso_.NUM_SEZ[j], 2) + " x " + TestoFormattato(prezzo, 2) + " =", importo);
    }
}

void OnorariRPA::Capisaldi() {
    if (caso_.CAPISALDI == 0)
        return;
    Gen.CanaleDocumento.riga(17, "RILIEVO DI CAPISALDI CON TECNICHE GPS");
    double importo = caso_.CAPISALDI * tariffe_.CAPISALDO;
    Voce(" n° " + TestoFormattato(caso_.CAPISALDI, 2) + " x " + TestoFormattato(tariffe_.CAPISALDO, 2) + " =", importo);
}

}  // namespace

void CalcoloParcellaRPA(double& totale) {
    Gen.ImpostaDecimaliImporti();
    const TariffeRPA tariffe = CompilaTariffeRPA(Gen.InLire());
    const CasoRPA caso = LeggiCasoRPA(Gen.FileDati);
    // Stores the case just read into the object CampiCasoRPA() returns, before the advances are
    // set from it.
    CampiCasoRPA() = caso;
    ImpostaAcconti(Gen, caso.Acconti);

    StampaIntestazione(Gen.NomeFileIntestazione, "per le prestazioni di rilievi relativi a :");
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga("======================= SPECIFICA DATI PARCELLA ========================");
    StampaSpecificaRPA(doc, caso, tariffe);
    doc.riga("========================== ONORARI E COMPENSI ==========================");
    // The total is reset here because every Voce adds to it.
    totale = 0;
    OnorariRPA onorari(caso, tariffe, totale);
    onorari.Rilievi();
    onorari.Profili();
    onorari.Sezioni();
    onorari.Capisaldi();
    StampaTotali(totale, 0);
}

}  // namespace velto
