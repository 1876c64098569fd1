#pragma once
// The percentage of economic incentive, worked out from the works amount
// (its size band) and the complexity option chosen here. The window shows no
// percentage: the data window takes Incentivo() after this window's O.K.
//
//   auto& incentivo = velto::Istanza<velto::frmSUP_INCENTIVO>();
//   incentivo.setOpzione(caso.OpzioneComplessita);   // the option shown
//   incentivo.setImportoLavori(importo);
//   incentivo.Mostra();
//   if (incentivo.TipodiUscita() != 0) ... incentivo.Incentivo(), Opzione()
//
// A close leaves Opzione as it was let; the members outlive the unload.
#include <array>
#include <cstdint>

#include "finestra.h"

class QPushButton;
class QRadioButton;

namespace velto {

class frmSUP_INCENTIVO : public Finestra {
    Q_OBJECT
public:
    // As last worked out: at load and activation from the option shown, at
    // O.K. from the option chosen (0 for a works amount of 0).
    double Incentivo() const { return incentivo_; }
    // The option 1 to 4 selected at the next load or activation; after an
    // O.K. on a works amount other than 0, the option chosen.
    std::int16_t Opzione() const { return opzione_; }
    void setOpzione(std::int16_t opzione) { opzione_ = opzione; }
    void setImportoLavori(double importo) { importoLavori_ = importo; }

    QRadioButton& optComplessita(int indice);  // 1 to 4

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void SelezionaOpzione();
    void Calcola();
    void btnOK_Click();

    std::array<QRadioButton*, 4> optComplessita_{};
    QPushButton* btnOK_ = nullptr;
    double incentivo_ = 0;
    std::int16_t opzione_ = 0;
    double importoLavori_ = 0;
};

}  // namespace velto
