#pragma once
// The statement test kit (documento_atteso.h) for the design and
// works-direction fee: its heading and its fixture.
#include "documento_atteso.h"
#include "parcella_pdl.h"

namespace velto::test {

class Atteso : public DocumentoAtteso {
public:
    using DocumentoAtteso::DocumentoAtteso;
    DocumentoAtteso& Intestazione() {
        return DocumentoAtteso::Intestazione(
            "Per le prestazioni sottoelencate relative a :",
            "======================= SPECIFICA DEGLI IMPORTI ========================");
    }
};

class ParcellaPDLTest : public ParcellaTest {
protected:
    void Prepara(bool lire) { ParcellaTest::Prepara("PDL", lire); }
    std::string Calcola(const std::string& caso) { return ParcellaTest::Calcola(caso, [] { CalcoloParcellaPDL(); }); }
};

}  // namespace velto::test
