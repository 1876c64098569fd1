/*
 * Builds and runs the procedure-support data window: three framed sections stacked in a column
 * (the amounts, the services inside with the incentive and the quota, the services outside with
 * the fee), then the O.K. footer. CreaControlli wires its signals only after Importi, Interno,
 * Esterno and Aliquote have set the box and group pointers the connections use. The two check-box
 * groups disable each other's box at the same index. The design amount caps the executed amount
 * when its box loses focus and again at O.K. The incentive button fills its box from
 * frmSUP_INCENTIVO. A successful O.K. turns the ticks into the two flag strings and hides the
 * window.
 */
#include "frmSUP_DATI.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "attivita_sup.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "frmSUP_INCENTIVO.h"
#include "piede_ok_sup.h"
#include "velto_gen.h"

namespace velto {

namespace {

// A box from 0 to the control's own highest value, with 2 decimals.
Decifield* Casella(QWidget* genitore, const char* nome) {
    auto* casella = new Decifield(genitore);
    casella->setObjectName(nome);
    casella->setValoreMin(0);
    casella->setNumeroCifreDecimali(2);
    return casella;
}

// The caps match the ranges LeggiCasoSUP enforces (1.5 for the incentive, 100 for the quota), so a
// case that reads fits its boxes.
Decifield* Percentuale(QWidget* genitore, const char* nome, double massimo, const char* suggerimento) {
    Decifield* casella = Casella(genitore, nome);
    casella->setValoreMax(massimo);
    casella->setToolTip(QString::fromUtf8(suggerimento));
    return casella;
}

// Importi later reads this title back to build the design box's caption.
QGroupBox* Riquadro(QWidget* genitore, const char* nome, const char* titolo) {
    auto* riquadro = new QGroupBox(QString::fromUtf8(titolo), genitore);
    riquadro->setObjectName(nome);
    return riquadro;
}

}  // namespace

void frmSUP_DATI::CreaControlli() {
    setWindowTitle("ATTIVITÀ DI SUPPORTO AL RESPONSABILE DEL PROCEDIMENTO");
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Importi());
    colonna->addWidget(Interno());
    colonna->addWidget(Esterno());
    btnOK_ = PiedeOKSUP(this, colonna);

    // Each lambda captures i by value, so box i of one group drives only box i of the other, in
    // both directions.
    for (int i = 0; i < ServiziSUP; ++i) {
        connect(chkAliquoteI_[i], &QCheckBox::toggled, this,
                [this, i] { chkAliquote_Click(chkAliquoteI_, chkAliquoteE_, i); });
        connect(chkAliquoteE_[i], &QCheckBox::toggled, this,
                [this, i] { chkAliquote_Click(chkAliquoteE_, chkAliquoteI_, i); });
    }
    // Leaving the design box resets the executed box's maximum to the design amount just typed.
    connect(dfImportoLavori_, &Decifield::LostFocus, this, &frmSUP_DATI::dfImportoLavori_LostFocus);
    connect(cmdCalcolaIncentivo_, &QPushButton::clicked, this, &frmSUP_DATI::cmdCalcolaIncentivo_Click);
    connect(btnOK_, &QPushButton::clicked, this, &frmSUP_DATI::btnOK_Click);
}

// The Euro emblem is shown only when Gen is not working in lire.
void frmSUP_DATI::AlCaricamento() {
    CentraForm(*this);
    Image1_->setVisible(!Gen.InLire());
}

QWidget* frmSUP_DATI::Importi() {
    auto* riquadro = Riquadro(this, "Frame4", "IMPORTI LAVORI");
    auto* griglia = new QGridLayout(riquadro);
    dfImportoLavori_ = Casella(riquadro, "dfImportoLavori");
    dfImportoLavoriEseguiti_ = Casella(riquadro, "dfImportoLavoriEseguiti");
    QLabel* progetto = Etichetta(riquadro, "Label1", "di PROGETTO a base di gara ");
    // The executed amount's maximum is the design amount: its message names
    // the design box as the window shows it.
    didascaliaProgetto_ = riquadro->title() + ' ' + progetto->text().trimmed();
    griglia->addWidget(progetto, 0, 0);
    griglia->addWidget(dfImportoLavori_, 0, 1);
    griglia->addWidget(Etichetta(riquadro, "Label2", "ESEGUITI"), 1, 0);
    griglia->addWidget(dfImportoLavoriEseguiti_, 1, 1);
    // The emblem spans both amount rows in column 2; the stretch on column 3 keeps the boxes at
    // their natural width.
    Image1_ = new EmblemaEuro(riquadro);
    Image1_->setObjectName("Image1");
    griglia->addWidget(Image1_, 0, 2, 2, 1);
    griglia->setColumnStretch(3, 1);
    return riquadro;
}

QWidget* frmSUP_DATI::Interno() {
    auto* riquadro = Riquadro(this, "Frame1", "Svolgimento delle attività all'interno dell'Amministrazione");
    auto* fila = new QHBoxLayout(riquadro);
    // This frame is named "Frame3(1)" and the outside one "Frame3(0)".
    fila->addWidget(Aliquote(chkAliquoteI_, "chkAliquoteI", "Frame3(1)"));
    auto* destra = new QGridLayout;
    destra->addWidget(Etichetta(riquadro, "Label3", "Percentuale di Incentivo Economico"), 0, 0, 1, 2);
    dfIncentivo_ =
        Percentuale(riquadro, "dfIncentivo", 1.5, "Secondo indicazioni del D.M. (GIUSTIZIA) n° 134 del 20-04-2000");
    destra->addWidget(dfIncentivo_, 1, 0);
    // The symbol font of the arrow does not exist here: the window's own
    // font draws it.
    cmdCalcolaIncentivo_ = Pulsante(riquadro, "cmdCalcolaIncentivo", QString::fromUtf8("◄"));
    cmdCalcolaIncentivo_->setFixedWidth(28);
    destra->addWidget(cmdCalcolaIncentivo_, 1, 1);
    QLabel* quota = Etichetta(riquadro, "Label4",
                              "Quota parte  determinata dall'Amministrazione per il Responsabile del Procedimento");
    quota->setWordWrap(true);
    destra->addWidget(quota, 2, 0, 1, 2);
    dfQuota_ =
        Percentuale(riquadro, "dfQuota", 100, "7% è il valore riportato nel D.M. (GIUSTIZIA) n° 134 del 20-04-2000");
    destra->addWidget(dfQuota_, 3, 0);
    destra->addWidget(Etichetta(riquadro, "Label5", "%"), 3, 1);
    // The stretch on row 4 keeps the incentive and quota controls at the top, beside the six check
    // boxes.
    destra->setRowStretch(4, 1);
    fila->addLayout(destra);
    return riquadro;
}

QWidget* frmSUP_DATI::Esterno() {
    auto* riquadro =
        Riquadro(this, "Frame2", "Incarico esterno di supporto alle attività del Responsabile del Procedimento");
    auto* fila = new QHBoxLayout(riquadro);
    fila->addWidget(Aliquote(chkAliquoteE_, "chkAliquoteE", "Frame3(0)"));
    auto* destra = new QVBoxLayout;
    QLabel* onorario = Etichetta(
        riquadro, "Label6", "Onorario per Progettazione e Direzione Lavori, al netto di spese e compensi accessori");
    onorario->setWordWrap(true);
    destra->addWidget(onorario);
    dfOnorario_ = Casella(riquadro, "dfOnorario");
    destra->addWidget(dfOnorario_);
    // The stretch keeps the fee label and box at the top of the column.
    destra->addStretch();
    fila->addLayout(destra);
    return riquadro;
}

// Fills `gruppo` in place with six boxes whose captions and tooltips come from kServiziSUP at the
// same index. The object names run from nome(1) to nome(6), one-based, while the array is
// zero-based.
QWidget* frmSUP_DATI::Aliquote(Gruppo& gruppo, const char* nome, const char* riquadro) {
    auto* frame = Riquadro(this, riquadro, "Aliquote parziali delle attività omogenee ( Tabella B6 )");
    auto* righe = new QVBoxLayout(frame);
    for (int i = 0; i < ServiziSUP; ++i) {
        gruppo[i] = new QCheckBox(QString::fromUtf8(kServiziSUP[i].didascalia), frame);
        gruppo[i]->setObjectName(QString("%1(%2)").arg(nome).arg(i + 1));
        gruppo[i]->setToolTip(QString::fromUtf8(kServiziSUP[i].suggerimento));
        righe->addWidget(gruppo[i]);
    }
    return frame;
}

void frmSUP_DATI::setAliquoteInterno(const std::string& flag) {
    // Carica comes before Spunta, which dereferences the group's box pointers.
    Carica();
    Spunta(chkAliquoteI_, flag);
}

void frmSUP_DATI::setAliquoteEsterno(const std::string& flag) {
    Carica();
    Spunta(chkAliquoteE_, flag);
}

// A box that changes state raises `toggled`, which runs its click handling.
void frmSUP_DATI::Spunta(Gruppo& gruppo, const std::string& flag) {
    // For example, "101000" ticks services 1 and 3 (indices 0 and 2) and clears the rest. A box
    // whose state does not change emits nothing, so its twin keeps the enabled state it had.
    for (int i = 0; i < ServiziSUP; ++i) gruppo[i]->setChecked(ServizioSvolto(flag, i));
}

std::string frmSUP_DATI::Flag(const Gruppo& gruppo) {
    std::string flag;
    // The six characters come in box order, '1' for ticked and '0' for clear, the same layout
    // setAliquoteInterno reads.
    for (const QCheckBox* casella : gruppo) flag += casella->isChecked() ? '1' : '0';
    return flag;
}

// A service is performed inside or outside, never both.
void frmSUP_DATI::chkAliquote_Click(const Gruppo& gruppo, Gruppo& gemelli, int i) {
    // Unticking a box enables its twin again; only the box at index i changes.
    gemelli[i]->setEnabled(!gruppo[i]->isChecked());
}

void frmSUP_DATI::dfImportoLavori_LostFocus() {
    // Also called from btnOK_Click. A design amount lowered later lowers the cap, and the caption
    // makes the refusal name the design box.
    dfImportoLavoriEseguiti_->setValoreMaxDa(dfImportoLavori_->Valore(), didascaliaProgetto_);
}

// The incentive box takes the window's percentage only after its O.K. The
// window starts from the option of the case, or the one chosen since.
void frmSUP_DATI::cmdCalcolaIncentivo_Click() {
    auto& incentivo = Istanza<frmSUP_INCENTIVO>();
    // The size band comes from the design amount in its box, not from the executed amount.
    incentivo.setImportoLavori(dfImportoLavori_->Valore());
    incentivo.Mostra();
    // TipodiUscita 0 means the window was closed without O.K.; the incentive box then keeps its
    // value.
    if (incentivo.TipodiUscita() != 0)
        dfIncentivo_->setValore(incentivo.Incentivo());
}

// Every box is tested again, the executed amount against the design amount
// now in its box (a design amount lowered after the executed one was typed).
void frmSUP_DATI::btnOK_Click() {
    // The design box is tested first because its value becomes the executed box's cap.
    if (!dfImportoLavori_->Accettabile()) {
        dfImportoLavori_->SegnalaRifiuto();
        return;
    }
    dfImportoLavori_LostFocus();
    // The boxes are tested in window order and the first refusal stops O.K. The window stays open,
    // and the flags keep the values of the previous successful O.K.
    for (Decifield* casella : {dfImportoLavoriEseguiti_, dfIncentivo_, dfQuota_, dfOnorario_}) {
        if (!casella->Accettabile()) {
            casella->SegnalaRifiuto();
            return;
        }
    }
    // The flags are taken only after every box passes.
    aliquoteInterno_ = Flag(chkAliquoteI_);
    aliquoteEsterno_ = Flag(chkAliquoteE_);
    Nascondi();
}

// These accessors hand out references through Controllo. The check-box accessors are one-based, 1
// to 6, and at() throws std::out_of_range for any other index, 0 included.
Decifield& frmSUP_DATI::dfImportoLavori() { return Controllo(dfImportoLavori_); }
Decifield& frmSUP_DATI::dfImportoLavoriEseguiti() { return Controllo(dfImportoLavoriEseguiti_); }
Decifield& frmSUP_DATI::dfOnorario() { return Controllo(dfOnorario_); }
Decifield& frmSUP_DATI::dfQuota() { return Controllo(dfQuota_); }
Decifield& frmSUP_DATI::dfIncentivo() { return Controllo(dfIncentivo_); }
QCheckBox& frmSUP_DATI::chkAliquoteI(int indice) { return Controllo(chkAliquoteI_.at(indice - 1)); }
QCheckBox& frmSUP_DATI::chkAliquoteE(int indice) { return Controllo(chkAliquoteE_.at(indice - 1)); }

}  // namespace velto
