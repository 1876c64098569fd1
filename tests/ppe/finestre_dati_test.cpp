// The data window of the expropriation-plan fee.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "frmPPE_Dati.h"
#include "modale.h"
#include "wholefield.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using velto::test::CatenaDialoghi;

// Each box beside its label, in its frame, taking whole numbers up to 32767.
TEST(frmPPE_Dati, CaselleEtichetteERiquadri) {
    const struct {
        const char* casella;
        const char* etichetta;
        const char* riquadro;
    } caselle[] = {
        {"wfPP(0)", "Numero PARTITE CATASTALI", "Frame1"},
        {"wfPP(1)", "Numero PARTICELLE CATASTALI", "Frame1"},
        {"wfVC(0)", "Numero delle PARTICELLE CATASTALI", "Frame2"},
        {"wfVC(1)", "Numero FABBRICATI", "Frame2"},
        {"wfFrazionamenti", "Numero dei FRAZIONAMENTI", "Frame3"},
    };
    CatenaDialoghi catena;
    catena.Premi("frmPPE_Dati", {}, "cmdESCI").Controlla([&](QWidget& f) {
        EXPECT_EQ(f.windowTitle(), "INPUT DATI PER ONORARIO PIANI PARTICELLARI DI ESPROPRIO");
        EXPECT_EQ(velto::test::Figlio<QGroupBox>(f, "Frame1")->title(), "");
        EXPECT_EQ(velto::test::Figlio<QGroupBox>(f, "Frame2")->title(), "VERBALE DI CONSISTENZA");
        EXPECT_EQ(velto::test::Figlio<QGroupBox>(f, "Frame3")->title(), "");
        EXPECT_EQ(velto::test::Figlio<QPushButton>(f, "cmdESCI")->text(), "&FINE INPUT DATI");
        for (const auto& c : caselle) {
            SCOPED_TRACE(c.casella);
            auto* casella = velto::test::Figlio<velto::Wholefield>(f, c.casella);
            EXPECT_EQ(casella->parentWidget()->objectName(), c.riquadro);
            EXPECT_EQ(casella->ValoreMin(), 0);
            EXPECT_EQ(casella->ValoreMax(), 32767);
            // The label stands on the box's row, to its left.
            const QLabel* etichetta = nullptr;
            for (auto* l : casella->parentWidget()->findChildren<QLabel*>())
                if (l->text() == c.etichetta)
                    etichetta = l;
            ASSERT_NE(etichetta, nullptr);
            EXPECT_LT(etichetta->geometry().right(), casella->geometry().left());
            EXPECT_LT(std::abs(etichetta->geometry().center().y() - casella->geometry().center().y()), 8);
        }
    });
    catena.Esegui([] {
        auto& dati = velto::Istanza<velto::frmPPE_Dati>();
        dati.Carica();
        // Centred on the 1024 x 768 test screen at load.
        const QRect cornice = dati.frameGeometry();
        EXPECT_EQ(cornice.topLeft(), QPoint((1024 - cornice.width()) / 2, (768 - cornice.height()) / 2));
        dati.Mostra();
        dati.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

// 40000 is beyond a 16-bit count: the box refuses it with its own message and
// FINE keeps the window open until the value is one the box accepts.
TEST(frmPPE_Dati, FineNonChiudeSuUnValoreRifiutato) {
    CatenaDialoghi catena;
    catena.Premi("frmPPE_Dati", {{"wfPP(0)", "12"}, {"wfVC(1)", "40000"}}, "cmdESCI")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Troppo grande")
        .Premi("frmPPE_Dati", {{"wfVC(1)", "32767"}}, "cmdESCI");
    auto& dati = velto::Istanza<velto::frmPPE_Dati>();
    std::vector<double> letti;
    catena.Esegui([&] {
        dati.Mostra();
        for (int i : {0, 1}) letti.push_back(dati.wfPP(i).Valore());
        for (int i : {0, 1}) letti.push_back(dati.wfVC(i).Valore());
        letti.push_back(dati.wfFrazionamenti().Valore());
        dati.Scarica();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
    EXPECT_EQ(letti, (std::vector<double>{12, 0, 0, 32767, 0}));
}

// The same value written by the caller from a saved case, in a box never
// entered: FINE shows the box's message and puts the focus on it.
TEST(frmPPE_Dati, FineSuUnValoreRifiutatoMaiDigitatoLoDiceLaCasella) {
    CatenaDialoghi catena;
    catena.Premi("frmPPE_Dati", {}, "cmdESCI")
        .Controlla(velto::test::AttendiAttiva)
        .Messaggio("Troppo grande")
        .Chiudi("frmPPE_Dati")
        .Controlla(
            [](QWidget& f) { EXPECT_TRUE(velto::test::Figlio(f, "wfVC(1)")->findChild<QLineEdit*>()->hasFocus()); });
    auto& dati = velto::Istanza<velto::frmPPE_Dati>();
    catena.Esegui([&] {
        dati.wfVC(1).setValore(40000);
        dati.Mostra();
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

}  // namespace
