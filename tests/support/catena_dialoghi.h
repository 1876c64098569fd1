#pragma once
// Scripted answers for a chain of modal dialogs: a test writes what the user
// does in each window, in order, then runs an input routine; the routine
// goes through its real dialogs and the script answers them as they appear.
//
//   using velto::test::CatenaDialoghi;
//   CatenaDialoghi catena;
//   catena.Premi("frmGEN_Intestazione", {{"txtCommittente", "Comune di Roma"}}, "Command1")
//       .Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE")    // or .Variazione({{...}})
//       .Premi("frmGEN_Classe", {{"comClasse", "3"}, {"comCategoria", "c"}}, "cmdCONFERMA")
//       .Controlla([](QWidget& classe) {      // the window as it was shown,
//           EXPECT_EQ(...);                    // before the values go in
//       })
//       .Premi("frmGEN_Classe", {}, "cmdFINE")
//       .Messaggio("VALORE NON ACCETTABILE")   // a message box in between
//       .Chiudi("frmGEN_Acconti");             // the close box
//   catena.Esegui([] { InputDatiXXX(); });
//   EXPECT_TRUE(catena.Completa()) << catena.Rapporto();  // or EseguiCompleta
//
// A window is named by its objectName (the windows of the program carry
// their own name: "frmGEN_Classe"), a control by its objectName inside the
// window. Values go in as a user puts them, in the order given:
//   - option button or check box, bool: clicked when it must change (a
//     disabled one cannot be: that is an error of the script);
//   - list (QComboBox), text: the item with that text is picked;
//   - text box (QPlainTextEdit, QTextEdit, QLineEdit), text: the old text is
//     selected and the new one typed key by key ("\n" is Return), so the
//     box's own key filter applies;
//   - input control (a widget with the property "Valore"): a text is typed
//     into its box key by key (Italian form, "1234,56"); a number is
//     written into "Valore" directly;
//   - date box (QDateEdit, the date picker), QDate: the date is picked, as
//     from its calendar (one it cannot show is an error of the script); a
//     text ("31012008" or "31/01/2008"): the box is entered with Tab and
//     the text typed key by key, to be read whole as the box is left.
// A button is pressed as a user presses it: the box being left runs its
// tests first, so a value out of its limits or a date that does not exist
// complains, and a box that refuses keeps the focus while the button does
// nothing.
//
// Message boxes (velto::Messaggio) are steps too: Esegui installs its own
// responder, and each box must match the next step (its text containing the
// given text), which gives the answer. A box raised while a window step's
// values go in or its button is pressed comes right after that step in the
// script. Every box shown is kept in Messaggi(), with title, icon, buttons.
//
// Whatever does not match the script (another window, a message not
// expected, a step left over, a control missing or disabled, with the names
// of the window's children) is recorded in Rapporto(); the unexpected window
// is closed from its close box so that the routine unwinds instead of
// waiting forever.
#include "messaggio.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Readable QString values in the failures of GoogleTest.
inline void PrintTo(const QString& testo, std::ostream* uscita) { *uscita << '"' << testo.toStdString() << '"'; }

namespace velto::test {

using Valori = std::vector<std::pair<QString, QVariant>>;

// Esc on the window as a user presses it to close it: typed in a box it
// would be a key of the box, so the user first takes the focus out of the
// boxes, to the next control in the Tab order that is not one (a button, a
// list); leaving the box runs its tests.
void PremiEsc(QWidget& finestra);

class CatenaDialoghi {
public:
    // The window `finestra` appears: put `valori` in, then press the button
    // named `pulsante`.
    CatenaDialoghi& Premi(const QString& finestra, Valori valori, const QString& pulsante);
    // The window appears: put `valori` in, then close it from its close box.
    CatenaDialoghi& Chiudi(const QString& finestra, Valori valori = {});
    // The window appears: put `valori` in, then press Esc (PremiEsc).
    CatenaDialoghi& Esc(const QString& finestra, Valori valori = {});
    // A message box whose text contains `testo` appears; answer `risposta`.
    CatenaDialoghi& Messaggio(const QString& testo, velto::Risposta risposta = velto::Risposta::OK);
    // Runs `verifica` on the window of the last step when it appears, before
    // its values go in (presets, captions, what is shown or hidden). A child
    // look-up in it that fails (figlio.h) closes the window.
    CatenaDialoghi& Controlla(std::function<void(QWidget&)> verifica);

    // The steps every fee kind's entry opens and ends with: the case header
    // confirmed with `valori` (its O.K.); the header, then the question on
    // the saved case answered "VARIAZIONE" or "NUOVA PARCELLA"; the advances
    // dialog confirmed with `valori`.
    CatenaDialoghi& Intestazione(Valori valori = {});
    CatenaDialoghi& Variazione(Valori intestazione = {});
    CatenaDialoghi& NuovaParcella(Valori intestazione = {});
    CatenaDialoghi& Acconti(Valori valori = {});
    // The criteria window before a statement, confirmed with `valori`.
    CatenaDialoghi& Criteri(Valori valori = {});
    // The Euro conversion window: the fee kind's button `pulsante`, shown
    // with the caption `didascalia`, pressed; the question confirmed (it
    // speaks of the Euro case of the kind, whether there is one or not); the
    // message holding `esito`; the window closed with its exit button.
    CatenaDialoghi& ConversioneInEuro(const QString& pulsante, const QString& didascalia, const QString& esito);
    // Runs `osserva` on the window of every window step when it appears,
    // after the step's own check and before its values go in (a test that
    // measures every window of a routine). Message boxes raised meanwhile are
    // no steps of the script: they are kept in Messaggi() and answered O.K.,
    // Annulla or No.
    CatenaDialoghi& OgniFinestra(std::function<void(QWidget&)> osserva);

    // Runs the routine, answering its windows. The message responder is the
    // script's while it runs and the real message box afterwards.
    void Esegui(const std::function<void()>& routine);
    // Runs the routine as Esegui does; the test fails, with the report,
    // unless the chain is complete.
    void EseguiCompleta(const std::function<void()>& routine);

    // Every step taken and nothing unexpected.
    bool Completa() const { return errori_.isEmpty() && prossimo_ == passi_.size(); }
    // What happened, step by step, and what went wrong.
    QString Rapporto() const;
    const std::vector<velto::MessaggioMostrato>& Messaggi() const { return messaggi_; }

private:
    enum class Azione { Pulsante, Chiusura, Esc, Messaggio };
    struct Passo {
        QString finestra;  // or the text of a message
        Valori valori;
        Azione azione;
        QString pulsante;
        velto::Risposta risposta = velto::Risposta::OK;
        std::function<void(QWidget&)> verifica;
    };

    void Sorveglia();
    void ChiudiInattesa(QWidget& finestra);
    void Rispondi(QWidget& finestra, const Passo& passo);
    void Imposta(QWidget& finestra, const QString& nome, const QVariant& valore);
    velto::Risposta RispondiMessaggio(const velto::MessaggioMostrato& messaggio);
    QString Descrizione(const Passo& passo) const;
    void Errore(const QString& testo);

    std::vector<Passo> passi_;
    std::size_t prossimo_ = 0;
    QStringList registro_;
    QStringList errori_;
    std::vector<velto::MessaggioMostrato> messaggi_;
    std::function<void(QWidget&)> osserva_;
    bool osservando_ = false;
    int tentativiChiusura_ = 0;
    bool clicInAttesa_ = false;      // a button press not yet delivered
    std::vector<QWidget*> inCorso_;  // windows whose button's handler is running
    QWidgetList giaAperte_;          // on screen before the routine: the caller's, not its own
    QObject contesto_;               // a press still pending when the chain is gone is dropped
};

}  // namespace velto::test
