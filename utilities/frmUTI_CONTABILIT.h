#pragma once
// The works-accounting fee on screen: lotti entered one at a time, their
// list, and the Tab. E table of the fee with its totals. Modal, opened from
// the menu "UTILITÀ"; its exit button unloads it, so every opening starts
// with an empty list.
#include "contabilita_lavori.h"
#include "finestra.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class Decifield;
class Wholefield;

class frmUTI_CONTABILIT : public Finestra {
    Q_OBJECT
public:
    // The table of the lotti 1 to NumeroLotto, in Lire or in Euro.
    void CalcoloOnorarioContabilita();
    void CalcoloOnorarioContabilita_E();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();
    void ComCalcola_Click();
    void Importo_GotFocus();
    void Combo_Click();
    void Valuta_Click();
    void Mnu_istruz_Click();
    void Calcolo(bool euro);
    // Panes, captions and currency options from the state.
    void Aggiorna();
    void PerLeCifrePiuLarghe();

    ContabilitaLavori stato_;

    QGroupBox* fraValuta_ = nullptr;
    QRadioButton* optLire_ = nullptr;
    QRadioButton* optEuro_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QComboBox* Combo2_ = nullptr;
    Wholefield* wfImportoLotto_ = nullptr;
    Decifield* dfImportoLotto_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPlainTextEdit* RichTextBox1_ = nullptr;
    QPlainTextEdit* RichTextBox2_ = nullptr;
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
};

}  // namespace velto
