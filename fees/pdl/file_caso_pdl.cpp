/*
 * Reads and writes the design and works-direction case file in the item order given in its header,
 * filling the lotto and row tables from index 1. Reading checks every count against its table
 * before using it as a loop bound, so all indices stay inside the arrays. RecordCasoPDL writes the
 * same items in the same order, grouped into records, so that a written file reads back through
 * LeggiCasoPDL. The advances are read here but written separately.
 */
#include "file_caso_pdl.h"

#include <string>

#include "decreti.h"
#include "errore_file.h"
#include "file_dati.h"
#include "numeri_e_stringhe.h"
#include "tipi_lavori_edili.h"

namespace velto {

namespace {

// A count read from the file must fit the table it governs.
std::int16_t Conteggio(LetturaDati& lettura, const std::filesystem::path& file, int massimo, const char* cosa) {
    // Out of range throws naming the file: 25 lotti gives "NUMERO DI LOTTI 25 FUORI DAI LIMITI (DA
    // 0 A 20)".
    const std::int16_t n = lettura.intero();
    if (n < 0 || n > massimo) {
        throw ErroreFile(file.string(), std::string(cosa) + " " + std::to_string(n) + " FUORI DAI LIMITI (DA 0 A " +
                                            std::to_string(massimo) + ")");
    }
    return n;
}

void LeggiRiga(LetturaDati& lettura, const std::filesystem::path& file, RigaPDL& riga) {
    riga.ClasseRiga = CarattereSingolo(lettura.testo());
    riga.CategoriaRiga = CarattereSingolo(lettura.testo());
    riga.TariffaRiga = CarattereSingolo(lettura.testo());
    // Blank in the row of a lotto ended before its first period.
    if (riga.TariffaRiga != " ")
        ControllaPeriodoTariffa(lettura, riga.TariffaRiga);
    // The five amounts, then the services kind, letters and four flags, in the exact order of item
    // 5; swapping two reads shifts every later item.
    riga.ImportoLavori = lettura.importo();
    riga.ImportoEspropri = lettura.importo();
    riga.ImportoSuppletivi = lettura.importo();
    riga.ImportoEspropriPerizie = lettura.importo();
    riga.ImportoDirezioneLavori = lettura.importo();
    riga.TipoPrestazioneRiga = lettura.testo();
    riga.PrestazioniRiga = lettura.testo();
    riga.Sorveglianza = lettura.testo();
    riga.MisureContabilita = lettura.testo();
    riga.RevisionePrezzi = lettura.testo();
    riga.PerizieVariante = lettura.testo();
    riga.CoefficienteTabE = lettura.reale();
    ControllaCoefficienteTabE(lettura, riga.CoefficienteTabE);
    // This count bounds the loop below, so it is checked against the 10 usable reports (index 0
    // unused); reports past it keep their defaults.
    riga.NumeroPerizie = Conteggio(lettura, file, kMassimoPeriziePDL, "NUMERO DI PERIZIE");
    for (int p = 1; p <= riga.NumeroPerizie; ++p) {
        PeriziaPDL& perizia = riga.Perizie[p];
        perizia.PeriziaLavSup = lettura.importo();
        perizia.PeriziaLavVar = lettura.importo();
        perizia.PeriziaEspropri = lettura.importo();
        perizia.PeriziaTipo = lettura.testo();
        perizia.PeriziaTipoPrestazione = lettura.testo();
        perizia.PeriziaPrestazioni = lettura.testo();
    }
}

}  // namespace

CasoPDL LeggiCasoPDL(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoPDL(lettura, file);
}

CasoPDL LeggiCasoPDL(LetturaDati& lettura, const std::filesystem::path& file) {
    CasoPDL caso;
    caso.TipoParcella = lettura.testo();
    caso.IncaricoParziale = lettura.testo();
    caso.NumeroLotti = Conteggio(lettura, file, kMassimoLottiPDL, "NUMERO DI LOTTI");
    caso.NumeroRighe = Conteggio(lettura, file, kMassimoRighePDL, "NUMERO DI RIGHE");
    // The statement walks one row per period: all periods together must fit
    // the rows table, and every lotto must end inside it.
    int periodi = 0;
    // Each lotto's period count and last row are capped at 20 separately; only the sum check below
    // bounds all periods together.
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        caso.PeriodiLotto[i] = Conteggio(lettura, file, kMassimoPeriodiPDL, "NUMERO DI PERIODI DEL LOTTO");
        caso.UltimaRigaLotto[i] = Conteggio(lettura, file, kMassimoRighePDL, "ULTIMA RIGA DEL LOTTO");
        periodi += caso.PeriodiLotto[i];
    }
    // For example, three lotti of 8 periods each pass every single check, but their total of 24
    // throws here.
    if (periodi > kMassimoRighePDL) {
        throw ErroreFile(file.string(), "I PERIODI DEI LOTTI (" + std::to_string(periodi) +
                                            ") SUPERANO IL MASSIMO DI " + std::to_string(kMassimoRighePDL));
    }
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        for (int j = 1; j <= caso.PeriodiLotto[i]; ++j) {
            // Read as integers and checked as their decimal text, by the same check the rows'
            // one-character tariffs go through.
            caso.TariffaLotto[i][j] = lettura.intero();
            ControllaPeriodoTariffa(lettura, std::to_string(caso.TariffaLotto[i][j]));
        }
    }
    caso.Collaudo = lettura.testo();
    caso.TariffaMassima = lettura.testo();
    ControllaPeriodoTariffa(lettura, caso.TariffaMassima);
    for (int r = 1; r <= caso.NumeroRighe; ++r) LeggiRiga(lettura, file, caso.Righe[r]);
    // Read last, after every row, because the advances dialog appends this record to the file.
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoPDL(ScritturaDati& scrittura, const CasoPDL& caso) {
    // Item 1 in one record; the loops below write items 2 and 3 with the same bounds the reader
    // uses, one tariff period per record.
    scrittura.record(
        {caso.TipoParcella, caso.IncaricoParziale, Voce::Intero(caso.NumeroLotti), Voce::Intero(caso.NumeroRighe)});
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        scrittura.record({Voce::Intero(caso.PeriodiLotto[i]), Voce::Intero(caso.UltimaRigaLotto[i])});
    }
    for (int i = 1; i <= caso.NumeroLotti; ++i) {
        for (int j = 1; j <= caso.PeriodiLotto[i]; ++j) scrittura.record({Voce::Intero(caso.TariffaLotto[i][j])});
    }
    scrittura.record({caso.Collaudo, caso.TariffaMassima});
    for (int r = 1; r <= caso.NumeroRighe; ++r) {
        const RigaPDL& riga = caso.Righe[r];
        // Each row makes four records plus one per report; the three codes go through
        // CarattereSingolo as they do on reading.
        scrittura.record({CarattereSingolo(riga.ClasseRiga), CarattereSingolo(riga.CategoriaRiga),
                          CarattereSingolo(riga.TariffaRiga), riga.ImportoLavori, riga.ImportoEspropri,
                          riga.ImportoSuppletivi, riga.ImportoEspropriPerizie, riga.ImportoDirezioneLavori});
        scrittura.record({riga.TipoPrestazioneRiga, riga.PrestazioniRiga});
        scrittura.record({riga.Sorveglianza, riga.MisureContabilita, riga.RevisionePrezzi, riga.PerizieVariante});
        scrittura.record({riga.CoefficienteTabE, Voce::Intero(riga.NumeroPerizie)});
        for (int p = 1; p <= riga.NumeroPerizie; ++p) {
            const PeriziaPDL& perizia = riga.Perizie[p];
            scrittura.record({perizia.PeriziaLavSup, perizia.PeriziaLavVar, perizia.PeriziaEspropri,
                              perizia.PeriziaTipo, perizia.PeriziaTipoPrestazione, perizia.PeriziaPrestazioni});
        }
    }
}

void ScriviCasoPDL(const std::filesystem::path& file, const CasoPDL& caso) {
    ScritturaDati scrittura(file);
    RecordCasoPDL(scrittura, caso);
    scrittura.salva();
}

}  // namespace velto
