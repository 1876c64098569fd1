// The incentive window of the procedure-support fee.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmSUP_INCENTIVO.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Shows the window on `importo` and `opzione`, does `passo` on it and
// returns its percentage.
double Incentivo(double importo, std::int16_t opzione, CatenaDialoghi& catena) {
    // Sets the amount and the option on the shared instance before showing it; the percentage is
    // read only after the queued steps have run.
    auto& finestra = velto::Istanza<velto::frmSUP_INCENTIVO>();
    finestra.setImportoLavori(importo);
    finestra.setOpzione(opzione);
    catena.Esegui([&] { finestra.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    return finestra.Incentivo();
}

TEST(frmSUP_INCENTIVO, TestiEOpzioni) {
    CatenaDialoghi catena;
    catena.Premi("frmSUP_INCENTIVO", {}, "btnOK").Controlla([](QWidget& f) {
        EXPECT_EQ(f.windowTitle(),
                  "PERCENTUALE DELL'INCENTIVO ECONOMICO [ Decreto Ministero Giustizia 134 del 20-4-2000]");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame1")->title(), "Aliquota relativa all'entità dell'opera");
        EXPECT_EQ(Figlio<QGroupBox>(f, "Frame2")->title(), "Aliquota relativa alla complessità dell'opera");
        EXPECT_EQ(Figlio<QRadioButton>(f, "optComplessita(2)")->text(), "Manutenzione straordinaria");
        // Option 3 shows ticked because Incentivo below sets option 3 before showing the window.
        EXPECT_TRUE(Figlio<QRadioButton>(f, "optComplessita(3)")->isChecked());
        auto* ok = Figlio<QPushButton>(f, "btnOK");
        EXPECT_EQ(ok->text(), "&O.K.");
        EXPECT_EQ(ok->palette().color(QPalette::Button), QColor(255, 255, 192));
    });
    // 1000 lies in the first band, where option 3 gives 1.25.
    EXPECT_DOUBLE_EQ(Incentivo(1000, 3, catena), 1.25);
}

// O.K. on the option shown: the bands include their upper bounds.
TEST(frmSUP_INCENTIVO, FasceDImporto) {
    const struct {
        double importo;
        std::int16_t opzione;
        double atteso;
    } casi[] = {
        {154937.07, 3, 1.25}, {154937.08, 3, 1.2}, {25822844.95, 1, 1.35}, {25822844.96, 1, 1.25}, {500000, 4, 1.5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.importo);
        CatenaDialoghi catena;
        catena.Premi("frmSUP_INCENTIVO", {}, "btnOK");
        EXPECT_DOUBLE_EQ(Incentivo(c.importo, c.opzione, catena), c.atteso);
        // O.K. with no change keeps the option passed in.
        EXPECT_EQ(velto::Istanza<velto::frmSUP_INCENTIVO>().Opzione(), c.opzione);
    }
}

// The option chosen is kept by O.K.; with a works amount of 0 O.K. gives 0
// and keeps the option let; a close keeps it too.
TEST(frmSUP_INCENTIVO, OpzioneSceltaZeroEChiusura) {
    auto& finestra = velto::Istanza<velto::frmSUP_INCENTIVO>();
    {
        CatenaDialoghi catena;
        catena.Premi("frmSUP_INCENTIVO", {{"optComplessita(2)", true}}, "btnOK");
        EXPECT_DOUBLE_EQ(Incentivo(200000, 1, catena), 1.35);
        // The option ticked in the window, not the one set, is what O.K. keeps.
        EXPECT_EQ(finestra.Opzione(), 2);
    }
    {
        CatenaDialoghi catena;
        catena.Premi("frmSUP_INCENTIVO", {{"optComplessita(4)", true}}, "btnOK");
        // With an amount of 0, O.K. gives exactly 0, and the option set, 1, stays though 4 was
        // ticked.
        EXPECT_EQ(Incentivo(0, 1, catena), 0);
        EXPECT_EQ(finestra.Opzione(), 1);
    }
    {
        CatenaDialoghi catena;
        catena.Chiudi("frmSUP_INCENTIVO", {{"optComplessita(3)", true}});
        Incentivo(200000, 2, catena);
        // A close reports TipodiUscita 0 and keeps option 2 as set, not the 3 ticked before
        // closing.
        EXPECT_EQ(finestra.TipodiUscita(), 0);
        EXPECT_EQ(finestra.Opzione(), 2);
    }
}

}  // namespace
