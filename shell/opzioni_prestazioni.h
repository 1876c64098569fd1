#pragma once
// The choice between complete and partial services at the head of the
// services windows of the fee kinds: the frame "PRESTAZIONI" (Frame1) with
// the options "COMPLETE" (Option1) and "PARZIALI" (Option2) side by side.
class QBoxLayout;
class QRadioButton;
class QWidget;

namespace velto {

struct OpzioniPrestazioni {
    QRadioButton* complete = nullptr;
    QRadioButton* parziali = nullptr;
};

// Builds the frame in `finestra` and adds it to `colonna`.
OpzioniPrestazioni CreaOpzioniPrestazioni(QWidget* finestra, QBoxLayout* colonna);

}  // namespace velto
