/*
 * Prints the fee statement of a public-works design case. CalcoloParcellaESL reads the whole case
 * and prints the amounts specification. It then fills each lotto's design and works-direction
 * bases and computes the accessory-fee coefficient from the summed amounts. Each lotto's fees, the
 * works-accounting fee and the certificate fee are then printed, and each is added to the total
 * and to ImportiRiepilogo slots 1 to 4. StatoParcellaESL carries the case, the output channel and
 * every running sum between steps, so Compensi must run before any fee line reads CoeffCompensi.
 */
#include "parcella_esl.h"

#include <cmath>
#include <span>

#include "compensi_accessori.h"
#include "decimali_percentuale.h"
#include "file_caso_esl.h"
#include "numeri_e_stringhe.h"
#include "stampa_intestazione.h"
#include "stampa_misure.h"
#include "stampa_riepilogo.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "stato_parcella_esl.h"
#include "tabella_a_2001.h"
#include "tabella_c.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

std::string TestoImporto(const StatoParcellaESL& s, double& importo) {
    std::string testo;
    FormattaNumero(importo, testo, s.decimali);
    return testo;
}

// A works amount from column `colonna`, the amount at 48 in the works column.
void LineaImporto(StatoParcellaESL& s, int colonna, const std::string& etichetta, double& importo) {
    const std::string testo = TestoImporto(s, importo);
    s.doc.scrivi(colonna, etichetta);
    s.doc.scrivi(48, ColonnaImporto(testo, "LAVORI"));
    s.doc.fineRiga();
}

std::string RigaLotto(const StatoParcellaESL& s, int i) {
    const LottoESL& lotto = s.caso.Lotti[i];
    return std::to_string(i) + " - CLASSE/CATEGORIA    " + TestoClasseCategoria(lotto.ClasseESL, lotto.CategoriaESL);
}

void SpecificaImporti(StatoParcellaESL& s) {
    s.doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    for (int i = 1; i <= s.caso.NumeroLottiESL; ++i) {
        LottoESL& lotto = s.caso.Lotti[i];
        const double progettazione = lotto.ImportoProgettazioneESL;
        if (progettazione != 0 || lotto.ImportoDirezioneLavoriESL != 0)
            s.doc.riga(RigaLotto(s, i));
        if (progettazione != 0) {
            // A negative design amount only changes the label to the original design, and the
            // figure prints as its absolute value.
            double assoluto = std::fabs(progettazione);
            LineaImporto(s, 5, progettazione > 0 ? " - LAVORI DI PROGETTO" : " - LAVORI PROGETTO ORIGINARIO", assoluto);
        }
        if (lotto.ImportoDirezioneLavoriESL > 3) {
            LineaImporto(
                s, 5,
                s.caso.TipologiaESL == "CONSUNTIVA" ? " - IMPORTO CONSUNTIVO LORDO" : " - LAVORI DIRETTI          ",
                lotto.ImportoDirezioneLavoriESL);
        }
    }
}

// Art. 13 on the larger of the design amounts and the directed works.
void Compensi(StatoParcellaESL& s) {
    for (int i = 1; i <= s.caso.NumeroLottiESL; ++i) {
        const LottoESL& lotto = s.caso.Lotti[i];
        // Design amounts are summed as absolute values, so a negative original-design amount still
        // raises the base.
        s.SommaProgetto += std::fabs(lotto.ImportoProgettazioneESL);
        if (lotto.ImportoDirezioneLavoriESL > 2)
            s.SommaDirezioneLavori += lotto.ImportoDirezioneLavoriESL;
    }
    // Ties go to the design sum. For example, design 100000 and direction 80000 give a base of
    // 100000.
    const double base = s.SommaProgetto >= s.SommaDirezioneLavori ? s.SommaProgetto : s.SommaDirezioneLavori;
    double baseLire = s.InLire(base);
    CompensiAccessori(1, baseLire, s.CoeffCompensi, s.TestoCoeffCompensi);
}

void LineaPercentuale(StatoParcellaESL& s, const std::string& etichetta, double& base) {
    const std::string testo = TestoImporto(s, base);
    s.doc.scrivi(etichetta);
    s.doc.scrivi(33, " su  ");
    s.doc.scrivi(48, ColonnaImporto(testo, "LAVORI"));
    s.doc.fineRiga();
}

// The fee lines of the current lotto; the fees it adds to `totale`.
void OnorariLotto(StatoParcellaESL& s, double& totale) {
    // The index comes from LottoCorrenteESL, which the caller's loop advances, so BaseProgetto and
    // BaseDirezioneLavori must already be filled for it.
    const int i = s.LottoCorrenteESL;
    LottoESL& lotto = s.Lotto();
    // Both percentages are computed for every lotto, even when an amount is zero. Only the
    // printing of the lines below depends on the amounts.
    double lireProgetto = s.InLire(s.BaseProgetto[i]);
    PercentualeTabA2001Testo(lotto.ClasseESL, lotto.CategoriaESL, lireProgetto, s.PercProgetto, s.TestoPercProgetto,
                             Gen.DecimaliTabelle);
    double lireDirezione = s.InLire(s.BaseDirezioneLavori[i]);
    PercentualeTabA2001Testo(lotto.ClasseESL, lotto.CategoriaESL, lireDirezione, s.PercDirezioneLavori,
                             s.TestoPercDirezioneLavori, Gen.DecimaliTabelle);

    if (lotto.ImportoProgettazioneESL > 0 || lotto.ImportoDirezioneLavoriESL > 0) {
        s.doc.scrivi(RigaLotto(s, i));
        s.doc.scrivi(32, "Decreto 4-4-2001");
        s.doc.fineRiga();
    }
    StampaImportiLottoESL(lotto.ImportoProgettazioneESL, lotto.ImportoDirezioneLavoriESL, s.caso.TipologiaESL);
    if (lotto.ImportoProgettazioneESL > 0)
        LineaPercentuale(s, " % Prog. (Tab. A) = " + s.TestoPercProgetto, s.BaseProgetto[i]);
    if (lotto.ImportoDirezioneLavoriESL > 0)
        LineaPercentuale(s, " % D.L.  (Tab. A) = " + s.TestoPercDirezioneLavori, s.BaseDirezioneLavori[i]);

    // FasiProgettoESL and DirezioneLavoriESL leave their fees in s. Each fee is read right after
    // its call, into the lotto sum and summary slots 1 and 2.
    FasiProgettoESL(s);
    double sommaLotto = s.OnorarioProgetto;
    s.ImportiRiepilogo[1] += s.OnorarioProgetto;
    DirezioneLavoriESL(s);
    sommaLotto += s.OnorarioDirezioneLavori;
    s.ImportiRiepilogo[2] += s.OnorarioDirezioneLavori;
    // The accounting fee itself is printed once, after all lotti, by MisureContabilita, and only
    // while s.contemp is open.
    if (lotto.MisureContabilitaESL != "NO")
        RecordMisureESL(s);
    totale += sommaLotto;
}

void MisureContabilita(StatoParcellaESL& s, double& totale) {
    s.contemp.Chiudi();
    double onorario = 0;
    std::string testo;
    StampaMisureContabilita(onorario, testo);
    // The fee is scaled by the accessory-fee coefficient, and in lire it is then cut by
    // TagliaImporto.
    onorario *= s.CoeffCompensi;
    if (s.lire)
        onorario = TagliaImporto(onorario);
    std::string voce = " " + testo + s.TestoCoeffCompensi + " =";
    StampaVoceImporto(s.doc, voce, onorario);
    // This slot is assigned, not added to, because the accounting fee is computed once for the
    // whole case.
    s.ImportiRiepilogo[3] = onorario;
    totale += onorario;
}

// Certificate of regular execution (Tab. C, period 5) on the directed works.
void Certificato(StatoParcellaESL& s, double& totale) {
    double& diretti = s.SommaDirezioneLavori;
    double perc = 0;
    PercentualeTabC(5, s.InLire(diretti), perc);
    s.doc.riga("CERTIFICATO REGOLARE ESECUZIONE  ( tab. C )");
    std::int16_t d = 0;
    DecimaliPercentuale(diretti, d, Gen.DecimaliTabelle);
    std::string testoPerc;
    FormattaNumero(perc, testoPerc, d);
    // In lire the product is cut before the division by 100. For example, 1.5% on 200000 with
    // coefficient 1 gives 3000.
    double onorario =
        s.lire ? TagliaImporto(perc * diretti * s.CoeffCompensi) / 100 : perc * diretti * s.CoeffCompensi / 100;
    std::string voce = " " + testoPerc + "% x " + TestoImporto(s, diretti) + s.TestoCoeffCompensi;
    StampaVoceImporto(s.doc, voce, onorario);
    totale += onorario;
    s.ImportiRiepilogo[4] += onorario;
}

}  // namespace

void ImportiBaseLottoESL(const std::string& tipologia, double progettazione, double direzioneLavori,
                         double& baseProgetto, double& baseDirezioneLavori) {
    baseProgetto = std::fabs(progettazione);
    // For CONSUNTIVA, INTERROTTA and SCISSA, the direction base is the directed-works amount; for
    // any other kind it is the design amount. Both bases are absolute values, so a design of
    // -50000 gives a base of 50000.
    const bool suDiretti = tipologia == "CONSUNTIVA" || tipologia == "INTERROTTA" || tipologia == "SCISSA";
    baseDirezioneLavori = std::fabs(suDiretti ? direzioneLavori : progettazione);
}

void StampaImportiLottoESL(double& progettazione, double& direzioneLavori, const std::string& tipologia) {
    const auto linea = [](const char* etichetta, double& importo) {
        std::string testo;
        FormattaNumero(importo, testo, Gen.DecimaliImporti);
        Gen.CanaleDocumento.scrivi(3, etichetta);
        Gen.CanaleDocumento.scrivi(48, ColonnaImporto(testo, "LAVORI"));
        Gen.CanaleDocumento.fineRiga();
    };
    // Each line prints only above 3, so an amount of 3 or less prints nothing here.
    if (progettazione > 3)
        linea(" - Lavori di progetto", progettazione);
    if (direzioneLavori > 3)
        linea(tipologia == "CONSUNTIVA" ? " - Importo consuntivo lordo" : " - Lavori diretti", direzioneLavori);
}

void CalcoloParcellaESL(double& totale) {
    // The whole case is read before anything is printed.
    CasoESL caso = LeggiCasoESL(Gen.FileDati);
    // The advances go to Gen before the case is moved into the statement state.
    ImpostaAcconti(Gen, caso.Acconti);
    StatoParcellaESL s(std::move(caso), Gen.CanaleDocumento);

    StampaIntestazione(Gen.NomeFileIntestazione, "Per le prestazioni sottoelencate relative a :");
    SpecificaImporti(s);
    for (int i = 1; i <= s.caso.NumeroLottiESL; ++i) {
        const LottoESL& lotto = s.caso.Lotti[i];
        ImportiBaseLottoESL(s.caso.TipologiaESL, lotto.ImportoProgettazioneESL, lotto.ImportoDirezioneLavoriESL,
                            s.BaseProgetto[i], s.BaseDirezioneLavori[i]);
    }
    Compensi(s);

    s.doc.riga("========================== ONORARI E COMPENSI ==========================");
    // The total is reset here, and every later fee only adds to it.
    totale = 0;
    for (s.LottoCorrenteESL = 1; s.LottoCorrenteESL <= s.caso.NumeroLottiESL; ++s.LottoCorrenteESL)
        OnorariLotto(s, totale);
    if (s.contemp.Aperto())
        MisureContabilita(s, totale);
    if (s.caso.CollaudoESL == "SI" && s.SommaDirezioneLavori != 0)
        Certificato(s, totale);
    // Slot 0 is skipped, so the summary gets slot 1 onward: design, direction, accounting and
    // certificate.
    StampaRiepilogoEL(std::span(s.ImportiRiepilogo).subspan(1), "EL");

    // The fees are the total divided by the coefficient, and the rest is the accessory share. For
    // example, a total of 1100 with coefficient 1.1 gives 1000 and 100.
    double onorari = DividiPerCoefficiente(totale, s.CoeffCompensi);
    if (s.lire)
        onorari = TagliaImporto(onorari);
    StampaTotali(onorari, totale - onorari);
}

}  // namespace velto
