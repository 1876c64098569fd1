// The items a load dialog computes show whole the widest figure their panel
// can give, on the 1024 x 768 screen: the panel's boxes at their limits, its
// O.K. pressed, and every text of the dialog measured against its box
// (misure_finestra.h).
#include <QStringList>
#include <gtest/gtest.h>

#include "catena_dialoghi.h"
#include "decifield.h"
#include "figlio.h"
#include "frmSTRUTTURE_CarichiPermanenti.h"
#include "misure_finestra.h"

namespace {

constexpr const char* kNome = "frmSTRUTTURE_CarichiPermanenti";

// The heaviest partitions over the least floor: 150 x 1,5 x 6 x 10000 / 0,1 =
// 135.000.000 kg/m2.
TEST(CifreCarichiPermanenti, TramezziPiuPesanti) {
    auto& dialogo = velto::Istanza<velto::frmSTRUTTURE_CarichiPermanenti>();
    velto::test::CatenaDialoghi catena;
    catena.Premi(kNome, {}, "cmdCalcola(5)");
    catena.Premi(kNome,
                 {{"optTramezzi(1)", true},
                  {"dfTramezzi(1)", "150"},
                  {"dfTramezzi(2)", "6"},
                  {"dfTramezzi(3)", "10000"},
                  {"dfTramezzi(4)", "0,1"}},
                 "Commando(5)");
    catena.Premi(kNome, {}, "OKButton").Controlla([](QWidget& f) {
        EXPECT_EQ(velto::test::Valore(f, "dfCarico(5)"), 135000000);
        const QStringList tagli = velto::test::TestiTagliati(f);
        EXPECT_TRUE(tagli.isEmpty()) << tagli.join("\n").toStdString();
    });
    catena.Esegui([&] { dialogo.Mostra(); });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    dialogo.Scarica();
}

}  // namespace
