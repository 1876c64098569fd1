// Class and category dialog: categories and descriptions of every class,
// values stored by its buttons, hiding between lotti, the price-update amount.
#include "catena_dialoghi.h"
#include "figlio.h"
#include "finestra.h"
#include "frmGEN_Classe.h"
#include "velto_gen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using velto::frmGEN_Classe;
using velto::test::CatenaDialoghi;
using velto::test::Figlio;

// Reads every item of the named combo box in order, so a test can compare a whole list at once
// against a QStringList.
QStringList Voci(QWidget& finestra, const char* lista) {
    auto* combo = Figlio<QComboBox>(finestra, lista);
    QStringList voci;
    for (int i = 0; i < combo->count(); ++i) voci << combo->itemText(i);
    return voci;
}

// Returns the text of the named label, for checks on the class and category descriptions.
QString Testo(QWidget& finestra, const char* etichetta) { return Figlio<QLabel>(finestra, etichetta)->text(); }

// Uses isVisibleTo the window rather than isVisible, so a widget counts as shown when it and its
// parents inside the window are not hidden, even when the window itself is not on screen, as in
// the test that never shows it.
bool Visibile(QWidget& finestra, const char* nome) { return Figlio<QWidget>(finestra, nome)->isVisibleTo(&finestra); }

// The class list stays where the user picked from: a class without
// categories hides the category row but moves nothing.
TEST(frmGEN_Classe, LaListaDelleClassiNonSiMuove) {
    // The shared instance is loaded and shown, so the layout gives the class list a real position
    // and size to measure.
    auto& classe = velto::Istanza<frmGEN_Classe>();
    classe.Carica();
    classe.show();
    auto* lista = Figlio<QComboBox>(classe, "comClasse");
    // Pending events are processed before measuring, so any layout change caused by a new
    // selection is applied first; the rectangle is mapped into window coordinates, so a shift of
    // any container around the list shows up too.
    const auto posto = [&] {
        QApplication::processEvents();
        return QRect(lista->mapTo(&classe, QPoint(0, 0)), lista->size());
    };
    const QRect prima = posto();
    const QSize finestra = classe.size();
    // By the table in the next test, classes 5 and 8 have no categories and class 6 has two, so
    // the loop hides the category row, keeps it hidden, then shows it again.
    for (const char* scelta : {"5", "8", "6"}) {
        lista->setCurrentIndex(lista->findText(scelta));
        EXPECT_EQ(posto(), prima) << scelta;
        EXPECT_EQ(classe.size(), finestra) << scelta;
    }
    // Unloads the shared instance so it is not left loaded for the tests that follow.
    classe.Scarica();
}

TEST(frmGEN_Classe, CategorieEDescrizioniDiOgniClasse) {
    // Indexed by class minus one: class 1 has the seven categories a to g, and classes 5 and 8
    // have none.
    const char* categorie[] = {"abcdefg", "abc", "abc", "abc", "", "ab", "abc", "", "abc"};
    auto& classe = velto::Istanza<frmGEN_Classe>();
    classe.Carica();
    // Loaded: class 1 and its category "a".
    EXPECT_EQ(Figlio<QComboBox>(classe, "comClasse")->currentText(), "1");
    EXPECT_TRUE(Testo(classe, "lblCategoria").startsWith("a - Costruzioni  informate a grande semplicità"));
    // Splitting on the empty string yields empty parts at both ends, which SkipEmptyParts drops,
    // so "123456789" becomes the nine one-digit strings and an empty string becomes an empty list.
    EXPECT_EQ(Voci(classe, "comClasse"), QString("123456789").split("", Qt::SkipEmptyParts));
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const QString lettere = categorie[n - 1];
        classe.Classe(QString::number(n));
        EXPECT_EQ(Voci(classe, "comCategoria"), lettere.split("", Qt::SkipEmptyParts));
        EXPECT_TRUE(Testo(classe, "lblClasse").startsWith(QString("%1 - ").arg(n)));
        // The whole category row, list, description and its caption, is visible exactly when the
        // class has categories.
        for (const char* nome : {"comCategoria", "lblCategoria", "Label3"})
            EXPECT_EQ(Visibile(classe, nome), !lettere.isEmpty()) << nome;
        if (lettere.isEmpty()) {
            EXPECT_EQ(Testo(classe, "lblCategoria"), "");
            continue;
        }
        // Each newly chosen class starts its category list on "a".
        EXPECT_EQ(Figlio<QComboBox>(classe, "comCategoria")->currentText(), "a");
        for (QChar lettera : lettere) {
            classe.Categoria(lettera);
            // toLatin1 turns the letter into a char so a failure message names it readably.
            EXPECT_TRUE(Testo(classe, "lblCategoria").startsWith(QString(lettera) + " - ")) << lettera.toLatin1();
        }
    }
    // A few texts whole, as the tariff has them, spelling included.
    classe.Classe("4");
    EXPECT_EQ(Testo(classe, "lblClasse"), "4 - IMPIANTI ELETTRICI.");
    classe.Categoria("a");
    EXPECT_EQ(Testo(classe, "lblCategoria"),
              "a - Impianti termoelettrici , impianti dell'elettrochimica e della elettrometallurgia.");
    classe.Classe("7");
    classe.Categoria("b");
    EXPECT_EQ(Testo(classe, "lblCategoria"),
              "b - Bonifiche ed irrigazioni con sollevamento meccanico di acqua( esclusi i macchinari). "
              "Derivazioni di acqua per forza motrice, e produzione di energia elettrica.\"");
    classe.Classe("2");
    EXPECT_TRUE(Testo(classe, "lblClasse").startsWith("2 - IMPIANTI INDUSTRIALI COMPLETI e cioè macchinario ,"));
    classe.Classe("1");
    classe.Categoria("f");
    EXPECT_EQ(Testo(classe, "lblCategoria"), "f - Strutture o parti di strutture complesse in cemento armato.");
}

TEST(frmGEN_Classe, ScrittureCheNonSonoClassiOCategorieNonCambianoNulla) {
    frmGEN_Classe classe;  // never confirmed: nothing stored yet
    classe.Classe("3");
    classe.Categoria("c");
    // None of these is a class from 1 to 9: out of range, empty, not a digit, negative,
    // fractional; each is ignored.
    for (const char* scritta : {"0", "10", "", "x", "-3", "2.5"}) classe.Classe(scritta);
    // "d" is not among class 3's categories "abc", "C" is upper case, "ab" is two letters and "`"
    // comes just before "a"; all are ignored.
    for (const char* scritta : {"d", "C", "", "ab", "`"}) classe.Categoria(scritta);
    EXPECT_EQ(Figlio<QComboBox>(classe, "comClasse")->currentText(), "3");
    EXPECT_EQ(Figlio<QComboBox>(classe, "comCategoria")->currentText(), "c");
    EXPECT_TRUE(Testo(classe, "lblCategoria").startsWith("c - Impianti di illuminazione"));
    // The getter returns the stored choice, not the list's current text, so it stays empty until a
    // button stores one.
    EXPECT_EQ(classe.Classe(), "");  // nothing stored before a button
}

TEST(frmGEN_Classe, PulsantiNascondonoEMemorizzanoChiusuraFinisce) {
    // With this fee kind the amount row stays hidden, unlike the "AGP" case in the last test.
    velto::Gen.CodiceParcella = "PDL";
    auto& classe = velto::Istanza<frmGEN_Classe>();
    CatenaDialoghi catena;
    // The fields are set in the order listed, so the class moves from 6 to 1 after a category was
    // chosen and the category "g" is then taken from class 1's own list.
    catena
        .Premi("frmGEN_Classe", {{"comClasse", "6"}, {"comCategoria", "b"}, {"comClasse", "1"}, {"comCategoria", "g"}},
               "cmdCONFERMA")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(finestra.windowTitle(), "LOTTO N. 1");
            EXPECT_EQ(Testo(finestra, "Label1"), "NUOVO LOTTO");
            for (const char* nome : {"wfImporto", "dfImporto", "Label4", "Line1"})
                EXPECT_FALSE(Visibile(finestra, nome)) << nome;
            EXPECT_TRUE(Visibile(finestra, "Image1"));  // Euro mode
        })
        // Hidden, not unloaded: the next lotto starts from the last choice.
        .Premi("frmGEN_Classe", {{"comClasse", "8"}}, "cmdCONFERMA")
        .Controlla([](QWidget& finestra) {
            // The check sees the window as it is shown again, before its step sets class 8, so it
            // finds the last confirmed pair 1 and g.
            EXPECT_EQ(Figlio<QComboBox>(finestra, "comClasse")->currentText(), "1");
            EXPECT_EQ(Figlio<QComboBox>(finestra, "comCategoria")->currentText(), "g");
        })
        .Premi("frmGEN_Classe", {{"comClasse", "2"}}, "cmdFINE")
        .Chiudi("frmGEN_Classe", {{"comClasse", "9"}})
        .Premi("frmGEN_Classe", {}, "cmdCONFERMA")
        .Controlla([](QWidget& finestra) {
            EXPECT_EQ(Figlio<QComboBox>(finestra, "comClasse")->currentText(), "1");
            EXPECT_EQ(Figlio<QComboBox>(finestra, "comCategoria")->currentText(), "a");
        });
    catena.Esegui([&] {
        classe.setWindowTitle("LOTTO N. 1");
        classe.Mostra();
        // -1 marks an exit through a button; being still loaded shows that O.K. only hides the
        // window.
        EXPECT_EQ(classe.TipodiUscita(), -1);
        EXPECT_TRUE(classe.Caricata());
        EXPECT_EQ(classe.Classe(), "1");
        EXPECT_EQ(classe.Categoria(), "g");
        EXPECT_EQ(classe.Pulsante(), "CONFERMA");

        classe.Mostra();
        EXPECT_EQ(classe.Classe(), "8");
        // Class 8 has no categories, so the stored category is empty.
        EXPECT_EQ(classe.Categoria(), "");

        classe.Mostra();
        // The end button stores class "0" whatever class is selected, here 2.
        EXPECT_EQ(classe.Classe(), "0");
        EXPECT_EQ(classe.Pulsante(), "FINE");
        EXPECT_EQ(classe.Categoria(), "");  // kept from the last O.K.

        classe.Mostra();
        // The close box gives 0 and unloads the window, leaving the stored values untouched.
        EXPECT_EQ(classe.TipodiUscita(), 0);
        EXPECT_FALSE(classe.Caricata());
        EXPECT_EQ(classe.Classe(), "0");  // nothing stored by the close box

        classe.Mostra();  // loaded afresh
        EXPECT_EQ(classe.TipodiUscita(), -1);
        EXPECT_EQ(classe.Classe(), "1");
        // After a fresh load the lists are back on class 1, category a, as at load time in the
        // earlier test.
        EXPECT_EQ(classe.Categoria(), "a");
    });
    EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
}

TEST(frmGEN_Classe, PrezzoAggiornatoChiedeUnImportoNonNullo) {
    struct Caso {
        int modoLire;
        const char* casella;
        const char* digitato;
        double importo;
    };
    velto::Gen.CodiceParcella = "AGP";
    // With lire mode (-1) the amount is typed into wfImporto; in euro mode (0) into dfImporto,
    // where "0,01" with a decimal comma reads as 0.01.
    for (const Caso caso : {Caso{-1, "wfImporto", "250000000", 250000000}, Caso{0, "dfImporto", "0,01", 0.01}}) {
        SCOPED_TRACE(caso.casella);
        velto::Gen.ModoLire = caso.modoLire;
        frmGEN_Classe classe;
        classe.Classe("6");
        classe.Categoria("b");
        classe.Importo(750);
        CatenaDialoghi catena;
        catena.Premi("frmGEN_Classe", {{caso.casella, "0"}}, "cmdCONFERMA")
            .Controlla([&](QWidget& finestra) {
                // Any non-zero ModoLire counts as lire, and only then is the euro image hidden.
                const bool lire = caso.modoLire != 0;
                EXPECT_EQ(Visibile(finestra, "wfImporto"), lire);
                EXPECT_EQ(Visibile(finestra, "dfImporto"), !lire);
                EXPECT_EQ(Visibile(finestra, "Image1"), !lire);
                EXPECT_TRUE(Visibile(finestra, "Label4"));
                // The amount written before the show, 750, is the value the box offers.
                EXPECT_EQ(Figlio<QWidget>(finestra, caso.casella)->property("Valore").toDouble(), 750);
            })
            .Messaggio("importo nullo")
            .Premi("frmGEN_Classe", {{caso.casella, caso.digitato}}, "cmdCONFERMA")
            .Premi("frmGEN_Classe", {{caso.casella, "0"}}, "cmdFINE");
        catena.Esegui([&] {
            classe.Mostra();
            EXPECT_EQ(classe.Classe(), "6");
            EXPECT_EQ(classe.Categoria(), "b");
            // The first O.K. with zero was refused with a message, so the stored amount is the one
            // typed at the second O.K.
            EXPECT_EQ(classe.Importo(), caso.importo);
            classe.Mostra();  // the end button takes any amount
            EXPECT_EQ(classe.Pulsante(), "FINE");
            EXPECT_EQ(classe.Importo(), caso.importo);
        });
        EXPECT_TRUE(catena.Completa()) << catena.Rapporto().toStdString();
        // Only the zero given to O.K. raises a message; zero given to the end button raises none.
        ASSERT_EQ(catena.Messaggi().size(), 1u);
        const velto::MessaggioMostrato& messaggio = catena.Messaggi()[0];
        EXPECT_EQ(messaggio.testo,
                  "VALORE NON ACCETTABILE : importo nullo !\n\nPer finire l'introduzione dati occorre premere\n"
                  "FINE INPUT CLASSI E CATEGORIE");
        EXPECT_EQ(messaggio.titolo, "  ATTENZIONE !! ");
        EXPECT_EQ(messaggio.icona, velto::Icona::Critica);
        EXPECT_EQ(messaggio.pulsanti, velto::Pulsanti::OK);
    }
}

}  // namespace
