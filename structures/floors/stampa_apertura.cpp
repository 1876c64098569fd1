/*
 * Lays out one numbered case and writes it: the first replaces the file after the title, later
 * ones append.
 */
#include "stampa_apertura.h"

namespace velto {

void StampaApertura::Scrivi(const std::function<void(Documento&, int numero)>& caso) {
    const int numero = numero_ + 1;
    Documento documento;
    if (numero == 1)
        for (const std::string& riga : titolo_) documento.riga(riga);
    caso(documento, numero);
    if (numero == 1)
        documento.salva(file_);
    else
        documento.accoda(file_);
    // Raised only after saving.
    numero_ = numero;
}

}  // namespace velto
