#pragma once
// The window that converts saved Lire cases into Euro cases: one button per
// fee kind, enabled when the kind's Lire input file exists and its converter
// is registered (decided once per opening).
#include "finestra.h"

class QPushButton;

namespace velto {

class frmGEN_Conversione : public Finestra {
    Q_OBJECT
public:
    // Click handler of cmdConverti(indice): confirmation (that the Euro
    // files will be written over, naming the Euro case of that kind they
    // hold, or only that there is no such case), conversion, report (with
    // the names under which a replaced case is kept).
    void ConvertiParcella(int indice);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    QPushButton* cmdConverti_[15] = {};
};

}  // namespace velto
