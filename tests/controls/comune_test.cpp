// What the four boxes share: colours and selection on entering, the events a
// window handles, Enter and Esc kept from the window, one refusal
// message at a time, sizing and the about windows.
#include "clic.h"
#include "decifield.h"
#include "figlio.h"
#include "larghezza_unica.h"
#include "linefield.h"
#include "modale.h"
#include "rebarfield.h"
#include "supporto_controlli.h"
#include "uscita_dopo_messaggio.h"
#include "wholefield.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace velto::test {
namespace {

struct Tipo {
    const char* nome;
    std::function<ControlloBase*(QWidget*)> crea;
    QColor colore;
    bool seleziona;
    Qt::Alignment allineamento;
    QString rifiutato;  // typed, it is refused on leaving (empty: never refused)
    QString accettato;  // typed, it is accepted on leaving
};

const std::vector<Tipo> kTipi = {
    {"Decifield", [](QWidget* p) { return new Decifield(p); }, QColor(0, 255, 0), true, Qt::AlignHCenter, "-5", "12,5"},
    {"Wholefield", [](QWidget* p) { return new Wholefield(p); }, QColor(255, 255, 0), true, Qt::AlignHCenter, "-5",
     "1234"},
    {"Rebarfield", [](QWidget* p) { return new Rebarfield(p); }, QColor(0, 255, 0), false, Qt::AlignHCenter, "+",
     "2d12"},
    {"Linefield", [](QWidget* p) { return new Linefield(p); }, QColor(0, 255, 255), true,
     Qt::AlignLeft | Qt::AlignVCenter, "", "testo"},
};

// A dialog shown with a box of `tipo` above a button `testo` (its default
// button where `predefinito`) that counts its presses.
class Dialogo : public QDialog {
public:
    Dialogo(const Tipo& tipo, const QString& testo, bool predefinito) : controllo(tipo.crea(this)) {
        auto* layout = new QVBoxLayout(this);
        auto* ok = new QPushButton(testo, this);
        ok->setDefault(predefinito);
        layout->addWidget(controllo);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++premuto; });
        show();
    }
    ControlloBase* const controllo;
    int premuto = 0;
};

class ProvaComune : public ProvaControllo {
protected:
    ControlloBase* Crea(const Tipo& tipo) {
        finestra_.reset();
        SetUp();
        auto* controllo = tipo.crea(finestra_.get());
        layout_->insertWidget(0, controllo);
        Mostra();
        return controllo;
    }
    // Two boxes that refuse negative values; the second already holds one,
    // and would refuse it on leaving, were it entered.
    std::pair<Decifield*, Decifield*> DueCaselleNegative() {
        auto* primo = new Decifield(finestra_.get());
        auto* secondo = new Decifield(finestra_.get());
        layout_->insertWidget(0, primo);
        layout_->insertWidget(1, secondo);
        Mostra();
        primo->setValoreMin(0);
        secondo->setValoreMin(0);
        secondo->setValore(-5);
        return {primo, secondo};
    }
};

TEST_F(ProvaComune, ColoriESelezioneEntrandoEUscendo) {
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        QLineEdit* casella = Casella(controllo);
        const QColor normale = casella->palette().color(QPalette::Base);
        EXPECT_EQ(casella->alignment(), tipo.allineamento);
        Entra(controllo);
        EXPECT_EQ(casella->palette().color(QPalette::Base), tipo.colore);
        EXPECT_EQ(casella->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(casella->hasSelectedText(), tipo.seleziona && !casella->text().isEmpty());
        Esci();
        EXPECT_EQ(casella->palette().color(QPalette::Base), normale);
        EXPECT_EQ(casella->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

// The click that brings the focus into a box selects its whole text,
// wherever it lands, in all four boxes (the bar-string box too, which Tab
// enters without a selection): what is typed next replaces the text. A
// later click in the box places the caret where it lands.
TEST_F(ProvaComune, IlClicCheEntraSelezionaTutto) {
    struct Caso {
        const char* tipo;
        const char* proprieta;
        QVariant iniziale;
        QString mostrato, digitato, risultato;
    };
    const Caso casi[] = {
        {"Decifield", "Valore", 0.0, "0", "800000000", "800.000.000"},
        {"Decifield", "Valore", 1234.0, "1.234", "5", "5"},
        {"Wholefield", "Valore", 0.0, "0", "800000000", "800.000.000"},
        {"Wholefield", "Valore", 1234.0, "1.234", "5", "5"},
        {"Rebarfield", "Testo", "0", "0", "3d16", "3Ø16"},
        {"Rebarfield", "Testo", "2d12+3d16", "2Ø12+3Ø16", "4d20", "4Ø20"},
        {"Linefield", "Testo", "0", "0", "abc", "abc"},
        {"Linefield", "Testo", "1.234", "1.234", "5", "5"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(QString("%1 %2").arg(caso.tipo, caso.mostrato).toStdString());
        const auto tipo =
            std::find_if(kTipi.begin(), kTipi.end(), [&](const Tipo& t) { return QString(t.nome) == caso.tipo; });
        ASSERT_NE(tipo, kTipi.end());
        auto* controllo = Crea(*tipo);
        controllo->setProperty(caso.proprieta, caso.iniziale);
        QLineEdit* casella = Casella(controllo);
        ASSERT_EQ(casella->text(), caso.mostrato);
        ClicPrimaDellUltimo(casella);
        EXPECT_TRUE(casella->hasFocus());
        EXPECT_EQ(casella->selectedText(), caso.mostrato);
        Digita(controllo, caso.digitato);
        EXPECT_EQ(casella->text(), caso.risultato);

        ClicPrimaDellUltimo(casella);
        EXPECT_FALSE(casella->hasSelectedText());
        EXPECT_EQ(casella->cursorPosition(), caso.risultato.size() - 1);
        EXPECT_TRUE(Testi().empty());
    }
}

TEST_F(ProvaComune, EventiPerLaFinestra) {
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        std::vector<QString> eventi;
        bool annulla = true;
        QObject::connect(controllo, &ControlloBase::GotFocus, [&] { eventi.push_back("GotFocus"); });
        QObject::connect(controllo, &ControlloBase::LostFocus, [&] { eventi.push_back("LostFocus"); });
        QObject::connect(controllo, &ControlloBase::Validate, [&](bool& Cancel) {
            eventi.push_back("Validate");
            Cancel = annulla;
        });
        Entra(controllo);
        Esci();
        EXPECT_EQ(eventi, (std::vector<QString>{"GotFocus", "Validate"}));
        EXPECT_TRUE(Casella(controllo)->hasFocus());
        EXPECT_EQ(Casella(controllo)->palette().color(QPalette::Base), tipo.colore);

        annulla = false;
        eventi.clear();
        Esci();
        EXPECT_EQ(eventi, (std::vector<QString>{"Validate", "LostFocus"}));
        EXPECT_TRUE(altro_->hasFocus());

        // A refused text raises no event: the window only sees accepted values.
        if (tipo.rifiutato.isEmpty())
            continue;
        Entra(controllo);
        controllo->setProperty("ValoreMin", 0.0);
        Digita(controllo, tipo.rifiutato);
        eventi.clear();
        Esci();
        EXPECT_EQ(Testi().size(), 1u);
        EXPECT_TRUE(eventi.empty());
        EXPECT_TRUE(Casella(controllo)->hasFocus());
        EXPECT_FALSE(controllo->Accettabile());
    }
}

// A window's O.K. on a refused text: the box says why in its own message and
// keeps the focus; a box that a choice hides takes back the last text it
// accepted.
TEST_F(ProvaComune, RifiutoSegnalatoEUltimoTestoAccettato) {
    for (const auto& tipo : kTipi) {
        if (tipo.rifiutato.isEmpty())
            continue;
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        controllo->setProperty("ValoreMin", 0.0);
        // What the box holds, as a window reads it.
        const auto stato = [controllo] {
            return QVariantList{Casella(controllo)->text(), controllo->property("Valore"),
                                controllo->property("Testo")};
        };
        QVariantList accettato;
        for (const QString& tasti : {tipo.accettato, tipo.rifiutato}) {
            Entra(controllo);
            Casella(controllo)->selectAll();
            Digita(controllo, tasti);
            Esci();
            if (accettato.isEmpty())
                accettato = stato();
        }
        EXPECT_EQ(Testi().size(), 1u);
        EXPECT_TRUE(Casella(controllo)->hasFocus());
        controllo->SegnalaRifiuto();
        EXPECT_EQ(Testi().size(), 1u);
        EXPECT_TRUE(Casella(controllo)->hasFocus());

        controllo->RiprendiAccettato();
        EXPECT_TRUE(controllo->Accettabile());
        EXPECT_EQ(stato(), accettato);
        Esci();
        EXPECT_TRUE(altro_->hasFocus());
        EXPECT_TRUE(Testi().empty());
    }
}

// A window hidden with the focus in a box and shown again (the shared
// dialogs only hide themselves): the box is entered afresh.
TEST_F(ProvaComune, FinestraNascostaERimostrata) {
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        int entrate = 0;
        QObject::connect(controllo, &ControlloBase::GotFocus, [&] { ++entrate; });
        Entra(controllo);
        finestra_->hide();
        EXPECT_NE(Casella(controllo)->palette().color(QPalette::Base), tipo.colore);
        finestra_->show();
        QApplication::setActiveWindow(finestra_.get());  // as the window system does
        EXPECT_TRUE(Casella(controllo)->hasFocus());
        EXPECT_EQ(entrate, 2);
        EXPECT_EQ(Casella(controllo)->palette().color(QPalette::Base), tipo.colore);
        EXPECT_TRUE(Testi().empty());
    }
}

// A box deleted with the focus in it, a refusable text typed (its window
// going under it), runs no tests on leaving and tells nothing: the control
// is going, its window's handlers with it.
TEST_F(ProvaComune, DistruttoColFuoco) {
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        int eventi = 0;
        QObject::connect(controllo, &ControlloBase::LostFocus, [&] { ++eventi; });
        QObject::connect(controllo, &ControlloBase::Validate, [&](bool&) { ++eventi; });
        Entra(controllo);
        Digita(controllo, tipo.rifiutato);
        ASSERT_TRUE(Casella(controllo)->hasFocus());
        delete controllo;
        EXPECT_EQ(eventi, 0);
        EXPECT_TRUE(Testi().empty());
    }
}

// Enter and Esc typed in a box never press a window's default or cancel
// button, nor close the window: each is a key of the box, refused with the
// box's own message (the text box has none). Esc on the window itself, the
// focus in no box, is its close box.
TEST_F(ProvaComune, InvioEdEscRestanoNellaCasella) {
    const std::map<QString, QString> kEsc = {
        {"Decifield", "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,"},
        {"Wholefield", "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 "},
        {"Rebarfield", "INSERIRE SOLO I CARATTERI ACCETTABILI !\n       0 1 2 3 4 5 6 7 8 9 D d + . ,"},
    };
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        Dialogo dialogo(tipo, "O.K.", true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        auto* controllo = dialogo.controllo;
        const int& premuto = dialogo.premuto;
        Entra(controllo);
        const QString testo = Casella(controllo)->text();
        Digita(controllo, "⏎");
        EXPECT_EQ(premuto, 0);
        EXPECT_TRUE(dialogo.isVisible());
        Testi();
        Digita(controllo, "⎋");
        const auto esc = kEsc.find(tipo.nome);
        EXPECT_EQ(Testi(), esc == kEsc.end() ? std::vector<QString>{} : std::vector<QString>{esc->second});
        EXPECT_EQ(Casella(controllo)->text(), testo);
        EXPECT_TRUE(Casella(controllo)->hasFocus());
        EXPECT_EQ(premuto, 0);
        EXPECT_TRUE(dialogo.isVisible());

        QTest::keyClick(&dialogo, Qt::Key_Escape);
        EXPECT_EQ(premuto, 0);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    }
}

// Alt with a key is a window's access key: it types nothing into a box (a
// digit or a "d" would pass by the key filter), and the window's button with
// that access key still answers it.
TEST_F(ProvaComune, TastiConAltNonScrivono) {
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        Dialogo dialogo(tipo, "&O.K.", false);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        auto* controllo = dialogo.controllo;
        const int& premuto = dialogo.premuto;
        Entra(controllo);
        const QString prima = Casella(controllo)->text();
        for (const Qt::Key tasto : {Qt::Key_5, Qt::Key_D, Qt::Key_Comma, Qt::Key_QuoteDbl})
            QTest::keyClick(Casella(controllo), tasto, Qt::AltModifier);
        EXPECT_EQ(Casella(controllo)->text(), prima);
        EXPECT_TRUE(Testi().empty());
        QTest::keyClick(Casella(controllo), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(premuto, 1);
    }
}

// While a refusal's message is up, the focus moving (the message box takes
// it, and gives it back) raises no second message in any box.
TEST_F(ProvaComune, UnRifiutoAllaVolta) {
    Decifield* primo = nullptr;  // no structured binding: the lambda below captures them
    Decifield* secondo = nullptr;
    std::tie(primo, secondo) = DueCaselleNegative();
    bool entrato = false;  // the box that the focus only passes through
    QObject::connect(secondo, &ControlloBase::GotFocus, [&] { entrato = true; });
    int mostrati = 0;
    ImpostaRisponditore([&](const MessaggioMostrato&) {
        ++mostrati;
        Casella(secondo)->setFocus(Qt::OtherFocusReason);
        Casella(primo)->setFocus(Qt::ActiveWindowFocusReason);
        altro_->setFocus(Qt::TabFocusReason);
        return Risposta::OK;
    });
    Entra(primo);
    Digita(primo, "-5");
    Esci();
    EXPECT_EQ(mostrati, 1);
    EXPECT_TRUE(Casella(primo)->hasFocus());
    EXPECT_FALSE(entrato);
}

// The same with the real message box, closed as soon as it shows.
TEST_F(ProvaComune, UnRifiutoAllaVoltaConLaVeraFinestra) {
    auto [primo, secondo] = DueCaselleNegative();
    Entra(primo);
    Digita(primo, "-5");
    ImpostaRisponditore({});
    int mostrati = 0;
    QTimer chiudi;
    chiudi.setInterval(5);
    QObject::connect(&chiudi, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++mostrati;
            box->button(QMessageBox::Ok)->click();
        }
    });
    chiudi.start();
    Casella(secondo)->setFocus(Qt::TabFocusReason);
    QTest::qWait(100);
    // The window system gives the window back its activation.
    finestra_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra_.get()));
    QTest::qWait(50);
    chiudi.stop();
    EXPECT_EQ(mostrati, 1);
    EXPECT_TRUE(Casella(primo)->hasFocus());
    EXPECT_EQ(Casella(primo)->text(), "-5");
}

// A key refused with the box's message, or a message of the window while
// the user types: once the message is closed, the user types on and clicks
// another box, a list or a button. The box is left as when no message came:
// its tests and events run once, on the text shown, and it loses its colour.
TEST_F(ProvaComune, UscitaDopoUnMessaggio) {
    struct Caso {
        const char* tipo;
        QString prima;  // its last key refused; none: the window's message
        QString dopo;
        QString testo;
    };
    const Caso casi[] = {
        {"Decifield", "4.", ",5", "4,5"},    {"Decifield", "4", ",5", "4,5"},   {"Wholefield", "4,", "5", "45"},
        {"Rebarfield", "2x", "d12", "2Ø12"}, {"Linefield", "ab\"", "c", "abc"},
    };
    for (const Caso& caso : casi) {
        const auto tipo =
            std::find_if(kTipi.begin(), kTipi.end(), [&](const Tipo& t) { return QString(t.nome) == caso.tipo; });
        ASSERT_NE(tipo, kTipi.end());
        for (const char* dove : {"casella", "elenco", "pulsante"}) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(caso.tipo, caso.prima, dove).toStdString());
            auto* controllo = Crea(*tipo);
            auto* elenco = new QComboBox(finestra_.get());
            elenco->addItems({"uno", "due"});
            auto* pulsante = new QPushButton("O.K.", finestra_.get());
            layout_->addWidget(elenco);
            layout_->addWidget(pulsante);
            std::vector<QString> eventi;
            QObject::connect(controllo, &ControlloBase::LostFocus, [&] { eventi.push_back("LostFocus"); });
            QObject::connect(controllo, &ControlloBase::Validate, [&](bool&) { eventi.push_back("Validate"); });
            ImpostaRisponditore({});
            QWidget* altro = QString(dove) == "casella"  ? static_cast<QWidget*>(altro_)
                             : QString(dove) == "elenco" ? static_cast<QWidget*>(elenco)
                                                         : pulsante;
            std::vector<QString> testi;
            if (caso.prima.size() > 1) {
                Casella(controllo)->selectAll();
                testi = RifiutoPoiClic(*Casella(controllo), caso.prima, caso.dopo, *altro);
            } else {
                ChiudiMessaggi chiudi;
                QTest::mouseClick(Casella(controllo), Qt::LeftButton);
                QTest::keyClicks(Casella(controllo), caso.prima);
                Messaggio("AVVISO DELLA FINESTRA");
                if (AttendiTastiera(*Casella(controllo)))
                    QTest::keyClicks(Casella(controllo), caso.dopo);
                ClicDopoIlMessaggio(*altro);
                testi = chiudi.testi;
            }
            EXPECT_EQ(testi.size(), 1u);
            EXPECT_EQ(Casella(controllo)->text(), caso.testo);
            EXPECT_EQ(eventi, (std::vector<QString>{"Validate", "LostFocus"}));
            EXPECT_TRUE(altro->hasFocus());
            EXPECT_NE(Casella(controllo)->palette().color(QPalette::Base), tipo->colore);
        }
    }
}

// Another program takes the keyboard, and the user clicks back onto another
// control: the focus moves while the window is not active, unseen by the
// box. As the window comes back the box is left first, its tests deciding:
// a refusal keeps the focus, and the other control is never entered.
TEST_F(ProvaComune, UscitaTornandoDaUnAltroProgramma) {
    for (const bool rifiutato : {false, true}) {
        SCOPED_TRACE(rifiutato ? "rifiutato" : "accettato");
        finestra_.reset();
        SetUp();
        auto [primo, secondo] = DueCaselleNegative();
        secondo->setValore(0);
        std::vector<QString> eventi;
        QObject::connect(primo, &ControlloBase::LostFocus, [&] { eventi.push_back("LostFocus 1"); });
        QObject::connect(secondo, &ControlloBase::GotFocus, [&] { eventi.push_back("GotFocus 2"); });
        Entra(primo);
        Digita(primo, rifiutato ? "-5" : "5");
        QWidget altroProgramma;
        altroProgramma.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&altroProgramma));
        Casella(secondo)->setFocus(Qt::MouseFocusReason);
        altroProgramma.hide();
        finestra_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra_.get()));
        if (rifiutato) {
            EXPECT_EQ(Testi(), std::vector<QString>{"Negativo !"});
            EXPECT_TRUE(eventi.empty());
            EXPECT_TRUE(Casella(primo)->hasFocus());
        } else {
            EXPECT_TRUE(Testi().empty());
            EXPECT_EQ(eventi, (std::vector<QString>{"LostFocus 1", "GotFocus 2"}));
            EXPECT_TRUE(Casella(secondo)->hasFocus());
        }
    }
}

// The editing shortcuts act as in any text box, with no message: Ctrl+A
// selects the whole text, Ctrl+C copies it, Ctrl+X cuts it, Ctrl+V pastes it
// back, Ctrl+Z undoes the paste, then the cut, and Ctrl+Shift+Z redoes the
// cut. Any other Ctrl+letter is a character the number and bar boxes
// refuse.
TEST_F(ProvaComune, ScorciatoieDiModifica) {
    struct Caso {
        const char* tipo;
        QString digitato, mostrato;
        bool rifiutaCtrlB;
    };
    const Caso casi[] = {
        {"Decifield", "1234,5", "1.234,5", true},
        {"Wholefield", "1234", "1.234", true},
        {"Rebarfield", "2d12", "2Ø12", true},
        {"Linefield", "testo", "testo", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        const auto tipo =
            std::find_if(kTipi.begin(), kTipi.end(), [&](const Tipo& t) { return QString(t.nome) == caso.tipo; });
        ASSERT_NE(tipo, kTipi.end());
        auto* controllo = Crea(*tipo);
        QLineEdit* casella = Casella(controllo);
        Entra(controllo);
        casella->selectAll();
        Digita(controllo, caso.digitato);
        ASSERT_EQ(casella->text(), caso.mostrato);
        const auto ctrl = [casella](Qt::Key tasto, Qt::KeyboardModifiers altri = Qt::NoModifier) {
            QTest::keyClick(casella, tasto, Qt::ControlModifier | altri);
        };
        QApplication::clipboard()->clear();
        ctrl(Qt::Key_A);
        EXPECT_EQ(casella->selectedText(), caso.mostrato);
        ctrl(Qt::Key_C);
        EXPECT_EQ(QApplication::clipboard()->text(), caso.mostrato);
        ctrl(Qt::Key_X);
        EXPECT_EQ(casella->text(), "");
        ctrl(Qt::Key_V);
        EXPECT_EQ(casella->text(), caso.mostrato);
        EXPECT_EQ(casella->cursorPosition(), caso.mostrato.size());
        ctrl(Qt::Key_Z);
        EXPECT_EQ(casella->text(), "");
        ctrl(Qt::Key_Z);
        EXPECT_EQ(casella->text(), caso.mostrato);
        ctrl(Qt::Key_Z, Qt::ShiftModifier);
        EXPECT_EQ(casella->text(), "");
        EXPECT_TRUE(Testi().empty());
        if (caso.rifiutaCtrlB) {
            ctrl(Qt::Key_B);
            EXPECT_EQ(Testi().size(), 1u);
        }
        Esci();
        Testi();
    }
}

// Undo in a number box brings back what the user had, value included; a
// write of the window starts the history again.
TEST_F(ProvaComune, AnnullaNelleCaselleNumeriche) {
    auto* df = ProvaControllo::Crea<Decifield>();
    Digita(df, "12");
    Digita(df, "3");
    ASSERT_EQ(df->Valore(), 123);
    QTest::keyClick(Casella(df), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Casella(df)->text(), "12");
    EXPECT_EQ(df->Valore(), 12);
    df->setValore(7);
    QTest::keyClick(Casella(df), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Casella(df)->text(), "7");
    EXPECT_EQ(df->Valore(), 7);
    EXPECT_TRUE(Testi().empty());
}

TEST_F(ProvaComune, LaCasellaRiempieIlControllo) {
    for (const auto& tipo : kTipi) {
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        layout_->removeWidget(controllo);
        controllo->resize(250, 40);
        EXPECT_EQ(Casella(controllo)->geometry(), QRect(0, 0, 250, 40));
        controllo->resize(90, 23);
        EXPECT_EQ(Casella(controllo)->geometry(), QRect(0, 0, 90, 23));
    }
}

TEST_F(ProvaComune, FinestraInformazioni) {
    struct Atteso {
        QString didascalia, titolo, versione, descrizione;
    };
    const std::vector<Atteso> attesi = {
        {"Informazioni sul controllo Decifield", "CASELLA DI INTRODUZIONE  NUMERI DECIMALI", "Vers. 1.0.0",
         "CASELLA PER L'INTRODUZIONE DI NUMERI DECIMALI\n\nLE NUOVE PROPRIETÀ DEL CONTROLLO sono :\n"
         "Valore     : il valore del numero immesso\nValoreMax  : valore max del numero\n"
         "ValoreMin  : valore min del numero\nViene esposta la proprietà Locked del controllo costituente TextBox"},
        {"Informazioni sul controllo Wholefield", "CASELLA DI INTRODUZIONE  NUMERI INTERI", "Vers. 1.0.0",
         "CASELLA PER L'INTRODUZIONE DI NUMERI INTERI\n"
         "Il controllo inserisce automaticamente il punto come separatore delle migliaia\n\n"
         "LE NUOVE PROPRIETÀ DEL CONTROLLO sono :\nValore     : il valore del numero immesso\n"
         "ValoreMax  : valore max del numero\nValoreMin  : valore min del numero\n"
         "Viene esposta la proprietà Locked del controllo costituente TextBox"},
        {"Informazioni sul controllo Rebarfield", "CASELLA DI INTRODUZIONE  AREA FERRI", "Vers. 1.00",
         "   La casella permette l'introduzione diretta dell'area dei ferri come numero decimale scritto "
         "secondo la notazione europea che prevede la virgola quale separatore della parte decimale o "
         "indiretta sotto forma di stringa del tipo 2D12+12D18...\n"
         "dove D è il simbolo di Diametro.\n"
         " Tale simbolo è immesso premendo semplicemente il tasto D.\n"
         "   Quando la casella riceve i dati da tastiera il controllo permette l'introduzione dei soli "
         "caratteri ammissibili con il tipo di stringa sopra ricordata.\n"
         "   Se il testo della casella viene invece passato tramite costante o variabile la casella "
         "riporterà tale testo solo se corrisponde ad una stringa accettabile altrimenti verrà riportata "
         "la stringa 0.\n"
         "LE NUOVE ED ULTERIORI PROPRIETÀ DEL CONTROLLO sono :\n"
         "TESTO    : la stringa immessa.\n"
         "AREA     : l'area ferri espressa in cmq.\n"
         "DIAMETRI : una stringa del tipo nn-mm-tt... \n"
         "            con i diametri accettabili.\n"},
        {"Informazioni sul controllo Linefield", "CASELLA DI INTRODUZIONE  STRINGHE DI TESTO", "Vers. 1.0.0",
         "CASELLA PER L'INTRODUZIONE DI STRINGHE DI TESTO\nIl controllo differisce di poco da TextBox\n\n"
         "LE NUOVE PROPRIETÀ DEL CONTROLLO sono :\nTesto      : il testo della stringa immessa\n"
         "LunghezzaMax  : il numero max dei caratteri della stringa"},
    };
    for (size_t i = 0; i < kTipi.size(); ++i) {
        const Tipo& tipo = kTipi[i];
        const Atteso& atteso = attesi[i];
        SCOPED_TRACE(tipo.nome);
        auto* controllo = Crea(tipo);
        QPointer<QWidget> vista;
        for (int volta = 0; volta < 2; ++volta) {
            AlProssimoModale([&](QWidget* finestra) {
                EXPECT_NE(finestra, vista.data());  // "OK" discarded the previous one
                vista = finestra;
                EXPECT_EQ(finestra->windowTitle(), atteso.didascalia);
                EXPECT_EQ(Figlio<QLabel>(finestra, "lblTitle")->text(), atteso.titolo);
                EXPECT_EQ(Figlio<QLabel>(finestra, "lblVersion")->text(), atteso.versione);
                EXPECT_EQ(Figlio<QLabel>(finestra, "lblDescription")->text(), atteso.descrizione);
                EXPECT_EQ(Figlio<QLabel>(finestra, "lblDescription")->font().styleHint(), QFont::TypeWriter);
                EXPECT_TRUE(LarghezzaUnica(Figlio<QLabel>(finestra, "lblDescription")->font()));
                Figlio<QPushButton>(finestra, "cmdOK")->click();
            });
            ASSERT_TRUE(QMetaObject::invokeMethod(controllo, "VisualizzaInformazione"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(vista.isNull());
        }
    }
}

}  // namespace
}  // namespace velto::test
