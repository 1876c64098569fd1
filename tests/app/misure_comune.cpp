/*
 * Implements the measuring fixture. ProvaModale waits for the next modal window, runs the opener,
 * then tries and closes that window from inside the wait; EsploraModale and ProvaFinestreDeiMenu
 * build on it. Misura keys each window by its name, its title and the sorted descriptions of its
 * controls, and compares its geometry with the first one seen under that key. TearDown shows each
 * distinct recorded message box for real, then fails with any faults gathered.
 */
#include "misure_comune.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "esplora_finestra.h"
#include "finestra.h"
#include "frmGEN_Main.h"
#include "misure_finestra.h"
#include "modale.h"
#include "programma_pronto.h"
#include "velto_gen.h"

namespace velto::test {

namespace {

// A modal window of the program, unloaded as by code; anything else closed.
void Chiudi(QWidget& finestra) {
    if (auto* propria = qobject_cast<Finestra*>(&finestra))
        propria->Scarica();
    else
        finestra.close();
    // If the window is still shown after unloading or closing, it is hidden.
    if (finestra.isVisible())
        finestra.hide();
}

// Whether an item of the menus opens a window or a program: not a submenu,
// a separator, a disabled item or ESCI, nor an item of the fee menus.
bool VoceDaProvare(const QAction& voce) {
    // Items with no object name are skipped too.
    if (voce.menu() || !voce.isEnabled() || voce.isSeparator() || voce.objectName() == "File_Esci" ||
        voce.objectName().isEmpty())
        return false;
    // Each associated object's chain of parents is walked, so an item anywhere under the fee menus
    // is left out.
    for (QObject* oggetto : voce.associatedObjects())
        for (QObject* menu = oggetto; menu; menu = menu->parent())
            if (menu->objectName() == "mnu_Parcelle_Item" || menu->objectName() == "mnu_Parcelle_E_Item")
                return false;
    return true;
}

}  // namespace

void ProvaMisure::SetUp() { PreparaProgramma(); }

void ProvaMisure::TearDown() {
    // Each box once, as the user would see it.
    std::set<std::tuple<QString, QString, int, int>> visti;
    // Copied before any box is shown, so the loop walks the messages as they stood.
    const std::vector<MessaggioMostrato> messaggi = registro_.messaggi;
    ImpostaRisponditore({});
    for (const MessaggioMostrato& m : messaggi)
        if (visti.insert({m.testo, m.titolo, int(m.icona), int(m.pulsanti)}).second)
            MisuraMessaggio(m);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.size() << " faults:\n" << difetti.join('\n').toStdString();
}

void ProvaMisure::Misura(const QWidget& finestra) {
    QStringList chiave{finestra.objectName(), finestra.windowTitle()};
    for (const auto& [controllo, posto] : PostiDeiControlli(finestra))
        if (controllo != &finestra)
            chiave << posto.descrizione;
    // The first two entries (name and title) stay in front; sorting the rest keeps the key
    // independent of the order of the controls.
    std::sort(chiave.begin() + 2, chiave.end());
    // emplace keeps the first geometry; nuova is false when the key was seen before.
    const auto [prima, nuova] = misure_.emplace(chiave.join('\n'), finestra.geometry());
    const auto testo = [](const QRect& r) {
        return QString("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    if (!nuova && prima->second != finestra.geometry())
        AggiungiDifetti(difetti, finestra,
                        {QString("\"%1\" opened again %2, the first time %3")
                             .arg(finestra.windowTitle(), testo(finestra.geometry()), testo(prima->second))});
}

bool ProvaMisure::EsploraModale(const std::function<void()>& apri, const Mosse& mosse) {
    return ProvaModale(apri, [&](QWidget& finestra) {
        Misura(finestra);
        const auto proprie = mosse.find(finestra.objectName());
        AggiungiDifetti(difetti, finestra, Esplora(finestra, proprie == mosse.end() ? QStringList() : proprie->second));
    });
}

bool ProvaMisure::ProvaModale(const std::function<void()>& apri, const std::function<void(QWidget&)>& prova) {
    bool vista = false;
    AlProssimoModale([&](QWidget* finestra) {
        vista = true;
        prova(*finestra);
        Chiudi(*finestra);
    });
    apri();
    // The pending wait is cancelled so its handler cannot catch a later window.
    if (!vista)
        AnnullaAttesaModali();
    return vista;
}

int ProvaMisure::ProvaFinestreDeiMenu(const std::function<void(QWidget&, bool)>& prova) {
    frmGEN_Main principale;
    int aperte = 0;
    for (QAction* voce : principale.findChildren<QAction*>()) {
        if (!VoceDaProvare(*voce))
            continue;
        SCOPED_TRACE(voce->objectName().toStdString());
        Gen.ModoLire = -1;
        // A modal window counts here; otherwise the windows left visible beside the main one are
        // tried.
        if (ProvaModale([voce] { voce->trigger(); }, [&](QWidget& finestra) { prova(finestra, true); })) {
            ++aperte;
            continue;
        }
        // The calculator stays beside the main window, where the system puts
        // it. Found first: a try may delete the controls that unloaded windows
        // left among the top-level widgets.
        std::vector<Finestra*> accanto;
        // Collected before any try, since trying may delete widgets among the top-level ones.
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* propria = qobject_cast<Finestra*>(finestra); propria && propria->isVisible())
                accanto.push_back(propria);
        for (Finestra* propria : accanto) {
            ++aperte;
            prova(*propria, false);
            propria->Scarica();
        }
    }
    return aperte;
}

void ProvaMisure::MisuraMessaggio(const MessaggioMostrato& m) {
    bool visto = false;
    AlProssimoModale([&](QWidget* box) {
        visto = true;
        // Lets pending events run before the box is measured.
        QTest::qWait(0);
        for (const QString& difetto : TestiTagliati(*box))
            difetti << QString("message box \"%1\" (%2): %3").arg(m.titolo, m.testo.left(40), difetto);
        Chiudi(*box);
    });
    // The box is raised again from its recorded text, buttons, icon and title.
    Messaggio(m.testo, m.pulsanti, m.icona, m.titolo);
    EXPECT_TRUE(visto) << m.testo.toStdString();
}

}  // namespace velto::test
