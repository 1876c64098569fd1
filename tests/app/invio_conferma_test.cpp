// Enter in the windows of choices, as the user presses it: with the focus on
// an option or a check box it presses the window's O.K. (or the O.K. of the
// panel the option stands in), whatever the button is called, and what the
// O.K. confirms goes.
#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "figlio.h"
#include "finestra.h"
#include "frmAGP_Datig.h"
#include "frmGEN_Acconti.h"
#include "frmGEO_Prestazio.h"
#include "frmPDL_Altri.h"
#include "frmPER_Criteri.h"
#include "frmSIC_Prestazioni.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmSUP_INCENTIVO.h"
#include "frmVER_PIETRE.h"
#include "inserimento_parcella.h"
#include "misure_comune.h"
#include "modale.h"
#include "velto_gen.h"

namespace {

using velto::Istanza;
using velto::test::Figlio;

struct FinestraDiScelte {
    const char* nome;
    std::function<void()> apri;  // shows the window modally, as its caller does
    // What the user does first (a panel opened, a service ticked).
    std::function<void(QWidget&)> prima;
    std::vector<const char*> scelte;  // an option and a check box, where it has both
    const char* ok;
};

void Parcella(const char* codice) { velto::Gen.CodiceParcella = codice; }

// clang-format off
const FinestraDiScelte kFinestre[] = {
    {"MAGGIORAZIONE PER INCARICO PARZIALE ?", [] {
        std::string risposta = "NO";
        velto::IncaricoParziale("PARCELLA PER PROGETTAZIONE E D.L.", risposta);
     }, {}, {"OptionSI", "OptionNO"}, "Command1"},
    {"COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?", [] {
        std::string risposta = "SI";
        velto::DomandaSiNo("ULTERIORI PRESTAZIONI", "COLLAUDO o CERTIFICATO REGOLARE ESECUZIONE ?", "", risposta);
     }, {}, {"OptionNO"}, "Command1"},
    {"TIPOLOGIA DI PARCELLA", [] {
        std::string tipo = "NORMALE";
        velto::TipoDiParcella(tipo);
     }, {}, {"Option3"}, "OKButton"},
    {"AGP DATI GENERALI", [] { Parcella("AGP"); Istanza<velto::frmAGP_Datig>().Mostra(); },
     {}, {"Option2", "Decreti(1)"}, "Command1"},
    {"INCENTIVO SUP", [] { Parcella("SUP"); Istanza<velto::frmSUP_INCENTIVO>().Mostra(); },
     {}, {"optComplessita(2)"}, "btnOK"},
    {"TENSIONI AMMISSIBILI PIETRA", [] { Istanza<velto::frmVER_PIETRE>().Mostra(); },
     {}, {"optPietra(3)"}, "OKButton"},
    {"CRITERI", [] { Parcella("PDL"); Istanza<velto::frmPER_Criteri>().Mostra(); },
     {}, {"Option4", "chkCA_0"}, "btnOK"},
    {"SICUREZZA CANTIERI : PRESTAZIONI", [] { Parcella("SC1"); Istanza<velto::frmSIC_Prestazioni>().Mostra(); },
     [](QWidget& f) { Figlio<QAbstractButton>(f, "Check1")->click(); }, {"Check1", "Check3"}, "Command1"},
    {"PRESTAZIONI GEOTECNICHE", [] { Parcella("GEO"); Istanza<velto::frmGEO_Prestazio>().Mostra(); },
     {}, {"Option2", "Check1"}, "Command1"},
    {"ALTRE PRESTAZIONI PDL", [] { Parcella("PDL"); Istanza<velto::frmPDL_Altri>().Mostra(); },
     {}, {"Check2"}, "cmdOK"},
    {"RAPPORTI CONVENUTI", [] {
        Parcella("PDL");
        velto::Gen.FileDati = "INP_PDL_E.DAP";  // its O.K. adds the record to the case
        Istanza<velto::frmGEN_Acconti>().Mostra();
     },
     {}, {"optRiduzione2"}, "OK"},
    {"AZIONI SISMICHE", [] { Istanza<velto::frmSTRUTTURE_CarichiSismici>().Mostra(); },
     {}, {"Option2"}, "OKButton"},
    // The snow panel, opened over the window, confirms with its own O.K.
    {"CARICHI PERMANENTI, NEVE", [] { Istanza<velto::frmSTRUTTURE_CarichiPermanenti>().Mostra(); },
     [](QWidget& f) { Figlio<QAbstractButton>(f, "cmdCalcola(1)")->click(); }, {"optNeve(1)"}, "Commando(1)"},
};
// clang-format on

class InvioConferma : public velto::test::ProvaMisure {};

TEST_F(InvioConferma, SuUnaSceltaPremeLOK) {
    for (const FinestraDiScelte& finestra : kFinestre) {
        for (const char* nome : finestra.scelte) {
            SCOPED_TRACE(std::string(finestra.nome) + ", Enter on " + nome);
            velto::Gen.ModoLire = 0;
            int premuti = 0;
            bool aperta = false;
            velto::test::AlProssimoModale([&](QWidget* f) {
                aperta = true;
                if (finestra.prima)
                    finestra.prima(*f);
                QObject contesto;
                QObject::connect(Figlio<QAbstractButton>(*f, finestra.ok), &QAbstractButton::clicked, &contesto,
                                 [&premuti] { ++premuti; });
                // An O.K. that unloads its window deletes the choice with
                // the other controls: it is watched, never read once gone.
                QPointer<QAbstractButton> scelta = Figlio<QAbstractButton>(*f, nome);
                const bool spuntata = scelta->isChecked();
                scelta->setFocus(Qt::TabFocusReason);
                velto::test::AttendiAttiva(*f);
                QTest::keyClick(f->windowHandle(), Qt::Key_Return);
                EXPECT_EQ(premuti, 1);
                if (scelta) {
                    EXPECT_EQ(scelta->isChecked(), spuntata);
                    // What the O.K. confirms is gone: the window, or the panel.
                    EXPECT_FALSE(scelta->isVisible());
                }
                if (auto* propria = qobject_cast<velto::Finestra*>(f); propria && propria->isVisible())
                    propria->Scarica();
            });
            finestra.apri();
            EXPECT_TRUE(aperta);
            velto::ScaricaFinestre();
        }
    }
}

}  // namespace
