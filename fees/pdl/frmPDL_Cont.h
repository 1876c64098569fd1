#pragma once
// Type of building works of a class I row with works accounting: it gives
// the Tab. E coefficient of the works-accounting fee.
//
//   auto& cont = velto::Istanza<frmPDL_Cont>();
//   cont.Risposta(code of the stored coefficient, "1".."4" or "0");
//   cont.Mostra();
//   if (cont.TipodiUscita() == 0) ...          // closed: the entry ends
//   code = cont.Risposta();                    // "1".."4"
//   cont.Scarica();
#include "finestra.h"
#include "tipi_lavori_edili.h"

#include <QString>
#include <array>
#include <string>

class QPushButton;
class QRadioButton;

namespace velto {

class frmPDL_Cont : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString Risposta READ Risposta WRITE Risposta)
public:
    // After O.K. the number of the option ticked; otherwise the value given.
    QString Risposta() const { return risposta_; }
    // Selects option "1".."4" at the next load; any other value option 1.
    void Risposta(const QString& risposta) { risposta_ = risposta; }

    // Coefficient of an answer "1".."4": 1.00, 1.20, 1.10, 1.40; 0 for any other.
    static double Coefficiente(const QString& risposta);
    // Answer of a stored coefficient (exact comparison); "0" for any other.
    static QString RispostaDelCoefficiente(double coefficiente);
    // The Tab. E coefficient of a row or lotto with works accounting: for
    // class "1" the type of works asked here, proposed from `coefficiente`
    // (the answer's coefficient, else the one it had, never 0: 1.00 then);
    // 0.70 for the other classes. False when the dialog was closed: the
    // entry ends.
    static bool ChiediCoefficiente(const std::string& classe, double& coefficiente);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();

    QString risposta_;
    std::array<QRadioButton*, kTipiLavoriEdili.size()> Option_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
