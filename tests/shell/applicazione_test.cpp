// The application object: an exception that a handler lets out ends as the
// program's message naming what failed, whether the window runs in the main
// loop or in a modal dialog's nested loop, and the window goes on working.
#include "applicazione.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "cambio_utente.h"
#include "errore_calcolo.h"
#include "errore_file.h"
#include "finestra.h"
#include "modale.h"
#include "registro_messaggi.h"

namespace {

// A window whose CALCOLA does what the test says; APRI shows a second one
// of the kind modally from inside the first.
class FinestraCheFallisce : public velto::Finestra {
public:
    explicit FinestraCheFallisce(QString titolo) : titolo_(std::move(titolo)) {}
    std::function<void()> calcolo = [] {};
    std::function<void()> apertura = [] {};
    int calcoli = 0;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* Text1 = nullptr;

protected:
    void CreaControlli() override {
        setWindowTitle(titolo_);
        auto* colonna = new QVBoxLayout(this);
        Text1 = new QLineEdit(this);
        Command1 = new QPushButton("&CALCOLA", this);
        Command1->setDefault(true);
        Command2 = new QPushButton("APRI", this);
        Command2->setAutoDefault(false);
        colonna->addWidget(Text1);
        colonna->addWidget(Command1);
        colonna->addWidget(Command2);
        connect(Command1, &QPushButton::clicked, this, [this] {
            ++calcoli;
            calcolo();
        });
        connect(Command2, &QPushButton::clicked, this, [this] { apertura(); });
    }

private:
    QString titolo_;
};

class Applicazione : public ::testing::Test {
protected:
    void Clic(QPushButton* pulsante) { velto::test::ClicDelMouse(*pulsante); }
    QString UltimoMessaggio() const { return registro_.messaggi.empty() ? QString() : registro_.messaggi.back().testo; }

    velto::test::RegistroMessaggi registro_;
    FinestraCheFallisce f{" INTERESSI DI PROVA"};
};

const QString kComando = "NON È STATO POSSIBILE ESEGUIRE IL COMANDO \"CALCOLA\"\nDELLA FINESTRA \"INTERESSI DI PROVA\"";

// Each kind of failure in a modal window: its message, and the window still
// on screen computes again.
TEST_F(Applicazione, EccezioneDelGestoreInUnaFinestraModale) {
    struct Caso {
        std::function<void()> calcolo;
        QString messaggio;
    };
    const Caso casi[] = {
        {[] { throw std::domain_error("FormatoSchema: valore non finito"); }, kComando},
        {[] { throw velto::ErroreCalcolo("L'ANNO 2050 NON È NELLA TABELLA"); },
         kComando + ":\n\nL'ANNO 2050 NON È NELLA TABELLA"},
        {[] { throw velto::ErroreFile("TUS.CFG", "IL FILE NON ESISTE"); },
         "IL FILE TUS.CFG NON È LEGGIBILE:\n\nIL FILE NON ESISTE"},
    };
    for (const Caso& caso : casi) {
        registro_.messaggi.clear();
        f.calcoli = 0;
        f.calcolo = caso.calcolo;
        velto::test::AlProssimoModale([&](QWidget*) {
            Clic(f.Command1);
            ASSERT_EQ(registro_.messaggi.size(), 1u);
            EXPECT_EQ(UltimoMessaggio(), caso.messaggio);
            EXPECT_EQ(registro_.messaggi[0].titolo, "  ATTENZIONE !! ");
            EXPECT_TRUE(f.isVisible());
            f.calcolo = [] {};
            Clic(f.Command1);
            EXPECT_EQ(f.calcoli, 2);
            f.Scarica();
        });
        f.Mostra();
        EXPECT_EQ(registro_.messaggi.size(), 1u);
    }
}

// The Enter key in a text box presses the default button: the event went to
// the box, so the message names the window only.
TEST_F(Applicazione, EccezioneDaUnTasto) {
    f.calcolo = [] { throw std::out_of_range("vector"); };
    velto::test::AlProssimoModale([&](QWidget*) {
        velto::test::AttendiAttiva(f);
        f.Text1->setFocus();
        QTest::keyClick(f.Text1, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !registro_.messaggi.empty(); }));
        f.Scarica();
    });
    f.Mostra();
    EXPECT_EQ(f.calcoli, 1);
    EXPECT_EQ(UltimoMessaggio(), "NON È STATO POSSIBILE ESEGUIRE UN COMANDO\nDELLA FINESTRA \"INTERESSI DI PROVA\"");
}

// A dialog opened modally from another's handler: its failure stops in its
// own loop; both windows stay and the outer one goes on.
TEST_F(Applicazione, EccezioneInUnaFinestraModaleDentroUnAltra) {
    FinestraCheFallisce interna(" DETTAGLIO");
    interna.calcolo = [] { throw std::runtime_error("interno"); };
    f.apertura = [&] { interna.Mostra(); };
    velto::test::AlProssimoModale([&](QWidget*) {
        velto::test::AlProssimoModale(
            [&](QWidget* modale) {
                EXPECT_EQ(modale, &interna);
                Clic(interna.Command1);
                EXPECT_TRUE(interna.isVisible());
                interna.Scarica();
            },
            &f);
        Clic(f.Command2);
        EXPECT_FALSE(interna.isVisible());
        EXPECT_TRUE(f.isVisible());
        Clic(f.Command1);
        EXPECT_EQ(f.calcoli, 1);
        f.Scarica();
    });
    f.Mostra();
    ASSERT_EQ(registro_.messaggi.size(), 1u);
    EXPECT_EQ(UltimoMessaggio(), "NON È STATO POSSIBILE ESEGUIRE IL COMANDO \"CALCOLA\"\nDELLA FINESTRA \"DETTAGLIO\"");
}

// A window of the main loop (modeless) fails the same way.
TEST_F(Applicazione, EccezioneInUnaFinestraNonModale) {
    f.calcolo = [] { throw std::logic_error("x"); };
    f.MostraNonModale();
    Clic(f.Command1);
    EXPECT_EQ(UltimoMessaggio(), kComando);
    EXPECT_TRUE(f.isVisible());
    f.Scarica();
}

}  // namespace
