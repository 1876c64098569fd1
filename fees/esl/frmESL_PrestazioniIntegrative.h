#pragma once
// Supplementary services of Tab. B1 of D.M. 4-4-2001 performed in a
// public-works design lotto: m, n, o1 to o5 (preliminary), p, q, r1 to r4
// (definitive), s (executive), l2, l3, l4 (works direction), with the staff
// of l4 in `numeroaddetti`, shown only while l4 is ticked. Used as
// frmESL_Prestazioni says; the staff count is written after the load:
//
//   servizi.ImportoDirezioneLavori(...);       // loaded by now
//   servizi.numeroaddetti().setValore(staff);
//   servizi.Mostra(); ...
//   staff = servizi.numeroaddetti().Valore();
//
// Unticking l4 hides the box and sets it to 0. O.K. refuses a staff count
// above 999 with the box's own message, and l4 ticked with a count of 0 in
// the box's way.
#include "frmESL_Prestazioni.h"

class QLabel;

namespace velto {

class Wholefield;

class frmESL_PrestazioniIntegrative : public frmESL_Prestazioni {
    Q_OBJECT
public:
    frmESL_PrestazioniIntegrative();

    Wholefield& numeroaddetti();

protected:
    void CompletaDirezione(QGroupBox& frame, QVBoxLayout& colonna) override;
    void DopoLaSpunta() override;
    bool Accettabile() override;

private:
    void Check17_Click(bool spuntata);

    QLabel* Label1_ = nullptr;
    Wholefield* numeroaddetti_ = nullptr;
};

}  // namespace velto
