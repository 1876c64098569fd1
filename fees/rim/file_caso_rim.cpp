#include "file_caso_rim.h"

#include <cmath>
#include <string>

#include "file_dati.h"
#include "numeri_e_stringhe.h"

namespace velto {

namespace {

// An area or volume: what a quantity box takes, 0 up to kImportoMassimo.
double Quantita(LetturaDati& lettura) {
    const double quantita = lettura.importo();
    // The check happens after lettura.importo() has returned. Only the sign is tested here.
    if (quantita < 0)
        lettura.rifiuta("VALE " + TestoInvariante(quantita) + ", MA UNA SUPERFICIE O UN VOLUME NON È NEGATIVO");
    return quantita;
}

// A surcharge a or c: a ticked box is 1, a clear one 0.
std::int16_t Spunta(LetturaDati& lettura) {
    const std::int16_t spunta = lettura.intero();
    // Any value other than 0 and 1 is refused, including 2 and -1.
    if (spunta != 0 && spunta != 1)
        lettura.rifiuta("VALE " + std::to_string(spunta) + ", MA UNA MAGGIORAZIONE a O c VALE 0 O 1");
    return spunta;
}

// A count b of plant systems: a whole number from 0 to 100.
double Impianti(LetturaDati& lettura) {
    const double impianti = lettura.reale();
    // The test is written negated, so NaN also fails, because both of its comparisons are false.
    // The floor test refuses fractions: 2.5 fails while 2.0 passes.
    if (!(impianti >= 0 && impianti <= MassimoImpiantiRIM) || impianti != std::floor(impianti))
        lettura.rifiuta("VALE " + TestoInvariante(impianti) + ", MA IL NUMERO DI IMPIANTI È UN NUMERO INTERO DA 0 A " +
                        std::to_string(MassimoImpiantiRIM));
    return impianti;
}

// A number of floors or elevations.
std::int16_t Conteggio(LetturaDati& lettura) {
    const std::int16_t numero = lettura.intero();
    if (numero < 0)
        lettura.rifiuta("VALE " + std::to_string(numero) + ", MA UN NUMERO DI PIANI O DI PROSPETTI NON È NEGATIVO");
    return numero;
}

}  // namespace

CasoRIM LeggiCasoRIM(const std::filesystem::path& file) {
    LetturaDati lettura(file, Origine::Programma);
    return LeggiCasoRIM(lettura);
}

CasoRIM LeggiCasoRIM(LetturaDati& lettura) {
    // All rows start at zero. Each row is filled completely before ImpostaRighe copies the rows
    // into caso.
    std::array<RigaRIM, RigheRIM> righe{};
    for (int r = 0; r < RigaProspetti; ++r) {
        RigaRIM& riga = righe[r];
        riga.Quantita = Quantita(lettura);
        riga.A = Spunta(lettura);
        riga.B = Impianti(lettura);
        riga.C = Spunta(lettura);
    }
    CasoRIM caso;
    // The floors are read into caso directly. ImpostaRighe does not write NumeroPiani, so the
    // value survives the copy below.
    caso.NumeroPiani = Conteggio(lettura);
    // Elevations and sections: each line holds one field, regular then irregular.
    for (const int prima : {RigaProspetti, RigaSezioni}) {
        for (int r = prima; r < prima + 2; ++r) righe[r].Quantita = Quantita(lettura);
        for (int r = prima; r < prima + 2; ++r) righe[r].A = Spunta(lettura);
        for (int r = prima; r < prima + 2; ++r) righe[r].B = Impianti(lettura);
        for (int r = prima; r < prima + 2; ++r) righe[r].C = Spunta(lettura);
        if (prima == RigaProspetti)
            caso.NumeroProspetti = Conteggio(lettura);
    }
    ImpostaRighe(caso, righe);
    caso.Acconti = LeggiRecordAcconti(lettura);
    return caso;
}

void RecordCasoRIM(ScritturaDati& scrittura, const CasoRIM& caso) {
    const std::array<RigaRIM, RigheRIM> righe = RigheDelCaso(caso);
    for (int r = 0; r < RigaProspetti; ++r) {
        const RigaRIM& riga = righe[r];
        // A plan line holds the quantity and b as reals, and a and c as integers.
        scrittura.record({riga.Quantita, Voce::Intero(riga.A), riga.B, Voce::Intero(riga.C)});
    }
    scrittura.record({Voce::Intero(caso.NumeroPiani)});
    for (const int prima : {RigaProspetti, RigaSezioni}) {
        const RigaRIM& reg = righe[prima];
        const RigaRIM& irr = righe[prima + 1];
        scrittura.record({reg.Quantita, irr.Quantita});
        scrittura.record({Voce::Intero(reg.A), Voce::Intero(irr.A)});
        // For elevations and sections, b is written as an integer, while the reader takes it back
        // with reale().
        scrittura.record(
            {Voce::Intero(static_cast<std::int16_t>(reg.B)), Voce::Intero(static_cast<std::int16_t>(irr.B))});
        scrittura.record({Voce::Intero(reg.C), Voce::Intero(irr.C)});
        if (prima == RigaProspetti)
            scrittura.record({Voce::Intero(caso.NumeroProspetti)});
    }
}

}  // namespace velto
