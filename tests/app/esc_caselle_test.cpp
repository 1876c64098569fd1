// Esc typed in a box the user writes in, in every window the menus open and
// in the windows their entries go on to, is a key of the box: the window
// stays, with the text as it was. A new window is covered as soon as a menu
// item reaches it. The notes and the covering letter's data are the windows
// that Esc closes from anywhere, their boxes included.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cartella_temporanea.h"
#include "finestra.h"
#include "frmGEN_Main.h"
#include "modale.h"
#include "programma_pronto.h"
#include "registro_messaggi.h"

namespace {

QString TestoDi(const QWidget* casella) {
    if (const auto* riga = qobject_cast<const QLineEdit*>(casella))
        return riga->text();
    if (const auto* testo = qobject_cast<const QPlainTextEdit*>(casella))
        return testo->toPlainText();
    if (const auto* testo = qobject_cast<const QTextEdit*>(casella))
        return testo->toPlainText();
    if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(casella))
        return numero->text();
    if (const auto* lista = qobject_cast<const QComboBox*>(casella))
        return lista->currentText();
    return {};
}

const QStringList kEscChiude = {"frmGEN_Lettera", "frmGEN_VisualizzaRTF"};

// Types Esc in every box of a window on screen (in its first one where Esc
// closes the window), then ends the window: the header's O.K. leads the fee
// kind's entry on to its own windows, any other window is closed from its
// close box, so that its entry ends.
class ProvaEsc {
public:
    // The boxes tried, by window.
    std::map<QString, int> caselle;

    void Finestra(QWidget& finestra) {
        SCOPED_TRACE(finestra.objectName().toStdString());
        int& provate = caselle[finestra.objectName()];
        velto::test::AttendiAttiva(finestra);
        for (QWidget* casella : finestra.findChildren<QWidget*>()) {
            if (!velto::CasellaScrivibile(casella) || !casella->isVisible() || !casella->isEnabled())
                continue;
            casella->setFocus(Qt::TabFocusReason);
            // A box inside a list or a date box hands the focus to it.
            if (finestra.focusWidget() != casella)
                continue;
            const QString nome = casella->objectName() + " in " + casella->parentWidget()->objectName();
            const QString prima = TestoDi(casella);
            QTest::keyClick(casella, Qt::Key_Escape);
            if (kEscChiude.contains(finestra.objectName())) {
                EXPECT_FALSE(finestra.isVisible()) << nome.toStdString();
                ++provate;
                if (!finestra.isVisible())
                    return;
                break;
            }
            ASSERT_TRUE(finestra.isVisible()) << nome.toStdString();
            EXPECT_EQ(TestoDi(casella).toStdString(), prima.toStdString()) << nome.toStdString();
            ++provate;
        }
        if (finestra.objectName() == "frmGEN_Intestazione")
            finestra.findChild<QPushButton*>("Command1")->click();
        else
            finestra.close();
        if (!finestra.isVisible())
            return;
        if (auto* propria = qobject_cast<velto::Finestra*>(&finestra))
            propria->Scarica();
        else
            finestra.hide();
    }
};

// Every item of `voci` and of their submenus, the program's exit aside.
void Attiva(const QList<QAction*>& voci, ProvaEsc& prova) {
    for (QAction* voce : voci) {
        if (voce->menu()) {
            Attiva(voce->menu()->actions(), prova);
            continue;
        }
        if (voce->isSeparator() || !voce->isEnabled() || voce->objectName() == "File_Esci")
            continue;
        SCOPED_TRACE(voce->objectName().toStdString());
        voce->trigger();
        // The windows that stay on screen with the program (the calculator).
        std::vector<QPointer<velto::Finestra>> aperte;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* propria = qobject_cast<velto::Finestra*>(finestra); propria && propria->isVisible())
                aperte.emplace_back(propria);
        for (const auto& finestra : aperte)
            if (finestra && finestra->isVisible())
                prova.Finestra(*finestra);
    }
}

TEST(EscNelleCaselle, OgniFinestraDeiMenu) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;
    velto::test::PreparaProgramma();
    velto::frmGEN_Main principale;

    ProvaEsc prova;
    bool inCorso = false;  // a window's boxes are being tried
    QTimer sorveglia;
    sorveglia.setInterval(5);
    QObject::connect(&sorveglia, &QTimer::timeout, [&] {
        QWidget* finestra = QApplication::activeModalWidget();
        if (inCorso || !finestra || !finestra->isVisible())
            return;
        inCorso = true;
        prova.Finestra(*finestra);
        inCorso = false;
    });
    sorveglia.start();
    Attiva(principale.menuBar()->actions(), prova);
    sorveglia.stop();

    // The windows that hold boxes, each reached with its boxes tried.
    for (const char* nome :
         {"frmGEN_Intestazione",  "frmGEN_Lettera",    "frmGEN_VisualizzaRTF", "frmPER_Utente",     "frmPER_Criteri",
          "frmPER_Editor",        "frmCOA_Dati",       "frmCOS_Dati",          "frmPPE_Dati",       "frmRIM_DATI",
          "frmRPA_DATI",          "frmSTC_Dati",       "frmSUP_DATI",          "frmUTI_CONTABILIT", "frmUTI_INTEREMORA",
          "frmINA_INPENSIONE",    "frmUTI_PERCENTUAL", "frmVER_FLESS_T1",      "frmVER_FLESS_C1",   "frmVER_BALCONE",
          "frmVER_SOLAIO_TRALIC", "frmVER_SOLAIO_P",   "frmVER_SBALZI_P"}) {
        const auto trovata = prova.caselle.find(nome);
        EXPECT_TRUE(trovata != prova.caselle.end() && trovata->second > 0) << nome;
    }
}

}  // namespace
