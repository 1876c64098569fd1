/*
 * Prints the fee statement of a design and works-direction case. The whole case is read first and
 * the advances are set. Then come the amounts of every lotto and, row by row (one row per tariff
 * period of a lotto), the Tab. A percentages and the design, variant, direction and supervision
 * fees. After that come works accounting, price revision, the certificate, the summary and the
 * totals. Every step adds to running sums in one StatoParcellaPDL, so the order in
 * CalcoloParcellaPDL matters: StampaImporti must run first, because it fills the lotto bases and
 * SommaDirezioneLavori that the rows and the certificate read.
 */
#include "parcella_pdl.h"

#include <array>
#include <cmath>
#include <span>

#include "compensi_accessori.h"
#include "decimali_percentuale.h"
#include "decreti.h"
#include "file_caso_pdl.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "stampa_importi_riga.h"
#include "stampa_intestazione.h"
#include "stampa_misure.h"
#include "stampa_riepilogo.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "stato_parcella_pdl.h"
#include "tabella_c.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// Heading, the works amounts of every lotto, the accessory compensations.
void StampaImporti(StatoParcellaPDL& s) {
    CasoPDL& caso = s.caso;
    StampaIntestazione(Gen.NomeFileIntestazione, "Per le prestazioni sottoelencate relative a :");
    s.doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    // Lotto i owns the rows after UltimaRigaLotto[i - 1] up to UltimaRigaLotto[i], and rows are
    // numbered from 1.
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        std::array<double, 5> somme{};
        for (int r = caso.UltimaRigaLotto[i - 1] + 1; r <= caso.UltimaRigaLotto[i]; ++r) {
            const RigaPDL& riga = caso.Righe[r];
            somme[0] += riga.ImportoLavori;
            somme[1] += riga.ImportoEspropri;
            somme[2] += riga.ImportoSuppletivi;
            somme[3] += riga.ImportoEspropriPerizie;
            somme[4] += riga.ImportoDirezioneLavori;
        }
        // A lotto whose five sums are all zero prints nothing, not even its class line.
        if (somme == std::array<double, 5>{})
            continue;
        const RigaPDL& prima = caso.Righe[caso.UltimaRigaLotto[i - 1] + 1];
        s.doc.riga(std::to_string(i) + " - CLASSE/CATEGORIA    " +
                   TestoClasseCategoria(prima.ClasseRiga, prima.CategoriaRiga));
        if (somme[0] != 0) {
            // A negative works amount marks the original design works and is printed as its size:
            // -1000 prints "LAVORI PROGETTO ORIGINARIO" 1000.
            double lavori = std::abs(somme[0]);
            StampaLineaImportoPDL(somme[0] > 0 ? " - LAVORI DI PROGETTO" : " - LAVORI PROGETTO ORIGINARIO", lavori);
        }
        if (somme[1] != 0)
            StampaLineaImportoPDL(" - ESPROPRIAZIONI", somme[1]);
        if (somme[2] != 0)
            StampaLineaImportoPDL(" - LAVORI SUPPLETIVI", somme[2]);
        if (somme[3] != 0)
            StampaLineaImportoPDL(" - ESPROPRI IN PERIZIA", somme[3]);
        // The other amounts print when non-zero, but the directed works print only when positive.
        if (somme[4] > 0) {
            StampaLineaImportoPDL(
                caso.TipoParcella == "CONSUNTIVA" ? " - IMPORTO CONSUNTIVO LORDO" : " - LAVORI DIRETTI          ",
                somme[4]);
        }
    }

    // The bases are indexed by lotto from 1 and are read by StampaRiga for every row of that
    // lotto.
    for (int i = 1; i <= caso.NumeroLotti; ++i) s.basi[i] = ImportiBaseLottoPDL(caso, i);

    // Accessory compensations (art. 13) on the larger of the design works
    // with the supplementary works and the directed works.
    double lavori = 0;
    double suppletivi = 0;
    // Example: rows with works -500 and 300 and supplementary works 100 give 900; directed works
    // of 1200 win, so the compensations are computed on 1200. Only direction amounts above 2 enter
    // the sum.
    for (int r = 1; r <= caso.NumeroRighe; ++r) {
        const RigaPDL& riga = caso.Righe[r];
        lavori += std::abs(riga.ImportoLavori);
        suppletivi += riga.ImportoSuppletivi;
        if (riga.ImportoDirezioneLavori > 2)
            s.SommaDirezioneLavori += riga.ImportoDirezioneLavori;
    }
    const double compensi =
        lavori + suppletivi >= s.SommaDirezioneLavori ? lavori + suppletivi : s.SommaDirezioneLavori;
    double importoLire = InLire(s, compensi);
    CompensiAccessori(1, importoLire, s.CoeffCompensi, s.TestoCoeffCompensi);
    s.doc.riga("========================== ONORARI E COMPENSI ==========================");
}

// Tab. A percentages of a lotto base: above the limit in tariff period 5 the
// first from the limit itself and the second from the base.
void Percentuali(StatoParcellaPDL& s, double base, bool diviso, std::array<double, 3>& perc,
                 std::array<std::string, 3>& testo) {
    // Index 0 stays zero; the slots are used from 1.
    perc = {};
    testo = {};
    if (diviso) {
        PercentualeRiga(s, kSogliaLire, perc[1], testo[1]);
        PercentualeRiga(s, InLire(s, base), perc[2], testo[2]);
    } else {
        PercentualeRiga(s, InLire(s, base), perc[1], testo[1]);
    }
}

void LineaPercentuale(StatoParcellaPDL& s, const std::string& etichetta, const std::string& percentuale,
                      double& importo) {
    const std::string testo = TestoImporto(s, importo);
    s.doc.scrivi(etichetta + percentuale);
    s.doc.scrivi(33, " su  ");
    s.doc.scrivi(48, ColonnaImporto(testo, "LAVORI"));
    s.doc.fineRiga();
}

void LineePercentuale(StatoParcellaPDL& s, const std::string& etichetta, bool diviso,
                      const std::array<std::string, 3>& testo, double& base) {
    if (!diviso) {
        LineaPercentuale(s, etichetta, testo[1], base);
        return;
    }
    // A divided base prints two lines: with limit 100 and base 250, one line on 100 at the first
    // percentage and one on 150 at the second.
    double sotto = s.limite;
    double sopra = base - s.limite;
    LineaPercentuale(s, etichetta, testo[1], sotto);
    LineaPercentuale(s, etichetta, testo[2], sopra);
}

void ServiziTabB(StatoParcellaPDL& s) {
    const RigaPDL& riga = s.Riga();
    // Partial services name their letters at every other character: a to i
    // are services 1 to 9, l the tenth.
    s.ScelteTabB.fill(riga.TipoPrestazioneRiga == "P" ? 0 : 1);
    if (riga.TipoPrestazioneRiga == "P") {
        const std::string& lettere = riga.PrestazioniRiga;
        for (std::size_t i = 0; i < lettere.size(); i += 2) {
            if (lettere[i] >= 'a' && lettere[i] <= 'i')
                s.ScelteTabB[lettere[i] - 'a'] = 1;
            if (lettere[i] == 'l')
                s.ScelteTabB[9] = 1;
        }
    }
    AliquoteTabB(riga.ClasseRiga, riga.CategoriaRiga, s.ScelteTabB, s.AliquoteTabBRiga, s.SommaAliquoteProgetto,
                 s.SommaAliquoteDirezione);
}

void StampaRiga(StatoParcellaPDL& s, int periodo) {
    RigaPDL& riga = s.Riga();
    BasiLottoPDL& basi = s.basi[s.Lotto];
    // The base is split only in tariff period 5. CasoScaglione is 1 when only the design base
    // exceeds the limit, 2 when only the direction base does, and 3 when both do.
    const bool periodo5 = s.T > 4;
    s.CasoScaglione = (basi.BaseProgettazione > s.limite && periodo5 ? 1 : 0) +
                      (basi.BaseDirezioneLavori > s.limite && periodo5 ? 2 : 0);
    const bool divisoProgetto = s.CasoScaglione == 1 || s.CasoScaglione == 3;
    const bool divisoDirezione = s.CasoScaglione == 2 || s.CasoScaglione == 3;
    Percentuali(s, basi.BaseProgettazione, divisoProgetto, s.PercProgetto, s.TestoPercProgetto);
    Percentuali(s, basi.BaseDirezioneLavori, divisoDirezione, s.PercDirezione, s.TestoPercDirezione);
    ServiziTabB(s);

    // The class line is printed only when some amount of the row is positive.
    if (riga.ImportoLavori > 0 || riga.ImportoEspropri > 0 || riga.ImportoSuppletivi > 0 ||
        riga.ImportoEspropriPerizie > 0 || riga.ImportoDirezioneLavori > 0) {
        s.doc.scrivi(std::to_string(s.RigaCorrente) + " - CLASSE/CATEGORIA    " +
                     TestoClasseCategoria(riga.ClasseRiga, riga.CategoriaRiga));
        s.doc.scrivi(32, NomeDecreto(riga.TariffaRiga));
        s.doc.fineRiga();
    }
    StampaImportiRigaPDL(riga, s.caso.TipoParcella);
    // Overwritten by the first period of each lotto.
    if (periodo == 1)
        s.LavoriPrimoPeriodo = riga.ImportoLavori;
    if (riga.ImportoLavori > 0) {
        LineePercentuale(s, " % Prog. (Tab. A) = ", divisoProgetto, s.TestoPercProgetto, basi.BaseProgettazione);
    }
    if (riga.ImportoDirezioneLavori > 0) {
        LineePercentuale(s, " % D.L.  (Tab. A) = ", divisoDirezione, s.TestoPercDirezione, basi.BaseDirezioneLavori);
    }

    // The per-row fees are zeroed before each row in CalcoloParcellaPDL, so a step that is skipped
    // adds zero to the totals below.
    PassoProgetto(s);
    s.TotaleRiga = s.OnorarioProgetto + s.MaggiorazioneProgetto;
    s.TotaleMaggiorazioniProgetto += s.MaggiorazioneProgetto;
    s.ImportiRiepilogo[1] += s.OnorarioProgetto + s.MaggiorazioneProgetto;
    if (riga.PerizieVariante != "N") {
        PassoPerizie(s);
        s.TotaleRiga += s.OnorarioPerizie;
        s.ImportiRiepilogo[1] += s.OnorarioPerizie;
    }
    PassoDirezione(s);
    s.TotaleRiga += s.OnorarioDirezione + s.MaggiorazioneDirezione;
    s.TotaleMaggiorazioniDirezione += s.MaggiorazioneDirezione;
    s.ImportiRiepilogo[2] += s.OnorarioDirezione + s.MaggiorazioneDirezione;
    if (riga.Sorveglianza != "N")
        PassoSorveglianza(s);
    s.TotaleRiga += s.OnorarioSorveglianza;
    s.ImportiRiepilogo[3] += s.OnorarioSorveglianza;
    // Reset at the start of each lotto.
    s.SommaDirezioneLotto += riga.ImportoDirezioneLavori;
    if (riga.MisureContabilita != "N")
        PassoRecordMisure(s);
    s.TotaleOnorari += s.TotaleRiga;
}

void StampaMisure(StatoParcellaPDL& s) {
    // The scratch file is closed before the works-accounting fee is printed.
    s.contemp.Chiudi();
    StampaMisureContabilita(s.OnorarioMisure, s.TestoOnorarioMisure);
    // The coefficient is applied first, then the lire amount is cut; the summary slot is assigned
    // rather than added to.
    s.OnorarioMisure = s.OnorarioMisure * s.CoeffCompensi;
    if (s.lire)
        s.OnorarioMisure = TagliaImporto(s.OnorarioMisure);
    VoceImporto(s, " " + s.TestoOnorarioMisure + s.TestoCoeffCompensi + " =", s.OnorarioMisure);
    s.ImportiRiepilogo[4] = s.OnorarioMisure;
    s.TotaleOnorari += s.OnorarioMisure;
}

// Certificate of regular execution (Tab. C) on the directed works.
void StampaCertificato(StatoParcellaPDL& s) {
    double& diretti = s.SommaDirezioneLavori;
    double P = 0;
    // The case's highest tariff period, read as a number, selects the Tab. C percentage.
    PercentualeTabC(static_cast<int>(Val(s.caso.TariffaMassima)), InLire(s, diretti), P);
    s.doc.riga("CERTIFICATO REGOLARE ESECUZIONE  ( tab. C )");
    std::int16_t d = 0;
    DecimaliPercentuale(diretti, d, Gen.DecimaliTabelle);
    std::string testoP;
    FormattaNumero(P, testoP, d);
    s.OnorarioCertificato =
        s.lire ? TagliaImporto(P * diretti * s.CoeffCompensi) / 100 : P * diretti * s.CoeffCompensi / 100;
    const std::string testoDiretti = TestoImporto(s, diretti);
    VoceImporto(s, " " + testoP + "% x " + testoDiretti + s.TestoCoeffCompensi, s.OnorarioCertificato);
    s.TotaleOnorari += s.OnorarioCertificato;
    s.ImportiRiepilogo[6] += s.OnorarioCertificato;
}

void StampaTotaliPDL(StatoParcellaPDL& s) {
    const double maggiorazioni = s.TotaleMaggiorazioniProgetto + s.TotaleMaggiorazioniDirezione;
    // When the settings say "NO", the increases (M) and the supervision fee (V) are kept out of
    // DividiPerCoefficiente and added back unchanged.
    const double M = Gen.CompensiSuMaggiorazione == "NO" && maggiorazioni > 0 ? maggiorazioni : 0;
    const double V = Gen.CompensiSuSorveglianza == "NO" && s.ImportiRiepilogo[3] > 0 ? s.ImportiRiepilogo[3] : 0;
    double netti = DividiPerCoefficiente(s.TotaleOnorari - M - V, s.CoeffCompensi) + M + V;
    if (s.lire)
        netti = TagliaImporto(netti);
    // StampaTotals receives the net amount and the rest of the fees as their difference.
    StampaTotali(netti, s.TotaleOnorari - netti);
}

}  // namespace

void CalcoloParcellaPDL() {
    // The whole case is read before anything is printed.
    CasoPDL caso = LeggiCasoPDL(Gen.FileDati);
    ImpostaAcconti(Gen, caso.Acconti);

    // The case is moved into the state, and every later step reads it as s.caso.
    StatoParcellaPDL s(std::move(caso), Gen.CanaleDocumento);
    StampaImporti(s);

    for (s.Lotto = 1; s.Lotto <= s.caso.NumeroLotti; ++s.Lotto) {
        s.SommaDirezioneLotto = 0;
        s.DirezioneCumulataLotto = 0;
        s.SommaProgettoLotto = 0;
        for (int p = 1; p <= s.caso.PeriodiLotto[s.Lotto]; ++p) {
            // RigaCorrente counts rows across all lotti, in the same order as the case's row
            // numbering.
            ++s.RigaCorrente;
            s.OnorarioProgetto = s.MaggiorazioneProgetto = s.OnorarioPerizie = 0;
            s.OnorarioDirezione = s.MaggiorazioneDirezione = s.OnorarioSorveglianza = 0;
            s.OnorarioRevisione = s.TotaleRiga = 0;
            // The tariff period of period p of this lotto.
            s.T = s.caso.TariffaLotto[s.Lotto][p];
            StampaRiga(s, p);
        }
    }

    if (s.contemp.Aperto())
        StampaMisure(s);
    // The price revision goes with the last row of the case.
    if (s.Riga().RevisionePrezzi == "S")
        PassoRevisionePrezzi(s);
    // OnorarioRevisione was zeroed at the start of the last row, so this adds only a revision
    // computed after the loop, or zero.
    s.TotaleOnorari += s.OnorarioRevisione;
    // Only directed works above 2 per row enter SommaDirezioneLavori, so a case without them
    // prints no certificate.
    if (s.caso.Collaudo == "SI" && s.SommaDirezioneLavori != 0)
        StampaCertificato(s);
    // The summary starts from slot 1. Slot 1 holds design and variants, 2 direction, 3
    // supervision, 4 accounting and 6 the certificate.
    StampaRiepilogo(std::span(s.ImportiRiepilogo).subspan(1), "PD");
    StampaTotaliPDL(s);
}

}  // namespace velto
