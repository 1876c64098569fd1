/*
 * Reads and writes CRITERI.PER, the twenty calculation criteria held in StatoGenerale. Criteri
 * binds those twenty fields as one tuple of references, so copying and comparing go field by field
 * from a single list. The reader takes each item through VociDanneggiate: an item that fails keeps
 * its old value and is listed, while the rest still read. Numbers are held to their limits and
 * decimals. The writer puts the same twenty items into four records and saves the whole file.
 */
#include "criteri_per.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>

#include "file_dati.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// The twenty criteria in the order of the file.
template <class Stato>
auto Criteri(Stato& s) {
    // std::tie yields references, so assigning one tuple to another copies the fields and ==
    // compares them all; a field missing here would be neither copied by CopiaCriteri nor compared
    // by StessiCriteri.
    return std::tie(s.CriterioCompensi, s.AliquoteDL, s.ResidenzaCollaudatore, s.PercCompensiAssegnata,
                    s.DecimaliTabelle, s.DecimaliCompensi, s.CompensiSuMaggiorazione, s.CompensiSuSorveglianza,
                    s.StampaParere, s.QuotaFissaOrdine, s.QuotaPercOrdine, s.PresidenteOrdine, s.StampaSpeseAggiuntive,
                    s.ContributoInarcassa, s.ContributoINPS, s.ApplicaIVA, s.TassaOrdine, s.PercInarcassa, s.PercINPS,
                    s.PercIVA);
}

}  // namespace

void CopiaCriteri(const StatoGenerale& da, StatoGenerale& a) { Criteri(a) = Criteri(da); }

bool StessiCriteri(const StatoGenerale& a, const StatoGenerale& b) { return Criteri(a) == Criteri(b); }

bool LeggiCriteriPer(StatoGenerale& s, VociDanneggiate& danneggiate) {
    if (!std::filesystem::exists(kFileCriteri)) {
        // A missing file resets only the twenty criteria, to those of a default-constructed
        // StatoGenerale; the rest of s is left as it was.
        CopiaCriteri(StatoGenerale{}, s);
        return false;
    }
    LetturaDati file(kFileCriteri, Origine::Programma);
    // Each lambda reads through danneggiate.Leggi on the same file, so the calls below must follow
    // the file's item order.
    const auto testi = [&](std::initializer_list<std::string*> voci) {
        for (std::string* voce : voci) danneggiate.Leggi(file, [&] { *voce = file.testo(); });
    };
    const auto numero = [&](double& voce, double massimo) {
        danneggiate.Leggi(file, [&] {
            // reale bounds the value to 0 to massimo; the check below also limits its decimals.
            const double valore = file.reale(0, massimo);
            // Its box shows the value's 15 significant digits, and would
            // refuse more decimals than it takes.
            const std::string testo = Testo15Cifre(valore);
            // Example: if Testo15Cifre gives "12.345", three digits follow the point, more than
            // kCifreDecimaliCriteri (2), and the number is refused; "12.5" has one and passes.
            const std::size_t punto = testo.find('.');
            if (punto != std::string::npos && testo.size() - punto - 1 > std::size_t{kCifreDecimaliCriteri})
                file.rifiuta("VALE " + TestoInvariante(valore) + ", CON PIÙ DEI " +
                             std::to_string(kCifreDecimaliCriteri) + " DECIMALI CHE LA SUA CASELLA PUÒ CONTENERE");
            // Assigned last, after both checks, so a refused number leaves the field as it was.
            voce = valore;
        });
    };
    const auto decimali = [&](std::uint8_t& voce) {
        // Read as an integer from 0 to kMassimoDecimali, which fits the uint8_t field.
        danneggiate.Leggi(file, [&] { voce = static_cast<std::uint8_t>(file.intero(0, kMassimoDecimali)); });
    };
    // In the order of the file.
    testi({&s.CriterioCompensi, &s.AliquoteDL, &s.ResidenzaCollaudatore});
    numero(s.PercCompensiAssegnata, kMassimoPercentualeCompensi);
    decimali(s.DecimaliTabelle);
    decimali(s.DecimaliCompensi);
    testi({&s.CompensiSuMaggiorazione, &s.CompensiSuSorveglianza, &s.StampaParere});
    numero(s.QuotaFissaOrdine, kMassimaQuotaFissa);
    numero(s.QuotaPercOrdine, kMassimaQuotaPercentuale);
    testi({&s.PresidenteOrdine, &s.StampaSpeseAggiuntive, &s.ContributoInarcassa, &s.ContributoINPS, &s.ApplicaIVA,
           &s.TassaOrdine});
    for (double* voce : {&s.PercInarcassa, &s.PercINPS, &s.PercIVA}) numero(*voce, kMassimoPercentualeSpese);
    return true;
}

void ScriviCriteriPer(const StatoGenerale& s) {
    ScritturaDati file(kFileCriteri);
    // Four records of 4, 4, 4 and 8 items, in the order the reader takes them; the two decimal
    // counts are written as Voce::Byte.
    file.record({s.CriterioCompensi, s.AliquoteDL, s.ResidenzaCollaudatore, s.PercCompensiAssegnata});
    file.record({Voce::Byte(s.DecimaliTabelle), Voce::Byte(s.DecimaliCompensi), s.CompensiSuMaggiorazione,
                 s.CompensiSuSorveglianza});
    file.record({s.StampaParere, s.QuotaFissaOrdine, s.QuotaPercOrdine, s.PresidenteOrdine});
    file.record({s.StampaSpeseAggiuntive, s.ContributoInarcassa, s.ContributoINPS, s.ApplicaIVA, s.TassaOrdine,
                 s.PercInarcassa, s.PercINPS, s.PercIVA});
    file.salva();
}

}  // namespace velto
