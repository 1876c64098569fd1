/*
 * Reads and writes the topographic-survey case in the order of its file layout. LeggiCasoRPA takes
 * the items in the same order that RecordCasoRPA writes them, so a change to one needs the same
 * change to the other. Reading by path opens a reader on the file with Origine::Programma and
 * hands it to the reader overload.
 */
#include "file_caso_rpa.h"

#include <string>

#include "file_dati.h"

namespace velto {

namespace {

// Hectares, a slope, km, a width: what a decimal box of the window takes.
double Misura(LetturaDati& lettura) { return lettura.reale(0, kImportoMassimo); }

std::int32_t Numero(LetturaDati& lettura) {
    const std::int32_t numero = lettura.lungo();
    // A negative count is rejected with a message that gives the value read.
    if (numero < 0)
        lettura.rifiuta("VALE " + std::to_string(numero) + ", MA UN NUMERO DI SEZIONI O DI PUNTI NON È NEGATIVO");
    return numero;
}

}  // namespace

CasoRPA LeggiCasoRPA(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoRPA(lettura);
}

CasoRPA LeggiCasoRPA(LetturaDati& lettura) {
    CasoRPA caso;
    for (int i = 0; i < ScaleRPA; ++i) {
        caso.ETTARI[i] = Misura(lettura);
        caso.MAGG_A[i] = Misura(lettura);
        // Each check of b to f is taken as an integer between 0 and 1.
        for (const auto spunta : kSpunteRPA) (caso.*spunta)[i] = lettura.intero(0, 1);
    }
    for (double& km : caso.KM) km = Misura(lettura);
    for (int j = 0; j < GruppiSezioniRPA; ++j) {
        caso.LARGHEZZA_SEZ[j] = Misura(lettura);
        caso.NUM_SEZ[j] = Numero(lettura);
    }
    caso.CAPISALDI = Numero(lettura);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoRPA(ScritturaDati& scrittura, const CasoRPA& caso) {
    for (int i = 0; i < ScaleRPA; ++i)
        scrittura.record({caso.ETTARI[i], caso.MAGG_A[i], Voce::Intero(caso.MAGG_B[i]), Voce::Intero(caso.MAGG_C[i]),
                          Voce::Intero(caso.MAGG_D[i]), Voce::Intero(caso.MAGG_E[i]), Voce::Intero(caso.MAGG_F[i])});
    // Each km value is a line of its own.
    for (const double km : caso.KM) scrittura.record({km});
    for (int j = 0; j < GruppiSezioniRPA; ++j) scrittura.record({caso.LARGHEZZA_SEZ[j], Voce::Lungo(caso.NUM_SEZ[j])});
    scrittura.record({Voce::Lungo(caso.CAPISALDI)});
}

}  // namespace velto
