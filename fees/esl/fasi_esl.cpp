// Phase fees of one lotto: each phase has a line for the base services of
// Tab. B and one for the supplementary services of Tab. B1 found in the
// lotto, worth amount x Tab. A percentage x rate sum / 100 x k.
#include <string>

#include "aliquote_2001.h"
#include "numeri_e_stringhe.h"
#include "stampa_voci.h"
#include "stato_parcella_esl.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr int kRigaL4 = 17;  // Tab. B1 row of l4, charged per staff member

// One half of a phase, base or supplementary: its table, its rows and its
// letter list.
struct ParteFase {
    bool integrativa;
    GruppoAliquote righe;
    std::string elenco;
};

// Heading, list line and fee line of one half; the fee as printed, 0 when
// the lotto has none of its services.
double StampaParte(StatoParcellaESL& s, const ParteFase& parte, const char* titolo, bool& titoloStampato,
                   double& importo, double perc, const std::string& testoPerc) {
    const LottoESL& lotto = s.Lotto();
    const std::int16_t colonna = ColonnaAliquote(lotto.ClasseESL, lotto.CategoriaESL);
    const std::string& servizi = parte.integrativa ? lotto.PrestazioniIntegrativeESL : lotto.PrestazioniBaseESL;
    double somma = 0;
    for (int riga = parte.righe.prima; riga <= parte.righe.ultima; ++riga) {
        if (parte.integrativa) {
            if (!PrestazionePresente(servizi, kLettereIntegrative2001[riga]))
                continue;
            const double aliquota = AliquoteIntegrative2001[riga][colonna];
            somma += riga == kRigaL4 ? aliquota * lotto.AddettiESL : aliquota;
        } else if (PrestazionePresente(servizi, kLettereBase2001[riga])) {
            somma += AliquoteBase2001[riga][colonna];
        }
    }
    if (somma == 0)
        return 0;
    if (!titoloStampato) {
        s.doc.riga(titolo);
        titoloStampato = true;
    }
    s.doc.riga((parte.integrativa ? "aliquote integrative : " : " aliquote base : ") + parte.elenco);

    std::string testoSomma;
    FormattaNumero(somma, testoSomma, parte.integrativa ? 3 : 2);
    std::string testoImporto;
    FormattaNumero(importo, testoImporto, s.decimali);
    double onorario = importo * perc * somma / 100 * s.CoeffCompensi;
    if (s.lire)
        onorario = TagliaImporto(onorario);
    std::string voce = " " + testoSomma + " x " + testoPerc + " x " + testoImporto + s.TestoCoeffCompensi + " =";
    StampaVoceImporto(s.doc, voce, onorario);
    return onorario;
}

double StampaFase(StatoParcellaESL& s, const FaseESL& fase, const std::string& elencoIntegrative, double& importo,
                  double perc, const std::string& testoPerc) {
    const LottoESL& lotto = s.Lotto();
    bool titoloStampato = false;
    double onorario = StampaParte(s, {false, fase.base, fase.elencoBase(lotto.PrestazioniBaseESL)}, fase.titolo,
                                  titoloStampato, importo, perc, testoPerc);
    onorario += StampaParte(s, {true, fase.integrative, elencoIntegrative}, fase.titolo, titoloStampato, importo, perc,
                            testoPerc);
    return onorario;
}

}  // namespace

void FasiProgettoESL(StatoParcellaESL& s) {
    s.OnorarioProgetto = 0;
    LottoESL& lotto = s.Lotto();
    if (!(lotto.ImportoProgettazioneESL > 0))
        return;
    for (int f = 0; f < 3; ++f) {
        const FaseESL& fase = kFasiESL[f];
        s.OnorarioProgetto += StampaFase(s, fase, fase.elencoIntegrative(lotto.PrestazioniIntegrativeESL),
                                         lotto.ImportoProgettazioneESL, s.PercProgetto, s.TestoPercProgetto);
    }
}

void DirezioneLavoriESL(StatoParcellaESL& s) {
    s.OnorarioDirezioneLavori = 0;
    LottoESL& lotto = s.Lotto();
    if (lotto.ImportoDirezioneLavoriESL < 3)
        return;
    const FaseESL& fase = kFasiESL[3];
    std::string elenco = fase.elencoIntegrative(lotto.PrestazioniIntegrativeESL);
    if (lotto.AddettiESL > 1)
        elenco += "(x" + std::to_string(lotto.AddettiESL) + ")";
    s.OnorarioDirezioneLavori =
        StampaFase(s, fase, elenco, lotto.ImportoDirezioneLavoriESL, s.PercDirezioneLavori, s.TestoPercDirezioneLavori);
}

void RecordMisureESL(StatoParcellaESL& s) {
    const LottoESL& lotto = s.Lotto();
    s.contemp.Scrivi({5, lotto.CoefficienteTabEESL, lotto.ImportoDirezioneLavoriESL});
}

}  // namespace velto
