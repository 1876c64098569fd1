#include "criteri_per.h"

#include <filesystem>
#include <tuple>

#include "file_dati.h"

namespace velto {

namespace {

// The twenty criteria in the order of the file.
template <class Stato>
auto Criteri(Stato& s) {
    return std::tie(s.CriterioCompensi, s.AliquoteDL, s.ResidenzaCollaudatore, s.PercCompensiAssegnata,
                    s.DecimaliTabelle, s.DecimaliCompensi, s.CompensiSuMaggiorazione, s.CompensiSuSorveglianza,
                    s.StampaParere, s.QuotaFissaOrdine, s.QuotaPercOrdine, s.PresidenteOrdine, s.StampaSpeseAggiuntive,
                    s.ContributoInarcassa, s.ContributoINPS, s.ApplicaIVA, s.TassaOrdine, s.PercInarcassa, s.PercINPS,
                    s.PercIVA);
}

void Leggi(LetturaDati& file, std::string& voce) { voce = file.testo(); }
void Leggi(LetturaDati& file, double& voce) { voce = file.reale(); }
void Leggi(LetturaDati& file, std::uint8_t& voce) { voce = file.byte(); }

}  // namespace

void CopiaCriteri(const StatoGenerale& da, StatoGenerale& a) { Criteri(a) = Criteri(da); }

bool StessiCriteri(const StatoGenerale& a, const StatoGenerale& b) { return Criteri(a) == Criteri(b); }

bool LeggiCriteriPer(StatoGenerale& stato, VociDanneggiate& danneggiate) {
    if (!std::filesystem::exists(kFileCriteri)) {
        CopiaCriteri(StatoGenerale{}, stato);
        return false;
    }
    LetturaDati file(kFileCriteri, Origine::Programma);
    std::apply([&](auto&... voce) { (danneggiate.Leggi(file, [&] { Leggi(file, voce); }), ...); }, Criteri(stato));
    return true;
}

void ScriviCriteriPer(const StatoGenerale& s) {
    ScritturaDati file(kFileCriteri);
    file.record({s.CriterioCompensi, s.AliquoteDL, s.ResidenzaCollaudatore, s.PercCompensiAssegnata});
    file.record({Voce::Byte(s.DecimaliTabelle), Voce::Byte(s.DecimaliCompensi), s.CompensiSuMaggiorazione,
                 s.CompensiSuSorveglianza});
    file.record({s.StampaParere, s.QuotaFissaOrdine, s.QuotaPercOrdine, s.PresidenteOrdine});
    file.record({s.StampaSpeseAggiuntive, s.ContributoInarcassa, s.ContributoINPS, s.ApplicaIVA, s.TassaOrdine,
                 s.PercInarcassa, s.PercINPS, s.PercIVA});
    file.salva();
}

}  // namespace velto
