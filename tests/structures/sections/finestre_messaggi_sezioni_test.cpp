// What the two bending-check windows say, through real clicks: the
// instruction to choose a section type goes as soon as a type is chosen,
// also after "CALCOLA" pressed before any choice.
#include <QLabel>
#include <gtest/gtest.h>

#include "cambio_utente.h"
#include "frmVER_FLESS_C1.h"
#include "frmVER_FLESS_T1.h"
#include "prova_finestra.h"

namespace {

using velto::test::ClicDelMouse;

const QString kIstruzione = "È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE";

template <class Finestra>
class MessaggiSezione : public velto::test::ProvaFinestra<Finestra> {
protected:
    QString Nota() { return this->template C<QLabel>("Label_NOTA")->text(); }
    QStringList Messaggi() {
        QStringList testi;
        for (const auto& m : this->registro_.messaggi) testi << m.testo;
        this->registro_.messaggi.clear();
        return testi;
    }
};

using Finestre = ::testing::Types<velto::frmVER_FLESS_T1, velto::frmVER_FLESS_C1>;
TYPED_TEST_SUITE(MessaggiSezione, Finestre);

TYPED_TEST(MessaggiSezione, IstruzioneToltaDallaScelta) {
    this->InFinestra([this] {
        EXPECT_EQ(this->Nota(), kIstruzione);
        ClicDelMouse(*this->C("Option1"));
        ASSERT_TRUE(this->Scelta("Option1"));
        EXPECT_TRUE(this->Nota().isEmpty()) << this->Nota().toStdString();
    });
    EXPECT_TRUE(this->Messaggi().isEmpty());
}

// "CALCOLA" first: the message, then the choice takes the instruction away
// (the circular window shows it again with its message).
TYPED_TEST(MessaggiSezione, IstruzioneToltaDallaSceltaDopoCalcola) {
    this->InFinestra([this] {
        ClicDelMouse(*this->C("ComCalcola"));
        ASSERT_EQ(this->Messaggi().size(), 1);
        ClicDelMouse(*this->C("Option1"));
        ASSERT_TRUE(this->Scelta("Option1"));
        EXPECT_TRUE(this->Nota().isEmpty()) << this->Nota().toStdString();
        // The example chosen is calculated: the note shows its legend.
        ClicDelMouse(*this->C("ComCalcola"));
        EXPECT_TRUE(this->Nota().contains("NEGATIVE")) << this->Nota().toStdString();
    });
    EXPECT_TRUE(this->Messaggi().isEmpty());
}

}  // namespace
