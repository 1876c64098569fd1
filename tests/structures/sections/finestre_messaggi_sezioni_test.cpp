// What the two bending-check windows say, through real clicks and keys: the
// instruction to choose a section type goes as soon as a type is chosen,
// also after "CALCOLA" pressed before any choice; a bar box refusing a
// diameter names the diameters it takes, on leaving and again when
// "CALCOLA" is clicked with the box holding it.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "cambio_utente.h"
#include "frmVER_FLESS_C1.h"
#include "frmVER_FLESS_T1.h"
#include "prova_finestra.h"

namespace {

using velto::test::ClicDelMouse;

const QString kIstruzione = "È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE";
const QString kDiametroNonAmmesso =
    "Diametro dei ferri non ammesso\nDiametri ammessi :\n       4 5 6 8 10 12 14 16 18 20 22 24 26 28 30";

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

// A diameter out of the list (32) and a diameter of 0 are refused alike,
// with the list; "CALCOLA" clicked then leaves the box with the same
// message and calculates nothing.
TYPED_TEST(MessaggiSezione, DiametroRifiutatoConIDiametriAmmessi) {
    this->InFinestra([this] {
        ClicDelMouse(*this->C("Option1"));
        auto* riga = velto::test::Figlio<QLineEdit>(this->C("Rebarfield(1)"));
        for (const char* ferri : {"2d32", "3d16+2d0"}) {
            SCOPED_TRACE(ferri);
            ClicDelMouse(*riga);
            ASSERT_TRUE(riga->hasFocus());
            QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(riga, ferri);
            QTest::keyClick(riga, Qt::Key_Tab);
            EXPECT_TRUE(riga->hasFocus());
            ASSERT_EQ(this->registro_.messaggi.size(), 1u);
            EXPECT_EQ(this->registro_.messaggi[0].titolo, "STRINGA NON ACCETTABILE");
            EXPECT_EQ(this->Messaggi(), QStringList{kDiametroNonAmmesso});
            ClicDelMouse(*this->C("ComCalcola"));
            EXPECT_EQ(this->Messaggi(), QStringList{kDiametroNonAmmesso});
            EXPECT_EQ(this->Valore("dfOUT(1)"), 0);
            EXPECT_TRUE(riga->hasFocus());
        }
    });
}

}  // namespace
