#include "file_caso_geo.h"

#include <string>

#include "decreti.h"
#include "file_dati.h"
#include "record_acconti.h"

namespace velto {

namespace {

std::string Numero(int n) { return std::to_string(n); }

// Only the upper bound is checked here; the lot and row checks in LeggiCasoGEO catch a bad last
// row.
std::int16_t Conteggio(LetturaDati& lettura, int massimo, const char* cosa) {
    const std::int16_t n = lettura.conteggio();
    if (n > massimo)
        lettura.rifiuta("VALE " + Numero(n) + ", OLTRE IL MASSIMO " + cosa + " (" + Numero(massimo) + ")");
    return n;
}

// `periodo`: whether the row prices a period of its lot; the row of a lot
// closed before its first period (a file of an older version) has none.
void LeggiRiga(LetturaDati& lettura, RigaGEO& riga, bool periodo) {
    riga.Sottoclasse = lettura.testo();
    // Takes a single character from '1' to '4'; "", "5" or "12" are refused.
    if (riga.Sottoclasse.size() != 1 || riga.Sottoclasse[0] < '1' || riga.Sottoclasse[0] > '4')
        lettura.rifiuta("VALE \"" + VoceCitata(riga.Sottoclasse) +
                        "\", CHE NON È UNA SOTTOCLASSE GEOTECNICA (DA 1 A 4)");
    riga.PeriodoRiga = lettura.testo();
    // A row beyond its lot's periods may leave its period empty, but one it does give is checked.
    if (periodo || !riga.PeriodoRiga.empty())
        ControllaPeriodoTariffa(lettura, riga.PeriodoRiga);
    riga.ImportoProgetto = lettura.importo();
    riga.ImportoDiretto = lettura.importo();
    // Only directed amounts are refused when negative; a negative design amount is kept, since it
    // marks works that earn no fee.
    if (riga.ImportoDiretto < 0)
        lettura.rifiuta("È UN IMPORTO DI LAVORI DIRETTI NEGATIVO");
    riga.TipoPrestazione = lettura.testo();
    riga.ElencoPrestazioni = lettura.testo();
}

}  // namespace

CasoGEO LeggiCasoGEO(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoGEO(lettura);
}

CasoGEO LeggiCasoGEO(LetturaDati& lettura) {
    CasoGEO caso;
    caso.TipologiaParcella = lettura.testo();
    const std::string& tipo = caso.TipologiaParcella;
    if (tipo != "NORMALE" && tipo != "CONSUNTIVA" && tipo != "INTERROTTA" && tipo != "SCISSA")
        lettura.rifiuta("VALE \"" + VoceCitata(tipo) + "\", CHE NON È UN TIPO DI PARCELLA");
    caso.IncaricoParziale = lettura.testo();
    caso.NumeroLotti = Conteggio(lettura, kMassimoLottiGEO, "DEI LOTTI");
    caso.NumeroRighe = Conteggio(lettura, kMassimoRigheGEO, "DELLE RIGHE");
    for (int L = 1; L <= caso.NumeroLotti; ++L) {
        caso.PeriodiLotto[L] = Conteggio(lettura, kMassimoPeriodiGEO, "DEI PERIODI DI UN LOTTO");
        caso.UltimaRigaLotto[L] = Conteggio(lettura, kMassimoRigheGEO, "DELLE RIGHE");
        // A lot's rows are the rise over the previous lot's last row. For example, last rows 0
        // then 3 give 3 rows, which a lot of 4 periods fails, and a last row that does not rise
        // gives fewer than 1.
        const int righe = caso.UltimaRigaLotto[L] - caso.UltimaRigaLotto[L - 1];
        if (righe < 1 || righe < caso.PeriodiLotto[L])
            lettura.rifiuta("VALE " + Numero(caso.UltimaRigaLotto[L]) + ": IL LOTTO " + Numero(L) +
                            " NON HA UNA RIGA PER OGNUNO DEI SUOI " + Numero(caso.PeriodiLotto[L]) + " PERIODI");
        // The last lot must close exactly at NumeroRighe, so no row is left outside a lot.
        if (L == caso.NumeroLotti && caso.UltimaRigaLotto[L] != caso.NumeroRighe)
            lettura.rifiuta("VALE " + Numero(caso.UltimaRigaLotto[L]) + ", MA LE RIGHE SONO " +
                            Numero(caso.NumeroRighe));
    }
    // With no lots the loop above never runs, so rows without lots are caught here.
    if (caso.NumeroLotti == 0 && caso.NumeroRighe != 0)
        lettura.rifiuta("VALE " + Numero(caso.NumeroRighe) + ", MA NON CI SONO LOTTI");
    for (int L = 1; L <= caso.NumeroLotti; ++L) {
        for (int j = 1; j <= caso.PeriodiLotto[L]; ++j) {
            caso.PeriodoLotto[L][j] = lettura.intero();
            // Each period is checked as the text of its integer, the same check the rows use.
            ControllaPeriodoTariffa(lettura, std::to_string(caso.PeriodoLotto[L][j]));
        }
    }
    for (int L = 1; L <= caso.NumeroLotti; ++L) {
        const int prima = caso.UltimaRigaLotto[L - 1] + 1;
        for (int r = prima; r <= caso.UltimaRigaLotto[L]; ++r)
            LeggiRiga(lettura, caso.Righe[r], r - prima < caso.PeriodiLotto[L]);
    }
    caso.CostoIndagini = lettura.importo();
    if (caso.CostoIndagini < 0)
        lettura.rifiuta("È UN COSTO NEGATIVO");
    // The advances come last, after the survey cost.
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoGEO(ScritturaDati& scrittura, const CasoGEO& caso) {
    scrittura.record({caso.TipologiaParcella, caso.IncaricoParziale});
    scrittura.record({Voce::Intero(caso.NumeroLotti), Voce::Intero(caso.NumeroRighe)});
    // Lots are written in full before any period, and periods before any row, matching the order
    // the reader expects.
    for (int L = 1; L <= caso.NumeroLotti; ++L)
        scrittura.record({Voce::Intero(caso.PeriodiLotto[L]), Voce::Intero(caso.UltimaRigaLotto[L])});
    for (int L = 1; L <= caso.NumeroLotti; ++L) {
        // One period per record.
        for (int j = 1; j <= caso.PeriodiLotto[L]; ++j) scrittura.record({Voce::Intero(caso.PeriodoLotto[L][j])});
    }
    for (int r = 1; r <= caso.NumeroRighe; ++r) {
        const RigaGEO& riga = caso.Righe[r];
        scrittura.record({riga.Sottoclasse, riga.PeriodoRiga, riga.ImportoProgetto, riga.ImportoDiretto,
                          riga.TipoPrestazione, riga.ElencoPrestazioni});
    }
    scrittura.record({caso.CostoIndagini});
}

}  // namespace velto
