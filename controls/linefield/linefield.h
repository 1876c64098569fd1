#pragma once
// Linefield: a text box whose text never grows beyond `LunghezzaMax`
// characters and never holds a character that the program's data files
// cannot store (caratteri_ammessi.h), nor a control character: a line break
// or a tab that a paste brings becomes a blank. Windows read and write
// `Testo`.
#include "controllo_base.h"
#include "controllo_informa.h"

namespace velto {

class Linefield : public ControlloBase {
    Q_OBJECT
    Q_PROPERTY(QString Testo READ Testo WRITE setTesto)
    Q_PROPERTY(qint16 LunghezzaMax READ LunghezzaMax WRITE setLunghezzaMax)

public:
    explicit Linefield(QWidget* parent = nullptr);

    QString Testo() const;
    void setTesto(const QString& testo);
    qint16 LunghezzaMax() const { return lunghezzaMax_; }
    // The present text is not cut until it next changes.
    void setLunghezzaMax(qint16 lunghezza) { lunghezzaMax_ = lunghezza; }

    Q_INVOKABLE void VisualizzaInformazione();

    bool Accettabile() const override;
    BorsaProprieta SalvaProprieta() const override;
    void CaricaProprieta(const BorsaProprieta& borsa) override;

private:
    // On every change of the text: the characters the files cannot hold
    // out, then the text cut to its maximum length, each refusal with one
    // message.
    void txtBase_Change();
    // The length rule's limit; a negative maximum lets no character in.
    int Limite() const;

    qint16 lunghezzaMax_ = 256;
    bool regolando_ = false;
};

}  // namespace velto
