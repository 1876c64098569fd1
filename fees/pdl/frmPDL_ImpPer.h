#pragma once
// Kind and amounts of one variant report: supplementary works, varied works,
// expropriations; integer boxes in Lire, decimal boxes in Euro.
//
//   auto& impPer = velto::Istanza<frmPDL_ImpPer>();
//   impPer.Importo(frmPDL_ImpPer::LavSup, ...);   // and LavVar, EspropriPerizia
//   impPer.TipoPerizia(stored kind text, "" for a new report);
//   impPer.Mostra();
//   if (impPer.TipodiUscita() == 0) ...        // closed: the entry ends
//   ... = impPer.Importo(frmPDL_ImpPer::LavSup); kind = impPer.Combo1().currentText();
//   impPer.Scarica();
#include "caselle_importo.h"
#include "finestra.h"

#include <QString>
#include <array>

class QComboBox;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmPDL_ImpPer : public Finestra {
    Q_OBJECT
public:
    enum VoceImporto { LavSup, LavVar, EspropriPerizia };

    // The kind shown at the next activation: the number given by the first
    // character of the text ("2 - di assestamento" gives 2); an empty text,
    // or one that names no kind, gives 1.
    void TipoPerizia(const QString& tipo);

    // Value of an amount box of the current currency's set.
    double Importo(VoceImporto importo);
    void Importo(VoceImporto importo, double valore);

    // The controls (the window loads when needed).
    QComboBox& Combo1();
    Wholefield& wfImporto(VoceImporto importo);
    Decifield& dfImporto(VoceImporto importo);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    ControlloNumerico& Casella(VoceImporto importo);
    void MostraValuta();
    void Command1_Click();

    int tipo_ = 1;
    QComboBox* Combo1_ = nullptr;
    std::array<CaselleImporto, 3> importi_{};  // by VoceImporto
    EmblemaEuro* Image1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
