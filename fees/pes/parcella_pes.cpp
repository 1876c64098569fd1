/*
 * Prints the appraisal fee statement. The case is read whole, its advances go into Gen, then the
 * heading, the lot amounts, each lot's fee items at its Tabella F percentage and finally the
 * totals. ParcellaLotti p carries the statement document, the multiplier and its text, and the
 * total divided by the multiplier at the end. StampaLotto has p split a lot's amount into parts
 * and calls StampaVoce for each.
 */
#include "parcella_pes.h"

#include <array>
#include <string>

#include "caso_pes.h"
#include "compensi_accessori.h"
#include "decreti.h"
#include "file_caso_pes.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "record_acconti.h"
#include "stampa_intestazione.h"
#include "stampa_voci.h"
#include "tabella_f_pes.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// One fee item: `base` at the Tabella F percentage of `importoLire`.
void StampaVoce(ParcellaLotti& p, const LottoPES& lotto, const std::string& etichetta, double importoLire,
                double base) {
    double perc = 0;
    std::string testoPerc;
    // The period code is taken by its numeric value ("5" gives 5); perc and testoPerc receive the
    // percentage as shown.
    PercentualeTabellaFPES(lotto.ClasseLotto, static_cast<int>(Val(lotto.PeriodoLotto)), importoLire, perc, testoPerc,
                           Gen.DecimaliTabelle);
    const std::string testoBase = p.Testo(base);
    p.doc.scrivi(etichetta + testoPerc);
    p.doc.scrivi(38, " su  ");
    p.doc.riga(48, ColonnaImporto(testoBase, "LAVORI"));

    // DifficoltaLotto is a percentage: 25 gives a factor of 1.25.
    const double difficolta = 1 + lotto.DifficoltaLotto / 100;
    const double tipo = CoefficienteTipoPeriziaPES(lotto.TipoPeriziaLotto);
    double mostrata = difficolta;  // the factors themselves stay exact
    double mostrato = tipo;
    const std::string testoDifficolta = TestoNumero(mostrata, 4);
    const std::string testoTipo = TestoNumero(mostrato, 2);
    std::string voce = " ";
    // A factor of exactly 1 is left out of the text, so a PARTICOLAREGGIATA lot with no increase
    // shows only percentage x base.
    if (testoTipo != "1")
        voce += testoTipo + " x ";
    if (testoDifficolta != "1")
        voce += testoDifficolta + " x ";
    voce += testoPerc + " x " + testoBase + p.testoMoltiplicatore + " =";
    // perc is a percentage, hence the /100: 2% of 1,000,000 with 10% difficulty and SOMMARIA gives
    // 2 x 1,000,000 x 1.1 x 0.5 / 100 = 11,000 before the multiplier.
    p.Voce(voce, ((perc * base) * difficolta) * tipo / 100 * p.moltiplicatore);
}

// A lot divided in period 5 labels its two items with one blank less.
void StampaLotto(ParcellaLotti& p, const LottoPES& lotto) {
    p.doc.riga("CLASSE : " + lotto.ClasseLotto + " ( Tabella F  del " + NomeDecreto(lotto.PeriodoLotto) + ")");
    p.doc.riga(" Tipo di Perizia    : " + lotto.TipoPeriziaLotto);
    p.doc.riga(" Percentuale di aumento per difficoltà : " + FormaGenerale(lotto.DifficoltaLotto) + "%");
    // The flag is true only for period "5"; for each part the callback gets its base, the Lire
    // amount used for the lookup and whether the lot was divided.
    p.Parti(lotto.ImportoLotto, lotto.PeriodoLotto == "5", [&p, &lotto](double base, double importoLire, bool divisa) {
        StampaVoce(p, lotto, divisa ? " Percentuale tabella F = " : " Percentuale  tabella F = ", importoLire, base);
    });
}

}  // namespace

double CoefficienteTipoPeriziaPES(std::string_view tipo) {
    // Lower-case or padded texts fall through to 1, like PARTICOLAREGGIATA.
    if (tipo == "SOMMARIA")
        return 0.5;
    if (tipo == "ANALITICA")
        return 2;
    return 1;
}

std::string NomeClassePES(std::string_view classe) {
    // clang-format off
    static const std::array<const char*, 9> kNomi = {
        "  COSTRUZIONI EDILIZIE",
        "  IMPIANTI INDUSTRIALI COMPLETI",
        "  IMPIANTI DI SERVIZI GENERALI",
        "  IMPIANTI ELETTRICI",
        "  MACCHINE ISOLATE",
        "  FERROVIE E STRADE",
        "  OPERE IDRAULICHE",
        "  ACQUEDOTTI e FOGNATURE",
        "  PONTI, MANUFATTI ISOLATI, STRUTTURE SPECIALI",
    };
    // clang-format on
    if (classe.size() != 1 || classe[0] < '1' || classe[0] > '9')
        return {};
    // Code '1' maps to index 0, so the nine codes take the nine names in order.
    return kNomi[classe[0] - '1'];
}

void CalcoloParcellaPES() {
    // The whole case is read before anything is printed.
    CasoPES caso = LeggiCasoPES(Gen.FileDati);
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaLotti p;

    StampaIntestazione(Gen.NomeFileIntestazione, "Per perizia estimativa relativa a :");
    // The amount lambda returns a reference into the case, not a copy.
    p.StampaImporti(
        caso.NumeroLotti, " - Importo Perizia ",
        [&caso](int k) {
            const std::string& classe = caso.Lotti[k].ClasseLotto;
            // Lot 1 of class "1" reads NumeroLotto(1), " CLASSE   1" and "  COSTRUZIONI EDILIZIE";
            // a class outside "1" to "9" adds no name.
            return NumeroLotto(k) + " CLASSE   " + classe + NomeClassePES(classe);
        },
        [&caso](int k) -> double& { return caso.Lotti[k].ImportoLotto; });
    p.doc.riga("========================== ONORARI E COMPENSI ==========================");
    // Lots run from 1 to NumeroLotti; with none, no lot items are printed.
    for (int k = 1; k <= caso.NumeroLotti; ++k) StampaLotto(p, caso.Lotti[k]);

    // A case of no lots has coefficient 0: no fees, no compensations.
    p.Totali(DividiPerCoefficiente(p.totale, p.moltiplicatore));
}

}  // namespace velto
