// The partition panel's note of examples, laid out as the label paints it on
// the screen of the run (1024 x 768, and 1280 x 1024 in a run of its own):
// each example whole on a line of its own.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>

#include "catena_dialoghi.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"

namespace {

// The lines of the label's text as its width breaks them.
QStringList Righe(const QLabel& etichetta) {
    const int larghezza = etichetta.contentsRect().width() - 2 * etichetta.margin();
    QStringList righe;
    for (const QString& paragrafo : etichetta.text().split('\n')) {
        QTextLayout disposizione(paragrafo, etichetta.font(), &etichetta);
        QTextOption opzione(etichetta.alignment());
        opzione.setWrapMode(QTextOption::WordWrap);
        disposizione.setTextOption(opzione);
        disposizione.beginLayout();
        for (QTextLine riga = disposizione.createLine(); riga.isValid(); riga = disposizione.createLine()) {
            riga.setLineWidth(larghezza);
            righe << paragrafo.mid(riga.textStart(), riga.textLength()).trimmed();
        }
        disposizione.endLayout();
    }
    return righe;
}

TEST(NotaTramezzi, OgniEsempioSuUnaRiga) {
    // The screen this run was given.
    const QString schermo = qEnvironmentVariable("VELTO_SCHERMO", "1024x768");
    const QSize dimensioni = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(QString("%1x%2").arg(dimensioni.width()).arg(dimensioni.height()), schermo);
    velto::test::CatenaDialoghi catena;
    catena.Premi("frmSTRUTTURE_CarichiPermanenti", {}, "cmdCalcola(5)")
        .Premi("frmSTRUTTURE_CarichiPermanenti", {}, "Commando(5)")
        .Controlla([](QWidget& f) {
            const QLabel* nota = nullptr;
            for (const QLabel* etichetta : f.findChildren<QLabel*>())
                if (etichetta->isVisible() && etichetta->text().startsWith("Ad esempio"))
                    nota = etichetta;
            ASSERT_TRUE(nota);
            EXPECT_EQ(Righe(*nota), (QStringList{"Ad esempio tramezzo di forati da 8   : 110 Kg/mq.",
                                                 "tramezzo di forati da 12 : 130 Kg/mq"}));
            // Both lines in sight, inside the panel's frame.
            EXPECT_GE(nota->height(), 2 * nota->fontMetrics().lineSpacing());
            const QWidget* pannello = nota->parentWidget();
            EXPECT_TRUE(pannello->contentsRect().contains(nota->geometry()))
                << nota->geometry().right() << " " << pannello->contentsRect().right();
        })
        .Premi("frmSTRUTTURE_CarichiPermanenti", {}, "OKButton");
    catena.Esegui([] { velto::Istanza<velto::frmSTRUTTURE_CarichiPermanenti>().Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    velto::Istanza<velto::frmSTRUTTURE_CarichiPermanenti>().Scarica();
}

}  // namespace
