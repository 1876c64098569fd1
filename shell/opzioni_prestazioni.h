#pragma once
// What the services windows of the fee kinds share: the choice between
// complete and partial services at their head, the frame "PRESTAZIONI"
// (Frame1) with the options "COMPLETE" (Option1) and "PARZIALI" (Option2)
// side by side; and the services kept as letters joined by "+" ("a+c+e"),
// one box per letter.
#include <QString>
#include <span>

class QBoxLayout;
class QCheckBox;
class QRadioButton;
class QWidget;

namespace velto {

struct OpzioniPrestazioni {
    QRadioButton* complete = nullptr;
    QRadioButton* parziali = nullptr;
};

// Builds the frame in `finestra` and adds it to `colonna`.
OpzioniPrestazioni CreaOpzioniPrestazioni(QWidget* finestra, QBoxLayout* colonna);

// `caselle[i]` is the box of `lettere[i]`, as many of each.
// Ticks the box of every letter of `stringa`; the other boxes stay as they are.
void SpuntaLettere(std::span<QCheckBox* const> caselle, std::span<const char* const> lettere, const QString& stringa);
// The letters of the boxes ticked, in the boxes' order.
QString LettereSpuntate(std::span<QCheckBox* const> caselle, std::span<const char* const> lettere);

}  // namespace velto
