#pragma once
// Fixture of the window measures: the working folder as the start command
// prepares it (the example tariff files), every module registered, message
// boxes and program starts recorded. Each test gathers the faults of the
// windows it tries in `difetti`; at its end every message box raised
// meanwhile is shown for real and measured too, and the faults, one a line,
// are the test's failure. A window that opens again with the same title and
// the same controls in sight opens at the size and in the place it had the
// first time in the test (Misura): a kept window keeps nothing of an earlier
// caller, and stands centred as it stood.
#include <QRect>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "cartella_temporanea.h"
#include "registro_messaggi.h"

class QWidget;

namespace velto::test {

// What a user does first in a window, by the window's name (see Esplora).
using Mosse = std::map<QString, QStringList>;

class ProvaMisure : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `apri`, which shows a window modally; the window is tried out
    // (Esplora with its `mosse`), then unloaded by code. False when no modal
    // window appeared.
    bool EsploraModale(const std::function<void()>& apri, const Mosse& mosse = {});
    // The same with `prova` run on the window.
    bool ProvaModale(const std::function<void()>& apri, const std::function<void(QWidget&)>& prova);
    // Every window an item of the main window's menus opens (the fee menus
    // aside: their windows come through the fee entries), `prova` run on it
    // and the window unloaded: a modal one as its item shows it, the
    // calculator beside the main window (`modale` false). Returns how many.
    int ProvaFinestreDeiMenu(const std::function<void(QWidget& finestra, bool modale)>& prova);
    // A message box shown for real, measured and closed.
    void MisuraMessaggio(const MessaggioMostrato& messaggio);
    // The window as it opens, its size and place, against its first opening
    // in the test.
    void Misura(const QWidget& finestra);

    CartellaTemporanea cartella_;
    RegistroMessaggi registro_;
    QStringList difetti;

private:
    std::map<QString, QRect> misure_;  // by window, title and controls in sight
};

}  // namespace velto::test
