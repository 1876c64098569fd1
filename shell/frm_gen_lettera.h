#pragma once
// The covering letter's data window: LETTERA.DAG, loaded at every opening
// and written anew on O.K.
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
    void sceltoRiferimento();
    void conferma();

    DatiLettera dati_;  // the eight values while the window is open

    Linefield* lfOrdine = nullptr;
    QComboBox* cmbRiferimento = nullptr;
    QGroupBox* frmParcellaPrecedente = nullptr;
    Linefield* lfNumero = nullptr;
    Linefield* lfData = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Op_tipo[15] = {};
    QRadioButton* optValuta1 = nullptr;
    QRadioButton* optValuta2 = nullptr;
    TestoMultiriga* Text1 = nullptr;
};

// "Visualizzazione e Stampa ": the checks, the letter, the word processor.
void StampaLetteraDaMenu();

}  // namespace velto
