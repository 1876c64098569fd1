// Works-direction fee of a row (one item, or four separate items) with its
// partial-assignment surcharge, supervision (art. 17), the row's
// works-accounting record, and the price revision after the last row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "elenco_prestazioni.h"
#include "stato_parcella_pdl.h"
#include "testi_allineati.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// One part of a works-direction amount and the row percentage it is charged at, 1 or 2, an index
// into PercDirezione.
struct Parte {
    double importo;
    int perc;
};

// A works-direction amount D of a lotto whose base is above the limit is
// split on the amounts of the lotto's earlier rows, Q.
std::vector<Parte> PartiDirezione(const StatoParcellaPDL& s, double D) {
    const double L = s.limite;
    const double Q = s.SommaDirezioneLotto;
    if (s.CasoScaglione != 2 && s.CasoScaglione != 3)
        return {{D, 1}};
    // Only lotto cases 2 and 3 split; once the earlier rows reach the limit, all of D goes at the
    // second percentage.
    if (Q >= L)
        return {{D, 2}};
    // With L 5,000,000,000, Q 4,000,000,000 and D 2,000,000,000 the parts are 1,000,000,000 at
    // percentage 1 and 1,000,000,000 at percentage 2.
    if (Q + D > L)
        return {{L - Q, 1}, {D - (L - Q), 2}};
    return {{D, 1}};
}

// One works-direction fee item: its statement label and the rate it multiplies.
struct VoceDirezione {
    std::string etichetta;
    double aliquota;
};

std::vector<VoceDirezione> VociDirezione(const StatoParcellaPDL& s) {
    const RigaPDL& riga = s.caso.Righe[s.RigaCorrente];
    // UNITE gives a single item at the row's summed direction rate, labelled complete for type T
    // or else with the row's listed services.
    if (Gen.AliquoteDL == "UNITE") {
        return {{riga.TipoPrestazioneRiga == "T"
                     ? std::string("DIREZIONE LAVORI : prestazioni complete")
                     : "DIREZIONE LAVORI : prestazioni " + ElencoPrestazioniPDL(riga.PrestazioniRiga, "DL"),
                 s.SommaAliquoteDirezione}};
    }
    // An item's rate is its choice count times the row's Tab. B rate, so an unchosen service
    // yields 0 and is skipped when fees are formed.
    const auto voce = [&](const char* etichetta, int i) {
        return VoceDirezione{etichetta, s.ScelteTabB[i] * s.AliquoteTabBRiga[i]};
    };
    std::vector<VoceDirezione> voci{voce("DIREZIONE LAVORI       :", 6)};  // g
    // Item g always comes first; SEPARATE adds h, i and l (indexes 7 to 9), and any other setting
    // leaves g alone.
    if (Gen.AliquoteDL == "SEPARATE") {
        voci.push_back(voce("PROVE DI OFFICINA      :", 7));
        voci.push_back(voce("ASSISTENZA AL COLLAUDO :", 8));
        voci.push_back(voce("LIQUIDAZIONE           :", 9));
    }
    return voci;
}

}  // namespace

// Prints and adds up the row's works-direction fee for each item with a nonzero rate, plus the
// art. 18 surcharge on a partial assignment; SommaDirezioneLotto is read here but not changed.
void PassoDirezione(StatoParcellaPDL& s) {
    RigaPDL& riga = s.Riga();
    double& D = riga.ImportoDirezioneLavori;
    // A zero, negative or NaN amount gives no fee and leaves the lotto sums untouched.
    if (!(D > 0))
        return;
    // Added before the items, so B below sees the cumulative amount including this row.
    s.DirezioneCumulataLotto += D;
    const double L = s.limite;
    const bool conCompensi = Gen.CompensiSuMaggiorazione != "NO";

    for (VoceDirezione& voce : VociDirezione(s)) {
        if (voce.aliquota == 0)
            continue;
        s.doc.riga(voce.etichetta);

        // Surcharge base: what the first period's works leave of D after the
        // amounts of the lotto's earlier rows.
        const double primo = std::abs(s.LavoriPrimoPeriodo);
        // Example: first-period works 3,000,000,000, earlier rows 1,000,000,000, D 4,000,000,000;
        // the cumulative 5,000,000,000 is not below 3,000,000,000, so B = 3,000,000,000 −
        // 1,000,000,000 = 2,000,000,000. B can come out 0 or negative, which skips the surcharge.
        const double B = (s.LavoriPrimoPeriodo == 0 || primo > s.DirezioneCumulataLotto)
                             ? D
                             : primo - (s.DirezioneCumulataLotto - D);
        // Formatting rounds voce.aliquota to two decimals, so the fees use the rate as printed.
        const std::string S = TestoAliquota(voce.aliquota);

        std::vector<Parte> parti = PartiDirezione(s, D);
        std::vector<std::string> testi;
        // Likewise each part's amount becomes its shown value before it is charged.
        for (Parte& parte : parti) testi.push_back(TestoImporto(s, parte.importo));
        if (testi.size() == 2)
            PareggiaLunghezza(testi[0], testi[1]);
        double F = 0;
        for (std::size_t k = 0; k < parti.size(); ++k) {
            double onorario =
                s.Taglia(parti[k].importo * s.PercDirezione[parti[k].perc] * voce.aliquota / 100 * s.CoeffCompensi);
            VoceImporto(
                s,
                " " + S + " x " + s.TestoPercDirezione[parti[k].perc] + " x " + testi[k] + s.TestoCoeffCompensi + " =",
                onorario);
            F += onorario;
        }

        double G = 0;
        if (s.caso.IncaricoParziale == "SI" && B > 0) {
            s.doc.riga("INCARICO PARZIALE ( art. 18 )");
            // The base is the first B of D: where D crosses the limit, the
            // part below it goes first, so neither part is ever negative.
            std::vector<Parte> basi;
            const bool diviso = (s.CasoScaglione == 2 || s.CasoScaglione == 3) && s.SommaDirezioneLotto < L;
            if (diviso) {
                // Example: B 2,000,000,000 with 1,000,000,000 of room left below L gives
                // 1,000,000,000 at percentage 1 and 1,000,000,000 at percentage 2.
                const double sotto = std::min(B, L - s.SommaDirezioneLotto);
                basi = {{sotto, 1}, {B - sotto, 2}};
            } else {
                // Undivided, the surcharge goes at the percentage of D's first part: 2 when the
                // earlier rows already reach the limit, else 1.
                basi = {{B, parti.front().perc}};
            }
            for (const Parte& base : basi) {
                double importo = base.importo;
                const std::string A = TestoImporto(s, importo);
                double maggiorazione = 0.25 * voce.aliquota * s.PercDirezione[base.perc] * importo / 100;
                if (conCompensi)
                    maggiorazione *= s.CoeffCompensi;
                maggiorazione = s.Taglia(maggiorazione);
                // A divided base lying wholly on one side of the limit leaves one part at 0, which
                // prints no line.
                if (diviso && maggiorazione == 0)
                    continue;
                VoceImporto(s,
                            " 0,25 x " + S + " x " + s.TestoPercDirezione[base.perc] + " x " + A +
                                (conCompensi ? s.TestoCoeffCompensi : std::string()) + " =",
                            maggiorazione);
                G += maggiorazione;
            }
        }
        // Items add into the row's totals; supervision and the accounting record run only if the
        // direction total ends nonzero.
        s.OnorarioDirezione += F;
        s.MaggiorazioneDirezione += G;
    }
}

void PassoSorveglianza(StatoParcellaPDL& s) {
    if (s.OnorarioDirezione == 0)
        return;
    const double D = s.Riga().ImportoDirezioneLavori;
    double Sg = s.AliquoteTabBRiga[6];  // rate g, whatever the row's services
    const std::string S = TestoAliquota(Sg);
    const bool conCompensi = Gen.CompensiSuSorveglianza != "NO";
    s.doc.riga("SORVEGLIANZA ( art. 17 )");
    // Split exactly as the direction fee, so each part pays half of rate g at its own percentage.
    for (const Parte& parte : PartiDirezione(s, D)) {
        double importo = parte.importo;
        const std::string A = TestoImporto(s, importo);
        double onorario = 0.5 * Sg * importo * s.PercDirezione[parte.perc] / 100;
        if (conCompensi)
            onorario *= s.CoeffCompensi;
        onorario = s.Taglia(onorario);
        VoceImporto(s,
                    " 0,50 x " + S + " x " + s.TestoPercDirezione[parte.perc] + " x " + A +
                        (conCompensi ? s.TestoCoeffCompensi : std::string()) + " =",
                    onorario);
        s.OnorarioSorveglianza += onorario;
    }
}

void PassoRecordMisure(StatoParcellaPDL& s) {
    if (s.OnorarioDirezione == 0)
        return;
    const RigaPDL& riga = s.Riga();
    // Records the row's tariff period, Tab. E coefficient and works-direction amount in the
    // contemp file.
    s.contemp.Scrivi({s.T, riga.CoefficienteTabE, riga.ImportoDirezioneLavori});
}

void PassoRevisionePrezzi(StatoParcellaPDL& s) {
    // Needs both a direction fee and the works-accounting fee; otherwise OnorarioRevisione and
    // summary row 5 keep their values.
    if (s.OnorarioDirezione == 0 || s.OnorarioMisure == 0)
        return;
    s.doc.riga("CALCOLO COMPENSO REVISIONALE");
    // A copy, so formatting the text does not round OnorarioMisure before the fee is taken from
    // it.
    double misure = s.OnorarioMisure;
    std::string testo;
    FormattaNumero(misure, testo, s.decimali);
    // 0,20 × 0,75 is 0,15 of the accounting fee: 1,000,000 gives 150,000.
    s.OnorarioRevisione = s.Taglia(0.2 * 0.75 * s.OnorarioMisure);
    VoceImporto(s, " 0,20 x 0,75 x " + testo + " =", s.OnorarioRevisione);
    // Index 5 is summary row 5, the array being indexed by row number.
    s.ImportiRiepilogo[5] = s.OnorarioRevisione;
}

}  // namespace velto
