#pragma once
// The data of an administrative-testing case: tariff period, kind of
// testing, works amount (integer box in Lire, two-decimal box with the Euro
// emblem in Euro), and for an administrative testing the increase for
// testing during construction and the pages of the revised accounting.
// O.K. only hides the window, so that the caller can read its boxes; the
// caller unloads it.
//
//   auto& dati = Istanza<frmCOA_Dati>();
//   dati.cboDecreti().setCurrentIndex(period - 3);
//   dati.Importo().setValore(amount);          // the box of the currency mode
//   dati.dfMaggiorazione().setValore(...); dati.wfNUMEROPAGINE().setValore(...);
//   dati.SelezionaTipo(kind - 1);              // runs the kind rule
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...          // closed: the entry ends
//   ... read the same controls ...; dati.Scarica();
#include "caselle_importo.h"
#include "finestra.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmCOA_Dati : public Finestra {
    Q_OBJECT
public:
    // The controls (the window loads when needed).
    QComboBox& cboDecreti() { return Controllo(cboDecreti_); }
    QComboBox& cboTipo() { return Controllo(cboTipo_); }
    Wholefield& wfImporto() { return Controllo(importo_.lire); }
    Decifield& dfImporto() { return Controllo(importo_.euro); }
    Decifield& dfMaggiorazione() { return Controllo(dfMaggiorazione_); }
    Wholefield& wfNUMEROPAGINE() { return Controllo(wfNUMEROPAGINE_); }
    // wfImporto in Lire mode, dfImporto in Euro mode.
    ControlloNumerico& Importo();

    // Selects the kind by its list index and applies the kind rule, also
    // when the index does not change (a change alone signals it).
    void SelezionaTipo(int indice);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void cboTipo_Click();
    void cmdProsegui_Click();

    QComboBox* cboDecreti_ = nullptr;
    QComboBox* cboTipo_ = nullptr;
    CaselleImporto importo_;  // wfImporto and dfImporto
    EmblemaEuro* Image1_ = nullptr;
    QLabel* Label1_ = nullptr;
    Decifield* dfMaggiorazione_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* Label5_ = nullptr;
    Wholefield* wfNUMEROPAGINE_ = nullptr;
    QPushButton* cmdProsegui_ = nullptr;
};

}  // namespace velto
