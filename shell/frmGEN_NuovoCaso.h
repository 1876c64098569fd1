#pragma once
// New case or change of the saved one; shown only when the case's input file
// exists.
//
//   auto& nuovo = Istanza<frmGEN_NuovoCaso>();
//   nuovo.Mostra();
//   if (nuovo.TipodiUscita() == 0) return;  // closed: the entry ends
//   if (nuovo.Risposta() == "VARIAZIONE") ...load the saved case...
#include "finestra.h"

#include <QString>

class QPushButton;

namespace velto {

class frmGEN_NuovoCaso : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString Risposta READ Risposta)
public:
    // "NUOVA" or "VARIAZIONE", the answer of the last button pressed in the
    // run; empty before the first.
    QString Risposta() const { return risposta_; }

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Rispondi(const QString& risposta);

    QString risposta_;
    QPushButton* cmdNuova_ = nullptr;
    QPushButton* cmdVARIAZIONE_ = nullptr;
};

}  // namespace velto
