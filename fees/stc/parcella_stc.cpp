#include "parcella_stc.h"

#include <cstddef>
#include <string>

#include "file_caso_stc.h"
#include "numeri_e_stringhe.h"
#include "rivalutazione_istat.h"
#include "scaglioni_stc.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr int kColonnaImporti = 56;

// A quantity of the case with its lines, in the order of VoceSTC: the data
// section and the fee section take them in this order.
struct QuantitaSTC {
    std::int32_t CasoSTC::*campo;
    const char* dato;    // its label among the data
    const char* unita;   // at column 24
    const char* titolo;  // the line before its fee
};

const QuantitaSTC Quantita[] = {
    {&CasoSTC::SuperficieIncarico, "Superficie interessata ", "mq.  ", "Onorario in funzione della superficie "},
    {&CasoSTC::NumeroPartite, "Partite interessate ", "n°  ", "Onorario in funzione delle Partite "},
    {&CasoSTC::NumeroMappali, "Mappali interessati ", "n°  ", "Onorario in funzione dei Mappali "},
    {&CasoSTC::VolumeAbitazioni, "Costruzioni abitative ", "mc.  ", "Onorario in funzione Costruzioni abitative"},
    {&CasoSTC::SuperficieAgricola, "Costruzioni agricole ", "mq.  ", "Onorario in funzione Costruzioni agricole "},
};

// `testo`, then at column 56 the amount in the fee column; the amount
// becomes the value shown. A text that has passed column 56 leaves the
// amount at column 56 of the next line.
void RigaImporto(const std::string& testo, double& importo) {
    std::string cifre;
    FormattaNumero(importo, cifre, Gen.DecimaliImporti);
    Gen.CanaleDocumento.scrivi(testo);
    Gen.CanaleDocumento.riga(kColonnaImporti, ColonnaImporto(cifre, "ONORARI"));
}

// The fee of one quantity with its heading, nothing for a quantity of 0;
// gives the fee as shown.
double StampaOnorario(const CasoSTC& caso, VoceSTC voce) {
    const QuantitaSTC& q = Quantita[static_cast<std::size_t>(voce)];
    const std::int32_t quantita = caso.*q.campo;
    if (quantita == 0)
        return 0;
    OnorarioSTC onorario = OnorarioVoceSTC(voce, quantita, Gen.InLire());
    Gen.CanaleDocumento.riga(q.titolo);
    RigaImporto(" " + onorario.testo, onorario.importo);
    return onorario.importo;
}

}  // namespace

void CalcoloParcellaSTC() {
    Gen.ImpostaDecimaliImporti();
    const CasoSTC caso = LeggiCasoSTC(Gen.FileDati);
    ImpostaAcconti(Gen, caso.Acconti);
    DocumentoParcella& doc = Gen.CanaleDocumento;

    StampaIntestazione(Gen.NomeFileIntestazione,
                       "per le prestazioni di accertamento/verifica stati di consistenza relative a :");
    doc.riga("======================= SPECIFICA DATI PARCELLA ========================");
    for (const QuantitaSTC& q : Quantita) {
        double quantita = caso.*q.campo;
        if (quantita == 0)
            continue;
        std::string testo;
        FormattaNumero(quantita, testo, 0);
        doc.scrivi(q.dato);
        doc.scrivi(24, q.unita);
        StampaAllineataVirgola(testo, 40, true);
    }

    doc.riga("=============== SPECIFICA ONORARIO A BASE GENNAIO 1993 =================");
    const double superficie = StampaOnorario(caso, VoceSTC::Superficie);
    const double partite = StampaOnorario(caso, VoceSTC::Partite);
    const double mappali = StampaOnorario(caso, VoceSTC::Mappali);
    const double subtotale = partite + superficie + mappali;
    double maggiorazione = 0;
    if (caso.MaggiorazioneFronti != 0) {
        maggiorazione = caso.MaggiorazioneFronti * subtotale;
        RigaImporto(" Maggiorazione per fronti stradali ", maggiorazione);
    }
    const double abitazioni = StampaOnorario(caso, VoceSTC::Abitazioni);
    const double agricola = StampaOnorario(caso, VoceSTC::Agricola);
    const double base = maggiorazione + subtotale + abitazioni + agricola;

    double percentuale = 0;
    PercentualeRivalutazione(1993, 1, caso.AnnoPrestazione, caso.MesePrestazione, percentuale);
    std::string testoPercentuale;
    FormattaNumero(percentuale, testoPercentuale, 2);
    double rivalutazione = percentuale * base / 100;
    doc.riga("================= RIVALUTAZIONE MONETARIA ONORARIO =====================");
    doc.scrivi("Percentuale rivalutazione da Gennaio-1993 a" + NumeroStampato(caso.MesePrestazione) + "-" +
               NumeroStampato(caso.AnnoPrestazione));
    doc.riga(kColonnaImporti, testoPercentuale + "%");
    RigaImporto("Rivalutazione monetaria Onorario ", rivalutazione);

    StampaTotali(base + rivalutazione, 0);
}

}  // namespace velto
