/*
 * Builds the seismic dialog with two frames of three options each. The first holds the protection
 * coefficient I (Option1 to Option3) and the second the reduction of live loads (Option4 to
 * Option6), all kept in one Option_ array indexed 0 to 5. AlCaricamento gives each group a default
 * choice when it has none, so a preset made before showing survives.
 */
#include "frmSTRUTTURE_CarichiSismici.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "controlli_carichi.h"
#include "controlli_nominati.h"

namespace velto {

void frmSTRUTTURE_CarichiSismici::CreaControlli() {
    setWindowTitle("Azioni sismiche");
    auto* colonna = new QVBoxLayout(this);
    auto* ok = Pulsante(this, "OKButton", "&O.K.");
    connect(ok, &QPushButton::clicked, this, &frmSTRUTTURE_CarichiSismici::OKButton_Click);
    // clang-format off
    const char* const titoli[2] = {"Coefficiente di protezione sismica I",
                                   "Coefficiente di riduzione dei sovraccarichi accidentali"};
    const char* const didascalie[6] = {
        "Opera di importanza primaria per le necessità della protezione civile   I= 1,4",
        "Opere con particolare rischio per le caratteristiche d'uso  I= 1,2",
        "Opere normali  I= 1,0",
        "Locali d'abitazione, uffici non aperti al pubblico, alberghi, coperture, balconi",
        "Locali suscettibili di affollamento ( uffici aperti al pubblico, ristoranti,caffè, banche, aule scolastiche, caserme, ospedali ecc.)",
        "Locali suscettibili di grande affollamento ( sale per convegni o spettacoli, chiese, tribune, negozi, archivi, biblioteche, depositi, magazzini,laboratori, officine,rimesse, parcheggi,contenitori, scale ecc.)",
    };
    // clang-format on
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        auto* riquadro = new QGroupBox(titoli[gruppo], this);
        // Worked: group 0 gives Frame1 and group 1 gives Frame2.
        riquadro->setObjectName(QString("Frame%1").arg(gruppo + 1));
        auto* opzioni = new QVBoxLayout(riquadro);
        // Worked: group 0 fills indexes 0 to 2 (Option1 to Option3), and group 1 fills indexes 3
        // to 5 (Option4 to Option6).
        for (int i = gruppo * 3; i < gruppo * 3 + 3; ++i) {
            Option_[i] = Opzione(riquadro, QString("Option%1").arg(i + 1), didascalie[i]);
            opzioni->addWidget(Option_[i]);
        }
        colonna->addWidget(riquadro);
    }
    colonna->addWidget(ok, 0, Qt::AlignRight);
    // Only the width is fixed; the long captions of the second frame set the height.
    setFixedWidth(640);
}

void frmSTRUTTURE_CarichiSismici::AlCaricamento() {
    // A group with no choice takes I = 1.0 (Option3) and s = 0.33 (Option4).
    const auto predefinita = [this](int primo, int scelta) {
        if (!Option_[primo]->isChecked() && !Option_[primo + 1]->isChecked() && !Option_[primo + 2]->isChecked())
            Option_[scelta]->setChecked(true);
    };
    // The group starting at index 0 falls back to index 2 (Option3), and the group starting at
    // index 3 falls back to index 3 (Option4).
    predefinita(0, 2);
    predefinita(3, 3);
    CentraForm(*this);
}

}  // namespace velto
