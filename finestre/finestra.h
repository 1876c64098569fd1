#pragma once
// The window layer every dialog of the program stands on.
//
// A window is one object for the whole run; its controls come and go:
//
//   Carica()      load: builds the controls in their initial state
//                 (CreaControlli) and runs the load handler (AlCaricamento).
//                 Does nothing when the window is already loaded.
//   Mostra()      modal show: loads when needed, shows, runs the activation
//                 handler (AllAttivazione) once, and returns when the window
//                 has been hidden or unloaded.
//   Nascondi()    hide: the modal show ends, controls keep their values.
//   Scarica()     unload by code: the modal show ends and the controls are
//                 destroyed, so the next load starts them afresh, and the
//                 window's size with them (no size, minimum or maximum
//                 stays for the next caller). The window's own members
//                 (its public properties) stay as they are: what a dialog
//                 collected outlives its unload.
//
// Every show, and every show again of a window that only hid, puts the
// window in front of the window in use (the one it is shown for: its
// transient parent, above which a window manager keeps it) and makes it the
// active window, with the focus shown on its first control that takes
// input (PrimaFermata, ordine_tab.h) unless its activation handler gives the
// focus to a control of its own: the keys go where the focus is drawn, the
// first time and every time after.
// Tab and Shift+Tab go through the controls in the order the window shows
// them at that moment.
// A window that does not place itself (CentraForm) opens the first time
// where Qt puts it, over the window in use, and every time after where it
// stood when it went (where the user moved it, too).
//
// A close from the close box and the Esc key on the window are the same
// user action: the handler AllaChiusuraDallUtente runs (it may refuse, and
// then the window stays open), `TipodiUscita` becomes 0 and the window
// unloads. A close by code (Scarica, Nascondi) never runs that handler. `TipodiUscita` is -1
// from every load on, so a caller tells the two kinds of end apart.
// Esc typed in a box the user writes in (CasellaScrivibile) is a key of the
// box, never a close: a stray Esc loses no text and ends no entry. With the
// focus on a button or a list, Esc closes the window.
// Enter on a button presses it, as Space does. Enter on an option or a
// check box presses the O.K. it confirms (PulsanteOK), as a dialog's
// default button does; the boxes keep their own Enter (the input controls'
// message, a new line in a multi-line box), and so do the lists.
//
// Writing a window:
//
//   class frmXXX_Nome : public velto::Finestra {
//   public:
//       QString Risposta;                      // public property, kept
//   protected:
//       void CreaControlli() override {        // controls, parent `this`, built
//           auto* colonna = new QVBoxLayout(this);  // with controlli_nominati.h
//           ok_ = velto::PiedeOK(this, colonna, "cmdOK");
//           connect(ok_, &QPushButton::clicked, this, [this] {
//               Risposta = "SI";
//               Scarica();                     // or Nascondi()
//           });
//       }
//       void AlCaricamento() override { velto::CentraForm(*this); }
//   private:
//       QPushButton* ok_ = nullptr;
//   };
//
//   auto& f = velto::Istanza<frmXXX_Nome>();   // the one shared instance
//   f.Mostra();
//   if (f.TipodiUscita() == 0) ...             // closed from the close box
//
// Windows do not call QDialog::accept/reject/done/close themselves: the
// layer's calls above say what kind of end it is. Tests close a window as
// the user would with close() or an Esc key press.
#include <QDialog>

class QAbstractButton;

namespace velto {

class Finestra : public QDialog {
    Q_OBJECT
public:
    explicit Finestra(QWidget* genitore = nullptr);
    ~Finestra() override;

    void Carica();
    void Mostra();
    // Modeless show (the main window stays usable); showing it again brings
    // the same window forward. The activation handler runs on each call.
    void MostraNonModale();
    void Nascondi();
    void Scarica();

    bool Caricata() const { return caricata_; }
    // -1 from every load and every show on; 0 after a close from the close
    // box or Esc.
    int TipodiUscita() const { return tipodiUscita_; }

protected:
    // Builds the controls in their initial state, with `this` as parent.
    // Runs at every load; the previous controls are gone by then.
    virtual void CreaControlli() = 0;
    // Load handler: runs after CreaControlli at every load.
    virtual void AlCaricamento() {}
    // Activation handler: runs once per show, after the window is visible.
    virtual void AllAttivazione() {}
    // The user closes the window (close box or Esc). Return false to keep it
    // open; a handler may also hide the window itself and return false.
    virtual bool AllaChiusuraDallUtente() { return true; }
    // Unload handler: runs at every unload, by code or by the user.
    virtual void AlloScaricamento() {}

    // A control handed to the window's callers: the window loads first when
    // needed, so the control exists (QLabel& Label3() { return
    // Controllo(Label3_); }).
    template <class T>
    T& Controllo(T* const& controllo) {
        Carica();
        return *controllo;
    }

    void closeEvent(QCloseEvent* evento) override;
    // As it appears the window is at least as wide as its title needs
    // (LarghezzaPerTitolo, within the screen), and a window centred while
    // hidden is centred again with the size it shows.
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Tab and Shift+Tab: the next stop in reading order (FermataDopo).
    bool focusNextPrevChild(bool avanti) override;

public slots:
    void reject() override;  // Esc and the close box end up here

private:
    // Shows the window, or brings it forward when it is on screen already,
    // and runs the activation handler.
    void compari();
    // The first control that takes input takes the focus, shown.
    const QWidget* focusSulPrimo();
    void chiusuraDallUtente();
    void distruggiControlli();

    bool caricata_ = false;
    bool chiusuraDaCodice_ = false;
    int tipodiUscita_ = -1;
};

// A box the user writes text in: a line, multi-line, number or date box not
// read-only, or a list that takes typed text.
bool CasellaScrivibile(const QWidget* controllo);

// The O.K. that confirms what `controllo` chooses: an O.K. button ("&O.K."
// or "O.K", whatever it is called: Command1, cmdOK, OKButton...) shown in
// the frame around it, else in the frame around that, up to the window (an
// O.K. belongs to the frame it stands in: a panel with its own O.K. confirms
// with that). Null when there is none, or one frame shows two.
QAbstractButton* PulsanteOK(const QWidget& controllo);

// Keeps a shared instance in the list that ScaricaFinestre goes through.
Finestra* TieniIstanza(Finestra* finestra);

// The one shared instance of a window, created on first use and kept for the
// whole run (never destroyed: windows outlive every caller).
template <class T>
T& Istanza() {
    static T* istanza = static_cast<T*>(TieniIstanza(new T()));
    return *istanza;
}

// Unloads every loaded shared instance by code (Scarica): tests start each
// case with no window loaded. The instances' own members stay as they are.
void ScaricaFinestre();

// The width a top-level window needs for a window manager's title bar to
// show `titolo` whole: the title in the bold face of the program's font,
// beside the window's icon and its three buttons.
int LarghezzaPerTitolo(const QString& titolo);

// Moves a window so that it stands in the middle of the primary screen, the
// frame a window manager draws around it, without changing its size; a
// window never sized yet takes its natural size (with the height its
// wrapped captions need, within the screen). The frame is known only once a
// window has been shown: the window is centred without it, every time, so
// that a window opened again stands where it stood the first time. A hidden
// Finestra is centred again when it appears: its caller may still change
// what it shows.
void CentraForm(QWidget& finestra);

}  // namespace velto
