/*
 * Builds the subclass window: a label, four options titled with the subclass names and a finish
 * button, then centres itself at load and selects the stored proposal.
 */
#include "frmGEO_Classi.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"

namespace velto {

namespace {

const char* const kSottoclassi[] = {
    "1 - FABBRICATI ED OPERE DI URBANIZZAZIONE", "2 - STRADE E FERROVIE IN PIANURA",
    "3 - STRADE E FERROVIE IN COLLINA O MONTAGNA. FUNIVIE o FUNICOLARI",
    "4 - GALLERIE, AEROPORTI, DIGHE, FRANE, CONSOLIDAMENTI. OPERE IDRAULICHE E DI NAVIGAZIONE"};

}  // namespace

void frmGEO_Classi::CreaControlli() {
    setObjectName("frmGEO_Classi");
    setWindowTitle("SOTTOCLASSI GEOTECNICHE");
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Etichetta(this, "Label1", ""));
    CreaOpzioni(colonna, "SOTTOCLASSI", 4);
    CreaPulsanti(colonna, "FINE INPUT SOTTOCLASSI");
    // Options are numbered 1 to 4, so option s takes kSottoclassi[s - 1].
    for (int s = 1; s <= 4; ++s) Option_[s]->setText(kSottoclassi[s - 1]);
}

void frmGEO_Classi::AlCaricamento() {
    CentraForm(*this);
    SelezionaValore();
}

}  // namespace velto
