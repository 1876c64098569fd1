#include "criteri_letti.h"

#include <initializer_list>

#include "criteri_per.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// "\"SI\" O \"NO\"": the values in quotes, the last after "O".
std::string Elenco(std::initializer_list<const char*> valori) {
    std::string elenco;
    std::size_t n = 0;
    for (const char* valore : valori) {
        if (n > 0)
            elenco += n + 1 == valori.size() ? " O " : ", ";
        elenco += "\"" + std::string(valore) + "\"";
        ++n;
    }
    return elenco;
}

}  // namespace

bool LeggiCriteri(StatoGenerale& stato, FileDanneggiato& danneggiato) {
    danneggiato.Azzera(kFileCriteri);
    StatoGenerale letti;
    CopiaCriteri(stato, letti);
    bool esiste = true;
    danneggiato.Leggi([&](VociDanneggiate& voci) { esiste = LeggiCriteriPer(letti, voci); });
    if (!esiste)
        return false;

    // Item by item in the order of the file; a refused one takes back its value.
    int dato = 0;
    const auto scelta = [&](std::string StatoGenerale::*voce, std::initializer_list<const char*> valori) {
        ++dato;
        for (const char* valore : valori)
            if (letti.*voce == valore)
                return;
        danneggiato.Scarta(dato, "DOVREBBE ESSERE " + Elenco(valori));
        letti.*voce = stato.*voce;
    };
    const auto siNo = [&](std::string StatoGenerale::*voce) { scelta(voce, {"SI", "NO"}); };
    const auto numero = [&](auto voce, double massimo) {
        ++dato;
        const double valore = letti.*voce;
        if (valore >= 0 && valore <= massimo)
            return;
        danneggiato.Scarta(dato,
                           "VALE " + TestoInvariante(valore) + ", FUORI DAI LIMITI DA 0 A " + TestoInvariante(massimo));
        letti.*voce = stato.*voce;
    };
    scelta(&StatoGenerale::CriterioCompensi, {"CALCOLATA", "ASSEGNATA", "CALABRIA", "NUOVA TARIFFA"});
    scelta(&StatoGenerale::AliquoteDL, {"UNITE", "SEPARATE"});
    scelta(&StatoGenerale::ResidenzaCollaudatore, {"ENTRO100KM", "OLTRE100KM", "FUORIREGIONE"});
    numero(&StatoGenerale::PercCompensiAssegnata, kMassimoPercentualeCompensi);
    numero(&StatoGenerale::DecimaliTabelle, kMassimoDecimali);
    numero(&StatoGenerale::DecimaliCompensi, kMassimoDecimali);
    siNo(&StatoGenerale::CompensiSuMaggiorazione);
    siNo(&StatoGenerale::CompensiSuSorveglianza);
    siNo(&StatoGenerale::StampaParere);
    numero(&StatoGenerale::QuotaFissaOrdine, kMassimaQuotaFissa);
    numero(&StatoGenerale::QuotaPercOrdine, kMassimaQuotaPercentuale);
    if (!danneggiato.Accetta(letti.PresidenteOrdine, kLunghezzaPresidente, ++dato))
        letti.PresidenteOrdine = stato.PresidenteOrdine;
    for (auto voce : {&StatoGenerale::StampaSpeseAggiuntive, &StatoGenerale::ContributoInarcassa,
                      &StatoGenerale::ContributoINPS, &StatoGenerale::ApplicaIVA, &StatoGenerale::TassaOrdine})
        siNo(voce);
    for (auto voce : {&StatoGenerale::PercInarcassa, &StatoGenerale::PercINPS, &StatoGenerale::PercIVA})
        numero(voce, kMassimoPercentualeSpese);

    const bool presi = !StessiCriteri(letti, stato);
    CopiaCriteri(letti, stato);
    return presi;
}

}  // namespace velto
