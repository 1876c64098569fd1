/*
 * Runs a scripted chain of expected dialogs and message boxes while a routine under test runs.
 * Steps are queued first; Esegui then installs a message responder and a 5 ms timer and calls the
 * routine. On each tick, Sorveglia compares the active modal window with the next step and acts in
 * it through Rispondi and Imposta. Message boxes reach RispondiMessaggio instead. Windows and
 * messages the script did not expect are recorded as errors and closed or given a cautious answer,
 * and Rapporto lists the steps done, the steps not reached and the errors.
 */
#include "catena_dialoghi.h"

#include "controllo_base.h"
#include "figlio.h"
#include "finestra.h"
#include "finestra_attiva.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace velto::test {

namespace {

// Types a text key by key into a box that has the focus.
void Digita(QWidget& casella, const QString& testo) {
    // A newline becomes Return. An ASCII character goes through keyClick with its char. Any other
    // character has no key code, so it is sent as a key event carrying the character as its text
    // with Key_unknown.
    for (const QChar carattere : testo) {
        if (carattere == QLatin1Char('\n'))
            QTest::keyClick(&casella, Qt::Key_Return);
        else if (carattere.unicode() < 128)
            QTest::keyClick(&casella, carattere.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &casella, Qt::Key_unknown, QString(carattere), Qt::NoModifier);
    }
}

// Booleans appear as "vero" or "falso" in step descriptions and errors; every other value uses
// QVariant::toString.
QString TestoValore(const QVariant& valore) {
    return valore.typeId() == QMetaType::Bool ? (valore.toBool() ? "vero" : "falso") : valore.toString();
}

// The answer that lets a routine unwind from a box nobody expected.
velto::Risposta RispostaPrudente(velto::Pulsanti pulsanti) {
    // Returns the answer that commits least: Annulla where the box offers it, No for a yes/no box,
    // OK for an OK-only box.
    switch (pulsanti) {
    case velto::Pulsanti::OKAnnulla:
    case velto::Pulsanti::SiNoAnnulla: return velto::Risposta::Annulla;
    case velto::Pulsanti::SiNo: return velto::Risposta::No;
    case velto::Pulsanti::OK: break;
    }
    return velto::Risposta::OK;
}

// Longest a whole chain may take before the script gives up on it.
constexpr int kTempoMassimoMs = 60000;

}  // namespace

// When the focus is in a writable box, the focus first moves to the next control in the tab chain
// that is in this window, visible, enabled, Tab-reachable and not writable, and Esc is sent there.
// With no focus at all, Esc goes to the window itself.
void PremiEsc(QWidget& finestra) {
    if (!FinestraAttivaDi(finestra))
        return;
    QWidget* fuoco = finestra.focusWidget();
    if (velto::CasellaScrivibile(fuoco)) {
        // The focus chain is circular, so the loop stops when it comes back to the box. If no
        // control qualifies, the focus stays where it was and Esc goes to the box.
        for (QWidget* prossimo = fuoco->nextInFocusChain(); prossimo != fuoco;
             prossimo = prossimo->nextInFocusChain()) {
            if (prossimo->window() == &finestra && prossimo->isVisible() && prossimo->isEnabled() &&
                (prossimo->focusPolicy() & Qt::TabFocus) && !velto::CasellaScrivibile(prossimo)) {
                prossimo->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        // The focus is read again because setFocus may have moved it.
        fuoco = finestra.focusWidget();
    }
    QTest::keyClick(fuoco ? fuoco : &finestra, Qt::Key_Escape);
}

// Each step holds the window name (or message text), the values to set, the action, the button,
// the answer for a message, and an optional check.
CatenaDialoghi& CatenaDialoghi::Premi(const QString& finestra, Valori valori, const QString& pulsante) {
    passi_.push_back({finestra, std::move(valori), Azione::Pulsante, pulsante, velto::Risposta::OK, {}});
    return *this;
}

CatenaDialoghi& CatenaDialoghi::Chiudi(const QString& finestra, Valori valori) {
    passi_.push_back({finestra, std::move(valori), Azione::Chiusura, {}, velto::Risposta::OK, {}});
    return *this;
}

CatenaDialoghi& CatenaDialoghi::Esc(const QString& finestra, Valori valori) {
    passi_.push_back({finestra, std::move(valori), Azione::Esc, {}, velto::Risposta::OK, {}});
    return *this;
}

// The message text is stored in the window-name field; RispondiMessaggio matches it as a substring
// of the message actually shown.
CatenaDialoghi& CatenaDialoghi::Messaggio(const QString& testo, velto::Risposta risposta) {
    passi_.push_back({testo, {}, Azione::Messaggio, {}, risposta, {}});
    return *this;
}

CatenaDialoghi& CatenaDialoghi::Intestazione(Valori valori) {
    return Premi("frmGEN_Intestazione", std::move(valori), "Command1");
}

CatenaDialoghi& CatenaDialoghi::Variazione(Valori intestazione) {
    return Intestazione(std::move(intestazione)).Premi("frmGEN_NuovoCaso", {}, "cmdVARIAZIONE");
}

CatenaDialoghi& CatenaDialoghi::NuovaParcella(Valori intestazione) {
    return Intestazione(std::move(intestazione)).Premi("frmGEN_NuovoCaso", {}, "cmdNuova");
}

CatenaDialoghi& CatenaDialoghi::Acconti(Valori valori) { return Premi("frmGEN_Acconti", std::move(valori), "OK"); }

CatenaDialoghi& CatenaDialoghi::Criteri(Valori valori) { return Premi("frmPER_Criteri", std::move(valori), "btnOK"); }

// The check is attached to the first Premi step, so it runs before that button is pressed. The
// chain then expects two messages and the exit button of the same window.
CatenaDialoghi& CatenaDialoghi::ConversioneInEuro(const QString& pulsante, const QString& didascalia,
                                                  const QString& esito) {
    return Premi("frmGEN_Conversione", {}, pulsante)
        .Controlla([pulsante, didascalia](QWidget& finestra) {
            auto* bottone = Figlio<QAbstractButton>(finestra, pulsante);
            EXPECT_EQ(bottone->text(), didascalia);
            EXPECT_TRUE(bottone->isEnabled());
        })
        .Messaggio("CASO IN EURO")
        .Messaggio(esito)
        .Premi("frmGEN_Conversione", {}, "cmdESCI");
}

// The check attaches to the last window step queued. On an empty chain, or after a message step,
// it is recorded as an error instead and shows up in Rapporto.
CatenaDialoghi& CatenaDialoghi::Controlla(std::function<void(QWidget&)> verifica) {
    if (passi_.empty() || passi_.back().azione == Azione::Messaggio)
        errori_ << "Controlla() must follow a window step";
    else
        passi_.back().verifica = std::move(verifica);
    return *this;
}

// Completa() is expected to hold; when it does not, the failure prints the whole Rapporto.
void CatenaDialoghi::EseguiCompleta(const std::function<void()>& routine) {
    Esegui(routine);
    EXPECT_TRUE(Completa()) << Rapporto().toStdString();
}

CatenaDialoghi& CatenaDialoghi::OgniFinestra(std::function<void(QWidget&)> osserva) {
    osserva_ = std::move(osserva);
    return *this;
}

// The responder is installed before the routine so that every box it shows is answered by
// RispondiMessaggio. Windows already visible are recorded so they are never taken for unexpected
// ones. The timer and responder are removed once the routine returns.
void CatenaDialoghi::Esegui(const std::function<void()>& routine) {
    velto::ImpostaRisponditore([this](const velto::MessaggioMostrato& m) { return RispondiMessaggio(m); });
    QElapsedTimer orologio;
    orologio.start();
    QTimer sorveglianza;
    sorveglianza.setInterval(5);
    // The timer fires only while an event loop runs, which here means inside the modal loops of
    // the windows the routine shows. Past 60 s, prossimo_ jumps to the end, so every later window
    // counts as unexpected and is closed.
    QObject::connect(&sorveglianza, &QTimer::timeout, [this, &orologio] {
        if (orologio.elapsed() > kTempoMassimoMs && prossimo_ < passi_.size()) {
            Errore("the chain took too long: steps left over are dropped");
            prossimo_ = passi_.size();
        }
        Sorveglia();
    });
    sorveglianza.start();
    giaAperte_.clear();
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible())
            giaAperte_ << finestra;
    routine();
    sorveglianza.stop();
    velto::ImpostaRisponditore({});
}

void CatenaDialoghi::Sorveglia() {
    // While a deferred click is pending, nothing is done, so the same window cannot be answered
    // twice before its button is pressed.
    if (clicInAttesa_)
        return;
    QWidget* finestra = QApplication::activeModalWidget();
    if (!finestra || !finestra->isVisible()) {
        tentativiChiusura_ = 0;
        return;
    }
    // A window whose button handler is still running is skipped until that handler returns.
    if (std::find(inCorso_.begin(), inCorso_.end(), finestra) != inCorso_.end())
        return;
    if (prossimo_ < passi_.size() && passi_[prossimo_].azione != Azione::Messaggio &&
        passi_[prossimo_].finestra == finestra->objectName()) {
        tentativiChiusura_ = 0;
        const Passo passo = passi_[prossimo_++];  // taken before acting: the action may open the next window
        registro_ << Descrizione(passo);
        Rispondi(*finestra, passo);
        return;
    }
    // The window the routine runs in, modal in the test as in the program, is
    // the active modal one again for a moment after a dialog of the routine
    // has gone (longer on a slow machine): it is not a window that appeared.
    if (giaAperte_.contains(finestra))
        return;
    ChiudiInattesa(*finestra);
}

void CatenaDialoghi::ChiudiInattesa(QWidget& finestra) {
    // The error is reported only on the first attempt for a window. The counter reaches 1 to 4 on
    // the close attempts, and from 5 on the window is hidden. The counter resets when no modal
    // window is shown or when a step matches.
    if (tentativiChiusura_++ == 0) {
        const QString atteso = prossimo_ < passi_.size() ? Descrizione(passi_[prossimo_]) : "nothing";
        Errore(QString("window %1 appeared, the script expected %2").arg(finestra.objectName(), atteso));
    }
    if (tentativiChiusura_ < 5)
        finestra.close();
    else
        finestra.hide();  // it refuses its close box: hide it so the routine can end
}

// The stages run in this order: active window, check, observer, values, action. Any stage that
// fails closes the window, so the routine can go on.
void CatenaDialoghi::Rispondi(QWidget& finestra, const Passo& passo) {
    // What the step checks, types and presses is the user's in the window in
    // front of them.
    if (!FinestraAttivaDi(finestra)) {
        Errore(QString("%1: never active, nothing done in it").arg(finestra.objectName()));
        finestra.close();
        return;
    }
    if (passo.verifica) {
        try {
            passo.verifica(finestra);
        } catch (const FiglioMancante& mancante) {
            Errore(QString::fromStdString(mancante.what()));
            finestra.close();
            return;
        }
    }
    if (osserva_) {
        // While the observer runs, any message it raises gets the cautious answer and does not
        // consume a script step.
        osservando_ = true;
        osserva_(finestra);
        osservando_ = false;
    }
    // Any error added while setting values means a value could not be set, and the window is
    // closed without pressing anything.
    const int erroriPrima = errori_.size();
    for (const auto& [nome, valore] : passo.valori) Imposta(finestra, nome, valore);
    if (errori_.size() > erroriPrima) {
        finestra.close();
        return;
    }
    switch (passo.azione) {
    case Azione::Pulsante: {
        auto* pulsante = finestra.findChild<QAbstractButton*>(passo.pulsante);
        if (!pulsante || !pulsante->isVisible() || !pulsante->isEnabled()) {
            Errore(QString("%1: no button %2 that can be pressed; its named children: %3")
                       .arg(finestra.objectName(), passo.pulsante, NomiDeiFigli(finestra)));
            finestra.close();
            return;
        }
        // As a user's press: the box being left runs its tests first, and
        // one that refuses keeps the focus while the button does nothing.
        if (!pulsante->hasFocus() && !velto::ControlloBase::LasciaFocus(finestra))
            break;
        pulsante->setFocus(Qt::MouseFocusReason);
        // A date box left refuses the date typed by taking the focus back.
        if (finestra.focusWidget() != pulsante)
            break;
        // Pressed from the event loop rather than from inside this check: a
        // window the button shows modally is then answered by the checks
        // that follow (a timer never fires inside its own handler).
        // While its handler runs (a window it shows is answered meanwhile),
        // the window of the button is left alone: it is answered again only
        // once the handler has done its work.
        clicInAttesa_ = true;
        // The QPointer becomes null if the button is destroyed before the timer fires. Passing
        // contesto_ as the context drops the call if contesto_ is destroyed first.
        QTimer::singleShot(0, &contesto_, [this, premuto = QPointer<QAbstractButton>(pulsante)] {
            clicInAttesa_ = false;
            if (!premuto)
                return;
            QWidget* propria = premuto->window();
            // inCorso_ works as a stack, so nested handlers each shield their own window until
            // they return.
            inCorso_.push_back(propria);
            premuto->click();
            inCorso_.pop_back();
        });
        break;
    }
    case Azione::Chiusura: finestra.close(); break;
    case Azione::Esc: PremiEsc(finestra); break;
    case Azione::Messaggio: break;
    }
}

void CatenaDialoghi::Imposta(QWidget& finestra, const QString& nome, const QVariant& valore) {
    auto* controllo = finestra.findChild<QWidget*>(nome);
    if (!controllo || !controllo->isVisible() || !controllo->isEnabled()) {
        Errore(QString("%1: no control %2 that can be used; its named children: %3")
                   .arg(finestra.objectName(), nome, NomiDeiFigli(finestra)));
        return;
    }
    if (auto* opzione = qobject_cast<QAbstractButton*>(controllo)) {
        // A single click toggles the button. If it still does not match, for example on a radio
        // button that a click cannot uncheck, an error is recorded.
        if (opzione->isChecked() != valore.toBool())
            opzione->click();
        if (opzione->isChecked() != valore.toBool())
            Errore(QString("%1: %2 cannot be set to %3").arg(finestra.objectName(), nome, TestoValore(valore)));
        return;
    }
    if (auto* lista = qobject_cast<QComboBox*>(controllo)) {
        const int voce = lista->findText(valore.toString(), Qt::MatchExactly);
        if (voce < 0) {
            Errore(QString("%1: %2 has no item %3").arg(finestra.objectName(), nome, valore.toString()));
            return;
        }
        lista->setCurrentIndex(voce);
        // Emitted by hand because setCurrentIndex does not emit activated, which Qt sends only on
        // a user's choice.
        emit lista->activated(voce);
        return;
    }
    if (auto* data = qobject_cast<QDateEdit*>(controllo)) {
        if (valore.typeId() == QMetaType::QDate) {
            data->setFocus(Qt::MouseFocusReason);
            data->setDate(valore.toDate());
            if (data->date() != valore.toDate())
                Errore(QString("%1: %2 cannot show %3").arg(finestra.objectName(), nome, valore.toDate().toString()));
        } else {
            // Entered with Tab, which selects the whole date: the keys typed
            // replace it, to be read as the box is left. The focus moves in
            // and out of the box only in the active window.
            if (!QTest::qWaitFor([data] { return QApplication::activeWindow() == data->window(); })) {
                Errore(QString("%1: not active, %2 cannot be typed in").arg(finestra.objectName(), nome));
                return;
            }
            data->setFocus(Qt::TabFocusReason);
            Digita(*data, valore.toString());
        }
        return;
    }
    // A control with a "Valore" property takes a non-string value directly as a double. A QString
    // value falls through and is typed instead.
    if (controllo->property("Valore").isValid() && valore.typeId() != QMetaType::QString) {
        controllo->setProperty("Valore", valore.toDouble());
        return;
    }
    QWidget* casella = controllo;
    // For a composite control, the text goes to its first QLineEdit child.
    if (!qobject_cast<QPlainTextEdit*>(casella) && !qobject_cast<QTextEdit*>(casella) &&
        !qobject_cast<QLineEdit*>(casella))
        casella = controllo->findChild<QLineEdit*>();
    if (!casella) {
        Errore(QString("%1: %2 takes no typed text").arg(finestra.objectName(), nome));
        return;
    }
    casella->setFocus(Qt::MouseFocusReason);
    // Selecting everything first makes typing replace the old text. An empty value clears the
    // selection with Delete.
    if (auto* testo = qobject_cast<QPlainTextEdit*>(casella))
        testo->selectAll();
    else if (auto* ricco = qobject_cast<QTextEdit*>(casella))
        ricco->selectAll();
    else
        static_cast<QLineEdit*>(casella)->selectAll();
    if (valore.toString().isEmpty())
        QTest::keyClick(casella, Qt::Key_Delete);
    else
        Digita(*casella, valore.toString());
}

velto::Risposta CatenaDialoghi::RispondiMessaggio(const velto::MessaggioMostrato& messaggio) {
    // Every message is recorded in messaggi_, whether or not it matches a step.
    messaggi_.push_back(messaggio);
    if (osservando_)
        return RispostaPrudente(messaggio.pulsanti);
    // The match is by substring: Messaggio("CASO IN EURO") answers any message whose text contains
    // that phrase.
    if (prossimo_ < passi_.size() && passi_[prossimo_].azione == Azione::Messaggio &&
        messaggio.testo.contains(passi_[prossimo_].finestra)) {
        const Passo& passo = passi_[prossimo_++];
        registro_ << Descrizione(passo);
        return passo.risposta;
    }
    const QString atteso = prossimo_ < passi_.size() ? Descrizione(passi_[prossimo_]) : "nothing";
    Errore(QString("message \"%1\" appeared, the script expected %2").arg(messaggio.testo, atteso));
    return RispostaPrudente(messaggio.pulsanti);
}

// Produces, for example, "frmGEN_Acconti [chk=vero, df=3] -> OK"; a message step reads as: message
// containing "text".
QString CatenaDialoghi::Descrizione(const Passo& passo) const {
    if (passo.azione == Azione::Messaggio)
        return QString("message containing \"%1\"").arg(passo.finestra);
    QStringList valori;
    for (const auto& [nome, valore] : passo.valori) valori << nome + "=" + TestoValore(valore);
    const QString azione = passo.azione == Azione::Pulsante   ? passo.pulsante
                           : passo.azione == Azione::Chiusura ? QString("close box")
                                                              : QString("Esc");
    return QString("%1 [%2] -> %3").arg(passo.finestra, valori.join(", "), azione);
}

void CatenaDialoghi::Errore(const QString& testo) { errori_ << testo; }

// Done steps come first, then the steps not reached, then the errors, one per line.
QString CatenaDialoghi::Rapporto() const {
    QStringList righe;
    for (const QString& fatto : registro_) righe << "done: " + fatto;
    for (std::size_t i = prossimo_; i < passi_.size(); ++i) righe << "not reached: " + Descrizione(passi_[i]);
    for (const QString& errore : errori_) righe << "ERROR: " + errore;
    return righe.join('\n');
}

}  // namespace velto::test
