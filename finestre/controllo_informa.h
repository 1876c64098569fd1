#pragma once
// The about window of an input control (`frmInforma`): a picture of the
// control, its title, version and description, and "OK", which closes the
// window and discards it. Each control library keeps its own single instance.
#include <QColor>
#include <QDialog>
#include <QPointer>

namespace velto {

struct TestiInforma {
    QString didascalia;   // window caption
    QString titolo;       // lblTitle
    QString versione;     // lblVersion
    QString descrizione;  // lblDescription, lines joined by line feeds
    QString esempio;      // the text shown in the control's picture
    QColor colore;        // the control's colour on focus, for its picture
};

class InformaControllo : public QDialog {
    Q_OBJECT
public:
    InformaControllo(const TestiInforma& testi, QWidget* parent);
};

// Creates the library's about window when it does not exist and shows it modally.
void MostraInformaControllo(QPointer<InformaControllo>& finestra, const TestiInforma& testi, QWidget* parent);

}  // namespace velto
