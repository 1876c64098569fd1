#include "criteri_per.h"

#include "file_dati.h"
#include "velto_gen.h"

namespace velto {

void LeggiCriteriPer() {
    LetturaDati file(FILE_CRITERI);
    StatoGenerale letti;
    letti.CriterioCompensi = file.testo();
    letti.AliquoteDL = file.testo();
    letti.ResidenzaCollaudatore = file.testo();
    letti.PercCompensiAssegnata = file.reale();
    letti.DecimaliTabelle = file.byte();
    letti.DecimaliCompensi = file.byte();
    letti.CompensiSuMaggiorazione = file.testo();
    letti.CompensiSuSorveglianza = file.testo();
    letti.StampaParere = file.testo();
    letti.QuotaFissaOrdine = file.reale();
    letti.QuotaPercOrdine = file.reale();
    letti.PresidenteOrdine = file.testo();
    letti.StampaSpeseAggiuntive = file.testo();
    letti.ContributoInarcassa = file.testo();
    letti.ContributoINPS = file.testo();
    letti.ApplicaIVA = file.testo();
    letti.TassaOrdine = file.testo();
    letti.PercInarcassa = file.reale();
    letti.PercINPS = file.reale();
    letti.PercIVA = file.reale();

    Gen.CriterioCompensi = std::move(letti.CriterioCompensi);
    Gen.AliquoteDL = std::move(letti.AliquoteDL);
    Gen.ResidenzaCollaudatore = std::move(letti.ResidenzaCollaudatore);
    Gen.PercCompensiAssegnata = letti.PercCompensiAssegnata;
    Gen.DecimaliTabelle = letti.DecimaliTabelle;
    Gen.DecimaliCompensi = letti.DecimaliCompensi;
    Gen.CompensiSuMaggiorazione = std::move(letti.CompensiSuMaggiorazione);
    Gen.CompensiSuSorveglianza = std::move(letti.CompensiSuSorveglianza);
    Gen.StampaParere = std::move(letti.StampaParere);
    Gen.QuotaFissaOrdine = letti.QuotaFissaOrdine;
    Gen.QuotaPercOrdine = letti.QuotaPercOrdine;
    Gen.PresidenteOrdine = std::move(letti.PresidenteOrdine);
    Gen.StampaSpeseAggiuntive = std::move(letti.StampaSpeseAggiuntive);
    Gen.ContributoInarcassa = std::move(letti.ContributoInarcassa);
    Gen.ContributoINPS = std::move(letti.ContributoINPS);
    Gen.ApplicaIVA = std::move(letti.ApplicaIVA);
    Gen.TassaOrdine = std::move(letti.TassaOrdine);
    Gen.PercInarcassa = letti.PercInarcassa;
    Gen.PercINPS = letti.PercINPS;
    Gen.PercIVA = letti.PercIVA;
}

}  // namespace velto
