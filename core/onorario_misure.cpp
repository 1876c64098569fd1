/*
 * Charges the measurement fee on the running total of the records, bracket by bracket, in Lire or
 * in Euro. Calcola builds one Scaglioni over the caller's totals and text, which its constructor
 * zeroes, and passes it each record in order. Aggiungi raises the running total and charges the
 * brackets crossed since the previous record, then the share of the bracket still open. Addebita
 * formats each charged part, appends its line and adds its fee. Scaglioni remembers the last
 * bracket reached and how much of the open one is already charged, so each record pays only for
 * its own share, at its own period and coefficient.
 */
#include "onorario_misure.h"

#include <array>
#include <cstdint>

#include "allinea_destra.h"
#include "testi_parcella.h"
#include "testo_numero.h"

namespace velto {

namespace {

struct Valuta {
    std::array<double, 6> limiti;  // limit 0 is 0; bracket 6 has none
    std::int16_t decimali;         // of parts and fees
    const char* inizioRiga;
};

// Lire charge whole units and start each line with a blank; Euro lines start at the margin.
constexpr Valuta kLire{{0, 5000000, 20000000, 50000000, 100000000, 5000000000}, 0, " "};
constexpr Valuta kEuro{{0, 2582.28, 10329.14, 25822.84, 51645.69, 2582284.49}, -2, ""};

// Entry j is the base percentage of bracket j; entry 0 is never read, because brackets are
// numbered from 1.
constexpr std::array<double, 7> kPercentualiBase{0, 0.966, 0.8855, 0.805, 0.644, 0.5635, 0.5635};

// Parts of the running total charged so far, carried from record to record.
class Scaglioni {
public:
    Scaglioni(const Valuta& valuta, double& totaleImporti, double& totaleOnorario, std::string& testo)
        : valuta_(valuta), totale_(totaleImporti), onorario_(totaleOnorario), testo_(testo) {
        totale_ = 0;
        onorario_ = 0;
    }

    void Aggiungi(const RecordMisure& record) {
        totale_ += record.Importo;
        // b counts the limits the running total has reached, so the total lies in bracket b+1; b
        // stops at 5 because bracket 6 has no upper limit. A Lire total of 30,000,000 gives b = 2,
        // since 5,000,000 and 20,000,000 are reached and 50,000,000 is not.
        int b = 0;
        while (b < 5 && totale_ >= valuta_.limiti[b + 1]) ++b;
        // Periods 1 to 4 raise every bracket alike; any other period (5)
        // raises the last bracket less than the others.
        double fattore = 1.9044;
        double fattoreUltimo = 1.587;
        switch (record.Tariffa) {
        case 1: fattore = fattoreUltimo = 1; break;
        case 2: fattore = fattoreUltimo = 1.15; break;
        case 3: fattore = fattoreUltimo = 1.3225; break;
        case 4: fattore = fattoreUltimo = 1.587; break;
        default: break;
        }
        const auto percentuale = [&](int j) { return kPercentualiBase[j] * (j == 6 ? fattoreUltimo : fattore); };
        // Close every bracket crossed since the previous record. Only the first of them can
        // already be partly charged, so caricato_ is subtracted once and then cleared. With
        // 10,000,000 charged in bracket 3 and the total rising from 40,000,000 to 60,000,000,
        // bracket 3 gets 50M - 20M - 10M = 10M and bracket 4 then gets 10M.
        for (int j = precedente_ + 1; j <= b; ++j) {
            const double parte = valuta_.limiti[j] - valuta_.limiti[j - 1] - caricato_;
            if (parte > 0)
                Addebita(parte, percentuale(j), record.Coefficiente);
            caricato_ = 0;
        }
        precedente_ = b;
        // The share of the open bracket not yet charged; caricato_ then holds all that this
        // bracket has taken so far.
        const double resto = totale_ - valuta_.limiti[b] - caricato_;
        if (resto > 0) {
            Addebita(resto, percentuale(b + 1), record.Coefficiente);
            caricato_ = totale_ - valuta_.limiti[b];
        }
    }

private:
    // The fee uses the unrounded part and percentage, and the part's text is checked before
    // anything is added, so a skipped part changes neither the total nor the text.
    void Addebita(double parte, double percentuale, double coefficiente) {
        std::string testoPercentuale;
        FormattaNumero(percentuale, testoPercentuale, 5);
        double onorario = parte * coefficiente * percentuale / 100;
        std::string testoParte;
        FormattaNumero(parte, testoParte, valuta_.decimali);
        // A residue of the sums, below the money's last digit, is no part.
        if (testoParte.find_first_not_of("0,") == std::string::npos)
            return;
        std::string testoOnorario;
        FormattaNumero(onorario, testoOnorario, valuta_.decimali);
        onorario_ += onorario;
        testo_ += '\n';
        testo_ += valuta_.inizioRiga;
        testo_ += testoPercentuale + "% x " + TestoCoefficiente(coefficiente) + " x " + AllineaADestra(testoParte, 15) +
                  " = " + AllineaADestra(testoOnorario, 15);
    }

    const Valuta& valuta_;
    double& totale_;
    double& onorario_;
    std::string& testo_;
    int precedente_ = 0;
    double caricato_ = 0;
};

void Calcola(const Valuta& valuta, std::span<const RecordMisure> record, double& totaleImporti, double& totaleOnorario,
             std::string& testo) {
    Scaglioni scaglioni(valuta, totaleImporti, totaleOnorario, testo);
    for (const RecordMisure& r : record) scaglioni.Aggiungi(r);
}

}  // namespace

void OnorarioMisureContabilita(std::span<const RecordMisure> record, double& totaleImporti, double& totaleOnorario,
                               std::string& testo) {
    Calcola(kLire, record, totaleImporti, totaleOnorario, testo);
}

void OnorarioMisureContabilita_E(std::span<const RecordMisure> record, double& totaleImporti, double& totaleOnorario,
                                 std::string& testo) {
    Calcola(kEuro, record, totaleImporti, totaleOnorario, testo);
}

}  // namespace velto
