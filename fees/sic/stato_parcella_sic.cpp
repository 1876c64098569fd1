#include "stato_parcella_sic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lire_euro.h"
#include "testo_numero.h"

namespace velto {

StatoParcellaSIC::StatoParcellaSIC(CasoSIC caso_, std::string_view codice, bool lire_)
    : caso(std::move(caso_)),
      sc2(VersioneSC2(codice)),
      lire(lire_),
      decimali(lire_ ? 0 : -2),
      soglia(lire_ ? kSogliaLire : LireInEuro(kSogliaLire)) {}

// A Euro amount up to the threshold stands for at most 5,000,000,000 Lire:
// converted back, the threshold itself lands a few Lire above and would lose
// the last raise of period 5.
double StatoParcellaSIC::LireTariffa(double importo, int codice) const {
    if (lire)
        return importo;
    const double inLire = EuroInLire(importo);
    // Only tariff codes above 4 are clamped, and only for amounts within the threshold. An amount
    // exactly at the threshold converts to a few Lire more and is brought back to kSogliaLire.
    return codice > 4 && std::fabs(importo) <= soglia ? std::min(inLire, kSogliaLire) : inLire;
}

std::string StatoParcellaSIC::Testo(double& importo) const {
    std::string testo;
    // importo is passed by reference, so the caller's amount becomes the value shown.
    FormattaNumero(importo, testo, decimali);
    return testo;
}

double StatoParcellaSIC::Stampato(double onorario) const {
    // Testo works on the copy onorario, which it rounds to the printed value; the caller's amount
    // is untouched.
    Testo(onorario);
    return onorario;
}

void SommaImportiLottoSIC(const CasoSIC& caso, int lotto, double& progetto, double& eseguito) {
    progetto = 0;
    eseguito = 0;
    // One item per lotto: item `lotto`.
    const VoceCasoSIC& voce = caso.Voci[lotto];
    progetto += std::fabs(voce.ImportoProgettoVoceSIC);
    eseguito += std::fabs(voce.ImportoEseguitoVoceSIC);
}

void ImportiBaseLottoSIC(std::string_view tipo, double& progetto, double eseguito, double& base1, double& base2,
                         double& base3) {
    // On a tie the design sum is taken.
    const double maggiore = progetto >= eseguito ? progetto : eseguito;
    // With design 100 and executed 120, "NORMALE" sets the design sum and all three bases to 120.
    // The other two kinds keep base3 at 120 executed, and any other kind leaves the bases as they
    // were.
    if (tipo == "NORMALE") {
        progetto = maggiore;
        base1 = base2 = base3 = maggiore;
    } else if (tipo == "CONSUNTIVA" || tipo == "INTERROTTA") {
        base1 = base2 = maggiore;
        base3 = eseguito;
    }
}

double PercentualeMaggiorazioniSIC(std::string_view blocco, std::string_view codice) {
    static constexpr double kSC1[] = {10, 10, 5, 5, 20};
    const bool sc2 = VersioneSC2(codice);
    const std::size_t posizioni = sc2 ? 10 : 5;
    double percentuale = 0;
    // "SC2" adds 5 per '1' over ten positions, so "1100000000" gives 10. "SC1" weighs its five
    // positions, so "10001" gives 10 + 20 = 30.
    for (std::size_t i = 0; i < posizioni && i < blocco.size(); ++i)
        if (blocco[i] == '1')
            percentuale += sc2 ? 5 : kSC1[i];
    return percentuale;
}

double PercentualeIncrementiSIC(std::string_view blocco) {
    static constexpr double kIncrementi[] = {15, 25, 15};
    double percentuale = 0;
    // "101" gives 15 + 15 = 30.
    for (std::size_t i = 0; i < 3 && i < blocco.size(); ++i)
        if (blocco[i] == '1')
            percentuale += kIncrementi[i];
    return percentuale;
}

}  // namespace velto
