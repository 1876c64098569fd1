// The text box: the maximum length, the double quote refused, and the saved
// properties.
#include "linefield.h"
#include "supporto_controlli.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace velto::test {
namespace {

const QString kTroppoLunga = "STRINGA TROPPO LUNGA !";
const QString kVirgolette = "CARATTERE \" NON AMMESSO !";

using ProvaLinefield = ProvaControllo;

TEST_F(ProvaLinefield, LunghezzaMassimaEVirgolette) {
    struct Caso {
        const char* nome;
        qint16 massimo;
        QString iniziale;
        QString appunti;  // what Ctrl+V pastes
        QString tasti;
        QString testo;
        int cursore;
        std::vector<QString> messaggi;
    };
    const std::vector<Caso> casi = {
        {"il carattere in più toglie l'ultimo", 5, "abcde", "", "↖X", "Xabcd", 1, {kTroppoLunga}},
        {"lunghezza esatta", 5, "", "", "abcde", "abcde", 5, {}},
        {"massimo zero", 0, "", "", "a", "", 0, {kTroppoLunga}},
        {"incolla troppo: un messaggio, un taglio", 5, "ab", "123456789", "↘⎘", "ab123", 5, {kTroppoLunga}},
        {"incolla in mezzo", 5, "ab", "123456789", "↖⎘", "12345", 5, {kTroppoLunga}},
        {"virgolette digitate", 256, "ab", "", "↘\"c", "abc", 3, {kVirgolette}},
        {"virgolette incollate", 256, "ab", "x\"y\"", "↘⎘", "abxy", 4, {kVirgolette}},
        {"virgolette e troppo lungo", 3, "", "\"abcd", "⎘", "abc", 3, {kVirgolette, kTroppoLunga}},
        {"invio ed esc non toccano il testo", 256, "ab", "", "↘⏎⎋", "ab", 2, {}},
        {"massimo negativo: nessun carattere", -3, "", "", "a", "", 0, {kTroppoLunga}},
        // What Windows-1252 lacks goes like the double quote; what it holds stays.
        {"ł digitata", 256, "ab", "", "↖ł", "ab", 0, {"CARATTERE ł NON AMMESSO !"}},
        {"ő e altri incollati", 256, "ab", "xőyłz\U0001F600", "↘⎘", "abxyz", 5, {"CARATTERE ő NON AMMESSO !"}},
        {"€ e lettere accentate ammessi", 256, "", "€ àèìòù ÀÉ Šœ", "⎘", "€ àèìòù ÀÉ Šœ", 13, {}},
        // A text copied from a document: its line breaks and tabs become
        // blanks, other control characters go, without a word.
        {"a capo e tabulazioni incollati", 256, "ab", "Via Roma\r\n1\tbis\n", "↖⎘", "Via Roma 1 bis ab", 15, {}},
        {"caratteri di controllo incollati",
         256,
         "",
         QString("x") + QChar(1) + "y" + QChar(0x7f) + "\rz",
         "⎘",
         "xy z",
         4,
         {}},
        {"a capo e troppo lungo", 5, "", "ab\r\ncdef", "⎘", "ab cd", 5, {kTroppoLunga}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra_.reset();
        SetUp();
        auto* lf = Crea<Linefield>();
        lf->setLunghezzaMax(caso.massimo);
        lf->setTesto(caso.iniziale);
        QApplication::clipboard()->setText(caso.appunti);
        Digita(lf, caso.tasti);
        EXPECT_EQ(lf->Testo(), caso.testo);
        EXPECT_EQ(Casella(lf)->cursorPosition(), caso.cursore);
        EXPECT_EQ(Testi(), caso.messaggi);
        EXPECT_TRUE(lf->Accettabile());
    }
}

TEST_F(ProvaLinefield, ScritturaDiTestoELunghezza) {
    Linefield lf;
    lf.setProperty("LunghezzaMax", 5);
    lf.setProperty("Testo", "12345678");
    EXPECT_EQ(lf.property("Testo").toString(), "12345");
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].testo, kTroppoLunga);
    EXPECT_EQ(messaggi_[0].titolo, " VALORE NON ACCETTABILE ");
    EXPECT_EQ(messaggi_[0].icona, Icona::Critica);
    messaggi_.clear();

    // A lower maximum cuts the text only at its next change.
    lf.setLunghezzaMax(10);
    lf.setTesto("abcdefgh");
    lf.setLunghezzaMax(5);
    EXPECT_EQ(lf.Testo(), "abcdefgh");
    EXPECT_FALSE(lf.Accettabile());
    lf.setTesto("abcdefghX");
    EXPECT_EQ(lf.Testo(), "abcde");
    EXPECT_EQ(Testi(), std::vector<QString>{kTroppoLunga});
}

TEST_F(ProvaLinefield, ProprietaSalvateECaricate) {
    Linefield nuovo;
    EXPECT_EQ(nuovo.Testo(), "");
    EXPECT_EQ(nuovo.LunghezzaMax(), 256);
    EXPECT_TRUE(nuovo.SalvaProprieta().Valori().isEmpty());

    Linefield lf;
    lf.setLunghezzaMax(300);
    lf.setTesto(QString(280, QLatin1Char('x')));
    const BorsaProprieta borsa = lf.SalvaProprieta();
    Linefield caricato;
    caricato.CaricaProprieta(borsa);
    EXPECT_EQ(caricato.LunghezzaMax(), 300);
    EXPECT_EQ(caricato.Testo(), QString(280, QLatin1Char('x')));
    EXPECT_EQ(caricato.SalvaProprieta().Valori(), borsa.Valori());
    EXPECT_TRUE(Testi().empty());

    caricato.CaricaProprieta(BorsaProprieta({{"LunghezzaMax", 70000}, {"Testo", 5}}));
    EXPECT_EQ(caricato.LunghezzaMax(), 300);
    EXPECT_EQ(caricato.Testo(), QString(280, QLatin1Char('x')));
}

}  // namespace
}  // namespace velto::test
