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
#include <vector>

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
    // Whether the window opens now, not met again while it stayed open.
    bool Apre(QWidget& finestra) {
        finestra.installEventFilter(&chiusure_);
        return aperte_.insert(&finestra).second;
    }
    void Percorri(QWidget& finestra) { Percorri(finestra, Apre(finestra)); }
    void Percorri(QWidget& finestra, bool nuova) {
        velto::test::Apertura apertura;
        if (const auto scelto = kPrimoScelto.find(finestra.objectName()); scelto != kPrimoScelto.end())
            apertura.primo = scelto->second;
        apertura.nuova = nuova;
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

// The change of case of every kind whose options were chosen other than the
// first: each window opens where it opened for the new case, an option group
// counting at its first option's place, so on the option chosen, where Enter
// presses O.K.; and Tab goes through it as ever.
TEST_F(PercorsoTab, VariazioniConAltreScelte) {
    // Each window by name and title, each time it opens: where it opened.
    std::map<QString, std::vector<QStringList>> aperture;
    std::map<QString, std::size_t> riaperte;
    const auto chiave = [](const QWidget& finestra) { return finestra.objectName() + " " + finestra.windowTitle(); };
    velto::test::PercorriVariazioniConAltreScelte(
        [&](QWidget& finestra) {
            if (finestra.objectName() == "frmGEN_Intestazione")
                aperture.clear();  // the next kind's entry
            if (Apre(finestra))
                aperture[chiave(finestra)].push_back(velto::test::DoveApre(finestra));
        },
        [&](QWidget& finestra) {
            if (finestra.objectName() == "frmGEN_Intestazione")
                riaperte.clear();
            const bool nuova = Apre(finestra);
            if (nuova) {
                const std::vector<QStringList>& prima = aperture[chiave(finestra)];
                const std::size_t volta = riaperte[chiave(finestra)]++;
                const QString ora = velto::test::DoveApre(finestra).front();
                if (volta < prima.size() && !prima[volta].contains(ora))
                    velto::test::AggiungiDifetti(
                        difetti, finestra,
                        {QString("the change of case opens on %1, the new case on %2").arg(ora, prima[volta].front())});
            }
            Percorri(finestra, nuova);
        },
        registro_.messaggi);
}

}  // namespace
