// The integer box: keys, the 19-character limit, leaving, writes and the
// saved properties.
#include "wholefield.h"
#include "supporto_controlli.h"

#include <QLineEdit>

namespace velto::test {
namespace {

// Texts are compared exactly. Here kSoloInizio has a trailing blank and kTab has none.
const QString kNonAmmesso = "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ";
const QString kSoloInizio = "IL SEGNO - PUÒ ESSERE INSERITO SOLO ALL'INIZIO ! ";
const QString kTab = "PER LASCIARE LA CASELLA PREMERE TAB !";

using ProvaWholefield = ProvaControllo;

// The same step as the decimal box's: keys, then the expected text, caret, Valore and at most one
// message.
struct Passo {
    QString tasti;
    QString testo;
    int cursore;
    double valore;
    QString messaggio = {};
};

TEST_F(ProvaWholefield, DigitazioneTestoCursoreEValore) {
    // Fifteen digits with four dots fill 19 characters, so a sixteenth digit is refused with
    // "Troppe cifre !". A comma is refused. A second minus at the start raises the same message as
    // a minus after digits. "-" followed by "0" becomes "0".
    const std::vector<std::pair<const char*, std::vector<Passo>>> casi = {
        {"sette cifre", {{"123456", "123.456", 7, 123456}, {"7", "1.234.567", 9, 1234567}}},
        {"cifra in mezzo", {{"1234↖→", "1.234", 1, 1234}, {"9", "19.234", 2, 19234}}},
        {"virgola e invio rifiutati", {{"12,", "12", 2, 12, kNonAmmesso}, {"⏎", "12", 2, 12, kTab}}},
        {"secondo meno: messaggio 2", {{"-5", "-5", 2, -5}, {"↖-", "-5", 0, -5, kSoloInizio}}},
        {"meno non all'inizio", {{"5-", "5", 1, 5, kSoloInizio}}},
        {"meno resta, meno zero diventa zero", {{"-", "-", 1, 0}, {"0", "0", 1, 0}}},
        {"quindici cifre, non sedici",
         {{"999999999999999", "999.999.999.999.999", 19, 999999999999999},
          {"9", "999.999.999.999.999", 19, 999999999999999, "Troppe cifre !"}}},
        {"backspace e canc", {{"12345⌫", "1.234", 5, 1234}, {"↖⌦", "234", 0, 234}}},
        {"meno cancellato si può ridigitare", {{"-⌫-", "-", 1, 0}}},
    };
    for (const auto& [nome, passi] : casi) {
        SCOPED_TRACE(nome);
        finestra_.reset();
        SetUp();
        auto* wf = Crea<Wholefield>();
        for (const auto& passo : passi) {
            SCOPED_TRACE(passo.tasti.toStdString());
            Digita(wf, passo.tasti);
            EXPECT_EQ(Casella(wf)->text(), passo.testo);
            EXPECT_EQ(Casella(wf)->cursorPosition(), passo.cursore);
            EXPECT_EQ(wf->Valore(), passo.valore);
            const auto testi = Testi();
            if (passo.messaggio.isEmpty())
                EXPECT_TRUE(testi.empty()) << testi.front().toStdString();
            else
                EXPECT_EQ(testi, std::vector<QString>{passo.messaggio});
        }
    }
}

// On leaving, -5 is refused under a minimum of 0 but accepted under -1e12. A value over the
// default maximum names that maximum with dots. A lone minus becomes "0" and is refused. An empty
// box is accepted with Valore 0. Each refused case keeps the focus.
TEST_F(ProvaWholefield, UscitaDallaCasella) {
    struct Caso {
        const char* nome;
        double minimo;
        QString tasti;
        std::vector<QString> messaggi;
        QString testo;
        double valore;
        bool rifiutato;
    };
    const std::vector<Caso> casi = {
        {"negativo con i limiti predefiniti", 0, "-5", {"Negativo !"}, "-5", -5, true},
        {"negativo ammesso", -1e12, "-5", {}, "-5", -5, false},
        {"troppo grande",
         0,
         "999999999999999",
         {"Troppo grande !\nIL MASSIMO È 1.000.000.000.000"},
         "999.999.999.999.999",
         999999999999999,
         true},
        {"solo il meno", 0, "-", {"Non numerico !"}, "0", 0, true},
        {"vuota", 0, "7⌫", {}, "", 0, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra_.reset();
        SetUp();
        auto* wf = Crea<Wholefield>();
        wf->setValoreMin(caso.minimo);
        Digita(wf, caso.tasti);
        Esci();
        EXPECT_EQ(Testi(), caso.messaggi);
        EXPECT_EQ(Casella(wf)->text(), caso.testo);
        EXPECT_EQ(wf->Valore(), caso.valore);
        EXPECT_EQ(Casella(wf)->hasFocus(), caso.rifiutato);
    }
    // Every case emptied its messages through Testi, so none may remain.
    ASSERT_EQ(messaggi_.size(), 0u);
}

// "a5-" raises two messages while typing: the refused letter, then the minus after a digit.
TEST_F(ProvaWholefield, TitoliDeiMessaggi) {
    auto* wf = Crea<Wholefield>();
    Digita(wf, "a5-");
    Esci();
    ASSERT_EQ(messaggi_.size(), 2u);
    EXPECT_EQ(messaggi_[0].titolo, " ATTENZIONE ");
    EXPECT_EQ(messaggi_[0].icona, Icona::Critica);
    EXPECT_EQ(messaggi_[1].testo, kSoloInizio);
}

// Writing Valore adds thousands dots and keeps decimals after a comma, so 12.5 gives "12,5".
// Mettipunti gives the same text as the box.
TEST_F(ProvaWholefield, ScritturaDiValore) {
    const std::vector<std::tuple<double, QString, double>> casi = {
        {1500000, "1.500.000", 1500000},
        {12.5, "12,5", 12.5},
        {-1234567, "-1.234.567", -1234567},
        {0, "0", 0},
    };
    for (const auto& [valore, testo, letto] : casi) {
        Wholefield wf;
        wf.setProperty("Valore", valore);
        EXPECT_EQ(Casella(&wf)->text(), testo);
        EXPECT_EQ(wf.property("Valore").toDouble(), letto);
        EXPECT_EQ(wf.Mettipunti(valore), testo);
    }
    // Twenty characters written: refused, the value before stays.
    Wholefield wf;
    wf.setValore(7);
    wf.setValore(1e19);
    // The write is refused with the same message a sixteenth typed digit raises.
    EXPECT_EQ(Testi(), std::vector<QString>{"Troppe cifre !"});
    EXPECT_EQ(wf.Valore(), 7);
    EXPECT_EQ(Casella(&wf)->text(), "7");
}

TEST_F(ProvaWholefield, ProprietaSalvateECaricate) {
    Wholefield nuovo;
    // A new box has limits 0 and 1e12 and saves nothing.
    EXPECT_EQ(nuovo.ValoreMin(), 0);
    EXPECT_EQ(nuovo.ValoreMax(), 1e12);
    EXPECT_TRUE(nuovo.SalvaProprieta().Valori().isEmpty());

    Wholefield wf;
    wf.setValoreMin(-1e12);
    wf.setValoreMax(100);
    wf.setValore(42);
    wf.setLocked(true);
    const BorsaProprieta borsa = wf.SalvaProprieta();
    // The keys come out sorted, as QVariantMap orders them by key.
    EXPECT_EQ(borsa.Valori().keys(), (QStringList{"Locked", "Valore", "ValoreMax", "ValoreMin"}));
    Wholefield caricato;
    caricato.CaricaProprieta(borsa);
    EXPECT_EQ(caricato.ValoreMin(), -1e12);
    EXPECT_EQ(caricato.ValoreMax(), 100);
    EXPECT_EQ(caricato.Valore(), 42);
    EXPECT_TRUE(caricato.Locked());
    // Saving the loaded box gives back the same map.
    EXPECT_EQ(caricato.SalvaProprieta().Valori(), borsa.Valori());
}

}  // namespace
}  // namespace velto::test
