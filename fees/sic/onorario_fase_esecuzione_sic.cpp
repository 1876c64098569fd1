/*
 * Computes the fee of the execution-phase services 3 and 5 and decides whether, and how, their
 * minimum fee replaces it. OnorarioFaseEsecuzioneSIC passes three things to the shared two-pass
 * loop of OnorarioServizioSIC: the per-item executed amounts, the lotto's Base3 as the percentage
 * base, and MinimoEsecuzione as the check run after the first pass. MinimoEsecuzione compares the
 * minimum, scaled by the art. 13 multiplier, with the computed fee. By kind of statement it then
 * prints the minimum whole (MinimoTutto) or prorated to the executed share of the design total
 * (MinimoInParte). Otherwise it first weighs the minimum against the whole-works fee from
 * OnorarioComplessivo.
 */
#include "documento_parcella.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "onorari_sic.h"
#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"
#include "voce_sic.h"

namespace velto {

namespace {

// The minimum prorated to the executed share: the share line under
// `etichetta`, then the minimum line.
void MinimoInParte(StatoParcellaSIC& stato, const std::string& etichetta, double minimoLire, double& onorario) {
    DocumentoParcella& doc = Gen.CanaleDocumento;
    // The executed share of the design total: 60,000,000 executed on 100,000,000 designed gives
    // 0.6. FormattaNumero sets quota to the two-decimal value it prints, so the fee below uses the
    // printed share.
    double quota = stato.TotaleEseguitoSIC / stato.TotaleProgettoSIC;
    std::string testoQuota;
    FormattaNumero(quota, testoQuota, 2);
    doc.riga(etichetta + testoQuota);
    doc.scrivi("  ONORARIO MINIMO  ");
    double minimo = stato.lire ? minimoLire : LireInEuro(minimoLire);
    // In Lire the prorated fee is cut to whole Lire: a minimum of 2,500,000 at share 0.6 and
    // multiplier 1.1 gives 1,650,000. In Euro the converted minimum is used without a cut here.
    onorario = stato.lire ? TagliaImporto(quota * minimoLire * stato.MoltiplicatoreSIC)
                          : minimo * quota * stato.MoltiplicatoreSIC;
    // stato.Testo also sets minimo to its printed value.
    std::string voce = testoQuota + " x " + stato.Testo(minimo) + stato.TestoMoltiplicatoreSIC + " =";
    StampaVoceImporto(doc, voce, onorario);
}

void MinimoTutto(StatoParcellaSIC& stato, double minimoLire, double& onorario) {
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.scrivi("  ONORARIO MINIMO  ");
    double minimo = stato.lire ? minimoLire : LireInEuro(minimoLire);
    // The minimum charged whole at the art. 13 multiplier: 500,000 Lire at 1.2 gives 600,000.
    onorario = stato.lire ? TagliaImporto(stato.MoltiplicatoreSIC * minimoLire) : minimo * stato.MoltiplicatoreSIC;
    std::string voce = stato.Testo(minimo) + stato.TestoMoltiplicatoreSIC + " =";
    StampaVoceImporto(doc, voce, onorario);
}

// Both versions walk the items alike; the percentages of the version come
// from CalcolaVoceSIC. Each item counts at its own factors, whatever
// services it selects.
void OnorarioComplessivo(const StatoParcellaSIC& stato, int servizio, double aliquota, double& onorario) {
    onorario = 0;
    // Every item counts, selected or not (ogniVoce true), with no cent cut (taglia false). Each is
    // charged on its design-phase amount, the larger of design and executed, against the lotto's
    // Base3.
    for (int v = 1; v <= stato.caso.NumeroVociSIC; ++v)
        onorario += CalcolaVoceSIC(stato, servizio, v, stato.ImportoFaseProgettoVoceSIC[v], stato.Base3LottoSIC[v],
                                   aliquota, true, false)
                        .onorario;
}

// After the first computation: true when the minimum applies, its lines
// printed and `onorario` set to it.
bool MinimoEsecuzione(StatoParcellaSIC& stato, int servizio, double aliquota, double& onorario) {
    const double minimoLire = kPrestazioniSIC[servizio].minimo;
    // The minimum table is in Lire, so a Euro case converts it first. This value only decides
    // whether the minimum applies; the printed fee is computed again by MinimoTutto or
    // MinimoInParte.
    const double minimo =
        stato.lire ? stato.MoltiplicatoreSIC * minimoLire : stato.MoltiplicatoreSIC * LireInEuro(minimoLire);
    // A minimum equal to the computed fee leaves the computed fee, so the caller goes on to its
    // second, printing pass.
    if (!(minimo > onorario))
        return false;
    const std::string& tipo = stato.caso.TipoParcellaSIC;
    // An interrupted case with no design amount has no share to take: its
    // minimum is charged whole.
    if (tipo == "CONSUNTIVA" || (tipo == "INTERROTTA" && stato.TotaleProgettoSIC == 0) ||
        (tipo == "NORMALE" && !(stato.TotaleEseguitoSIC < stato.TotaleProgettoSIC))) {
        MinimoTutto(stato, minimoLire, onorario);
        return true;
    }
    if (tipo == "INTERROTTA") {
        MinimoInParte(stato,
                      stato.lire ? "  PERCENTUALE dei LAVORI già ESEGUITI sul Totale : "
                                 : "  Percentuale dei LAVORI già ESEGUITI sul Totale : ",
                      minimoLire, onorario);
        return true;
    }
    // Any other case, such as a "NORMALE" statement with less executed than designed, prorates the
    // minimum only if it also exceeds the fee on the whole works.
    double complessivo = 0;
    if (stato.sc2)
        OnorarioComplessivoTabA2001SIC(stato, servizio, aliquota, complessivo);
    else
        OnorarioComplessivoTabASIC(stato, servizio, aliquota, complessivo);
    if (!(minimo > complessivo))
        return false;
    MinimoInParte(stato, "  Percentuale dei LAVORI già ESEGUITI sul Totale : ", minimoLire, onorario);
    return true;
}

}  // namespace

void OnorarioFaseEsecuzioneSIC(StatoParcellaSIC& stato, const std::string& titolo, int servizio, double aliquota,
                               double& onorario) {
    if (titolo.empty())
        return;
    // Base3 is the executed sum for "CONSUNTIVA" and "INTERROTTA" statements and the larger of the
    // two sums for "NORMALE".
    OnorarioServizioSIC(
        stato, titolo, servizio, aliquota, onorario, stato.ImportoFaseEsecuzioneVoceSIC,
        [&stato](int lotto) { return stato.Base3LottoSIC[lotto]; },
        [&stato, servizio, aliquota](double& dovuto) { return MinimoEsecuzione(stato, servizio, aliquota, dovuto); });
}

void OnorarioComplessivoTabA2001SIC(const StatoParcellaSIC& stato, int servizio, double aliquota, double& onorario) {
    OnorarioComplessivo(stato, servizio, aliquota, onorario);
}

void OnorarioComplessivoTabASIC(const StatoParcellaSIC& stato, int servizio, double aliquota, double& onorario) {
    OnorarioComplessivo(stato, servizio, aliquota, onorario);
}

}  // namespace velto
