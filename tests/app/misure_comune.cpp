#include "misure_comune.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <set>
#include <tuple>

#include "esplora_finestra.h"
#include "finestra.h"
#include "misure_finestra.h"
#include "modale.h"
#include "programma_pronto.h"

namespace velto::test {

namespace {

// A modal window of the program, unloaded as by code; anything else closed.
void Chiudi(QWidget& finestra) {
    if (auto* propria = qobject_cast<Finestra*>(&finestra))
        propria->Scarica();
    else
        finestra.close();
    if (finestra.isVisible())
        finestra.hide();
}

}  // namespace

void ProvaMisure::SetUp() { PreparaProgramma(); }

void ProvaMisure::TearDown() {
    // Each box once, as the user would see it.
    std::set<std::tuple<QString, QString, int, int>> visti;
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
    std::sort(chiave.begin() + 2, chiave.end());
    const auto [prima, nuova] = misure_.emplace(chiave.join('\n'), finestra.size());
    if (!nuova && prima->second != finestra.size())
        AggiungiDifetti(difetti, finestra,
                        {QString("\"%1\" opened again at %2 x %3, the first time at %4 x %5")
                             .arg(finestra.windowTitle())
                             .arg(finestra.width())
                             .arg(finestra.height())
                             .arg(prima->second.width())
                             .arg(prima->second.height())});
}

bool ProvaMisure::EsploraModale(const std::function<void()>& apri, const Mosse& mosse) {
    bool vista = false;
    AlProssimoModale([&](QWidget* finestra) {
        vista = true;
        Misura(*finestra);
        const auto proprie = mosse.find(finestra->objectName());
        AggiungiDifetti(difetti, *finestra,
                        Esplora(*finestra, proprie == mosse.end() ? QStringList() : proprie->second));
        Chiudi(*finestra);
    });
    apri();
    if (!vista)
        AnnullaAttesaModali();
    return vista;
}

void ProvaMisure::MisuraMessaggio(const MessaggioMostrato& m) {
    bool visto = false;
    AlProssimoModale([&](QWidget* box) {
        visto = true;
        QTest::qWait(0);
        for (const QString& difetto : TestiTagliati(*box))
            difetti << QString("message box \"%1\" (%2): %3").arg(m.titolo, m.testo.left(40), difetto);
        Chiudi(*box);
    });
    Messaggio(m.testo, m.pulsanti, m.icona, m.titolo);
    EXPECT_TRUE(visto) << m.testo.toStdString();
}

}  // namespace velto::test
