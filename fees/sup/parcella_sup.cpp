#include "parcella_sup.h"

#include <initializer_list>
#include <string>

#include "attivita_sup.h"
#include "caso_sup.h"
#include "compensi_accessori.h"
#include "file_caso_sup.h"
#include "lire_euro.h"
#include "stampa_intestazione.h"
#include "stampa_totali.h"
#include "stampa_voci.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

// The case as the statement uses it: every figure, once made into text,
// takes the value shown.
struct Dati {
    CasoSUP caso;
    std::string testoBaseGara;
    std::string testoOnorario;
    double pe = 0;  // aliquot of the services outside
    std::string testoPe;
};

// " - " and the whole name of each listed service that counts, on a line of
// its own.
void ElencoServizi(const std::string& flag, std::initializer_list<int> servizi) {
    for (const int i : servizi) {
        if (ServizioSvolto(flag, i))
            Gen.CanaleDocumento.riga(" - " + std::string(kServiziSUP[i].didascalia) + ";");
    }
}

void RigaLavori(const std::string& etichetta, const std::string& importo) {
    Gen.CanaleDocumento.scrivi(etichetta);
    Gen.CanaleDocumento.riga(48, ColonnaImporto(importo, "LAVORI"));
}

// A fee line; returns the amount as printed.
double Voce(std::string voce, double importo) {
    StampaVoceImporto(Gen.CanaleDocumento, voce, importo);
    return importo;
}

// The support fee for the services performed outside by the professional.
void SezioneSupporto(Dati& d) {
    CasoSUP& caso = d.caso;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    StampaIntestazione(Gen.NomeFileIntestazione, "Per le attività di supporto al Responsabile del Procedimento :");
    doc.riga("======================= SPECIFICA DEGLI IMPORTI ========================");
    RigaLavori("Importo Progettazione a base di gara ", d.testoBaseGara);

    // Without a design amount the share is undefined: the works count as
    // complete and no share is printed.
    std::string eseguiti = "Importo Lavori eseguiti ";
    if (caso.ImportoBaseGara != 0 && caso.ImportoEseguiti / caso.ImportoBaseGara != 1) {
        double quota = caso.ImportoEseguiti * 100 / caso.ImportoBaseGara;
        eseguiti += "( " + TestoNumero(quota, 2) + "% sul totale )";
    }
    RigaLavori(eseguiti, TestoNumero(caso.ImportoEseguiti, Gen.DecimaliImporti));
    RigaLavori("Onorario per Progettazione e Direzione Lavori ", d.testoOnorario);

    // No works amount, no accessory compensations: the fees stand as their
    // labels give them.
    double lire = EuroInLire(caso.ImportoBaseGara);
    double k = 0;
    std::string testoK;
    CompensiAccessori(1, lire, k, testoK);
    if (SenzaImportoLavori(k)) {
        k = 1;
        testoK.clear();
    }
    doc.riga(std::string(72, '='));
    doc.riga("ONORARIO per attività di supporto al Responsabile del Procedimento");

    const double onorario = caso.OnorarioProgettazione;
    double totale = 0;
    if (!(caso.ImportoEseguiti < caso.ImportoBaseGara)) {
        doc.riga("Aliquota delle prestazioni parziali svolte " + d.testoPe + " % per :");
        ElencoServizi(caso.AttivitaEsterne, {0, 1, 2, 3, 4, 5});
        totale = Voce(" 25% x " + d.testoOnorario + " x " + d.testoPe + "%" + testoK + " =",
                      onorario * 25 * d.pe * k / 10000);
    } else {
        const std::string& flag = caso.AttivitaEsterne;
        double pd = AliquotaProgettazioneSUP(flag);
        double pdl = AliquotaDirezioneLavoriSUP(flag);
        double progettazione = 0;
        double direzione = 0;
        if (pd != 0) {
            const std::string testoPd = TestoNumero(pd, 2);
            doc.riga("Aliquota delle prestazioni di progettazione parziali svolte " + testoPd + " % per :");
            ElencoServizi(flag, {0, 1, 5});
            progettazione = Voce(" 25% x " + d.testoOnorario + " x " + testoPd + "%" + testoK + " =",
                                 onorario * 25 * pd * k / 10000);
        }
        if (pdl != 0) {
            const std::string testoPdl = TestoNumero(pdl, 2);
            doc.riga("Aliquota delle prestazioni di direzione lavori parziali svolte " + testoPdl + " % per :");
            ElencoServizi(flag, {2, 3, 4});
            double r = caso.ImportoEseguiti / caso.ImportoBaseGara;
            const std::string testoR = TestoNumero(r, 4);  // r is used cut, as printed
            direzione = Voce(" " + testoR + " x 25% x " + d.testoOnorario + " x " + testoPdl + "%" + testoK + " =",
                             r * 25 * onorario * pdl * k / 10000);
        }
        totale = progettazione + direzione;
    }
    const double onorari = DividiPerCoefficiente(totale, k);
    StampaTotali(onorari, totale - onorari);
}

// The incentive for the services inside the administration, and the savings
// on those given outside. The accessory compensations play no part here.
void SezioneIncentivo(Dati& d) {
    CasoSUP& caso = d.caso;
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.riga();
    doc.riga();
    doc.riga(std::string(73, '='));
    doc.riga("INCENTIVI e SPESE per la Progettazione (art. 18 L. 109/94) ");
    double pi = AliquotaTotaleSUP(caso.AttivitaInterne);
    const std::string testoPi = TestoNumero(pi, 2);
    doc.riga("Aliquota delle prestazioni parziali svolte all'interno " + testoPi + " % per :");
    ElencoServizi(caso.AttivitaInterne, {0, 1, 2, 3, 4, 5});

    const std::string q = TestoNumero(caso.QuotaResponsabile, 2);
    const std::string inc = TestoNumero(caso.PercIncentivo, 2);
    const std::string prefisso = " " + q + "% x " + inc + "% x " + d.testoBaseGara + " x ";
    const double base = caso.PercIncentivo * caso.QuotaResponsabile * caso.ImportoBaseGara;
    Voce(prefisso + testoPi + "%  =", base * pi / 1000000);

    const double economie = base * d.pe / 1000000;
    if (economie == 0)
        return;
    doc.riga(std::string(73, '='));
    doc.riga("ECONOMIE per l'Amministrazione ai sensi art. 18 L. 109/94 comma 1");
    doc.riga("Aliquota delle prestazioni parziali svolte all'esterno " + d.testoPe + " % per :");
    ElencoServizi(caso.AttivitaEsterne, {0, 1, 2, 3, 4, 5});
    Voce(prefisso + d.testoPe + "%  =", economie);
}

}  // namespace

void CalcoloParcellaSUP() {
    // The whole case is read before anything is printed.
    Dati d;
    d.caso = LeggiCasoSUP(Gen.FileDati);
    CampiCasoSUP() = d.caso;
    ImpostaAcconti(Gen, d.caso.Acconti);
    Gen.ImpostaDecimaliImporti();

    d.testoBaseGara = TestoNumero(d.caso.ImportoBaseGara, Gen.DecimaliImporti);
    d.testoOnorario = TestoNumero(d.caso.OnorarioProgettazione, Gen.DecimaliImporti);
    d.pe = AliquotaTotaleSUP(d.caso.AttivitaEsterne);
    d.testoPe = TestoNumero(d.pe, 2);
    if (d.caso.AttivitaEsterne != kNessunServizioSUP)
        SezioneSupporto(d);
    if (d.caso.AttivitaInterne != kNessunServizioSUP)
        SezioneIncentivo(d);
}

}  // namespace velto
