#pragma once
// Wholefield: the input box of a whole number with a dot between thousands,
// the twin of Decifield without the comma. Windows read and write `Valore`
// and may handle `change` (raised before the new text is parsed).
#include "controllo_informa.h"
#include "controllo_numerico.h"

namespace velto {

class Wholefield : public ControlloNumerico {
    Q_OBJECT

public:
    explicit Wholefield(QWidget* parent = nullptr);

    // Display text of `Numero`: thousands dots, decimals (which only a write
    // of Valore or a paste can bring) as they are: -1234567 gives
    // "-1.234.567", 12.5 gives "12,5".
    Q_INVOKABLE QString Mettipunti(double Numero) const;
    Q_INVOKABLE void VisualizzaInformazione();

protected:
    bool Carattere(QChar& carattere) override;
    void Ciclo() override;
    QString TestoTasto(int codice) const override;
    QString TestoTroppeCifre() const override;
    int CifreAmmesse() const override { return 0; }
};

}  // namespace velto
