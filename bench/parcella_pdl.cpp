// The design and works-direction statement of the largest case the tables
// hold: 20 rows (two lotti of ten periods), each with every further service
// and 10 variant reports, amounts above the 5,000,000,000 Lire limit; the
// statement is written to its file each time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "file_caso_pdl.h"
#include "file_dati.h"
#include "parcella_pdl.h"
#include "salvataggio.h"
#include "velto_gen.h"

namespace {

// Fills every row and variant report slot: rows up to 10 belong to lotto 1 and the rest to lotto
// 2, matching UltimaRigaLotto 10 and 20.
velto::CasoPDL CasoMassimo() {
    velto::CasoPDL caso;
    caso.IncaricoParziale = "SI";
    caso.Collaudo = "SI";
    caso.TariffaMassima = "5";
    caso.NumeroLotti = 2;
    caso.NumeroRighe = velto::kMassimoRighePDL;
    for (int i = 1; i <= 2; ++i) {
        caso.PeriodiLotto[i] = 10;
        caso.UltimaRigaLotto[i] = static_cast<std::int16_t>(10 * i);
        // Periods alternate between tariff 5 (odd j) and tariff 4 (even j).
        for (int j = 1; j <= 10; ++j) caso.TariffaLotto[i][j] = static_cast<std::int16_t>(j % 2 ? 5 : 4);
    }
    for (int r = 1; r <= velto::kMassimoRighePDL; ++r) {
        velto::RigaPDL& riga = caso.Righe[r];
        riga.ClasseRiga = r <= 10 ? "1" : "3";
        riga.CategoriaRiga = r <= 10 ? "a" : "b";
        // (r - 1) % 10 % 2 restarts the pattern in each lotto: rows 1 and 11 give "5" and rows 2
        // and 12 give "4", the same tariffs as that lotto's periods 1 and 2.
        riga.TariffaRiga = (r - 1) % 10 % 2 ? "4" : "5";
        // Works grow linearly with the row, so row 20 carries 14,000,000,000, well above the limit
        // named at the top.
        riga.ImportoLavori = 700000000.0 * r;
        riga.ImportoEspropri = 1000000;
        riga.ImportoSuppletivi = 20000000;
        riga.ImportoDirezioneLavori = 750000000.0 * r;
        // Odd rows take kind "T" with an empty list of services, and even rows take "P" with every
        // listed service.
        riga.TipoPrestazioneRiga = r % 2 ? "T" : "P";
        riga.PrestazioniRiga = r % 2 ? "" : "a+c+e+g+i+l";
        riga.Sorveglianza = riga.MisureContabilita = riga.RevisionePrezzi = riga.PerizieVariante = "S";
        riga.CoefficienteTabE = r % 3 ? 1.2 : 0.7;
        riga.NumeroPerizie = velto::kMassimoPeriziePDL;
        for (int p = 1; p <= velto::kMassimoPeriziePDL; ++p) {
            velto::PeriziaPDL& perizia = riga.Perizie[p];
            perizia.PeriziaLavSup = 300000000.0 * p;
            perizia.PeriziaLavVar = 500000000.0 * p;
            perizia.PeriziaEspropri = 1000000;
            perizia.PeriziaTipo = p % 2 ? "1 - di variante e suppletiva" : "2 - di assestamento";
            perizia.PeriziaTipoPrestazione = p % 2 ? "P" : "T";
            perizia.PeriziaPrestazioni = p % 2 ? "a+b+c" : "";
        }
    }
    return caso;
}

void ParcellaPDLMassima(benchmark::State& stato) {
    const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "velto_bench_pdl";
    std::filesystem::create_directories(cartella);
    const std::filesystem::path prima = std::filesystem::current_path();
    // The calculation opens its files by bare name, so the working directory moves to a scratch
    // folder for the whole benchmark and is restored afterwards.
    std::filesystem::current_path(cartella);

    // These are the user data, the case header and the configuration table that the calculation
    // reads; they are written once, outside the timed loop.
    velto::SalvaFile("UTENTE.DAG",
                     "\"Rossi Mario\",\"Via Roma 1\",\"00100\",\"Roma\",\"RM\",\"\",\"\",\"\",\"\",\"\",\"Roma\","
                     "\"123\",\"01/01/1990\",\"Ingegnere\"\r\n");
    velto::SalvaFile("INT_PDL.DAP", "\"Comune\",\"Scuola\",\"\",\"\"\r\n");
    velto::SalvaFile("CAC.CFG", "2,\"tabella\"\r\n10000000,40,\"a\"\r\n90000000000,20,\"b\"\r\n");
    // The case record and then the acconti record go into INP_PDL.DAP, the file that Gen.FileDati
    // names below.
    velto::ScritturaDati scrittura("INP_PDL.DAP");
    velto::RecordCasoPDL(scrittura, CasoMassimo());
    velto::ScriviRecordAcconti(scrittura, {10, 1000000, "", 1});
    scrittura.salva();

    // Gen is reset to its defaults first, so nothing from an earlier use carries over into the
    // fields set next.
    velto::Gen = velto::StatoGenerale{};
    velto::Gen.ModoLire = -1;
    velto::Gen.FileDati = "INP_PDL.DAP";
    velto::Gen.NomeFileIntestazione = "INT_PDL.DAP";
    for (auto _ : stato) {
        // The output document is opened and closed inside the loop, so every iteration writes the
        // whole statement and the writing counts in the time.
        velto::Gen.CanaleDocumento.Apri("OUT_PDL.DOC");
        velto::CalcoloParcellaPDL();
        velto::Gen.CanaleDocumento.Chiudi();
    }

    std::filesystem::current_path(prima);
    std::filesystem::remove_all(cartella);
}
BENCHMARK(ParcellaPDLMassima)->Unit(benchmark::kMicrosecond);

}  // namespace
