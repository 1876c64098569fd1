// The decimal box driven by its keys: text, caret and value after each
// keystroke, the messages with their exact texts and titles, the tests on
// leaving, the order of `change`, and the saved properties.
#include "decifield.h"
#include "supporto_controlli.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <tuple>

namespace velto::test {
namespace {

const QString kNonAmmesso = "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,";
const QString kSoloInizio = "IL SEGNO - PUÒ ESSERE INSERITO SOLO ALL'INIZIO ! ";
const QString kSegnoGia = "IL SEGNO - ESISTE GIÀ ! ";
const QString kVirgolaGia = "LA VIRGOLA È GIÀ STATA INSERITA ! ";
const QString kTab = "PER LASCIARE LA CASELLA PREMERE TAB ! ";
const QString kTroppeCifre = "Troppe cifre dopo la virgola !";

using ProvaDecifield = ProvaControllo;

struct Passo {
    QString tasti;
    QString testo;           // text after the keys
    int cursore;             // caret after the keys
    double valore;           // Valore after the keys
    QString messaggio = {};  // the one message the keys raise, if any
};

struct Digitazione {
    const char* nome;
    std::vector<Passo> passi;
};

// Each sequence starts in a box just entered: "0", selected whole.
TEST_F(ProvaDecifield, DigitazioneTestoCursoreEValore) {
    const std::vector<Digitazione> casi = {
        {"cifre con i punti delle migliaia",
         {{"1", "1", 1, 1},
          {"2", "12", 2, 12},
          {"3", "123", 3, 123},
          {"4", "1.234", 5, 1234},
          {"5", "12.345", 6, 12345}}},
        {"cifra in mezzo: a destra resta a destra",
         {{"1234", "1.234", 5, 1234}, {"↖→", "1.234", 1, 1234}, {"9", "19.234", 2, 19234}}},
        {"cifra prima dell'ultima", {{"1234←", "1.234", 4, 1234}, {"9", "12.394", 5, 12394}}},
        {"decimali come digitati", {{"12,", "12,", 3, 12}, {"5", "12,5", 4, 12.5}, {"0", "12,50", 5, 12.5}}},
        {"zeri decimali", {{"12,0", "12,0", 4, 12}, {"0", "12,00", 5, 12}}},
        {"troppi decimali", {{"1,23", "1,23", 4, 1.23}, {"4", "1,23", 4, 1.23, kTroppeCifre}}},
        {"virgola iniziale sparisce", {{",", "", 0, 0}, {",5", "5", 1, 5}}},
        {"meno, meno zero e meno virgola restano", {{"7↖⌦", "", 0, 7}, {"-", "-", 1, 7}, {"0", "-0", 2, 7}}},
        {"meno virgola", {{"-,", "-,", 2, 0}, {"5", "-0,5", 4, -0.5}}},
        {"meno zero virgola tiene il segno", {{"-0,", "-0,", 3, 0}, {"0", "-0,0", 4, 0}, {"5", "-0,05", 5, -0.05}}},
        {"secondo meno", {{"-5", "-5", 2, -5}, {"↖-", "-5", 0, -5, kSegnoGia}}},
        {"meno non all'inizio", {{"5-", "5", 1, 5, kSoloInizio}}},
        {"seconda virgola", {{"1,5,", "1,5", 3, 1.5, kVirgolaGia}}},
        {"backspace", {{"12345", "12.345", 6, 12345}, {"⌫", "1.234", 5, 1234}, {"⌫", "123", 3, 123}}},
        {"backspace su un punto: il punto torna", {{"1234←←←", "1.234", 2, 1234}, {"⌫", "1.234", 2, 1234}}},
        {"canc", {{"12345↖⌦", "2.345", 0, 2345}, {"→→⌦", "245", 1, 245}}},
        {"canc della virgola", {{"1,5←←⌦", "15", 1, 15}, {"↘,", "15,", 3, 15}}},
        {"virgola e meno cancellati si possono ridigitare",
         {{",", "", 0, 0}, {",", "", 0, 0}, {"-⌫", "", 0, 0}, {"-", "-", 1, 0}}},
        {"tasti rifiutati", {{"1a", "1", 1, 1, kNonAmmesso}, {".", "1", 1, 1, kNonAmmesso}, {"⏎", "1", 1, 1, kTab}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra_.reset();
        SetUp();
        auto* df = Crea<Decifield>();
        for (const auto& passo : caso.passi) {
            SCOPED_TRACE(passo.tasti.toStdString());
            Digita(df, passo.tasti);
            EXPECT_EQ(Casella(df)->text(), passo.testo);
            EXPECT_EQ(Casella(df)->cursorPosition(), passo.cursore);
            EXPECT_EQ(df->Valore(), passo.valore);
            const auto testi = Testi();
            if (passo.messaggio.isEmpty())
                EXPECT_TRUE(testi.empty()) << testi.front().toStdString();
            else
                EXPECT_EQ(testi, std::vector<QString>{passo.messaggio});
        }
    }
}

// A paste from the box's own menu reaches the change cycle: a text that is
// not a number never stays.
TEST_F(ProvaDecifield, TestoIncollato) {
    struct Caso {
        QString prima, appunti, testo;
        int cursore;
        double valore;
    };
    const std::vector<Caso> casi = {
        {"123", "abc", "123", 3, 123}, {"12", "34", "1.234", 4, 1234}, {"12", ",5", "12,5", 4, 12.5},
        {"7⌫", "-5", "-5", 2, -5},     {"1", ",234", "1", 1, 1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.appunti.toStdString());
        finestra_.reset();
        SetUp();
        auto* df = Crea<Decifield>();
        Digita(df, caso.prima);
        QApplication::clipboard()->setText(caso.appunti);
        Digita(df, "⎀");
        EXPECT_EQ(Casella(df)->text(), caso.testo);
        EXPECT_EQ(Casella(df)->cursorPosition(), caso.cursore);
        EXPECT_EQ(df->Valore(), caso.valore);
    }
    EXPECT_EQ(Testi(), std::vector<QString>{kTroppeCifre});
}

// Leaving the box: the range is tested only here, a refusal keeps the text
// and the value and puts the focus back with the text selected.
TEST_F(ProvaDecifield, UscitaDallaCasella) {
    struct Caso {
        const char* nome;
        double minimo, massimo;
        QString tasti;
        std::vector<QString> messaggi;
        QString testo;
        double valore;
        bool rifiutato;
    };
    const double kMin = -1e12, kMax = 1e12;
    const std::vector<Caso> casi = {
        {"negativo con minimo 0", 0, kMax, "-5", {"Negativo !"}, "-5", -5, true},
        {"sotto un minimo non nullo", -10, kMax, "-15", {"Troppo piccolo !\nIL MINIMO È -10"}, "-15", -15, true},
        {"sopra il massimo", kMin, 10, "11", {"Troppo grande !\nIL MASSIMO È 10"}, "11", 11, true},
        {"limiti inclusi", 3, 10, "10", {}, "10", 10, false},
        {"limiti predefiniti", kMin, kMax, "-999999999999", {}, "-999.999.999.999", -999999999999, false},
        {"solo il meno", kMin, kMax, "-", {"Non numerico !"}, "0", 0, true},
        {"solo il meno sotto un minimo",
         5,
         kMax,
         "-",
         {"Non numerico !", "Troppo piccolo !\nIL MINIMO È 5"},
         "0",
         0,
         true},
        {"meno virgola", kMin, kMax, "-,", {"Non numerico !"}, "-,", 0, true},
        {"vuota: valore 0 senza prove", 5, kMax, "7⌫", {}, "", 0, false},
        {"meno zero vale 0", 0, kMax, "7↖⌦-0", {}, "-0", 0, false},
        {"virgola finale", kMin, kMax, "12,", {}, "12,", 12, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra_.reset();
        SetUp();
        auto* df = Crea<Decifield>();
        df->setValoreMin(caso.minimo);
        df->setValoreMax(caso.massimo);
        Digita(df, caso.tasti);
        Testi();
        Esci();
        EXPECT_EQ(Testi(), caso.messaggi);
        EXPECT_EQ(Casella(df)->text(), caso.testo);
        EXPECT_EQ(df->Valore(), caso.valore);
        EXPECT_EQ(Casella(df)->hasFocus(), caso.rifiutato);
        EXPECT_EQ(df->Accettabile(), !caso.rifiutato || (caso.testo == "0" && caso.minimo <= 0));
        if (caso.rifiutato) {
            EXPECT_EQ(Casella(df)->selectedText(), caso.testo);
        }
    }
}

// Every message of the box with its title, icon and button.
TEST_F(ProvaDecifield, TitoliEIconeDeiMessaggi) {
    auto* df = Crea<Decifield>();
    df->setValoreMin(0);
    Digita(df, "a");
    Digita(df, "1,234");
    Digita(df, "↖-");
    Esci();
    df->setValoreMax(-1);
    ASSERT_EQ(messaggi_.size(), 4u);
    const auto atteso = [](const MessaggioMostrato& m, const QString& testo, const QString& titolo, Icona icona) {
        EXPECT_EQ(m.testo, testo);
        EXPECT_EQ(m.titolo, titolo);
        EXPECT_EQ(m.icona, icona);
        EXPECT_EQ(m.pulsanti, Pulsanti::OK);
    };
    atteso(messaggi_[0], kNonAmmesso, " ATTENZIONE ", Icona::Critica);
    atteso(messaggi_[1], kTroppeCifre, " VALORE NON ACCETTABILE ", Icona::Critica);
    atteso(messaggi_[2], "Negativo !", " VALORE NON ACCETTABILE ", Icona::Critica);
    atteso(messaggi_[3], "il minimo non può superare il massimo", "", Icona::Nessuna);
}

// `change` comes before the parse: a handler sees the value before the
// keystroke, and the new one at the change of the box's own rewrite.
TEST_F(ProvaDecifield, OrdineDiChange) {
    using Visto = std::pair<QString, double>;
    struct Caso {
        const char* nome;
        std::function<void(Decifield*)> azione;
        std::vector<Visto> visti;
    };
    const std::vector<Caso> casi = {
        {"una cifra in una casella vuota", [](Decifield* df) { Digita(df, "5"); }, {{"5", 0}}},
        {"la quarta cifra", [](Decifield* df) { Digita(df, "4"); }, {{"1234", 123}, {"1.234", 1234}}},
        {"scrittura di Valore", [](Decifield* df) { df->setValore(1234.5); }, {{"1234,5", 123}, {"1.234,5", 1234.5}}},
        {"scrittura dello stesso testo", [](Decifield* df) { df->setValore(123); }, {}},
        {"virgola iniziale", [](Decifield* df) { Digita(df, "↖,"); }, {{",123", 123}, {"123", 123}}},
        {"troppi decimali",
         [](Decifield* df) {
             Digita(df, ",12");
             Digita(df, "3");
         },
         {{"123,", 123}, {"123,1", 123}, {"123,12", 123.1}, {"123,123", 123.12}, {"123,12", 123.12}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra_.reset();
        SetUp();
        auto* df = Crea<Decifield>();
        if (caso.nome != std::string("una cifra in una casella vuota"))
            Digita(df, "123");
        std::vector<Visto> visti;
        QObject::connect(df, &Decifield::change, [&] { visti.emplace_back(Casella(df)->text(), df->Valore()); });
        caso.azione(df);
        EXPECT_EQ(visti, caso.visti);
    }
}

// A window that writes Valore from its own handler of `change` gets its
// value, formatted, whatever the cycle under way was doing.
TEST_F(ProvaDecifield, ScritturaDaUnGestoreDiChange) {
    auto* df = Crea<Decifield>();
    QObject::connect(df, &Decifield::change, [df] {
        if (Casella(df)->text() == "99")
            df->setValore(1000);
    });
    Digita(df, "99");
    EXPECT_EQ(Casella(df)->text(), "1.000");
    EXPECT_EQ(df->Valore(), 1000);
}

TEST_F(ProvaDecifield, ScritturaDiValore) {
    struct Caso {
        double valore;
        quint8 cifre;
        QString testo;
        double letto;
        std::vector<QString> messaggi;
    };
    const std::vector<Caso> casi = {
        {1234.5, 2, "1.234,5", 1234.5, {}},
        {0.1 + 0.2, 2, "0,3", 0.3, {}},
        {-1234567, 2, "-1.234.567", -1234567, {}},
        {0, 2, "0", 0, {}},
        {1e15, 2, "1.000.000.000.000.000", 1e15, {}},
        {0.00001, 9, "0,00001", 0.00001, {}},
        {1.234, 2, "7", 7, {kTroppeCifre}},
        {1.234, 3, "1,234", 1.234, {}},
        {std::nan(""), 2, "7", 7, {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.valore);
        Decifield df;
        df.setValore(7);
        df.setNumeroCifreDecimali(caso.cifre);
        df.setValore(caso.valore);
        EXPECT_EQ(Casella(&df)->text(), caso.testo);
        EXPECT_EQ(df.Valore(), caso.letto);
        EXPECT_EQ(Testi(), caso.messaggi);
    }
}

// Limits written by a window; a range is never tested on a write.
TEST_F(ProvaDecifield, LimitiScritti) {
    Decifield df;
    df.setProperty("ValoreMax", 10.0);
    df.setProperty("ValoreMin", 50.0);
    EXPECT_EQ(df.ValoreMin(), -1e12);
    EXPECT_EQ(Testi(), std::vector<QString>{"il minimo non può superare il massimo"});
    df.setProperty("ValoreMin", 10.0);
    EXPECT_EQ(df.ValoreMin(), 10);
    df.setProperty("ValoreMax", 9.0);
    EXPECT_EQ(df.ValoreMax(), 10);
    EXPECT_EQ(Testi(), std::vector<QString>{"il minimo non può superare il massimo"});
    df.setProperty("Valore", 500.0);
    EXPECT_EQ(df.property("Valore").toDouble(), 500);
    EXPECT_TRUE(Testi().empty());
    EXPECT_FALSE(df.Accettabile());
}

TEST_F(ProvaDecifield, MembriRaggiuntiPerNome) {
    Decifield df;
    df.setProperty("NumeroCifreDecimali", 3);
    df.setProperty("Locked", true);
    EXPECT_EQ(df.property("NumeroCifreDecimali").toInt(), 3);
    EXPECT_TRUE(Casella(&df)->isReadOnly());
    QFont font("Courier New", 14);
    df.setProperty("Font", font);
    EXPECT_EQ(Casella(&df)->font().pointSize(), 14);

    QString testo;
    ASSERT_TRUE(QMetaObject::invokeMethod(&df, "Mettipunti", Q_RETURN_ARG(QString, testo), Q_ARG(double, 1234.5),
                                          Q_ARG(qint16, 2)));
    EXPECT_EQ(testo, "1.234,50");
    const int enumerazione = df.metaObject()->indexOfEnumerator("NonAccetabili");
    ASSERT_GE(enumerazione, 0);
    EXPECT_EQ(df.metaObject()->enumerator(enumerazione).keyToValue("Negativo"), 4);
}

TEST(Decifield, MettipuntiEPunteggia) {
    Decifield df;
    const std::vector<std::tuple<double, qint16, QString>> mettipunti = {
        {1234.5, 2, "1.234,50"}, {12, 1, "12,"},    {12, 3, "12,00"}, {-1234567, 0, "-1.234.567"},
        {0.05, 2, "0,05"},       {12.5, 1, "12,5"}, {0, 2, "0,0"},    {-0.5, 1, "-0,5"},
    };
    for (const auto& [numero, zeri, testo] : mettipunti)
        EXPECT_EQ(df.Mettipunti(numero, zeri), testo) << numero << " " << zeri;

    // Without a comma the caller keeps only the leftmost group.
    const std::vector<std::tuple<QString, QString, QString>> punteggia = {
        {"1234567", "1.234.567", "1"},
        {"1234567,891", "1.234.567,891", "1234567,891"},
        {"123", "123", "123"},
        {"1234", "1.234", "1"},
        {",5", ",5", ",5"},
    };
    for (const auto& [stringa, risultato, resta] : punteggia) {
        QString variabile = stringa;
        EXPECT_EQ(df.PUNTEGGIA(variabile), risultato);
        EXPECT_EQ(variabile, resta);
    }
}

TEST_F(ProvaDecifield, ProprietaSalvateECaricate) {
    Decifield nuovo;
    EXPECT_TRUE(nuovo.SalvaProprieta().Valori().isEmpty());

    Decifield df;
    df.setValoreMax(5000);
    df.setValoreMin(3);
    df.setNumeroCifreDecimali(3);
    df.setValore(12.125);
    df.setLocked(true);
    const BorsaProprieta borsa = df.SalvaProprieta();
    EXPECT_EQ(borsa.Valori().size(), 5);

    Decifield caricato;
    caricato.CaricaProprieta(borsa);
    EXPECT_EQ(caricato.ValoreMin(), 3);
    EXPECT_EQ(caricato.ValoreMax(), 5000);
    EXPECT_EQ(caricato.Valore(), 12.125);
    EXPECT_EQ(caricato.NumeroCifreDecimali(), 3);
    EXPECT_TRUE(caricato.Locked());
    EXPECT_EQ(Casella(&caricato)->text(), "12,125");
    EXPECT_EQ(caricato.SalvaProprieta().Valori(), borsa.Valori());

    // Values that cannot be read leave their property as it was; missing
    // keys give the defaults.
    QVariantMap guasti = borsa.Valori();
    guasti["ValoreMax"] = "molto";
    guasti["CifreDecimali"] = 300;
    guasti.remove("Locked");
    caricato.setValoreMax(7000);
    caricato.CaricaProprieta(BorsaProprieta(guasti));
    EXPECT_EQ(caricato.ValoreMax(), 7000);
    EXPECT_EQ(caricato.NumeroCifreDecimali(), 3);
    EXPECT_FALSE(caricato.Locked());
    EXPECT_TRUE(Testi().empty());
}

// Loaded limits are set as they are, without the tests of the writes.
TEST_F(ProvaDecifield, CaricamentoSenzaProveSuiLimiti) {
    Decifield df;
    df.CaricaProprieta(BorsaProprieta({{"ValoreMin", 50.0}, {"ValoreMax", 10.0}, {"Valore", 1234567.0}}));
    EXPECT_EQ(df.ValoreMin(), 50);
    EXPECT_EQ(df.ValoreMax(), 10);
    EXPECT_EQ(Casella(&df)->text(), "1.234.567");
    EXPECT_TRUE(Testi().empty());
}

// A box that only shows results is never refused: the user could not mend it.
TEST_F(ProvaDecifield, CasellaBloccataMaiRifiutata) {
    auto* df = Crea<Decifield>();
    df->setValoreMin(0);
    df->setValore(-5);
    df->setLocked(true);
    Digita(df, "1");
    EXPECT_EQ(Casella(df)->text(), "-5");
    // The key says what fills the box; leaving it says nothing.
    EXPECT_EQ(Testi(),
              std::vector<QString>{"QUESTA CASELLA NON SI PUÒ SCRIVERE:\nIL VALORE È CALCOLATO DAL PROGRAMMA."});
    Esci();
    EXPECT_TRUE(Testi().empty());
    EXPECT_TRUE(altro_->hasFocus());
    EXPECT_TRUE(df->Accettabile());
}

}  // namespace
}  // namespace velto::test
