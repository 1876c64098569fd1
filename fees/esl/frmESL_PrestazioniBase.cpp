/*
 * Supplies the base services dialog with its four frames of lettered boxes and its caption. After
 * the load has ticked boxes from the string, it ticks every box when the string is empty and
 * SpuntaTutteSeVuota is set.
 */
#include "frmESL_PrestazioniBase.h"

#include <QCheckBox>

namespace velto {

namespace {

// clang-format off
constexpr frmESL_Prestazioni::Servizio kPreliminare[] = {
    {"a", " a  - Relazioni, planimetrie, schemi grafici"},
    {"b", " b  - Calcolo sommari spesa"},
};
constexpr frmESL_Prestazioni::Servizio kDefinitivo[] = {
    {"c", " c  - Relazione illustrativa, elaborati grafici per ottenere autorizzazioni"},
    {"d", " d  - Disciplinare elementi tecnici"},
    {"e", " e  - Computo metrico estimativo, quadro economico"},
};
constexpr frmESL_Prestazioni::Servizio kEsecutivo[] = {
    {"f", " f  - Relazione generale e specialistiche, elaborati grafici, calcoli esecutivi"},
    {"g", " g  - Particolari costruttivi e decorativi."},
    {"h", " h  - Computo metrico estimativo definitivo, quadro economico, elenco prezzi ed eventuale analisi, "
          "quadro dell'incidenza percentuale della quantità di manodopera"},
    {"i", " i  - Schema di contratto, capitolato speciale d'appalto, cronoprogramma."},
};
constexpr frmESL_Prestazioni::Servizio kDirezione[] = {
    {"l", " l  - Direzione Lavori, assistenza al collaudo, prove d'officina"},
    {"l1", " l1 - Liquidazione."},
};
// clang-format on

}  // namespace

frmESL_PrestazioniBase::frmESL_PrestazioniBase()
    : frmESL_Prestazioni("frmESL_PrestazioniBase", " PARCELLA PROGETTAZIONE E D.L. D.M. 4-4-01 : ALIQUOTE BASE ",
                         {kPreliminare, kDefinitivo, kEsecutivo, kDirezione}) {}

// Runs after the load has ticked boxes from the string. An empty string ticks none, so this is the
// only path by which a lotto shows every box ticked. With SpuntaTutteSeVuota cleared, an empty
// string leaves every box clear.
void frmESL_PrestazioniBase::DopoLaSpunta() {
    if (StringaDellePrestazioni().isEmpty() && SpuntaTutteSeVuota) {
        for (QCheckBox* casella : Check_) casella->setChecked(true);
    }
}

}  // namespace velto
