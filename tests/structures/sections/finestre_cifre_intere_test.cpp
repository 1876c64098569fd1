// The balcony's stresses are shown whole on the 1024 x 768 screen: its
// heaviest case, typed through the window at the limits of its boxes, shows
// every text whole (misure_finestra.h).
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include "catena_dialoghi.h"
#include "frmSTRUTTURE_CarichiSismici.h"
#include "frmVER_BALCONE.h"
#include "misure_finestra.h"
#include "prova_finestra.h"

namespace {

using velto::test::Figlio;

class CifreBalcone : public velto::test::ProvaFinestra<velto::frmVER_BALCONE> {
protected:
    void SetUp() override {
        f.Carica();
        f.MostraNonModale();
        velto::test::AttendiAttiva(f);
    }
    void TearDown() override {
        f.Scarica();
        velto::Istanza<velto::frmSTRUTTURE_CarichiSismici>().Scarica();
    }
};

// A slab 2 m thick and 20 m wide, with a span and side overhangs of 20 m, on
// corbels 1 cm wide built in by 1 cm, 10 m high and long; every load at its
// limit, in a seismic zone with the whole live load: on the wall under a
// corbel 106.037.505.000 kg/cm2. Every overturning warning is passed.
TEST_F(CifreBalcone, BalconePiuGravoso) {
    const char* geometria[] = {"2", "20", "20", "20", "0,01", "10", "10", "0,01", "10"};
    for (int i = 1; i <= 9; ++i) Scrivi(QString("dfGeo2(%1)").arg(i), geometria[i - 1]);
    const char* carichi[] = {"100", "1000", "10000", "10000"};
    for (int i = 1; i <= 4; ++i) Scrivi(QString("dfCarichi(%1)").arg(i), carichi[i - 1]);
    Clic("optZona(1)");
    velto::test::CatenaDialoghi sismica;
    sismica.Premi("frmSTRUTTURE_CarichiSismici", {{"Option6", true}}, "OKButton");
    sismica.Esegui([this] { Clic("cmdCAR_SISMICHE"); });
    ASSERT_TRUE(sismica.Completa()) << sismica.Rapporto().toStdString();
    velto::ImpostaRisponditore([this](const velto::MessaggioMostrato& m) {
        registro_.messaggi.push_back(m);
        return m.pulsanti == velto::Pulsanti::SiNo ? velto::Risposta::Si : velto::Risposta::OK;
    });
    Clic("ComCalcola");
    EXPECT_EQ(Figlio<QLineEdit>(C("dfOUT(5)"))->text(), "106.037.505.000");
    const QStringList tagli = velto::test::TestiTagliati(f);
    EXPECT_TRUE(tagli.isEmpty()) << tagli.join("\n").toStdString();
}

}  // namespace
