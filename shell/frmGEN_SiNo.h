#pragma once
// A yes/no question with an optional warning text, shown whole in a box as
// high as its text (a warning beyond twelve lines scrolls).
//
//   auto& domanda = Istanza<frmGEN_SiNo>();
//   domanda.setWindowTitle(...);
//   domanda.Label1().setText(question);
//   domanda.Avvertenza().setPlainText(warning, or "" for none);
//   domanda.Risposta(saved answer);
//   domanda.Mostra();
//   if (domanda.TipodiUscita() == 0) return;     // closed: the entry ends
//   answer = domanda.Risposta();                 // "SI" or "NO"
#include "finestra.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace velto {

class frmGEN_SiNo : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString Risposta READ Risposta WRITE Risposta)
public:
    // The answer stored by the last O.K. ("SI" or "NO"; empty before the first).
    QString Risposta() const { return risposta_; }
    // "SI" selects "- SÌ", any other text "- NO"; what Risposta() returns
    // changes only at O.K.
    void Risposta(const QString& risposta);

    // The question and the warning box (the window loads when needed).
    QLabel& Label1();
    QPlainTextEdit& Avvertenza();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;
    void AllAttivazione() override;

private:
    void Command1_Click();
    void AdattaAvvertenza();

    QString risposta_;
    QLabel* Label1_ = nullptr;
    QPlainTextEdit* Avvertenza_ = nullptr;
    QRadioButton* OptionSI_ = nullptr;
    QRadioButton* OptionNO_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
