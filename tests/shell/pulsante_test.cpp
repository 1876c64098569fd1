// A dialog's button pressed by the user, by a click or by its access key,
// first takes the focus: the box being left runs its tests, Validate and
// LostFocus, and a box that refuses keeps the focus while the button does
// nothing.
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "finestra.h"
#include "frmGEN_Acconti.h"
#include "frmGEN_Classe.h"
#include "modale.h"
#include "rebarfield.h"
#include "registro_messaggi.h"
#include "velto_gen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

class FinestraConPulsante : public velto::Finestra {
public:
    velto::Decifield* numero = nullptr;
    velto::Rebarfield* ferri = nullptr;
    QPushButton* ok = nullptr;
    QStringList eventi;  // LostFocus, Validate and the click, in order
    bool annullaValidate = false;
    // What the button saw when it acted.
    double valore = -1;
    QString testo;
    double area = -1;

protected:
    void CreaControlli() override {
        auto* colonna = new QVBoxLayout(this);
        numero = new velto::Decifield(this);
        numero->setValoreMin(0);
        ferri = new velto::Rebarfield(this);
        ok = velto::Pulsante(this, "cmdOK", "&O.K.");
        colonna->addWidget(numero);
        colonna->addWidget(ferri);
        colonna->addWidget(ok);
        for (velto::ControlloBase* casella :
             {static_cast<velto::ControlloBase*>(numero), static_cast<velto::ControlloBase*>(ferri)}) {
            connect(casella, &velto::ControlloBase::LostFocus, this, [this] { eventi << "LostFocus"; });
            connect(casella, &velto::ControlloBase::Validate, this, [this](bool& Cancel) {
                eventi << "Validate";
                Cancel = annullaValidate;
            });
        }
        connect(ok, &QPushButton::clicked, this, [this] {
            eventi << "clicked";
            valore = numero->Valore();
            testo = ferri->Testo();
            area = ferri->Area();
            Nascondi();
        });
    }
};

QLineEdit* Casella(QWidget* controllo) { return controllo->findChild<QLineEdit*>("txtBase"); }

// The window system gives the shown window the keyboard.
void Attiva(QWidget& finestra) {
    finestra.activateWindow();
    QApplication::setActiveWindow(&finestra);
}

// The user enters a box and types over its text.
void Scrivi(QWidget* controllo, const QString& tasti) {
    Casella(controllo)->setFocus(Qt::TabFocusReason);
    Casella(controllo)->selectAll();
    QTest::keyClicks(Casella(controllo), tasti);
}

struct Pressione {
    const char* nome;
    std::function<void(FinestraConPulsante&, QWidget* casella)> premi;
};
const Pressione kPressioni[] = {
    {"Alt+O", [](FinestraConPulsante&, QWidget* casella) { QTest::keyClick(casella, Qt::Key_O, Qt::AltModifier); }},
    {"clic", [](FinestraConPulsante& f, QWidget*) { QTest::mouseClick(f.ok, Qt::LeftButton); }},
};

// Accepted texts: the button acts on the values the box shows, once the box
// has been left as a Tab would leave it.
TEST(Pulsante, TastoDAccessoEClicLascianoLaCasellaPrimaDiAgire) {
    for (const Pressione& pressione : kPressioni) {
        for (const bool ferri : {false, true}) {
            SCOPED_TRACE(std::string(pressione.nome) + (ferri ? " Rebarfield" : " Decifield"));
            velto::test::RegistroMessaggi registro;
            FinestraConPulsante f;
            f.Carica();
            f.numero->setValore(7);
            velto::test::AlProssimoModale([&](QWidget*) {
                Attiva(f);
                QWidget* casella = ferri ? static_cast<QWidget*>(f.ferri) : f.numero;
                // "-0" is a text that the box does not parse while typing.
                Scrivi(casella, ferri ? "2d12+3d16" : "-0");
                f.eventi.clear();
                pressione.premi(f, Casella(casella));
            });
            f.Mostra();
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.eventi, (QStringList{"Validate", "LostFocus", "clicked"}));
            EXPECT_EQ(f.valore, ferri ? 7 : 0);
            EXPECT_EQ(f.testo, ferri ? QString::fromUtf8("2Ø12+3Ø16") : QString("0"));
            EXPECT_DOUBLE_EQ(f.area, ferri ? 8.29 : 0);
            EXPECT_TRUE(registro.messaggi.empty());
        }
    }
}

// A box that refuses keeps the focus, and the button does nothing, however
// often it is pressed: each press shows the box's message again.
TEST(Pulsante, UnaCasellaCheRifiutaFermaIlPulsante) {
    for (const Pressione& pressione : kPressioni) {
        for (const bool annulla : {false, true}) {
            SCOPED_TRACE(std::string(pressione.nome) + (annulla ? " Validate annullato" : " Negativo"));
            velto::test::RegistroMessaggi registro;
            FinestraConPulsante f;
            f.annullaValidate = annulla;
            velto::test::AlProssimoModale([&](QWidget*) {
                Attiva(f);
                Scrivi(f.numero, annulla ? "5" : "-5");
                for (int volta = 1; volta <= 2; ++volta) {
                    pressione.premi(f, Casella(f.numero));
                    QTest::qWait(200);  // longer than an access key's press
                    EXPECT_TRUE(f.isVisible());
                    EXPECT_TRUE(Casella(f.numero)->hasFocus());
                    EXPECT_FALSE(f.ok->isDown());
                    EXPECT_EQ(registro.messaggi.size(), annulla ? 0u : std::size_t(volta));
                }
                EXPECT_FALSE(f.eventi.contains("clicked"));
                f.close();
            });
            f.Mostra();
            EXPECT_EQ(f.TipodiUscita(), 0);
            for (const auto& m : registro.messaggi) EXPECT_EQ(m.testo, "Negativo !");
        }
    }
}

// A box the user never entered may hold a value its tests refuse, written
// by the caller from a saved file: O.K. shows the box's own message and puts
// the focus on it, shown; the window stays open.
TEST(Pulsante, OKSuUnValoreRifiutatoMaiDigitatoLoDiceLaCasella) {
    struct Caso {
        const char* finestra;
        std::function<void()> mostra;  // writes the refused value, shows the window
        const char* casella;
        const char* ok;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"frmGEN_Acconti",
         [] {
             auto& acconti = velto::Istanza<velto::frmGEN_Acconti>();
             acconti.PercDiRiduzione(150);
             acconti.Mostra();
         },
         "dfPercentualeRiduzione", "OK", "Troppo grande !\nIL MASSIMO È 100"},
        {"frmGEN_Classe",
         [] {
             velto::Gen.CodiceParcella = "AGP";
             auto& classe = velto::Istanza<velto::frmGEN_Classe>();
             classe.Importo(-3);
             classe.Mostra();
         },
         "dfImporto", "cmdCONFERMA", "Negativo !"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        velto::test::CartellaTemporanea cartella;
        velto::Gen.ModoLire = 0;
        velto::Gen.FileDati = "INP_PDL_E.DAP";  // where a close appends the advances
        const QString casella = caso.casella;
        velto::test::CatenaDialoghi catena;
        catena.Premi(caso.finestra, {}, caso.ok)
            .Controlla([casella](QWidget& f) {
                velto::test::AttendiAttiva(f);
                EXPECT_FALSE(velto::test::Figlio(f, casella)->findChild<QLineEdit*>()->hasFocus());
            })
            .Messaggio(caso.messaggio)
            .Chiudi(caso.finestra)
            .Controlla([casella](QWidget& f) {
                EXPECT_TRUE(velto::test::Figlio(f, casella)->findChild<QLineEdit*>()->hasFocus());
            });
        catena.Esegui(caso.mostra);
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        velto::ScaricaFinestre();
    }
}

}  // namespace
