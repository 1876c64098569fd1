// The keyboard's way through every window the program opens, met as the
// window measures meet them (the menus, the load dialogs, the fee entries):
// each opens, every time it opens, with the focus drawn on its first control
// that takes input, where the keys go, and Tab goes through its controls in
// the order the window shows them (PercorriTab).
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "dialoghi_carichi.h"
#include "entrate_parcelle.h"
#include "esplora_finestra.h"
#include "misure_comune.h"
#include "percorso_tab.h"

namespace {

// The windows whose activation gives the focus to a control of their choice,
// not to the first one.
// clang-format off
const std::map<QString, QString> kPrimoScelto = {
    // The exit button: the note shown at the opening stays until the focus
    // leaves it.
    {"frmVER_FLESS_T1", "ComEsci"}, {"frmVER_FLESS_C1", "ComEsci"},
    {"frmVER_SOLAIO_P", "ComEsci"}, {"frmVER_SBALZI_P", "ComEsci"},
    // The calculation, once the input scheme is shown.
    {"frmVER_SOLAIO_TRALIC", "ComCalcola"},
};
// clang-format on

// Forgets the windows that hide.
class Chiusure : public QObject {
public:
    explicit Chiusure(std::set<const QObject*>& aperte) : aperte_(aperte) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Hide)
            aperte_.erase(oggetto);
        return false;
    }

private:
    std::set<const QObject*>& aperte_;
};

class PercorsoTab : public velto::test::ProvaMisure {
protected:
    void Percorri(QWidget& finestra) {
        velto::test::Apertura apertura;
        if (const auto scelto = kPrimoScelto.find(finestra.objectName()); scelto != kPrimoScelto.end())
            apertura.primo = scelto->second;
        apertura.nuova = aperte_.insert(&finestra).second;
        finestra.installEventFilter(&chiusure_);
        velto::test::AggiungiDifetti(difetti, finestra, velto::test::PercorriTab(finestra, apertura));
    }
    std::function<void(QWidget&)> percorri = [this](QWidget& finestra) { Percorri(finestra); };

private:
    // The windows walked that are still open: the fee entries come back to
    // a window that stayed open under a dialog of its own.
    std::set<const QObject*> aperte_;
    Chiusure chiusure_{aperte_};
};

TEST_F(PercorsoTab, FinestreDeiMenu) {
    EXPECT_GT(ProvaFinestreDeiMenu([this](QWidget& finestra, bool) { Percorri(finestra); }), 10);
}

TEST_F(PercorsoTab, DialoghiDeiCarichi) {
    for (const velto::test::DialogoDeiCarichi& dialogo : velto::test::DialoghiDeiCarichi())
        EXPECT_TRUE(ProvaModale(dialogo.apri, percorri));
}

TEST_F(PercorsoTab, DialoghiDegliInserimenti) { velto::test::PercorriInserimenti(percorri, registro_.messaggi); }

}  // namespace
