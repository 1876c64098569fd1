#pragma once
// Decifield: the input box of a decimal number in the Italian form ("," before
// the decimals, "." between thousands). Windows read and write `Valore`, set
// the limits tested when the user leaves the box, and may handle `change`
// (raised before the new text is parsed: a handler reading `Valore` sees the
// value before the keystroke, and the new value at the `change` of the box's
// own rewrite when that alters the text).
#include "controllo_informa.h"
#include "controllo_numerico.h"

#include <QFont>

namespace velto {

class Decifield : public ControlloNumerico {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ Font WRITE setFontCasella)
    Q_PROPERTY(quint8 NumeroCifreDecimali READ NumeroCifreDecimali WRITE setNumeroCifreDecimali)

public:
    explicit Decifield(QWidget* parent = nullptr);

    QFont Font() const;
    void setFontCasella(const QFont& font);
    quint8 NumeroCifreDecimali() const { return numeroCifreDecimali_; }
    // The present text is not tested again.
    void setNumeroCifreDecimali(quint8 cifre) { numeroCifreDecimali_ = cifre; }

    // Display text of `Numero`: thousands dots, and a tail of zeros (or a bare
    // comma) so that `NumeroZeri` decimal places show: 1234.5 with 2 gives
    // "1.234,50", 12 with 1 gives "12,", 12 with 3 gives "12,00".
    Q_INVOKABLE QString Mettipunti(double Numero, qint16 NumeroZeri) const;
    Q_INVOKABLE void VisualizzaInformazione();

    BorsaProprieta SalvaProprieta() const override;
    void CaricaProprieta(const BorsaProprieta& borsa) override;

protected:
    bool Carattere(QChar& carattere) override;
    void TastoGiu(int tasto) override;
    void Ciclo() override;
    QString TestoTasto(int codice) const override;
    QString TestoTroppeCifre() const override;
    int CifreAmmesse() const override { return numeroCifreDecimali_; }

private:
    // VirgolaPresente and ZeriDaMostrare from the present text; returns the
    // length of its decimal part.
    int LeggiVirgola();

    quint8 numeroCifreDecimali_ = 2;
    bool virgolaPresente_ = false;
    int zeriDaMostrare_ = 0;
};

}  // namespace velto
