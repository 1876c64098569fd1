#pragma once
// The data window of the procedure-support fee: the works amounts, the
// services performed inside the administration (chkAliquoteI) and outside by
// the professional (chkAliquoteE), the incentive percentage with the button
// that works it out in frmSUP_INCENTIVO, the manager's quota and the design
// and works-direction fee. A service ticked in one group is disabled in the
// other. O.K. keeps the window open while a box refuses its value, the
// executed amount tested against the design amount then in its box.
//
//   auto& dati = velto::Istanza<velto::frmSUP_DATI>();
//   dati.dfImportoLavori().setValore(importo);    // loads the window
//   dati.setAliquoteInterno("101000");            // ticks, as clicks would
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...             // closed: the entry ends
//   ... dati.AliquoteInterno(), the boxes; then dati.Scarica();
#include <array>
#include <string>

#include "finestra.h"

class QCheckBox;
class QPushButton;

namespace velto {

class Decifield;
class EmblemaEuro;

class frmSUP_DATI : public Finestra {
    Q_OBJECT
public:
    Decifield& dfImportoLavori();
    Decifield& dfImportoLavoriEseguiti();
    Decifield& dfOnorario();
    Decifield& dfQuota();
    Decifield& dfIncentivo();
    QCheckBox& chkAliquoteI(int indice);  // 1 to 6
    QCheckBox& chkAliquoteE(int indice);

    // The flags built by the last O.K.; empty before the first.
    const std::string& AliquoteInterno() const { return aliquoteInterno_; }
    const std::string& AliquoteEsterno() const { return aliquoteEsterno_; }
    // Tick box i by character i ("1" ticked, anything else clear); a box
    // that changes runs its click handling.
    void setAliquoteInterno(const std::string& flag);
    void setAliquoteEsterno(const std::string& flag);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    using Gruppo = std::array<QCheckBox*, 6>;

    QWidget* Importi();
    QWidget* Interno();
    QWidget* Esterno();
    QWidget* Aliquote(Gruppo& gruppo, const char* nome, const char* riquadro);

    static void Spunta(Gruppo& gruppo, const std::string& flag);
    static std::string Flag(const Gruppo& gruppo);
    void chkAliquote_Click(const Gruppo& gruppo, Gruppo& gemelli, int i);
    void dfImportoLavori_LostFocus();
    void cmdCalcolaIncentivo_Click();
    void btnOK_Click();

    Decifield* dfImportoLavori_ = nullptr;
    Decifield* dfImportoLavoriEseguiti_ = nullptr;
    Decifield* dfOnorario_ = nullptr;
    Decifield* dfQuota_ = nullptr;
    Decifield* dfIncentivo_ = nullptr;
    Gruppo chkAliquoteI_{};
    Gruppo chkAliquoteE_{};
    EmblemaEuro* Image1_ = nullptr;
    QPushButton* cmdCalcolaIncentivo_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QString didascaliaProgetto_;  // "IMPORTI LAVORI di PROGETTO a base di gara"
    std::string aliquoteInterno_;
    std::string aliquoteEsterno_;
};

}  // namespace velto
