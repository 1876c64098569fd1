#pragma once
// The controls the load dialogs build over and over: a load box and an
// option button whose long caption wraps onto several lines.
#include <QRadioButton>
#include <QString>

class QWidget;

namespace velto {

class Decifield;

// The name of member `indice` of a control array: "optCarico(1)".
QString Indice(const char* nome, int indice);

// A decimal box with two decimals named `nome`: minimum 0, `massimo` unless
// negative (the box's own maximum), start value `iniziale`; wide enough for
// its maximum, or for five digits without one (MostraPerIntero).
Decifield* CasellaCarico(QWidget* genitore, const QString& nome, double massimo = -1, double iniziale = 0);

// The widest figure a structural box without a maximum of its own is meant
// to show.
constexpr double kCifraPiuLarga = 99999.99;

// The box shows whole every figure up to `massimo` with all its decimals: it
// is never narrower than that text (set again after its decimals change).
void MostraPerIntero(Decifield* casella, double massimo);

// An option button named `nome`: its caption, exactly as given, wraps at the
// width the layout gives it, and a click anywhere on it selects it.
class OpzioneACapo : public QRadioButton {
    Q_OBJECT
public:
    OpzioneACapo(const QString& testo, QWidget* genitore);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }

private:
    int larghezzaIndicatore() const;
};

OpzioneACapo* Opzione(QWidget* genitore, const QString& nome, const QString& testo);

}  // namespace velto
