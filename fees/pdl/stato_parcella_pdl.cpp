/*
 * Builds the statement's working state and the helpers its fee steps share. The constructor fixes
 * currency, money decimals and limit once, so every step compares in the case's own currency. The
 * text helpers leave each value rounded to what it shows.
 */
#include "stato_parcella_pdl.h"

#include "lire_euro.h"
#include "numeri_e_stringhe.h"
#include "parcella_lotti.h"
#include "stampa_voci.h"
#include "tabella_a.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

StatoParcellaPDL::StatoParcellaPDL(CasoPDL caso_, DocumentoParcella& doc_)
    : caso(std::move(caso_)),
      doc(doc_),
      lire(Gen.InLire()),
      decimali(Gen.ImpostaDecimaliImporti()),
      limite(lire ? kSogliaLire : LireInEuro(kSogliaLire)) {}

// Towards zero: a negative fee loses its fraction as a positive one does.
double StatoParcellaPDL::Taglia(double onorario) const {
    if (!lire)
        return onorario;
    // TagliaImporto gets only non-negative values; the sign is put back after cutting.
    return onorario < 0 ? -TagliaImporto(-onorario) : TagliaImporto(onorario);
}

std::string TestoAliquota(double& aliquota) {
    std::string testo;
    FormattaNumero(aliquota, testo, 2);
    return testo;
}

std::string TestoImporto(const StatoParcellaPDL& s, double& importo) {
    std::string testo;
    FormattaNumero(importo, testo, s.decimali);
    return testo;
}

void VoceImporto(StatoParcellaPDL& s, std::string voce, double& onorario) { StampaVoceImporto(s.doc, voce, onorario); }

void PercentualeRiga(const StatoParcellaPDL& s, double importoLire, double& perc, std::string& testo) {
    const RigaPDL& riga = s.caso.Righe[s.RigaCorrente];
    PercentualeTabATesto(riga.ClasseRiga, riga.CategoriaRiga, s.T, importoLire, perc, testo, Gen.DecimaliTabelle);
}

// Tariff tables take Lire, so a Euro amount is converted back, while a Lire case passes through
// unchanged.
double InLire(const StatoParcellaPDL& s, double importo) { return s.lire ? importo : EuroInLire(importo); }

}  // namespace velto
