// The decimal box driven by its keys: text, caret and value after each
// keystroke, the messages with their exact texts and titles, the tests on
// leaving, the order of `change`, and the saved properties.
#include "decifield.h"
#include "supporto_controlli.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velto::test {
namespace {

// Message texts are compared exactly, trailing blanks included.
const QString kNonAmmesso = "INSERIRE SOLO I CARATTERI :\n0 1 2 3 4 5 6 7 8 9 ,";
const QString kSoloInizio = "IL SEGNO - PUO' ESSERE INSERITO SOLO ALL'INIZIO ! ";
const QString kSegnoGia = "IL SEGNO - ESISTE GIA' ! ";
const QString kVirgolaGia = "LA VIRGOLA E' GIA' STATA INSERITA ! ";
const QString kTab = "PER LASCIARE LA CASELLA PREMERE TAB ! ";
const QString kTroppeCifre = "Troppe cifre dopo la virgola !";

using ProvaDecifield = ProvaControllo;

// One step types tasti into the box as the previous step left it, then checks the results.
struct Passo {
    QString tasti;
    QString testo;  // text after the keys
    int cursore;    // caret after the keys
    double valore;  // Valore after the keys
    // When the message is empty, the step must raise no message at all.
    QString messaggio = {};  // the one message the keys raise, if any
};

// A named sequence of steps, run in one box.
struct Digitazione {
    const char* nome;
    std::vector<Passo> passi;
};

// Each sequence starts in a box just entered: "0", selected whole.
TEST_F(ProvaDecifield, DigitazioneTestoCursoreEValore) {
    // Thousands dots appear as digits are typed, and the caret moves past them: the fourth digit
    // gives "1.234" with the caret at 5. Backspace on a dot changes nothing. A text that is empty
    // or only a sign keeps Valore at the last number. More than two decimals, a second comma, a
    // misplaced or second minus, a dot, Ctrl+V and Esc are each refused with one message.
    const std::vector<Digitazione> casi = {
        {"cifre con i punti delle migliaia",
         {{"1", "1", 1, 1}, {"2", "12", 2, 12}, {"3", "123", 3, 123}, {"4", "1.234", 5, 1234},
          {"5", "12.345", 6, 12345}}},
        {"cifra in mezzo: a destra resta a destra",
         {{"1234", "1.234", 5, 1234}, {"↖→", "1.234", 1, 1234}, {"9", "19.234", 2, 19234}}},
        {"cifra prima dell'ultima",
         {{"1234←", "1.234", 4, 1234}, {"9", "12.394", 5, 12394}}},
        {"decimali come digitati",
         {{"12,", "12,", 3, 12}, {"5", "12,5", 4, 12.5}, {"0", "12,50", 5, 12.5}}},
        {"zeri decimali", {{"12,0", "12,0", 4, 12}, {"0", "12,00", 5, 12}}},
        {"troppi decimali",
         {{"1,23", "1,23", 4, 1.23}, {"4", "1,23", 4, 1.23, kTroppeCifre}}},
        {"virgola iniziale sparisce", {{",", "", 0, 0}, {",5", "5", 1, 5}}},
        {"meno, meno zero e meno virgola restano",
         {{"7↖⌦", "", 0, 7}, {"-", "-", 1, 7}, {"0", "-0", 2, 7}}},
        {"meno virgola", {{"-,", "-,", 2, 0}, {"5", "-0,5", 4, -0.5}}},
        {"meno zero virgola tiene il segno",
         {{"-0,", "-0,", 3, 0}, {"0", "-0,0", 4, 0}, {"5", "-0,05", 5, -0.05}}},
        {"secondo meno", {{"-5", "-5", 2, -5}, {"↖-", "-5", 0, -5, kSegnoGia}}},
        {"meno non all'inizio", {{"5-", "5", 1, 5, kSoloInizio}}},
        {"seconda virgola", {{"1,5,", "1,5", 3, 1.5, kVirgolaGia}}},
        {"backspace", {{"12345", "12.345", 6, 12345}, {"⌫", "1.234", 5, 1234}, {"⌫", "123", 3, 123}}},
        {"backspace su un punto: il punto torna", {{"1234←←←", "1.234", 2, 1234}, {"⌫", "1.234", 2, 1234}}},
        {"canc", {{"12345↖⌦", "2.345", 0, 2345}, {"→→⌦", "245", 1, 245}}},
        {"canc della virgola", {{"1,5←←⌦", "15", 1, 15}, {"↘,", "15,", 3, 15}}},
        {"virgola e meno cancellati si possono ridigitare",
         {{",", "", 0, 0}, {",", "", 0, 0}, {"-⌫", "", 0, 0}, {"-", "-", 1, 0}}},
        {"tasti rifiutati", {{"1a", "1", 1, 1, kNonAmmesso}, {".", "1", 1, 1, kNonAmmesso},
                              {"⎘", "1", 1, 1, kNonAmmesso}, {"⏎", "1", 1, 1, kTab}, {"⎋", "1", 1, 1, kNonAmmesso}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Rebuilding the window gives each sequence a new box that starts at "0".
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
            // gtest streams the message only when the check fails, which is when testi holds a
            // message, so front() has an element.
            if (passo.messaggio.isEmpty())
                EXPECT_TRUE(testi.empty()) << testi.front().toStdString();
            else
                EXPECT_EQ(testi, std::vector<QString>{passo.messaggio});
        }
    }
}

}  // namespace
}  // namespace velto::test
