// The longest messages of the program, shown for real on the screen of the
// run: the box shows the text given, whole (a line wider than the screen
// allows wraps between words inside the box, never cut at its edge), and
// the box lies inside the screen.
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "avviso_errore_file.h"
#include "cartella_temporanea.h"
#include "catena_dialoghi.h"  // QString in the failures
#include "errore_file.h"
#include "file_dati.h"
#include "messaggio.h"
#include "misure_finestra.h"
#include "modale.h"

namespace {

// The box shown by `mostra`, measured: the faults, one a line.
QStringList Misura(const std::function<void()>& mostra, QString& testo) {
    QStringList difetti;
    bool visto = false;
    velto::test::AlProssimoModale([&](QWidget* finestra) {
        visto = true;
        QTest::qWait(0);
        auto* box = qobject_cast<QMessageBox*>(finestra);
        if (!box) {
            difetti << "no message box";
            finestra->close();
            return;
        }
        testo = box->text();
        const QLabel* etichetta = nullptr;
        for (const QLabel* l : box->findChildren<QLabel*>())
            if (l->text() == testo)
                etichetta = l;
        if (!etichetta)
            difetti << "no label shows the text";
        else if (!box->rect().contains(QRect(etichetta->mapTo(box, QPoint(0, 0)), etichetta->size())))
            difetti << "the text stands beyond the box's edge";
        // Every text whole, and the box inside the screen.
        difetti << velto::test::TestiTagliati(*box);
        box->button(QMessageBox::Ok)->click();
    });
    mostra();
    if (!visto)
        difetti << "no box appeared";
    return difetti;
}

// A file that cannot be read, and what the letter says then: the longest
// line of the program's messages.
const char kLettera[] =
    "IL FILE LETTERA.DAG NON È LEGGIBILE:\n\nLA RIGA 3 NON HA TUTTI I DATI ATTESI\n\n"
    "LA LETTERA NON È STATA SCRITTA: I DATI DEL PROFESSIONISTA POSSONO ESSERE INSERITI DI NUOVO "
    "RICHIAMANDO L'OPZIONE DATI DEL PROFESSIONISTA DEL MENÙ PERSONALIZZAZIONE";

TEST(MessaggiLunghi, InteriDentroLoSchermo) {
    velto::test::CartellaTemporanea cartella;
    // The widest text quoted when a file refuses it: forty wide letters.
    const velto::ErroreFile virgolette = [] {
        try {
            velto::ScritturaDati("LETTERA.DAG").record({velto::Voce(std::string(39, 'W') + "\"")});
        } catch (const velto::ErroreFile& errore) {
            return errore;
        }
        return velto::ErroreFile("", "");
    }();
    ASSERT_NE(virgolette.motivo().find("CONTIENE LE VIRGOLETTE"), std::string::npos);
    const QString righe =
        QString("UNA RIGA DI UN AVVISO LUNGO COME QUELLI DELLA TIPOLOGIA DI PARCELLA\n\n").repeated(9);
    struct Caso {
        const char* nome;
        QString testo;
        std::function<void()> mostra;
    };
    const Caso casi[] = {
        {"letter", kLettera, [] { velto::Attenzione(kLettera); }},
        {"double quote", QString::fromStdString(virgolette.messaggio()),
         [&virgolette] { velto::AvvisoErroreFile(virgolette); }},
        {"many lines", righe,
         [&righe] { velto::Messaggio(righe, velto::Pulsanti::OK, velto::Icona::Informazione, "  INFORMAZIONE "); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QString mostrato;
        const QStringList difetti = Misura(caso.mostra, mostrato);
        EXPECT_EQ(mostrato, caso.testo);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
    }
}

}  // namespace
