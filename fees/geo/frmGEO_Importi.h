#pragma once
// The design and directed works amounts of a geotechnical row: the integer
// boxes in Lire mode, the two-decimal boxes (with the Euro emblem) in Euro
// mode. The design amount may be negative (left out of the fee), the
// directed amount may not. O.K. only hides the window while both boxes hold
// accepted values, so that the caller can read them; the caller unloads it.
//
//   auto& importi = velto::Istanza<velto::frmGEO_Importi>();
//   importi.Tipo = kind of statement;          // chooses the hint
//   importi.Progetto().setValore(design);      // loads the window: the boxes
//   importi.Diretti().setValore(directed);     // of the current currency
//   importi.Mostra();
//   if (importi.TipodiUscita() == 0) ...       // closed: the entry ends
//   design = importi.Progetto().Valore(); ...
//   importi.Scarica();
#include "caselle_importo.h"
#include "finestra.h"

#include <QString>

class QLabel;
class QPushButton;

namespace velto {

class EmblemaEuro;

class frmGEO_Importi : public Finestra {
    Q_OBJECT
public:
    // "NORMALE", "INTERROTTA", "SCISSA": the hint of the directed works to
    // date; "CONSUNTIVA" the short one; read at load.
    QString Tipo;

    // The boxes by name (the window loads when needed) and those of the
    // current currency.
    Wholefield& wfImporto1() { return Controllo(progetto_.lire); }
    Wholefield& wfImporto2() { return Controllo(diretti_.lire); }
    Decifield& dfImporto1() { return Controllo(progetto_.euro); }
    Decifield& dfImporto2() { return Controllo(diretti_.euro); }
    ControlloNumerico& Progetto();
    ControlloNumerico& Diretti();
    QLabel& Label6() { return Controllo(Label6_); }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();

    CaselleImporto progetto_;  // wfImporto1, dfImporto1
    CaselleImporto diretti_;   // wfImporto2, dfImporto2
    QLabel* Label6_ = nullptr;
    EmblemaEuro* Image1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
