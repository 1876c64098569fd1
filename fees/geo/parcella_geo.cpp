/*
 * Prints the geotechnical fee statement of a saved case. CalcoloParcellaGEO reads the tariff and
 * the case, sets the advances and runs ParcellaGEO::Stampa, which computes each lot's bases,
 * prints the heading and the amounts specification, sets k from the total works in Lire, then
 * prints row by row the design and works direction fees, the compensation on surveys, the summary
 * and the totals. Every fee adds into riepilogo_ and totale_, which the blocks share; lire_
 * decides whether each fee is cut to whole Lire.
 */
#include "parcella_geo.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "basi_lotto_geo.h"
#include "caso_geo.h"
#include "compensi_accessori.h"
#include "errore_file.h"
#include "file_caso_geo.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "record_acconti.h"
#include "stampa_intestazione.h"
#include "stampa_riepilogo.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "tariffa_geo.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr double kSogliaLavori = 3;  // works lines and works-direction fees from 3 up
// The partial-assignment surcharge is 0,25 of the same product that makes the fee.
constexpr double kMaggiorazione = 0.25;
// The compensation on surveys and tests is a tenth of their cost: 2.000.000 gives 200.000.
constexpr double kAliquotaIndagini = 0.1;

// Trailing blanks are removed so that padding does not count in the length test of the design
// services list.
std::string TogliSpaziFinali(std::string testo) {
    while (!testo.empty() && testo.back() == ' ') testo.pop_back();
    return testo;
}

// The statement of one case, section by section.
class ParcellaGEO {
public:
    // Only references are kept: the tariff and the case must outlive the object, as the locals of
    // CalcoloParcellaGEO do.
    ParcellaGEO(const TariffaGEO& tariffa, const CasoGEO& caso) : tariffa_(tariffa), caso_(caso) {}
    void Stampa();

private:
    void SpecificaImporti();
    void Riga(int lotto, int periodo, int r, double& progettoPrimoPeriodo, double& direttiLotto);
    void BloccoProgetto(int lotto, double progetto, double aliquota, const std::string& elenco, double p,
                        const std::string& testoP);
    void BlocchiDirezione(double diretti, const AliquoteGEO& aliquote, double aliquotaUnite,
                          const FlagPrestazioniGEO& flag, double progettoPrimoPeriodo, double direttiLotto, double p,
                          const std::string& testoP);
    // A fee, in Lire its whole part; with `conK` times k. Printed on a fee
    // line, it is the amount shown.
    double Onorario(double valore, bool conK) const;
    void Voce(const std::string& testo, double& importo);
    // k applies to surcharges unless the setting is exactly "NO".
    bool KSullaMaggiorazione() const { return Gen.CompensiSuMaggiorazione != "NO"; }
    void CompensoIndagini();

    const TariffaGEO& tariffa_;
    const CasoGEO& caso_;
    // The document channel and the currency are taken once, when the object is built.
    DocumentoParcella& doc_ = Gen.CanaleDocumento;
    bool lire_ = Gen.InLire();
    std::int16_t decimali_ = 0;
    // Indexed by lot from 1 to NumeroLotti and filled by ImportiBaseLottoGEO at the start of
    // Stampa.
    TabellaLottiGEO baseProgettazione_{};
    TabellaLottiGEO baseDirezioneLavori_{};
    TabellaLottiGEO eccedenzaDiretti_{};
    double k_ = 0;
    std::string testoK_;
    // Slot 0 collects design fees with their surcharges, slot 1 direction fees with theirs, slot 2
    // the compensation on surveys.
    std::array<double, 3> riepilogo_{};
    double totale_ = 0;
    double compensoIndagini_ = 0;
};

void ParcellaGEO::Stampa() {
    // Decimals must be set before any amount is turned into text.
    decimali_ = Gen.ImpostaDecimaliImporti();
    for (int L = 1; L <= caso_.NumeroLotti; ++L)
        ImportiBaseLottoGEO(L, caso_, baseProgettazione_[L], baseDirezioneLavori_[L], eccedenzaDiretti_[L]);
    StampaIntestazione(Gen.NomeFileIntestazione, "Per le prestazioni geotecniche sottoelencate relative a :");
    SpecificaImporti();
    double lavori = ImportoTotaleLavoriGEO(caso_);
    // k is derived from the works total in Lire, so a Euro total is converted first.
    if (!lire_)
        lavori = EuroInLire(lavori);
    CompensiAccessori(1, lavori, k_, testoK_);
    doc_.riga("========================== ONORARI E COMPENSI ==========================");
    for (int L = 1; L <= caso_.NumeroLotti; ++L) {
        double progettoPrimoPeriodo = 0;
        double direttiLotto = 0;
        // The rows of lot L follow the last row of lot L-1: if lot 1 ends on row 3 and lot 2 has 2
        // periods, lot 2 uses rows 4 and 5. The two running values restart for each lot.
        for (int q = 1; q <= caso_.PeriodiLotto[L]; ++q)
            Riga(L, caso_.PeriodoLotto[L][q], caso_.UltimaRigaLotto[L - 1] + q, progettoPrimoPeriodo, direttiLotto);
    }
    CompensoIndagini();
    StampaRiepilogo(riepilogo_, "GEO");
    // The accessory part is what k added to every fee but the compensation on
    // surveys and tests; with no works k is 0 and there is none.
    double quoziente = DividiPerCoefficiente(totale_ - compensoIndagini_, k_);
    if (lire_)
        quoziente = TagliaImporto(quoziente);
    // The fees before k plus the compensation are the fees proper; what remains of totale_ is
    // printed as the accessory part.
    const double onorari = quoziente + compensoIndagini_;
    StampaTotali(onorari, totale_ - onorari);
}

void ParcellaGEO::SpecificaImporti() {
    doc_.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    TabellaLottiGEO progetto{};
    TabellaLottiGEO diretti{};
    std::array<std::string, kMassimoLottiGEO + 1> lettera{};
    SommeImportiLottiGEO(caso_, progetto, diretti, lettera);
    for (int L = 1; L <= caso_.NumeroLotti; ++L) {
        // A lot whose sums are both zero prints nothing but keeps its number.
        if (progetto[L] == 0 && diretti[L] == 0)
            continue;
        doc_.riga(NumeroStampato(L) + " - SOTTOCLASSE   " + lettera[L]);
        // A negative design sum is printed as its absolute value under the original-design label;
        // the directed sum only when positive.
        if (progetto[L] != 0) {
            double importo = std::fabs(progetto[L]);
            doc_.scrivi(5, progetto[L] > 0 ? " - LAVORI DI PROGETTO" : " - LAVORI PROGETTO ORIGINARIO");
            doc_.riga(48, ColonnaImporto(TestoNumero(importo, decimali_), "LAVORI"));
        }
        if (diretti[L] > 0) {
            doc_.scrivi(5, caso_.TipologiaParcella == "CONSUNTIVA" ? " - IMPORTO CONSUNTIVO LORDO"
                                                                   : " - LAVORI DIRETTI          ");
            doc_.riga(48, ColonnaImporto(TestoNumero(diretti[L], decimali_), "LAVORI"));
        }
    }
}

void ParcellaGEO::Riga(int lotto, int periodo, int r, double& progettoPrimoPeriodo, double& direttiLotto) {
    const RigaGEO& riga = caso_.Righe[r];
    // The subclass number also picks the heading letter: 1 prints "a".
    const int s = static_cast<int>(Val(riga.Sottoclasse));
    // A period the tariff has no percentages for stops the statement with a file error naming the
    // lot.
    if (periodo < 1 || periodo > static_cast<int>(tariffa_.Percentuali.size()))
        throw ErroreFile(kFileGEO, "IL PERIODO TARIFFARIO " + std::to_string(periodo) + " DEL LOTTO " +
                                       std::to_string(lotto) + " NON HA LE SUE PERCENTUALI");
    double progetto = riga.ImportoProgetto;
    double diretti = riga.ImportoDiretto;

    FlagPrestazioniGEO flag{};
    if (riga.TipoPrestazione == "P") {
        // Letters sit at even positions of a string such as "b+e", so the step of 2 skips the "+";
        // that example sets flag[2] and flag[5], and complete services set every flag to 1.
        for (std::size_t c = 0; c < riga.ElencoPrestazioni.size(); c += 2) {
            for (int i = 1; i <= 10; ++i) flag[i] += riga.ElencoPrestazioni[c] == static_cast<char>(96 + i);
        }
    } else {
        flag.fill(1);
    }
    // The tariff is in Lire: a Euro base is looked up as its Lire.
    const double baseP = lire_ ? baseProgettazione_[lotto] : EuroInLire(baseProgettazione_[lotto]);
    const double baseD = lire_ ? baseDirezioneLavori_[lotto] : EuroInLire(baseDirezioneLavori_[lotto]);
    double percP = 0;
    double percD = 0;
    std::string testoP;
    std::string testoD;
    PercentualeProgettazioneGEO(tariffa_, s, periodo, baseP, percP, testoP);
    PercentualeDirezioneLavoriGEO(tariffa_, s, periodo, baseD, percD, testoD);
    AliquoteGEO aliquote{};
    double aliquotaProgetto = 0;
    double aliquotaDirezione = 0;
    AliquotePrestazioniGEO(riga.Sottoclasse, flag, aliquote, aliquotaProgetto, aliquotaDirezione);

    // The heading appears when either amount is non-zero, a negative design amount included.
    const bool intestata = std::fabs(progetto) + diretti > 0;
    if (intestata)
        doc_.scrivi("SOTTOCLASSE " + std::string(1, static_cast<char>(96 + s)) + "( tariffa " +
                    tariffa_.Etichette[periodo] + " )");
    StampaImportiLavoriGEO(progetto, diretti, caso_.TipologiaParcella);
    // The first row of the lot records its design amount, even negative, and later rows keep it
    // through the reference.
    if (r == caso_.UltimaRigaLotto[lotto - 1] + 1)
        progettoPrimoPeriodo = progetto;
    if (progetto > 0) {
        double base = baseProgettazione_[lotto];
        doc_.scrivi(" % Prog.  = " + testoP);
        doc_.scrivi(33, " su  ");
        doc_.riga(48, ColonnaImporto(TestoNumero(base, decimali_), "LAVORI"));
    }
    if (diretti > 0) {
        double base = baseDirezioneLavori_[lotto];
        doc_.scrivi(" % D.L.   = " + testoD);
        doc_.scrivi(33, " su  ");
        doc_.riga(48, ColonnaImporto(TestoNumero(base, decimali_), "LAVORI"));
    }
    // A heading with nothing after it ends its own line.
    if (doc_.lunghezzaRiga() > 0)
        doc_.fineRiga();
    // A design block needs a positive design amount and at least one of services a to d.
    if (progetto > 0 && (flag[1] != 0 || flag[2] != 0 || flag[3] != 0 || flag[4] != 0))
        BloccoProgetto(lotto, progetto, aliquotaProgetto, ElencoPrestazioniProgettoGEO(flag), percP, testoP);
    // Directed amounts below 3 neither add to the lot total nor earn direction fees.
    if (diretti >= kSogliaLavori) {
        direttiLotto += diretti;
        BlocchiDirezione(diretti, aliquote, aliquotaDirezione, flag, progettoPrimoPeriodo, direttiLotto, percD, testoD);
    }
}

void ParcellaGEO::BloccoProgetto(int lotto, double progetto, double aliquota, const std::string& elenco, double p,
                                 const std::string& testoP) {
    // The design base adds the lot's directed works in excess.
    double base = progetto + eccedenzaDiretti_[lotto];
    doc_.riga("PRESTAZIONI GEOTECNICHE IN FASE DI PROGETTAZIONE");
    const std::string prestazioni = TogliSpaziFinali(elenco);
    // A list under 4 characters, such as "a+b", is printed; a longer one leaves an empty line.
    doc_.riga(prestazioni.size() < 4 ? "  Prestazioni : " + prestazioni : "");
    const std::string testoA = TestoNumero(aliquota, 2);
    const std::string testoB = TestoNumero(base, decimali_);
    // Base 1.000.000, percentage 2 and rate 50 give 1.000.000 × 2 × 50 / 100 = 1.000.000, then
    // 1.100.000 with k 1,1.
    double onorario = Onorario(base * p * aliquota / 100, true);
    Voce(" " + testoA + " x " + testoP + " x " + testoB + testoK_ + " =", onorario);
    double maggiorazione = 0;
    if (caso_.IncaricoParziale == "SI") {
        doc_.riga("INCARICO PARZIALE ( art. 18 )");
        maggiorazione = Onorario(kMaggiorazione * aliquota * p * base / 100, KSullaMaggiorazione());
        Voce(" 0,25 x " + testoA + " x " + testoP + " x " + testoB + (KSullaMaggiorazione() ? testoK_ : "") + " =",
             maggiorazione);
    }
    riepilogo_[0] += onorario + maggiorazione;
    totale_ += onorario + maggiorazione;
}

void ParcellaGEO::BlocchiDirezione(double diretti, const AliquoteGEO& aliquote, double aliquotaUnite,
                                   const FlagPrestazioniGEO& flag, double progettoPrimoPeriodo, double direttiLotto,
                                   double p, const std::string& testoD) {
    struct Blocco {
        double aliquota;
        std::string titolo;
    };
    // Joined rates make one block; separate ones make two, each zero and skipped when its service
    // e or f is not flagged.
    const bool unite = Gen.AliquoteDL == "UNITE";
    // Any setting other than "UNITE" is shown by the criteria as "SEPARATE".
    const std::array<Blocco, 2> blocchi =
        unite ? std::array<Blocco, 2>{Blocco{aliquotaUnite, "PRESTAZIONI GEOTECNICHE IN FASE DI DIREZIONE LAVORI"},
                                      Blocco{0, ""}}
              : std::array<Blocco, 2>{
                    Blocco{aliquote[5] * flag[5],
                           "CONSULENZA ED ASSISTENZA GEOTECNICA IN FASE\nDI REALIZZAZIONE "
                           "DELL'OPERA"},
                    Blocco{aliquote[6] * flag[6], "ASSISTENZA AL COLLAUDO E ALLE OPERAZIONI DI\nLIQUIDAZIONE LAVORI"}};
    double onorari = 0;
    double maggiorazioni = 0;
    for (const Blocco& blocco : blocchi) {
        if (blocco.aliquota == 0)
            continue;
        doc_.riga(blocco.titolo);
        if (unite) {
            const std::string elenco = ElencoPrestazioniDirezioneLavoriGEO(flag);
            doc_.riga(elenco.size() < 4 ? "  Prestazioni : " + elenco : "");
        }
        // The surcharge covers the lot's directed works only up to the design
        // amount of its first period.
        const double primo = std::fabs(progettoPrimoPeriodo);
        // With first-period design 100, this row's directed 80 and lot total now 150, the earlier
        // rows used 70, so only 30 bears the surcharge; once the design amount is used up the
        // value is not positive and no surcharge is printed.
        double baseMaggiorazione = primo > direttiLotto ? diretti : primo - (direttiLotto - diretti);
        double aliquota = blocco.aliquota;
        const std::string testoA = TestoNumero(aliquota, 2);
        const std::string testoB = TestoNumero(diretti, decimali_);
        double onorario = Onorario(diretti * p * aliquota / 100, true);
        Voce(" " + testoA + " x " + testoD + " x " + testoB + testoK_ + " =", onorario);
        onorari += onorario;
        if (caso_.IncaricoParziale == "SI" && baseMaggiorazione > 0) {
            doc_.riga("INCARICO PARZIALE ( art. 18 )");
            const std::string testoG = TestoNumero(baseMaggiorazione, decimali_);
            double maggiorazione =
                Onorario(kMaggiorazione * aliquota * p * baseMaggiorazione / 100, KSullaMaggiorazione());
            Voce(" 0,25 x" + testoA + " x " + testoD + " x " + testoG + (KSullaMaggiorazione() ? testoK_ : "") + " =",
                 maggiorazione);
            maggiorazioni += maggiorazione;
        }
    }
    riepilogo_[1] += onorari + maggiorazioni;
    totale_ += onorari + maggiorazioni;
}

double ParcellaGEO::Onorario(double valore, bool conK) const {
    if (conK)
        valore = valore * k_;
    return lire_ ? TagliaImporto(valore) : valore;
}

void ParcellaGEO::Voce(const std::string& testo, double& importo) {
    std::string voce = testo;
    StampaVoceImporto(doc_, voce, importo);
}

void ParcellaGEO::CompensoIndagini() {
    // With no cost nothing is printed and the compensation stays 0, so Stampa subtracts nothing
    // for it.
    if (caso_.CostoIndagini == 0)
        return;
    double costo = caso_.CostoIndagini;
    const std::string testoCosto = TestoNumero(costo, decimali_);
    double aliquota = kAliquotaIndagini;
    const std::string testoAliquota = TestoNumero(aliquota, 2);
    doc_.riga("Compenso aggiuntivo per tenuta rapporti contabili");
    doc_.riga("ed amministrativi con ditte e laboratori di prove");
    doc_.riga("geotecniche per un costo complessivo di " + ColonnaImporto(testoCosto, "ONORARI"));
    // The compensation is never multiplied by k, which is why Stampa adds it back outside the
    // division.
    compensoIndagini_ = costo * kAliquotaIndagini;
    if (lire_)
        compensoIndagini_ = TagliaImporto(compensoIndagini_);
    Voce(" " + testoAliquota + " x " + testoCosto + " = ", compensoIndagini_);
    riepilogo_[2] = compensoIndagini_;
    totale_ += compensoIndagini_;
}

}  // namespace

void StampaImportiLavoriGEO(double& progetto, double& diretti, const std::string& tipologia) {
    DocumentoParcella& doc = Gen.CanaleDocumento;
    const std::int16_t decimali = Gen.InLire() ? 0 : -2;
    // Lines print only above 3, so a directed amount of exactly 3 earns a fee without its works
    // line.
    if (progetto > kSogliaLavori) {
        doc.scrivi(3, " - Lavori di progetto");
        doc.riga(48, ColonnaImporto(TestoNumero(progetto, decimali), "LAVORI"));
    }
    if (diretti > kSogliaLavori) {
        std::string voce;
        // Any other kind of statement prints an empty label before the amount.
        if (tipologia == "CONSUNTIVA")
            voce = " - Importo consuntivo lordo";
        else if (tipologia == "NORMALE" || tipologia == "INTERROTTA" || tipologia == "SCISSA")
            voce = " - Lavori diretti";
        doc.scrivi(3, voce);
        doc.riga(48, ColonnaImporto(TestoNumero(diretti, decimali), "LAVORI"));
    }
}

void CalcoloParcellaGEO() {
    // Everything is read and checked before the first line is printed.
    const TariffaGEO tariffa = LeggiTariffaGEO(UsoTabella::Calcolo);
    const CasoGEO caso = LeggiCasoGEO(Gen.FileDati);
    // The advances of the saved case are set before anything is printed.
    ImpostaAcconti(Gen, caso.Acconti);
    ParcellaGEO(tariffa, caso).Stampa();
}

}  // namespace velto
