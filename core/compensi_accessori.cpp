/*
 * Finds the accessory-compensation coefficient of a works amount and, in mode 1, writes its
 * section. CompensiAccessori takes the percentage named by Gen.CriterioCompensi. It comes from the
 * CAC.CFG table through PercentualeCAC and LeggiCAC, from the linear new-tariff rule, from the
 * agreed value, or from PercentualeCalabria. ScriviSezione then writes the result to
 * Gen.CanaleDocumento.
 */
#include "compensi_accessori.h"

#include <cmath>
#include <vector>

#include "decimali_percentuale.h"
#include "errore_file.h"
#include "file_dati.h"
#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "stampa_voci.h"
#include "tabelle_esempio.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr const char* kFileCAC = "CAC.CFG";
constexpr int kRigheCAC = 28;

struct RigaCAC {
    double importo;
    double percentuale;
};

std::vector<RigaCAC> LeggiCAC() {
    LetturaDati file(kFileCAC, Origine::Utente);
    // The first item is the row count; its position is kept so fineTabella can check the rows
    // against it once they are read.
    const int righe = file.byte();
    const LetturaDati::Posizione conteggio = file.posizioneVoce();
    if (righe > kRigheCAC)
        throw ErroreFile(kFileCAC, "LA TABELLA HA PIÙ DI 28 RIGHE");
    file.commento();
    std::vector<RigaCAC> tabella;
    for (int k = 0; k < righe; ++k) {
        RigaCAC riga;
        riga.importo = file.reale();
        riga.percentuale = file.reale();
        file.commento();
        tabella.push_back(riga);
    }
    file.fineTabella(conteggio, righe);
    SegnalaSeEsempio(file, UsoTabella::Calcolo);
    return tabella;
}

// Percentage of the "CALABRIA" rule by works amount and tester's residence.
double PercentualeCalabria(double importo, const std::string& residenza) {
    // Amounts are in Lire. 2,000,000,000 with "ENTRO100KM" gives 45, and 4,000,000,000 with the
    // same residence gives 30. Above 1,500,000,000, a residence not named here gives 0.
    if (importo <= 1500000000)
        return 60;
    if (residenza == "FUORIREGIONE")
        return 60;
    if (importo <= 3000000000)
        return residenza == "OLTRE100KM" || residenza == "ENTRO100KM" ? 45 : 0;
    if (residenza == "OLTRE100KM")
        return 45;
    return residenza == "ENTRO100KM" ? 30 : 0;
}

void ScriviSezione(const std::string& testoPerc, bool conImporto, double importo) {
    DocumentoParcella& documento = Gen.CanaleDocumento;
    documento.riga(Banner("COMPENSI ACCESSORI CONGLOBATI (art. 13)"));
    documento.scrivi("Percentuale : " + testoPerc + "%");
    if (!conImporto) {
        documento.fineRiga();
        return;
    }
    documento.scrivi(" su ");
    // The works amount is shown in the case's currency: the Lire as passed, otherwise converted to
    // Euro.
    double lavori = Gen.InLire() ? importo : LireInEuro(importo);
    std::string testo;
    FormattaNumero(lavori, testo, Gen.InLire() ? 0 : -2);
    documento.riga(48, ColonnaImporto(testo, "LAVORI"));
}

}  // namespace

void CompensiAccessori(int modo, double& importo, double& coeff, std::string& testoCoeff) {
    // Cleared first, so every early return leaves the text empty.
    testoCoeff.clear();
    if (modo == 2) {
        coeff = 1;
        return;
    }
    if (importo == 0) {
        coeff = 0;
        return;
    }
    const std::string& criterio = Gen.CriterioCompensi;
    double p = 0;
    std::string testoPerc;
    const bool calcolata = criterio == "CALCOLATA";
    if (calcolata || criterio == "NUOVA TARIFFA") {
        if (calcolata)
            PercentualeCAC(importo, p);
        else
            p = PercentualeNuovaTariffa(importo);
        int16_t decimali = 0;
        DecimaliPercentuale(importo, decimali, Gen.DecimaliCompensi);
        FormattaNumero(p, testoPerc, decimali);
        coeff = 1 + p / 100;
        std::string testo;
        // The coefficient is written with two decimals more than the percentage, since p / 100
        // shifts it two places: 12.5 with one decimal gives 1.125, written with three.
        FormattaNumero(coeff, testo, static_cast<int16_t>(decimali + 2));
        testoCoeff = " x " + testo;
    } else {
        p = criterio == "ASSEGNATA" ? Gen.PercCompensiAssegnata
                                    : PercentualeCalabria(importo, Gen.ResidenzaCollaudatore);
        coeff = 1 + p / 100;
        // A percentage of 0 makes the coefficient exactly 1; both texts then stay empty and no
        // section is written.
        if (coeff != 1) {
            testoCoeff = " x " + FormaConSegno(coeff);
            testoPerc = FormaConSegno(p);
        }
    }
    if (modo == 1 && coeff != 1)
        ScriviSezione(testoPerc, calcolata || criterio == "NUOVA TARIFFA", importo);
}

void PercentualeCAC(double& importo, double& perc) {
    const std::vector<RigaCAC> tabella = LeggiCAC();
    importo = std::abs(importo);
    const double x = importo;
    perc = 0;
    if (x == 0 || tabella.empty())
        return;
    for (std::size_t k = 0; k < tabella.size(); ++k) {
        if (x > tabella[k].importo)
            continue;
        if (k == 0) {
            perc = tabella[0].percentuale;
        } else {
            // x lies above row k-1 and at or below row k: the rows differ.
            const RigaCAC& a = tabella[k - 1];
            const RigaCAC& b = tabella[k];
            // Rows (100, 10) and (200, 6) with x = 150 give 10 - 4 × 50 / 100 = 8.
            perc = a.percentuale - (a.percentuale - b.percentuale) * (x - a.importo) / (b.importo - a.importo);
        }
        return;
    }
    // An amount above every row takes the last row's percentage.
    perc = tabella.back().percentuale;
}

double PercentualeNuovaTariffa(double importo) {
    if (importo <= 50000000)
        return 30;
    if (importo <= 100000000000)
        return 30 - (importo - 50000000) * 15 / 99950000000;
    return 15;
}

double PercentualeNuovaTariffaEuro(double importo) {
    if (importo <= 25822.84)
        return 30;
    if (importo <= 51645689.91)
        return 30 - (importo - 25822.85) * 15 / 51619867.06;
    return 15;
}

}  // namespace velto
