/*
 * Builds the lower part shared by the bending-check windows. It is a row holding the RISULTATI
 * group, the NOTE group and a column with the two buttons, and under that row the centred drawing
 * surface. The caller's window owns every widget through Qt parents; the returned PiedeVerifica
 * only hands back pointers. A filter on the exit button empties the note when the button loses
 * focus.
 */
#include "piede_verifica.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "decifield.h"
#include "lavagna.h"

namespace velto {

namespace {

// The note of the load stays until the user leaves the exit button; the
// focus a message box or a popup takes away is not the user's.
class NotaAllUscita : public QObject {
public:
    // Parented to the button, so the filter is destroyed with it; the caller never keeps the
    // pointer.
    NotaAllUscita(QPushButton* esci, QLabel* nota) : QObject(esci), nota_(nota) { esci->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut) {
            // The cast is reached only for FocusOut events, which carry a QFocusEvent.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                nota_->setText("");
        }
        // The event is never consumed; the button still gets its focus change.
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QLabel* nota_;
};

}  // namespace

PiedeVerifica CreaPiedeVerifica(QWidget* finestra, QVBoxLayout* colonna, int pesoRisultati) {
    PiedeVerifica piede;
    auto* centro = new QHBoxLayout;
    colonna->addLayout(centro);
    auto* RISULTATI = new QGroupBox("RISULTATI", finestra);
    auto* risultati = new QGridLayout(RISULTATI);
    risultati->setVerticalSpacing(1);
    const char* didascalieRisultati[] = {"Distanza Asse neutro da bordo superiore [cm.]",
                                         "Tens. cls.  bordo superiore [Kg/cmq]", "Tens. cls.  bordo inferiore [Kg/cmq]",
                                         "Tens. acciaio più vicino bordo sup.  [Kg/cmq]",
                                         "Tens. acciaio più vicino bordo inf.  [kg/cmq]"};
    // Index 0 stays empty; box i sits on grid row i-1 beside its label and is locked, so the user
    // cannot type into it.
    for (int i = 1; i <= 5; ++i) {
        piede.dfOUT[i] = new Decifield(RISULTATI);
        piede.dfOUT[i]->setObjectName(QString("dfOUT(%1)").arg(i));
        piede.dfOUT[i]->setLocked(true);
        risultati->addWidget(Etichetta(RISULTATI, didascalieRisultati[i - 1]), i - 1, 0);
        risultati->addWidget(piede.dfOUT[i], i - 1, 1);
    }
    // The results take pesoRisultati stretch shares and the note takes one; with 2, the results
    // get twice the note's extra width.
    centro->addWidget(RISULTATI, pesoRisultati);
    auto* NOTE = new QGroupBox("NOTE", finestra);
    auto* note = new QVBoxLayout(NOTE);
    piede.Label_NOTA = Etichetta(NOTE, "Label_NOTA", "");
    piede.Label_NOTA->setWordWrap(true);
    note->addWidget(piede.Label_NOTA);
    centro->addWidget(NOTE, 1);
    auto* pulsanti = new QVBoxLayout;
    piede.ComCalcola = Pulsante(finestra, "ComCalcola", "CALCOLA");
    // The exit button shows only the platform close icon, with its name given by the tooltip.
    piede.ComEsci = Pulsante(finestra, "ComEsci", "");
    piede.ComEsci->setIcon(finestra->style()->standardIcon(QStyle::SP_DialogCloseButton));
    piede.ComEsci->setToolTip("Esci");
    new NotaAllUscita(piede.ComEsci, piede.Label_NOTA);
    pulsanti->addWidget(piede.ComCalcola);
    pulsanti->addWidget(piede.ComEsci);
    centro->addLayout(pulsanti);

    piede.lavagna = new Lavagna(finestra);
    piede.lavagna->setObjectName("Lavagna");
    // Stretch 0 and centred, so the surface keeps its own size under the row.
    colonna->addWidget(piede.lavagna, 0, Qt::AlignHCenter);
    return piede;
}

}  // namespace velto
