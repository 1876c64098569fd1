#pragma once
// What a calculation shows stands on screen only beside the data it was made
// on. The results (boxes and labels), the markers of the values over their
// allowable ones, the verdict and a drawing of them go as soon as any box,
// list or option of the window changes, by the user or by the window itself
// (a rule that fills a box from a choice, a dialog's value written back),
// and stay away until the next calculation; the same value written back
// into a box, or a choice made again, leaves them. Every window that calculates
// from its data ties its results to them here, once per load:
//
//   class frmVER_Xxx : public velto::Finestra {
//       void CreaControlli() override {
//           ...every control built...
//           risultati_.Lega(*this, {{dfOUT_1, lblVerdetto}, {lblAttenzione}, {optVista},
//                                   [this] { /* the drawing back to its sketch */ }});
//       }
//       void ComCalcola_Click() {
//           ...the results written...
//           risultati_.Mostrati();
//       }
//       velto::RisultatiLegati risultati_;
//   };
//
// The window's data are its line boxes (the text box inside every input
// control too), its lists and its option and tick buttons, but those of the
// results and those the window says are no data (an option that only
// switches what is shown). Data the window reads from elsewhere (a dialog's
// choice with no box of its own) take the results away through Azzera.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace velto {

class RisultatiLegati {
public:
    struct Legame {
        // Emptied: a box shows no figure and reads 0, a label shows no text.
        std::vector<QWidget*> risultati;
        // Hidden.
        std::vector<QWidget*> segni;
        // Controls whose changes are no change of the data.
        std::vector<QWidget*> nonDati;
        // What else goes with the results (a verdict, a drawing), when some
        // are shown.
        std::function<void()> azzera;
    };

    // Ties the results of the controls of `finestra`, just built, to its
    // data; no result is shown.
    void Lega(QWidget& finestra, const Legame& legame);
    // A calculation has shown its results, from the data now on screen.
    void Mostrati();
    // The data changed: whatever results are shown go.
    void Azzera();

private:
    // A box, list or option signals a change: the results go when the data
    // differ from those they were calculated on.
    void Cambio();
    QStringList Dati() const;
    void Svuota();

    // The controls of the last load: gone with it.
    std::vector<QPointer<QWidget>> risultati_, segni_, dati_;
    std::function<void()> azzera_;
    QStringList fotografia_;  // the data of the results shown
    bool mostrati_ = false;
};

}  // namespace velto
