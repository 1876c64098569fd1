#pragma once
// The covering letter's data window: LETTERA.DAG, loaded at every opening
// and written anew on O.K.; a file that does not read opens with what could
// be read of it, and O.K. keeps it beside (file_danneggiato.h). Esc closes
// the window from any control, as its close box does: nothing is saved.
#include "file_danneggiato.h"
#include "finestra.h"
#include "lettera_dag.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace velto {

class Linefield;
class TestoMultiriga;

class frmGEN_Lettera : public Finestra {
    Q_OBJECT
protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void cmbRiferimento_Click();
    void cmdOK_Click();
    void DocumentiDellaScelta(const QString& testo);

    DatiLettera dati_;  // the eight values while the window is open
    FileDanneggiato danneggiato_;
    // The attached documents: the text a choice put in (empty: none), and
    // what the box held before it.
    QString automatico_;
    QString scritto_;

    Linefield* lfOrdine_ = nullptr;
    QComboBox* cmbRiferimento_ = nullptr;
    QGroupBox* frmParcellaPrecedente_ = nullptr;
    Linefield* lfNumero_ = nullptr;
    Linefield* lfData_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QRadioButton* Option3_ = nullptr;
    QRadioButton* Op_tipo_[15] = {};
    QRadioButton* optValuta1_ = nullptr;
    QRadioButton* optValuta2_ = nullptr;
    TestoMultiriga* Text1_ = nullptr;
};

// "Visualizzazione e Stampa ": the checks, the letter, the word processor.
void StampaLetteraDaMenu();

}  // namespace velto
