#pragma once
// A data window whose boxes stand on pages shown one at a time, each page
// chosen by its option (the groups of the building-survey data, the pages of
// the topographic-survey data). A box is never left refused on a page out of
// sight: the page changes only once the box being left has passed its tests,
// and O.K. shows the page of the first box it refuses.
//
//   connect(opzioni_[p], &QRadioButton::clicked, this, [this, p] { ScegliPagina(*this, opzioni_, *pagine_, p); });
//   ...
//   if (CaselleAccettate({{wfUno_, 0}, {dfDue_, 1}}, opzioni_, *pagine_)) Nascondi();
#include <span>
#include <utility>

class QRadioButton;
class QStackedLayout;
class QWidget;

namespace velto {

class ControlloNumerico;

// `opzioni[p]` chooses page `p` of `pagine`. Shows page `pagina` once the box
// of `finestra` being left has passed its tests, with the focus on its
// option; a box that refuses keeps the page, and its option is ticked again.
void ScegliPagina(QWidget& finestra, std::span<QRadioButton* const> opzioni, QStackedLayout& pagine, int pagina);

// Whether every box of `caselle` (each with its page) would take its present
// text. The first that would not has its page shown, its option ticked,
// and says why.
bool CaselleAccettate(std::span<const std::pair<ControlloNumerico*, int>> caselle,
                      std::span<QRadioButton* const> opzioni, QStackedLayout& pagine);

}  // namespace velto
