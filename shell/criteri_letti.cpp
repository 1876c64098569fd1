#include "criteri_letti.h"

#include <initializer_list>

#include "criteri_per.h"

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
    scelta(&StatoGenerale::CriterioCompensi, {"CALCOLATA", "ASSEGNATA", "CALABRIA", "NUOVA TARIFFA"});
    scelta(&StatoGenerale::AliquoteDL, {"UNITE", "SEPARATE"});
    scelta(&StatoGenerale::ResidenzaCollaudatore, {"ENTRO100KM", "OLTRE100KM", "FUORIREGIONE"});
    // The numbers are held to their boxes' limits by the reader itself.
    dato += 3;  // the agreed percentage, the two decimals
    siNo(&StatoGenerale::CompensiSuMaggiorazione);
    siNo(&StatoGenerale::CompensiSuSorveglianza);
    siNo(&StatoGenerale::StampaParere);
    dato += 2;  // the order's two fees
    if (!danneggiato.Accetta(letti.PresidenteOrdine, kLunghezzaPresidente, ++dato))
        letti.PresidenteOrdine = stato.PresidenteOrdine;
    for (auto voce : {&StatoGenerale::StampaSpeseAggiuntive, &StatoGenerale::ContributoInarcassa,
                      &StatoGenerale::ContributoINPS, &StatoGenerale::ApplicaIVA, &StatoGenerale::TassaOrdine})
        siNo(voce);

    const bool presi = !StessiCriteri(letti, stato);
    CopiaCriteri(letti, stato);
    return presi;
}

}  // namespace velto
