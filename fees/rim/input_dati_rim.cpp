#include "input_dati_rim.h"

#include <QCheckBox>
#include <filesystem>

#include "caso_rim.h"
#include "decifield.h"
#include "file_caso_rim.h"
#include "file_dati.h"
#include "frmRIM_DATI.h"
#include "inserimento_parcella.h"
#include "record_acconti.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// The window's rules clear a surcharge or a count whose quantity is still 0:
// per scale (and for elevations, then sections) both quantities go in before
// their a, b and c, and every quantity of a group before its count.
void Preimposta(frmRIM_DATI& dati, const CasoRIM& caso) {
    const std::array<RigaRIM, RigheRIM> righe = RigheDelCaso(caso);
    for (int prima = 0; prima < RigheRIM; prima += 2) {
        for (int r = prima; r < prima + 2; ++r) dati.Quantita(r).setValore(righe[r].Quantita);
        for (int r = prima; r < prima + 2; ++r) dati.SpuntaA(r).setChecked(righe[r].A == 1);
        for (int r = prima; r < prima + 2; ++r) dati.Impianti(r).setValore(righe[r].B);
        for (int r = prima; r < prima + 2; ++r) dati.SpuntaC(r).setChecked(righe[r].C == 1);
        if (prima + 2 == RigaProspetti)
            dati.wfNumeroPiani().setValore(caso.NumeroPiani);
        if (prima + 2 == RigaSezioni)
            dati.wfNumeroProspetti().setValore(caso.NumeroProspetti);
    }
}

// The boxes hold what their limits allow: quantities from 0, counts b from
// 0 to 100, floors and elevations from 0 to 32767.
void Rileggi(frmRIM_DATI& dati, CasoRIM& caso) {
    std::array<RigaRIM, RigheRIM> righe{};
    for (int r = 0; r < RigheRIM; ++r) {
        righe[r].Quantita = dati.Quantita(r).Valore();
        righe[r].A = dati.SpuntaA(r).isChecked() ? 1 : 0;
        righe[r].B = static_cast<std::int16_t>(dati.Impianti(r).Valore());
        righe[r].C = dati.SpuntaC(r).isChecked() ? 1 : 0;
    }
    ImpostaRighe(caso, righe);
    caso.NumeroPiani = static_cast<std::int16_t>(dati.wfNumeroPiani().Valore());
    caso.NumeroProspetti = static_cast<std::int16_t>(dati.wfNumeroProspetti().Valore());
}

}  // namespace

void InputDatiRIM() {
    CasoRIM& campi = CampiCasoRIM();
    // A saved case is read on a change and starts afresh on a new case; with
    // no case file the fields stay as they are.
    CasoRIM caso = std::filesystem::exists(Gen.FileDati) ? CasoRIM{} : campi;
    if (!ApriInserimento([&caso] {
            caso = LeggiCasoRIM(Gen.FileDati);
            return caso.Acconti;
        }))
        return;
    caso.Acconti = AccontiDelCaso(Gen);
    campi = caso;

    auto& dati = Istanza<frmRIM_DATI>();
    Preimposta(dati, caso);
    if (!Confermata(dati))
        return;
    Rileggi(dati, caso);
    dati.Scarica();
    campi = caso;

    ScritturaDati file(Gen.FileDati);
    RecordCasoRIM(file, caso);
    ConcludiInserimento(file);
}

}  // namespace velto
