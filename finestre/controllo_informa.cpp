/*
 * Builds and shows the about window of an input control. The constructor stacks, centred from the
 * top, a read-only picture of the control, the title in bold, the version, a sunken line, the
 * description, another line and the default OK button. The window deletes itself when closed, so
 * the QPointer a library keeps becomes null after each closing and MostraInformaControllo builds a
 * new window on the next call.
 */
#include "controllo_informa.h"
#include "carattere_fisso.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QFrame* Riga(QWidget* parent) {
    auto* riga = new QFrame(parent);
    riga->setFrameShape(QFrame::HLine);
    riga->setFrameShadow(QFrame::Sunken);
    return riga;
}

}  // namespace

InformaControllo::InformaControllo(const TestiInforma& testi, QWidget* parent) : QDialog(parent) {
    setObjectName("frmInforma");
    setWindowTitle(testi.didascalia);
    setAttribute(Qt::WA_DeleteOnClose);

    // The picture: the control itself as it looks with the focus.
    auto* immagine = new QLineEdit(testi.esempio, this);
    immagine->setObjectName("imgControllo");
    immagine->setReadOnly(true);
    // Taking no focus, the picture never shows a caret or a selection, and OK is left as the
    // widget that takes the focus.
    immagine->setFocusPolicy(Qt::NoFocus);
    immagine->setAlignment(Qt::AlignHCenter);
    immagine->setFixedWidth(160);
    QPalette palette = immagine->palette();
    // The base colour is the control's colour on focus, so the picture shows the control as it
    // looks while being typed in.
    palette.setColor(QPalette::Base, testi.colore);
    palette.setColor(QPalette::Text, Qt::black);
    immagine->setPalette(palette);

    auto* lblTitle = new QLabel(testi.titolo, this);
    lblTitle->setObjectName("lblTitle");
    QFont grassetto = lblTitle->font();
    grassetto.setBold(true);
    lblTitle->setFont(grassetto);
    auto* lblVersion = new QLabel(testi.versione, this);
    lblVersion->setObjectName("lblVersion");
    auto* lblDescription = new QLabel(testi.descrizione, this);
    lblDescription->setObjectName("lblDescription");
    lblDescription->setFont(CarattereFisso(0, "Courier New"));
    auto* cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    // As the default button, OK is pressed by Enter, which closes the window.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(immagine, 0, Qt::AlignHCenter);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(lblVersion, 0, Qt::AlignHCenter);
    layout->addWidget(Riga(this));
    layout->addWidget(lblDescription);
    layout->addWidget(Riga(this));
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
}

void MostraInformaControllo(QPointer<InformaControllo>& finestra, const TestiInforma& testi, QWidget* parent) {
    if (!finestra)
        finestra = new InformaControllo(testi, parent);
    finestra->exec();
}

}  // namespace velto
