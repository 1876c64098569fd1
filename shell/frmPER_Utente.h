#pragma once
// The professional's data window: the fourteen texts of UTENTE.DAG, loaded
// afresh at every opening and saved whole on O.K. A damaged file opens with
// what could be read of it (professionista_letto.h), to be typed anew; O.K.
// keeps it beside (file_danneggiato.h) before saving the new one.
#include "file_danneggiato.h"
#include "finestra.h"

class QRadioButton;

namespace velto {

class Linefield;

class frmPER_Utente : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void Command1_Click();

    Linefield* linefield_[14] = {};  // 1 to 13
    QRadioButton* Option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    FileDanneggiato danneggiato_;
};

}  // namespace velto
