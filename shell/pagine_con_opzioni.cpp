/*
 * Changes the visible page only after the box being left accepts its text, and on O.K. shows the
 * page of the first box that refuses.
 */
#include "pagine_con_opzioni.h"

#include <QRadioButton>
#include <QStackedLayout>

#include "controllo_numerico.h"

namespace velto {

void ScegliPagina(QWidget& finestra, std::span<QRadioButton* const> opzioni, QStackedLayout& pagine, int pagina) {
    const int attuale = pagine.currentIndex();
    if (pagina == attuale)
        return;
    // A refusal keeps the current page. The clicked option is already ticked by then, so the
    // option of the current page is ticked again.
    if (!ControlloBase::LasciaFocus(finestra)) {
        opzioni[static_cast<std::size_t>(attuale)]->setChecked(true);
        return;
    }
    opzioni[static_cast<std::size_t>(pagina)]->setFocus(Qt::OtherFocusReason);
    pagine.setCurrentIndex(pagina);
}

bool CaselleAccettate(std::span<const std::pair<ControlloNumerico*, int>> caselle,
                      std::span<QRadioButton* const> opzioni, QStackedLayout& pagine) {
    for (const auto& [casella, pagina] : caselle) {
        // Boxes are tested in the order given, and the first refusal stops the test.
        if (!casella->Accettabile()) {
            opzioni[static_cast<std::size_t>(pagina)]->setChecked(true);
            pagine.setCurrentIndex(pagina);
            casella->SegnalaRifiuto();
            return false;
        }
    }
    return true;
}

}  // namespace velto
