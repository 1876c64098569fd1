#pragma once
// Rebarfield: the box of a section's steel, typed as a plain area in cm²
// ("12,5") or as bar groups ("2Ø12+3Ø16"; the D key types the diameter sign).
// The text is checked when the user leaves the box; windows write `Testo` and
// read `Area`.
#include "controllo_base.h"
#include "controllo_informa.h"

namespace velto {

class Rebarfield : public ControlloBase {
    Q_OBJECT
    Q_PROPERTY(QString Testo READ Testo WRITE setTesto)
    Q_PROPERTY(double Area READ Area)
    Q_PROPERTY(QString Diametri READ Diametri WRITE setDiametri)

public:
    explicit Rebarfield(QWidget* parent = nullptr);

    // The text as last written or left, not the live text of the box.
    QString Testo() const { return testo_; }
    // Upper case, "D" as the diameter sign, "." as ","; a text that is not
    // accepted (the empty one included) becomes "0", with no message.
    void setTesto(const QString& testo);
    // Area in cm² of `Testo`; 0 for a text refused on leaving the box.
    double Area() const;
    QString Diametri() const { return diametri_; }
    // The present text is not checked again.
    void setDiametri(const QString& diametri) { diametri_ = diametri; }

    Q_INVOKABLE void VisualizzaInformazione();

    bool Accettabile() const override;
    void RiprendiAccettato() override;
    BorsaProprieta SalvaProprieta() const override;
    void CaricaProprieta(const BorsaProprieta& borsa) override;

signals:
    // The text of the box changed, typed or written.
    void change();

protected:
    bool Carattere(QChar& carattere) override;
    bool VerificaUscita() override;

private:
    // A text pasted or dropped meets the key filter as if typed: its
    // characters turned as typed ones are, the others taken out with the
    // key's message.
    void txtBase_Edited(const QString& testo);

    QString testo_;
    QString testoAccettato_;
    QString diametri_;
    bool testoRifiutato_ = false;
};

}  // namespace velto
