/*
 * Builds the controls the load dialogs repeat. CasellaCarico makes a Decifield with a floor of 0
 * and an optional ceiling, and MostraPerIntero fits its width to the widest figure it may hold.
 * OpzioneACapo is a radio button that draws its own indicator and word-wraps its caption. It
 * reports height-for-width, so layouts give it the lines it needs. sizeHint, heightForWidth and
 * paintEvent all start the caption at larghezzaIndicatore.
 */
#include "controlli_carichi.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "decifield.h"
#include "testo_numero.h"

namespace velto {

namespace {

constexpr int kLarghezzaPreferita = 560;  // px: a long caption wraps here

}  // namespace

void MostraPerIntero(Decifield* casella, double massimo) {
    casella->setTestoPiuLargo(
        QString::fromStdString(TestoFormattato(massimo, static_cast<std::int16_t>(-casella->NumeroCifreDecimali()))));
}

QString Indice(const char* nome, int indice) { return QString("%1(%2)").arg(nome).arg(indice); }

Decifield* CasellaCarico(QWidget* genitore, const QString& nome, double massimo, double iniziale) {
    auto* casella = new Decifield(genitore);
    casella->setObjectName(nome);
    if (massimo >= 0)
        casella->setValoreMax(massimo);
    casella->setValoreMin(0);
    casella->setValore(iniziale);
    // Without a maximum of its own, the box is sized for kCifraPiuLarga, 99999.99.
    MostraPerIntero(casella, massimo >= 0 ? massimo : kCifraPiuLarga);
    return casella;
}

OpzioneACapo::OpzioneACapo(const QString& testo, QWidget* genitore) : QRadioButton(testo, genitore) {
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

int OpzioneACapo::larghezzaIndicatore() const {
    // This is the indicator width, plus the label spacing, plus 2 px: where the caption starts,
    // the same in measuring and in painting.
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this) + 2;
}

int OpzioneACapo::heightForWidth(int larghezza) const {
    // The text gets at least 1 px, so even a very narrow width still measures a wrapped caption;
    // the 10000 px height only bounds the measuring box.
    const int testo = std::max(1, larghezza - larghezzaIndicatore());
    const QRect riquadro = fontMetrics().boundingRect(QRect(0, 0, testo, 10000), Qt::TextWordWrap, text());
    const int indicatore = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    return std::max(riquadro.height(), indicatore) + 2;
}

QSize OpzioneACapo::sizeHint() const {
    // The caption stays on one line if it fits in 560 px; a longer one takes 560 px and wraps.
    const int larghezza =
        std::min(kLarghezzaPreferita, fontMetrics().horizontalAdvance(text()) + larghezzaIndicatore() + 2);
    return {larghezza, heightForWidth(larghezza)};
}

QSize OpzioneACapo::minimumSizeHint() const { return {larghezzaIndicatore() + 40, heightForWidth(200)}; }

void OpzioneACapo::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    // The caption is cleared so the style draws only the circle; the wrapped text is drawn by hand
    // below.
    opzione.text.clear();
    const int indicatore = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    opzione.rect = QRect(0, 1, style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this), indicatore);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opzione, &pittore, this);
    pittore.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect testo(larghezzaIndicatore(), 0, width() - larghezzaIndicatore(), height());
    pittore.drawText(testo, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    if (hasFocus())
        pittore.drawRect(testo.adjusted(0, 0, -1, -1));
}

OpzioneACapo* Opzione(QWidget* genitore, const QString& nome, const QString& testo) {
    auto* opzione = new OpzioneACapo(testo, genitore);
    opzione->setObjectName(nome);
    return opzione;
}

}  // namespace velto
