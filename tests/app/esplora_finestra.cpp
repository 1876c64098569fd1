/*
 * Drives a window through what a user would do and gathers the faults seen after each step.
 * Esplora checks the window as it opened, then gives one Esploratore the named moves, then every
 * check box and option button, every non-editable list and every number box. Each step goes
 * through Passo, which lays the window out, records where each control stands, runs the action,
 * lays out again, and then looks for cut texts and moved controls. Faults pile up in the explorer
 * and are returned once each. AggiungiDifetti merges them into a test's list with the window's
 * name in front.
 */
#include "esplora_finestra.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <functional>

#include "misure_finestra.h"

namespace velto::test {

namespace {

// Layouts place their controls when their posted requests are delivered, as
// the event loop would before the user sees the window again.
void Impagina() {
    // Repeated so that requests posted while earlier ones are delivered, such as a child's layout
    // resizing its parent, are delivered too.
    for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

bool Utilizzabile(const QWidget* w, const QWidget& finestra) {
    // Null gives false, so a QPointer whose widget was deleted can be passed. A control inside a
    // hidden panel is not counted as usable.
    return w && w->isVisibleTo(&finestra) && w->isEnabled();
}

// The integer part of `numero` with thousands dots.
QString ConPunti(double numero) {
    // The sign and the decimals are dropped, so 1234567.8 becomes "1234567".
    QString cifre = QString::number(std::trunc(std::abs(numero)), 'f', 0);
    // Dots go in from the right: "1234567" gets one before index 4 and then one before index 1,
    // giving "1.234.567". The test i > 0 keeps a dot from ever leading.
    for (int i = static_cast<int>(cifre.size()) - 3; i > 0; i -= 3) cifre.insert(i, '.');
    return cifre;
}

// A money amount: the boxes of the amounts pair, named for what they hold,
// and the one amount of the one-amount dialog.
bool Importo(const QWidget& casella) {
    const QString nome = casella.objectName();
    // Decided by object name alone.
    return nome.contains("Importo") || nome.contains("Acconti") || nome == "Wholefield1" || nome == "Decifield1";
}

QString Testo(const QString& segno, double intero, int decimali, QChar cifra) {
    // For example, Testo("-", 1500, 2, '9') gives "-1.500,99"; with no decimals there is no comma.
    return segno + ConPunti(intero) + (decimali > 0 ? "," + QString(decimali, cifra) : "");
}

// The widest texts a number box shows. A box with a maximum of its own: its
// extremes with every decimal, and the figure just under each. A money
// amount: up to 999.999.999.999 Lire or 999.999.999,99 Euro (the same money).
// Any other box, a result included: a figure of five digits with every
// decimal, signed where the box takes negatives.
QStringList TestiPiuLarghi(const QWidget& casella) {
    const double massimo = casella.property("ValoreMax").toDouble();
    const double minimo = casella.property("ValoreMin").toDouble();
    const QVariant cifre = casella.property("NumeroCifreDecimali");
    const int decimali = cifre.isValid() ? cifre.toInt() : 0;
    QStringList testi;
    // Limits under 1e12 are the box's own. Larger maxima fall through to the fixed widths below.
    if (massimo < 1e12) {
        for (const double estremo : {massimo, minimo}) {
            // A zero extreme adds nothing, and a positive minimum is narrower than the maximum.
            // With max 1500, min -20 and 2 decimals the texts are "1.500,00", "1.499,99", "-20,00"
            // and "-19,99".
            if (estremo == 0 || (estremo == minimo && minimo > 0))
                continue;
            const QString segno = estremo < 0 ? "-" : "";
            testi << Testo(segno, estremo, decimali, '0');
            if (std::abs(estremo) >= 1)
                testi << Testo(segno, std::abs(estremo) - 1, decimali, '9');
        }
        return testi;
    }
    if (Importo(casella))
        return {decimali > 0 ? Testo("", 999999999, decimali, '9') : Testo("", 999999999999.0, 0, '9')};
    testi << Testo("", 99999, decimali, '9');
    if (minimo < 0)
        testi << Testo("-", 99999, decimali, '9');
    return testi;
}

// Holds the window by reference, so it must not outlive it.
class Esploratore {
public:
    explicit Esploratore(QWidget& finestra) : finestra_(finestra) {}

    // With cambiaMisura the window's own entry leaves the snapshot, so only its size change goes
    // unreported; its controls are still compared.
    void Passo(const QString& cosa, const std::function<void()>& azione, bool cambiaMisura = false) {
        Impagina();
        Posti prima = PostiDeiControlli(finestra_);
        if (cambiaMisura)
            prima.erase(&finestra_);
        azione();
        Impagina();
        // An action that hid or unloaded the window leaves nothing to check.
        if (!finestra_.isVisible())
            return;
        Annota(cosa, TestiTagliati(finestra_));
        Annota(cosa, Spostati(prima, PostiDeiControlli(finestra_)));
    }
    void Annota(const QString& cosa, const QStringList& difetti) {
        for (const QString& difetto : difetti) difetti_ << cosa + ": " + difetto;
    }

    void Mossa(QString mossa) {
        // A leading '+' marks a move that is allowed to resize the window.
        const bool cambiaMisura = mossa.startsWith('+');
        if (cambiaMisura)
            mossa.remove(0, 1);
        const QString nome = mossa.section('=', 0, 0);
        auto* controllo = finestra_.findChild<QWidget*>(nome);
        auto* pulsante = qobject_cast<QAbstractButton*>(controllo);
        auto* riga = controllo ? controllo->findChild<QLineEdit*>() : nullptr;
        // A move with '=' needs a line edit inside the control, and one without needs a button.
        // For "DF_01=-15000" the name is "DF_01" and the text typed is "-15000". A mismatch is
        // noted as a fault and nothing is done.
        if (!Utilizzabile(controllo, finestra_) || (mossa.contains('=') ? !riga : !pulsante)) {
            difetti_ << "no control to use for " + mossa;
            return;
        }
        if (pulsante)
            Passo(
                "after " + nome, [pulsante] { pulsante->click(); }, cambiaMisura);
        else
            Passo(
                "after " + mossa, [riga, testo = mossa.section('=', 1)] { riga->setText(testo); }, cambiaMisura);
    }

    void Scelte() {
        const auto scelte = finestra_.findChildren<QAbstractButton*>();
        // A QPointer, since a click may unload the window and delete the button; Utilizzabile then
        // sees null.
        for (QPointer<QAbstractButton> scelta : scelte) {
            if (!qobject_cast<QCheckBox*>(scelta) && !qobject_cast<QRadioButton*>(scelta))
                continue;
            // Clicking an option that is already checked would change nothing.
            if (!Utilizzabile(scelta, finestra_) || (qobject_cast<QRadioButton*>(scelta) && scelta->isChecked()))
                continue;
            // The option that was chosen beside it, to choose again afterwards.
            QPointer<QAbstractButton> prima;
            // The option buttons directly under the same parent are taken as its group.
            if (qobject_cast<QRadioButton*>(scelta))
                for (auto* altra : scelta->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                    if (altra->isChecked())
                        prima = altra;
            const QString nome = Descrizione(*scelta);
            Passo("after ticking " + nome, [scelta] { scelta->click(); });
            // A check box is clicked back. For an option button, the one checked before is chosen
            // again if it is still usable.
            if (qobject_cast<QCheckBox*>(scelta) && Utilizzabile(scelta, finestra_))
                Passo("after unticking " + nome, [scelta] { scelta->click(); });
            else if (Utilizzabile(prima, finestra_))
                Passo("after choosing " + Descrizione(*prima) + " again", [prima] { prima->click(); });
        }
    }

    void Elenchi() {
        for (QPointer<QComboBox> elenco : finestra_.findChildren<QComboBox*>()) {
            if (!Utilizzabile(elenco, finestra_) || elenco->isEditable())
                continue;
            const int iniziale = elenco->currentIndex();
            const QString nome = Descrizione(*elenco);
            // activated is emitted as well, because setCurrentIndex alone does not emit it, so
            // handlers of a user's pick also run.
            const auto scegli = [elenco](int voce) {
                if (!elenco)
                    return;
                elenco->setCurrentIndex(voce);
                emit elenco->activated(voce);
            };
            // The pointer is checked every turn, since a pick may delete the list.
            for (int voce = 0; elenco && voce < elenco->count(); ++voce)
                if (voce != iniziale && Utilizzabile(elenco, finestra_))
                    Passo(QString("after picking \"%1\" in %2").arg(elenco->itemText(voce), nome),
                          [scegli, voce] { scegli(voce); });
            if (Utilizzabile(elenco, finestra_))
                Passo("after picking the first choice again in " + nome, [scegli, iniziale] { scegli(iniziale); });
        }
    }

    void NumeriPiuLarghi() {
        for (QPointer<QWidget> casella : finestra_.findChildren<QWidget*>()) {
            if (!casella->inherits("velto::ControlloNumerico") || !casella->isVisibleTo(&finestra_))
                continue;
            auto* riga = casella->findChild<QLineEdit*>();
            // The value is kept so the box gets it back once the widest texts have been tried.
            const QVariant valore = casella->property("Valore");
            for (const QString& testo : TestiPiuLarghi(*casella))
                Passo(QString("with %1 holding %2").arg(Descrizione(*casella), testo),
                      [riga, testo] { riga->setText(testo); });
            if (casella)
                casella->setProperty("Valore", valore);
        }
    }

    // Duplicates go, and the first appearance of each keeps its place.
    QStringList Difetti() const {
        QStringList difetti = difetti_;
        difetti.removeDuplicates();
        return difetti;
    }

private:
    QWidget& finestra_;
    QStringList difetti_;
};

}  // namespace

QStringList Esplora(QWidget& finestra, const QStringList& mosse, bool centrata) {
    Esploratore esploratore(finestra);
    Impagina();
    if (centrata)
        esploratore.Annota("opened", NonCentrata(finestra));
    esploratore.Annota("opened", TestiTagliati(finestra));
    for (const QString& mossa : mosse) esploratore.Mossa(mossa);
    esploratore.Scelte();
    esploratore.Elenchi();
    esploratore.NumeriPiuLarghi();
    return esploratore.Difetti();
}

void AggiungiDifetti(QStringList& difetti, const QWidget& finestra, const QStringList& nuovi) {
    for (const QString& difetto : nuovi) {
        const QString riga = finestra.objectName() + " " + difetto;
        // Checked against the whole list, so a fault already added for any window is not added
        // again.
        if (!difetti.contains(riga))
            difetti << riga;
    }
}

}  // namespace velto::test
