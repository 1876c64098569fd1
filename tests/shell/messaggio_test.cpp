// The program's message box as the user sees it: the captions of its real
// buttons are Italian for every kind of box, whatever translations Qt has,
// and each caption gives its own answer.
#include "messaggio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <utility>

#include "catena_dialoghi.h"  // QString in the failures
#include "modale.h"

namespace {

using velto::Pulsanti;
using velto::Risposta;

// A language no user speaks, for every text of Qt: a caption that Qt names
// shows as "<&Yes>".
class TraduzioneStraniera : public QTranslator {
public:
    QString translate(const char*, const char* testo, const char*, int) const override {
        return QString("<%1>").arg(testo);
    }
    bool isEmpty() const override { return false; }
};

// The captions of the buttons of `box`, as shown ("&" marks the access key,
// underlined), sorted: their order is the platform's.
QStringList Didascalie(const QMessageBox& box) {
    QStringList didascalie;
    for (const QAbstractButton* pulsante : box.buttons())
        if (pulsante->isVisible())
            didascalie << QString(pulsante->text()).remove('&');
    didascalie.sort();
    return didascalie;
}

struct Caso {
    Pulsanti pulsanti;
    QStringList didascalie;  // sorted
};
const Caso kCasi[] = {
    {Pulsanti::OK, {"OK"}},
    {Pulsanti::OKAnnulla, {"Annulla", "OK"}},
    {Pulsanti::SiNo, {"No", "Sì"}},
    {Pulsanti::SiNoAnnulla, {"Annulla", "No", "Sì"}},
};

Risposta RispostaDi(const QString& didascalia) {
    if (didascalia == "Annulla")
        return Risposta::Annulla;
    if (didascalia == "Sì")
        return Risposta::Si;
    return didascalia == "No" ? Risposta::No : Risposta::OK;
}

// Every button of every kind of box, shown for real and pressed by its
// caption, with the translation the program loads and with a foreign one
// over it.
TEST(Messaggio, PulsantiInItaliano) {
    for (const bool straniera : {false, true}) {
        TraduzioneStraniera traduzione;
        if (straniera)
            QApplication::installTranslator(&traduzione);
        for (const Caso& caso : kCasi) {
            for (const QString& premuto : caso.didascalie) {
                SCOPED_TRACE((straniera ? "foreign, " : "") + premuto.toStdString());
                QStringList mostrate;
                velto::test::AlProssimoModale([&](QWidget* modale) {
                    auto* box = qobject_cast<QMessageBox*>(modale);
                    ASSERT_NE(box, nullptr);
                    mostrate = Didascalie(*box);
                    for (QAbstractButton* pulsante : box->buttons())
                        if (QString(pulsante->text()).remove('&') == premuto)
                            pulsante->click();
                    if (box->isVisible())
                        box->reject();
                });
                const Risposta risposta = velto::Messaggio("PROSEGUIRE ?", caso.pulsanti, velto::Icona::Domanda);
                EXPECT_EQ(mostrate, caso.didascalie);
                EXPECT_EQ(risposta, RispostaDi(premuto));
            }
        }
    }
}

// "Sì" and "No" are pressed by their underlined letter too, as the user of a
// box in English presses Y and N.
TEST(Messaggio, SiENoDallaTastiera) {
    for (const auto& [tasto, attesa] : {std::pair{Qt::Key_S, Risposta::Si}, std::pair{Qt::Key_N, Risposta::No}}) {
        velto::test::AlProssimoModale([tasto = tasto](QWidget* box) {
            velto::test::AttendiAttiva(*box);
            QTest::keyClick(box, tasto);
            if (!QTest::qWaitFor([box] { return !box->isVisible(); })) {
                ADD_FAILURE() << "the key " << QKeySequence(tasto).toString().toStdString() << " pressed no button";
                box->close();
            }
        });
        EXPECT_EQ(velto::Attenzione("SOVRASCRIVERE ?", velto::Icona::Domanda, Pulsanti::SiNoAnnulla), attesa);
    }
}

}  // namespace
