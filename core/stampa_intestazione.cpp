/*
 * Reads the professional's data and the first four texts of the case's header file, then writes
 * the statement heading to the shared document channel.
 */
#include "stampa_intestazione.h"

#include <array>

#include "dati_professionista.h"
#include "file_dati.h"
#include "velto_gen.h"

namespace velto {

void StampaIntestazione(const std::string& fileInt, std::string_view titolo) {
    const DatiProfessionista professionista = LeggiDatiProfessionista();
    std::array<std::string, 4> caso;  // client, subject, documents, notes
    LetturaDati intestazione(fileInt, Origine::Programma);
    // Every text is read before the first line is written, so a short header file throws with
    // nothing printed.
    for (auto& voce : caso) voce = intestazione.testo();

    DocumentoParcella& documento = Gen.CanaleDocumento;
    documento.riga(15, "PARCELLA DELLE COMPETENZE PROFESSIONALI");
    documento.riga(3, "( Legge 2-marzo-1949 n.° 143 e succes. modifiche ed integrazioni )");
    documento.riga("dovute da : " + caso[0]);
    documento.riga("all' " + ProfessioneStampata(professionista) + " " + professionista[0]);
    documento.riga(titolo);
    documento.riga(caso[1]);
    if (!caso[2].empty())
        documento.riga(caso[2]);
    if (!caso[3].empty())
        documento.riga(caso[3]);
}

}  // namespace velto
