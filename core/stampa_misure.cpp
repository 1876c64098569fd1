/*
 * Collects the works-accounting records in a scratch file, then reads them back, merges them per
 * tariff period and coefficient, and writes the table E fee section to the shared document
 * channel. FileContemp writes the scratch file, and StampaMisureContabilita reads it through
 * LeggiContemp, which removes it afterwards in any case.
 */
#include "stampa_misure.h"

#include <algorithm>
#include <vector>

#include "allinea_destra.h"
#include "decreti.h"
#include "testo_numero.h"
#include "tipi_lavori_edili.h"
#include "velto_gen.h"

namespace velto {

namespace {

std::vector<RecordMisure> LeggiContemp() {
    struct Rimozione {
        // Runs both on return and on a throw, so the scratch file never outlives one reading.
        ~Rimozione() {
            std::error_code errore;
            std::filesystem::remove(kNomeContemp, errore);
        }
    } rimozione;
    LetturaDati lettura(kNomeContemp, Origine::Programma);
    std::vector<RecordMisure> record;
    while (!lettura.fineFile()) {
        RecordMisure r;
        r.Tariffa = lettura.intero();
        // Each record's tariff period and coefficient are checked as they are read, so a bad
        // record throws before any line is printed.
        ControllaPeriodoTariffa(lettura, std::to_string(r.Tariffa));
        r.Coefficiente = lettura.reale();
        ControllaCoefficienteTabE(lettura, r.Coefficiente);
        r.Importo = lettura.importo();
        record.push_back(r);
    }
    return record;
}

// One record per tariff period and coefficient, in the order of the first
// record of each pair.
std::vector<RecordMisure> Unisci(std::vector<RecordMisure> record) {
    // The stable sort keeps records of one tariff in their order, so the first pair seen leads.
    // Coefficients must match exactly: (1, 0.5, 100) and (1, 0.5, 50) give (1, 0.5, 150).
    std::stable_sort(record.begin(), record.end(),
                     [](const RecordMisure& a, const RecordMisure& b) { return a.Tariffa < b.Tariffa; });
    std::vector<RecordMisure> uniti;
    for (const RecordMisure& r : record) {
        auto stesso = std::find_if(uniti.begin(), uniti.end(), [&](const RecordMisure& u) {
            return u.Tariffa == r.Tariffa && u.Coefficiente == r.Coefficiente;
        });
        if (stesso == uniti.end())
            uniti.push_back(r);
        else
            stesso->Importo += r.Importo;
    }
    return uniti;
}

}  // namespace

FileContemp::~FileContemp() {
    // Removes the file whenever a record was written, whether or not Chiudi saved it.
    if (!scrittura_)
        return;
    std::error_code errore;
    std::filesystem::remove(kNomeContemp, errore);
}

void FileContemp::Scrivi(const RecordMisure& record) {
    if (!scrittura_)
        scrittura_.emplace(kNomeContemp);
    scrittura_->record({Voce::Intero(static_cast<std::int16_t>(record.Tariffa)), record.Coefficiente, record.Importo});
}

void FileContemp::Chiudi() {
    // Scratch records the statement writes again on every run.
    if (scrittura_)
        scrittura_->salva(Salvataggio::Rigenerabile);
}

void StampaMisureContabilita(double& onorario, std::string& testoOnorario) {
    const std::vector<RecordMisure> record = Unisci(LeggiContemp());
    double totaleImporti = 0;
    onorario = 0;
    std::string righe;
    // Lire and euro amounts are reckoned by separate functions.
    if (Gen.InLire())
        OnorarioMisureContabilita(record, totaleImporti, onorario, righe);
    else
        OnorarioMisureContabilita_E(record, totaleImporti, onorario, righe);

    const std::int16_t decimali = Gen.ImpostaDecimaliImporti();
    DocumentoParcella& doc = Gen.CanaleDocumento;
    doc.scrivi(1, "MISURE E CONTABILITÀ LAVORI ( tab. E )");
    doc.scrivi(righe);  // every bracket line comes after a bare line feed
    doc.fineRiga();
    doc.riga(23, "------------------------------ ");
    std::string testoImporti;
    FormattaNumero(totaleImporti, testoImporti, decimali);
    FormattaNumero(onorario, testoOnorario, decimali);
    doc.scrivi(10, "Totali  ");
    doc.scrivi(20, AllineaADestra(testoImporti, 15));
    doc.scrivi(38, AllineaADestra(testoOnorario, 15));
    doc.fineRiga();
}

}  // namespace velto
