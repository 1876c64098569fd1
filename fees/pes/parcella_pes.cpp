#include "parcella_pes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "caso_pes.h"
#include "compensi_accessori.h"
#include "decreti.h"
#include "file_caso_pes.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "record_acconti.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tabella_f_pes.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// In period 5 the part of a lot above this amount loses the 1987 raise.
constexpr double kLimiteLire = 5000000000.0;

// Working values of one statement.
struct ParcellaPES {
    explicit ParcellaPES(CasoPES caso_)
        : caso(std::move(caso_)),
          lire(Gen.InLire()),
          decimali(Gen.ImpostaDecimaliImporti()),
          limite(lire ? kLimiteLire : LireInEuro(kLimiteLire)) {}

    // Text of an amount of the case; the amount takes the value shown.
    std::string Testo(double& importo) const {
        std::string testo;
        FormattaNumero(importo, testo, decimali);
        return testo;
    }
    double InLire(double importo) const { return lire ? importo : EuroInLire(importo); }

    CasoPES caso;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    bool lire;
    std::int16_t decimali;
    double limite;            // kLimiteLire in the case's currency
    double coefficiente = 0;  // art. 13
    std::string testoCoefficiente;
    double totale = 0;  // of the fees printed so far
};

std::string Numero(int k) { return std::to_string(k) + " -"; }

void StampaImporti(ParcellaPES& p) {
    p.doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    double somma = 0;
    for (int k = 1; k <= p.caso.NumeroLotti; ++k) {
        LottoPES& lotto = p.caso.Lotti[k];
        p.doc.riga(Numero(k) + " CLASSE   " + lotto.ClasseLotto + NomeClassePES(lotto.ClasseLotto));
        // From here on the lot's amount is the one shown.
        const std::string testo = p.Testo(lotto.ImportoLotto);
        p.doc.scrivi(5, " - Importo Perizia ");
        p.doc.riga(48, ColonnaImporto(testo, "LAVORI"));
        somma += lotto.ImportoLotto;
    }
    double sommaLire = p.InLire(somma);
    CompensiAccessori(1, sommaLire, p.coefficiente, p.testoCoefficiente);
}

// A factor's text, cut to at most `decimali` decimals; the factor itself
// stays exact for the fee.
std::string TestoFattore(double fattore, std::int16_t decimali) {
    std::string testo;
    FormattaNumero(fattore, testo, decimali);
    return testo;
}

// One fee item: `base` at the Tabella F percentage of `importoLire`.
void StampaVoce(ParcellaPES& p, const LottoPES& lotto, const std::string& etichetta, double importoLire, double base) {
    double perc = 0;
    std::string testoPerc;
    PercentualeTabellaFPES(lotto.ClasseLotto, static_cast<int>(Val(lotto.PeriodoLotto)), importoLire, perc, testoPerc,
                           Gen.DecimaliTabelle);
    const std::string testoBase = p.Testo(base);
    p.doc.scrivi(etichetta + testoPerc);
    p.doc.scrivi(38, " su  ");
    p.doc.riga(48, ColonnaImporto(testoBase, "LAVORI"));

    const double difficolta = 1 + lotto.DifficoltaLotto / 100;
    const double tipo = CoefficienteTipoPeriziaPES(lotto.TipoPeriziaLotto);
    const std::string testoDifficolta = TestoFattore(difficolta, 4);
    const std::string testoTipo = TestoFattore(tipo, 2);
    double onorario = ((perc * base) * difficolta) * tipo / 100 * p.coefficiente;
    if (p.lire)
        onorario = TagliaImporto(onorario);
    std::string voce = " ";
    if (testoTipo != "1")
        voce += testoTipo + " x ";
    if (testoDifficolta != "1")
        voce += testoDifficolta + " x ";
    voce += testoPerc + " x " + testoBase + p.testoCoefficiente + " =";
    StampaVoceImporto(p.doc, voce, onorario);
    p.totale += onorario;
}

// Period 5 charges a lot above the limit in two items: the limit at the
// percentage of 5,000,000,000 Lire, the rest at the percentage of the whole
// lot. A Euro lot of exactly the limit stands for 5,000,000,000 Lire:
// converted back it lands a few Lire above and would lose the last raise.
void StampaLotto(ParcellaPES& p, int k) {
    const LottoPES& lotto = p.caso.Lotti[k];
    p.doc.riga("CLASSE : " + lotto.ClasseLotto + " ( Tabella F  del " + NomeDecreto(lotto.PeriodoLotto) + ")");
    p.doc.riga(" Tipo di Perizia    : " + lotto.TipoPeriziaLotto);
    p.doc.riga(" Percentuale di aumento per difficoltà : " + FormaGenerale(lotto.DifficoltaLotto) + "%");
    const bool periodoCinque = lotto.PeriodoLotto == "5";
    const double lire = p.InLire(lotto.ImportoLotto);
    if (periodoCinque && lotto.ImportoLotto > p.limite) {
        StampaVoce(p, lotto, " Percentuale tabella F = ", kLimiteLire, p.limite);
        StampaVoce(p, lotto, " Percentuale tabella F = ", lire, lotto.ImportoLotto - p.limite);
    } else {
        StampaVoce(p, lotto, " Percentuale  tabella F = ", periodoCinque ? std::min(lire, kLimiteLire) : lire,
                   lotto.ImportoLotto);
    }
}

}  // namespace

double CoefficienteTipoPeriziaPES(std::string_view tipo) {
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
    return kNomi[classe[0] - '1'];
}

void CalcoloParcellaPES() {
    // The whole case is read before anything is printed.
    CasoPES caso = LeggiCasoPES(Gen.FileDati);
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaPES p(std::move(caso));

    StampaIntestazione(Gen.NomeFileIntestazione, "Per perizia estimativa relativa a :");
    StampaImporti(p);
    p.doc.riga("========================== ONORARI E COMPENSI ==========================");
    for (int k = 1; k <= p.caso.NumeroLotti; ++k) StampaLotto(p, k);

    // A case of no lots has coefficient 0: no fees, no compensations.
    double onorari = DividiPerCoefficiente(p.totale, p.coefficiente);
    if (p.lire)
        onorari = TagliaImporto(onorari);
    StampaTotali(onorari, p.totale - onorari);
}

}  // namespace velto
