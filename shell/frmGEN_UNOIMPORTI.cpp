#include "frmGEN_UNOIMPORTI.h"

#include "decifield.h"
#include "emblema_euro.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmGEN_UNOIMPORTI::frmGEN_UNOIMPORTI() { setObjectName("frmGEN_UNOIMPORTI"); }

void frmGEN_UNOIMPORTI::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    Frame_ = new QGroupBox(this);
    Frame_->setObjectName("Frame");
    auto* griglia = new QGridLayout(Frame_);
    auto etichetta = [&](const char* nome, const char* testo) {
        auto* label = new QLabel(testo, Frame_);
        label->setObjectName(nome);
        return label;
    };
    Label1_ = etichetta("Label1", "CLASSE/CATEGORIA");
    Label11_ = etichetta("Label11", "");
    Label2_ = etichetta("Label2", "TARIFFA");
    Label21_ = etichetta("Label21", "");
    Line1_ = new QFrame(Frame_);
    Line1_->setObjectName("Line1");
    Line1_->setFrameShape(QFrame::HLine);
    Wholefield1_ = new velto::Wholefield(Frame_);
    Wholefield1_->setObjectName("Wholefield1");
    Decifield1_ = new velto::Decifield(Frame_);
    Decifield1_->setObjectName("Decifield1");
    Decifield1_->setValoreMin(0);
    Decifield1_->setNumeroCifreDecimali(2);
    emblema_ = new velto::EmblemaEuro(Frame_);
    emblema_->setObjectName("Image1");
    griglia->addWidget(Label1_, 0, 0);
    griglia->addWidget(Label11_, 0, 1, 1, 2);
    griglia->addWidget(Label2_, 1, 0);
    griglia->addWidget(Label21_, 1, 1, 1, 2);
    griglia->addWidget(Line1_, 2, 0, 1, 3);
    griglia->addWidget(Wholefield1_, 3, 1);
    griglia->addWidget(Decifield1_, 3, 1);
    griglia->addWidget(emblema_, 3, 2);
    griglia->setColumnMinimumWidth(1, 200);
    colonna->addWidget(Frame_);
    cmdOK_ = new QPushButton("&O.K.", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setAutoDefault(false);
    colonna->addWidget(cmdOK_, 0, Qt::AlignHCenter);
    setMinimumWidth(480);
    connect(cmdOK_, &QPushButton::clicked, this, &frmGEN_UNOIMPORTI::cmdOK_Click);
}

void frmGEN_UNOIMPORTI::AlCaricamento() {
    velto::CentraForm(*this);
    const bool lire = velto::Gen.InLire();
    Wholefield1_->setVisible(lire);
    Decifield1_->setVisible(!lire);
    emblema_->setVisible(!lire);
}

void frmGEN_UNOIMPORTI::cmdOK_Click() {
    velto::ControlloNumerico* casella = velto::Gen.InLire() ? static_cast<velto::ControlloNumerico*>(Wholefield1_)
                                                            : Decifield1_;
    if (!casella->Accettabile()) {
        casella->setFocus(Qt::OtherFocusReason);  // a refused value is never handed to the caller
        return;
    }
    Nascondi();
}

QGroupBox& frmGEN_UNOIMPORTI::Frame() {
    Carica();
    return *Frame_;
}

QLabel& frmGEN_UNOIMPORTI::Label1() {
    Carica();
    return *Label1_;
}

QLabel& frmGEN_UNOIMPORTI::Label2() {
    Carica();
    return *Label2_;
}

QLabel& frmGEN_UNOIMPORTI::Label11() {
    Carica();
    return *Label11_;
}

QLabel& frmGEN_UNOIMPORTI::Label21() {
    Carica();
    return *Label21_;
}

QFrame& frmGEN_UNOIMPORTI::Line1() {
    Carica();
    return *Line1_;
}

velto::Wholefield& frmGEN_UNOIMPORTI::Wholefield1() {
    Carica();
    return *Wholefield1_;
}

velto::Decifield& frmGEN_UNOIMPORTI::Decifield1() {
    Carica();
    return *Decifield1_;
}
