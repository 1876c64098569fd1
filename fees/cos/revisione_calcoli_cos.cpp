/*
 * Computes and prints the revision-of-calculations fee item by item, lot by lot.
 * CompensoRevisioneCalcoliCOS totals each lot's items, then walks them in order, handing
 * Revisione::Elemento the lot total and the amount of the lot's earlier items. Elemento picks one
 * or two Tab. A percentages and the factor from kFattori. It prints the heading and percentage
 * lines, and Voce prints each fee line. The factor lives in Revisione, so an unlisted
 * class/category pair reuses the previous item's factor.
 */
#include "revisione_calcoli_cos.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "caso_cos.h"
#include "decreti.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "percentuali_cos.h"
#include "stampa_voci.h"
#include "testi_allineati.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// A row of the factor table: the class, the category letters it covers, and the factor under "CS1"
// and under any other code.
struct Fattore {
    std::string_view classe;
    std::string_view categorie;  // empty: every category
    double cs1;
    double cs2;
};

// clang-format off
constexpr std::array<Fattore, 13> kFattori = {{
    {"1", "abcd", 0.25,  0.05},
    {"1", "e",    0.28,  0.06},
    {"1", "fg",   0.28,  0.16},
    {"2", "",     0.22,  0.04},
    {"3", "",     0.22,  0.15},
    {"4", "",     0.18,  0.04},
    {"5", "",     0.30,  0.06},
    {"6", "",     0.15,  0.04},
    {"7", "a",    0.15,  0.04},
    {"7", "b",    0.135, 0.04},
    {"7", "c",    0.12,  0.04},
    {"8", "",     0.15,  0.10},
    {"9", "",     0.20,  0.06},
}};
// clang-format on

std::string Lavori(double valore) { return ColonnaImporto(TestoNumero(valore, Gen.DecimaliImporti), "LAVORI"); }

// Built by aggregate initialisation from the case, the multiplier M and its text X; the remaining
// members read Gen once, at construction.
struct Revisione {
    const CasoCOS& caso;
    const double M;
    const std::string& X;
    const bool lire = Gen.InLire();
    const bool cs1 = Gen.CodiceParcella == "CS1";
    // The threshold expressed in the case's currency.
    const double soglia = lire ? kSogliaLire : LireInEuro(kSogliaLire);
    DocumentoParcella& doc = Gen.CanaleDocumento;
    double fattore = 0;  // kept from item to item when a pair is not listed

    // The lot total in Lire for the tables: the Euro threshold stands for
    // the Lire it comes from (EuroInLire would give 5,000,000,009).
    double InLire(double importo) const {
        // An Euro amount equal to the converted threshold maps back to kSogliaLire exactly, not
        // through EuroInLire.
        return lire ? importo : importo == soglia ? kSogliaLire : EuroInLire(importo);
    }
    double Voce(const std::string& testoFattore, double perc, const std::string& testoPerc, double importo,
                const std::string& testoImporto) {
        // Example: amount 1,000,000, percentage 2, factor 0.25 and M 1 give 1,000,000 x 0.2 x 2 x
        // 0.25 / 100 = 1,000.
        double C = importo * 0.2 * perc * fattore / 100 * M;
        // Only Lire fees are cut by TagliaImporto; Euro fees keep their decimals.
        if (lire)
            C = TagliaImporto(C);
        std::string voce = " 0,20 x " + testoFattore + " x " + testoPerc + " x " + testoImporto + X + " =";
        StampaVoceImporto(doc, voce, C);
        return C;
    }
    double Elemento(int k, const VoceCOS& voce, int codice, double totaleLotto, double precedenti);
};

void PercentualeSu(DocumentoParcella& doc, const std::string& inizio, const std::string& testo, double importo) {
    doc.scrivi(inizio + testo);
    doc.scrivi(33, " su  ");
    doc.riga(48, Lavori(importo));
}

// One item: `precedenti` is what the lot's earlier items verified.
double Revisione::Elemento(int k, const VoceCOS& voce, int codice, double totaleLotto, double precedenti) {
    // A split needs a lot total above the threshold, a period code above 4 and any fee code other
    // than "CS2".
    const bool divisa = totaleLotto > soglia && codice > 4 && Gen.CodiceParcella != "CS2";
    double p1 = 0, p2 = 0;
    std::string t1, t2;
    if (divisa) {
        PercentualeTabATestoCOS(voce.Classe, voce.Categoria, codice, kSogliaLire, p1, t1);
        PercentualeTabATestoCOS(voce.Classe, voce.Categoria, codice, InLire(totaleLotto), p2, t2);
    } else {
        PercentualeTabATestoCOS(voce.Classe, voce.Categoria, codice, InLire(totaleLotto), p1, t1);
    }
    // The factor is updated before the amount test, so even an item that is skipped leaves its
    // factor for the next item. Until some pair is listed the factor stays 0 and the fee is 0.
    const double elencato = FattoreRevisioneCOS(Gen.CodiceParcella, voce.Classe, voce.Categoria);
    if (elencato != 0)
        fattore = elencato;
    double importo = voce.Importo;
    // The negated test also skips a NaN amount; nothing is printed for the item.
    if (!(importo > 0))
        return 0;
    doc.riga("  " + std::to_string(k) + " - CLASSE/CATEGORIA    " + TestoClasseCategoria(voce.Classe, voce.Categoria) +
             "      " + NomeDecreto(cs1 ? voce.Codice : "6"));
    doc.scrivi(3, "  - Importo dei Lavori verificati");
    doc.riga(48, Lavori(importo));
    double f = fattore;
    const std::string testoFattore = TestoNumero(f, 3);
    if (!divisa) {
        PercentualeSu(doc, "  % Prog. (Tab. A) = ", t1, totaleLotto);
        return Voce(testoFattore, p1, t1, importo, TestoNumero(importo, Gen.DecimaliImporti));
    }
    // The two lines show the base each percentage applies to: the threshold, and the part of the
    // lot above it.
    PercentualeSu(doc, " % Prog. (Tab. A) = ", t1, soglia);
    PercentualeSu(doc, " % Prog. (Tab. A) = ", t2, totaleLotto - soglia);
    // Example: threshold 5e9, earlier items 4.5e9 and amount 1e9 give A1 = 0.5e9 and A2 = 0.5e9.
    // Earlier items of 6e9 clamp A1 to 0, so the whole amount takes p2.
    double A1 = std::clamp(soglia - precedenti, 0.0, importo);
    double A2 = importo - A1;
    std::string a1 = TestoNumero(A1, Gen.DecimaliImporti);
    std::string a2 = TestoNumero(A2, Gen.DecimaliImporti);
    if (A2 == 0)
        return Voce(testoFattore, p1, t1, A1, a1);
    if (A1 == 0)
        return Voce(testoFattore, p2, t2, A2, a2);
    // Pads the two amount texts to one length so the fee lines align.
    PareggiaLunghezza(a1, a2);
    const double C1 = Voce(testoFattore, p1, t1, A1, a1);
    return C1 + Voce(testoFattore, p2, t2, A2, a2);
}

}  // namespace

double FattoreRevisioneCOS(std::string_view codice, std::string_view classe, std::string_view categoria) {
    // Classes outside single "2" to "9", including "1" and longer texts, use the rows of class
    // "1".
    const bool righeClasse = classe.size() == 1 && classe[0] >= '2' && classe[0] <= '9';
    const std::string_view riga = righeClasse ? classe : "1";
    for (const Fattore& f : kFattori) {
        if (f.classe != riga)
            continue;
        // A row with categories needs a one-character category among its letters. Example: class
        // "1", category "e" skips "abcd" and matches "e".
        if (!f.categorie.empty() && (categoria.size() != 1 || f.categorie.find(categoria[0]) == std::string_view::npos))
            continue;
        // The first matching row wins.
        return codice == "CS1" ? f.cs1 : f.cs2;
    }
    return 0;
}

void CompensoRevisioneCalcoliCOS(const CasoCOS& caso, double coefficiente, const std::string& testoCoefficiente,
                                 double& totale) {
    Revisione revisione{caso, coefficiente, testoCoefficiente};
    totale = 0;
    int k = 0;
    // Lot i runs over the items after UltimaVoceLotto[i - 1] up to UltimaVoceLotto[i]; element 0
    // marks the end of a lot before the first.
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        double totaleLotto = 0;
        for (int v = caso.UltimaVoceLotto[i - 1] + 1; v <= caso.UltimaVoceLotto[i]; ++v)
            totaleLotto += caso.Voci[v].Importo;
        double precedenti = 0;
        for (int j = 1; j <= caso.PeriodiLotto[i]; ++j) {
            // k numbers the items continuously across lots and indexes Voci for both the printed
            // number and the item.
            ++k;
            totale += revisione.Elemento(k, caso.Voci[k], caso.CodiceSlot[i][j], totaleLotto, precedenti);
            // Added after the call, so each item sees only the lot's earlier items; non-positive
            // amounts are added as they are.
            precedenti += caso.Voci[k].Importo;
        }
    }
}

}  // namespace velto
