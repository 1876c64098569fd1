#pragma once
// The covering letter's data window: LETTERA.DAG, loaded at every opening
// and written anew on O.K.; a file that does not read opens with what could
// be read of it, and O.K. keeps it beside (file_danneggiato.h). Esc closes
// the window from any control, as its close box does: nothing is saved.
//
// The attached documents keep one text for each answer that fills them,
// as the user last left it while the window is open: "SI" to the reference
// ("Fotocopia parcella già liquidata"), "Docente" and "Dipendente" (their
// "Autorizzazione ..."), and the user's own list for "NO", which puts none.
// "Libero professionista" has no text of its own: it shows the text of the
// reference answer in force. The box shows the text of the answer chosen
// last, and O.K. saves that one: the letter lists the documents of the
// answers it states.
#include <QString>
#include <array>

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
    // Whose text the attached documents are.
    enum Allegati { Propri, Riferimento, Docente, Dipendente };

    // The text of the reference answer in force: "SI"'s or the user's own.
    Allegati DelRiferimento() const;
    // The text of the status chosen: "Docente"'s and "Dipendente"'s their
    // own, "Libero professionista"'s the reference's.
    Allegati DelloStato() const;
    void cmbRiferimento_Click();
    void cmdOK_Click();
    // The box keeps what it holds as the text of the answer shown so far,
    // and shows the text of `risposta`.
    void MostraDocumenti(Allegati risposta);

    DatiLettera dati_;  // the eight values while the window is open
    FileDanneggiato danneggiato_;
    std::array<QString, 4> documenti_;  // by Allegati
    Allegati mostrati_ = Propri;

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
