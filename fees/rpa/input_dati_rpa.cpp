#include "input_dati_rpa.h"

#include <QCheckBox>

#include "caso_rpa.h"
#include "decifield.h"
#include "file_caso_rpa.h"
#include "frmRPA_DATI.h"
#include "inserimento_parcella.h"
#include "wholefield.h"

namespace velto {

namespace {

// Row by row, the hectares before their surcharges and each width before its
// count; then what a hand-edited case holds against the window's rules is
// cleared.
void Preimposta(frmRPA_DATI& dati, const CasoRPA& caso) {
    for (int i = 0; i < ScaleRPA; ++i) {
        dati.Ettari(i).setValore(caso.ETTARI[i]);
        dati.Pendenza(i).setValore(caso.MAGG_A[i]);
        for (std::size_t k = 0; k < kSpunteRPA.size(); ++k)
            dati.Spunta(static_cast<int>(k), i).setChecked((caso.*kSpunteRPA[k])[i] == 1);
    }
    for (int k = 0; k < ProfiliRPA; ++k) dati.Km(k).setValore(caso.KM[k]);
    for (int j = 0; j < GruppiSezioniRPA; ++j) {
        dati.Larghezza(j).setValore(caso.LARGHEZZA_SEZ[j]);
        dati.NumeroSezioni(j).setValore(caso.NUM_SEZ[j]);
    }
    dati.wfCapisaldi().setValore(caso.CAPISALDI);
    dati.ApplicaRegole();
}

// The counting boxes hold whole numbers from 0 to 2,147,483,647.
void Rileggi(frmRPA_DATI& dati, CasoRPA& caso) {
    for (int i = 0; i < ScaleRPA; ++i) {
        caso.ETTARI[i] = dati.Ettari(i).Valore();
        caso.MAGG_A[i] = dati.Pendenza(i).Valore();
        for (std::size_t k = 0; k < kSpunteRPA.size(); ++k)
            (caso.*kSpunteRPA[k])[i] = dati.Spunta(static_cast<int>(k), i).isChecked() ? 1 : 0;
    }
    for (int k = 0; k < ProfiliRPA; ++k) caso.KM[k] = dati.Km(k).Valore();
    for (int j = 0; j < GruppiSezioniRPA; ++j) {
        caso.LARGHEZZA_SEZ[j] = dati.Larghezza(j).Valore();
        caso.NUM_SEZ[j] = static_cast<std::int32_t>(dati.NumeroSezioni(j).Valore());
    }
    caso.CAPISALDI = static_cast<std::int32_t>(dati.wfCapisaldi().Valore());
}

}  // namespace

void InputDatiRPA() { InserimentoUnaFinestra(CampiCasoRPA(), LeggiCasoRPA, Preimposta, Rileggi, RecordCasoRPA); }

}  // namespace velto
