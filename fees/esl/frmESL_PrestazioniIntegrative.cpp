/*
 * Builds the supplementary services dialog: four frames of lettered boxes, plus a staff row under
 * the works-direction frame tied to box l4. CompletaDirezione builds that row while the boxes are
 * created. DopoLaSpunta hides the row after the load when l4 is clear, and Check17_Click shows or
 * hides it with every later change of l4. Accettabile then checks the staff count before O.K. may
 * close.
 */
#include "frmESL_PrestazioniIntegrative.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "caso_esl.h"
#include "controlli_nominati.h"
#include "wholefield.h"

namespace velto {

namespace {

// clang-format off
constexpr frmESL_Prestazioni::Servizio kPreliminare[] = {
    {"m", " m  - Piano economico e finanziario di massima"},
    {"n", " n  - Capitolato speciale e prestazionale"},
    {"o1", " o1 -  Relazione di indagine geotecnica"},
    {"o2", " o2 -  Relazione di indagine idrologica"},
    {"o3", " o3 -  Relazione di indagine idraulica"},
    {"o4", " o4 -  Relazione di indagine sismica"},
    {"o5", " o5 -  Relazione di indagine archeologica"},
};
constexpr frmESL_Prestazioni::Servizio kDefinitivo[] = {
    {"p", " p  - Studio di inserimento urbanistico"},
    {"q", " q  - Schema di contratto, capitolato speciale d'appalto"},
    {"r1", " r1  - Relazione di indagine geotecnica"},
    {"r2", " r2 -  Relazione di indagine idrologica"},
    {"r3", " r3 -  Relazione di indagine idraulica"},
    {"r4", " r4 -  Relazione di indagine sismica"},
};
constexpr frmESL_Prestazioni::Servizio kEsecutivo[] = {
    {"s", " s  - Piano di manutenzione dell'opera"},
};
constexpr frmESL_Prestazioni::Servizio kDirezione[] = {
    {"l2", " l2  - Controllo aggiornamento elaborati di progetto, aggiornamento dei manuali d'uso e manutenzione"},
    {"l3", " l3 - Coordinamento e supervisione dell'ufficio di direzione lavori"},
    {"l4", " l4 -  Ufficio della direzione lavori, per ogni addetto con qualifica di direttore operativo."},
};
// clang-format on

constexpr int kL4 = 16;  // Check17

}  // namespace

frmESL_PrestazioniIntegrative::frmESL_PrestazioniIntegrative()
    : frmESL_Prestazioni("frmESL_PrestazioniIntegrative",
                         " PARCELLA PROGETTAZIONE E D.L. D.M. 4-4-01 : ALIQUOTE INTEGRATIVE",
                         {kPreliminare, kDefinitivo, kEsecutivo, kDirezione}) {}

// CreaControlli calls this only after the works-direction boxes exist, so Check_[kL4] is already
// in place. kL4 counts 7 preliminary, 6 definitive and 1 executive box, plus l2 and l3, giving
// index 16, the box named Check17.
void frmESL_PrestazioniIntegrative::CompletaDirezione(QGroupBox& frame, QVBoxLayout& colonna) {
    auto* addetti = new QHBoxLayout;
    Label1_ = Etichetta(&frame, "Label1", "Numero addetti");
    numeroaddetti_ = new Wholefield(&frame);
    numeroaddetti_->setObjectName("numeroaddetti");
    numeroaddetti_->setValoreMax(kMassimoAddettiESL);
    addetti->addWidget(Label1_);
    addetti->addWidget(numeroaddetti_);
    addetti->addStretch();
    colonna.addLayout(addetti);
    TieniIlPosto({Label1_, numeroaddetti_});
    // Reacts to every change of l4, by the user or by the load.
    connect(Check_[kL4], &QCheckBox::toggled, this, &frmESL_PrestazioniIntegrative::Check17_Click);
}

void frmESL_PrestazioniIntegrative::DopoLaSpunta() {
    // toggled fires only on a change of state. A load that leaves l4 clear therefore never reaches
    // Check17_Click, and this step hides the row for that case.
    if (!Check_[kL4]->isChecked()) {
        Label1_->hide();
        numeroaddetti_->hide();
    }
}

// Setting the count to 0 when l4 is unticked means a hidden row never carries a staff count into
// the lotto.
void frmESL_PrestazioniIntegrative::Check17_Click(bool spuntata) {
    Label1_->setVisible(spuntata);
    numeroaddetti_->setVisible(spuntata);
    if (!spuntata)
        numeroaddetti_->setValore(0);
}

// The staff box is shown while l4 is ticked: l4 is charged per staff
// member, so with none it would be saved and charge nothing.
bool frmESL_PrestazioniIntegrative::Accettabile() {
    // isVisibleTo(this) tests the row's own state, whatever the window's. The row is not visible
    // to the window when l4 is clear or when the works-direction frame is hidden. In either case
    // O.K. passes without checking the count.
    if (!numeroaddetti_->isVisibleTo(this))
        return true;
    // The box's own check comes first, and the refusal uses the box's own message.
    if (!numeroaddetti_->Accettabile()) {
        numeroaddetti_->SegnalaRifiuto();
        return false;
    }
    // Zero lies inside the box's range, so only this check refuses it.
    if (numeroaddetti_->Valore() == 0) {
        numeroaddetti_->SegnalaRifiutoFinestra(
            "Zero !\nLA PRESTAZIONE l4 RICHIEDE IL NUMERO DEGLI ADDETTI:\n"
            "SCRIVERLO, OPPURE TOGLIERE LA SPUNTA A l4");
        return false;
    }
    return true;
}

Wholefield& frmESL_PrestazioniIntegrative::numeroaddetti() { return Controllo(numeroaddetti_); }

}  // namespace velto
