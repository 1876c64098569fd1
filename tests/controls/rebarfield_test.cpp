// The bar-string box: its grammar with the validation codes, the area with
// its rounding after every group, keys, leaving, writes and saved properties.
#include "rebarfield.h"
#include "stringa_ferri.h"
#include "supporto_controlli.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace velto::test {
namespace {

using ProvaRebarfield = ProvaControllo;

// This is the text for code 16 with the default list. The allowed diameters follow a newline and
// seven blanks, with one space between them.
const QString kDiametroNonAmmesso =
    "Diametro dei ferri non ammesso\nDiametri ammessi :\n       4 5 6 8 10 12 14 16 18 20 22 24 26 28 30";

// The code is 0 for acceptable text, otherwise the code of the failing test. Text with no Ø, such
// as "212" or "12,5", passes as a plain number. A third field replaces the allowed list: "abc-12"
// still allows 12, while "12-12" and "" allow no diameter.
TEST(StringaFerri, CodiciDiValidazione) {
    struct Caso {
        QString testo;
        int codice;
        QString diametri = kDiametriPredefiniti;
    };
    // clang-format off
    const std::vector<Caso> casi = {
        {"2Ø12+3Ø16", 0},  {"", 0},           {"0", 0},           {"12,5", 0},      {",", 0},
        {"212", 0},        {"2Ø0", 16},       {"2Ø012", 0},       {"12,5,3", 1},    {"2Ø12A", 2},
        {"2D12", 2},       {"2Ø12++3Ø8", 3},  {"2+Ø12", 3},       {"2ØØ12", 3},     {"2+3", 4},
        {"Ø12", 5},        {"2Ø12+", 6},      {"02Ø12", 7},       {"2Ø12Ø16", 8},   {"2Ø12+3", 8},
        {"3+2Ø12Ø16", 11},    {"2Ø12+05Ø8", 14}, {"2Ø12Ø16+3", 15},  {"2Ø13", 16},     {"2Ø12", 16, "12-12"},
        {"2Ø12", 0, "abc-12"}, {"2Ø12", 16, ""}, {"2Ø12+1Ø0", 16},
        // A diameter of 0 is one more diameter: refused unless listed.
        {"2Ø0", 0, "0-12"}, {"2Ø00", 0, "0-12"}, {"2Ø0", 16, "0-0-12"},
        // Counts and diameters beyond 16 bits are refused, never overflowed.
        {"40000Ø12", 17},  {"99999999999999999999Ø12", 17}, {"2Ø40000", 16}, {"2Ø40000", 16, "40000"},
        {"32767Ø12", 0},
    };
    // clang-format on
    for (const auto& caso : casi)
        EXPECT_EQ(ValidaStringaFerri(caso.testo, caso.diametri), caso.codice) << caso.testo.toStdString();

    // The tests of one group, some of which the whole text's tests forestall.
    const std::vector<std::pair<QString, int>> gruppi = {
        {"2Ø12", 0},   {"2A", 9},       {"2ØØ1", 10}, {"212", 11}, {"Ø12", 12},      {"12Ø", 13},
        {"02Ø12", 14}, {"2Ø12Ø16", 15}, {"2Ø13", 16}, {"2Ø0", 16}, {"40000Ø12", 17},
    };
    // Checking one group uses codes 9 to 17. "212" with no Ø gives 11 here, although the
    // whole-text check accepts it as a number.
    for (const auto& [gruppo, codice] : gruppi)
        EXPECT_EQ(ValidaTipologiaFerri(gruppo, kDiametriPredefiniti), codice) << gruppo.toStdString();
}

// The diameters a list allows: whole numbers of 16 bits, each listed once.
TEST(StringaFerri, DiametriAmmessi) {
    // A diameter listed twice is dropped entirely: "12-12-16" gives only 16. Blanks around an item
    // and empty items are skipped. 13.0 is taken as 13, but 12,5 and 12.5 are refused. 32768, past
    // 16 bits, is refused. The order of the list is kept.
    const std::vector<std::pair<QString, std::vector<int>>> casi = {
        {kDiametriPredefiniti, {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
        {"12-12-16", {16}},
        {"abc-12- 8 -", {12, 8}},
        {"0-12,5-12.5-13.0", {0, 13}},
        {"-5-32767-32768", {5, 32767}},
        {"", {}},
    };
    for (const auto& [diametri, ammessi] : casi)
        EXPECT_EQ(DiametriAmmessi(diametri), ammessi) << diametri.toStdString();
}

// The message of every validation code, as the user reads it on leaving.
TEST(StringaFerri, MessaggiDeiCodici) {
    // The index is the code. Code 0 has no message, and codes 3 and 10 share one text.
    const std::vector<QString> messaggi = {
        "",
        "Troppe virgole !",
        "Caratteri non ammessi",
        "Sequenza di caratteri non ammessa",
        "Ci deve essere almeno un Ø",
        "La stringa deve iniziare con un numero",
        "La stringa deve finire con un numero",
        "La stringa non può iniziare con zero",
        "Il numero dei + non è coerente con quello dei Ø",
        "Caratteri non ammessi in una tipologia di ferri",
        "Sequenza di caratteri non ammessa",
        "Manca il Ø in una tipologia di ferri",
        "Ogni tipologia di ferri deve iniziare con un numero",
        "Ogni tipologia di ferri deve finire con un numero",
        "Il numero dei ferri non può iniziare con 0",
        "Ogni tipologia di ferri non può contenere più di un Ø",
        kDiametroNonAmmesso,
        "Il numero dei ferri non può superare 32767",
    };
    for (int codice = 0; codice < int(messaggi.size()); ++codice)
        EXPECT_EQ(MessaggioStringaFerri(codice, kDiametriPredefiniti), messaggi[codice]) << codice;
    // A negative code gives no text.
    EXPECT_EQ(MessaggioStringaFerri(-1, kDiametriPredefiniti), "");
    // The diameters named are those of the box's own list; a list that
    // allows none names none.
    EXPECT_EQ(MessaggioStringaFerri(16, "8-abc-10"), "Diametro dei ferri non ammesso\nDiametri ammessi :\n       8 10");
    // When the list allows no diameter, the message stops after its first line.
    EXPECT_EQ(MessaggioStringaFerri(16, "12-12"), "Diametro dei ferri non ammesso");
}

TEST(StringaFerri, AreaArrotondataDopoOgniGruppo) {
    // 2Ø12: 2 × π × 0.36 = 2.2619 → 2.26; + 3 × π × 0.64 = 6.0319 → 8.2919 → 8.29.
    // 1Ø6: π × 0.09 = 0.2827 → 0.28, twice → 0.56; 2Ø6 = 0.5655 → 0.57.
    // The largest group: 32767 × π × 1638.35² = 276312113514.9846..., twelve
    // whole digits; its 15-digit text 276312113514.985 goes up to .99.
    const std::vector<std::pair<QString, double>> casi = {
        {"2Ø12+3Ø16", 8.29},
        {"1Ø6+1Ø6", 0.56},
        {"2Ø6", 0.57},
        {"4Ø20", 12.57},
        {"12,5", 12.5},
        {"32767Ø32767", 276312113514.99},
        {"", 0},
        {"0", 0},
        {"2Ø0", 0},
        {",", 0},
        {"212", 212},
        {"2Ø12++", 0},
        {"ABC", 0},
    };
    // The areas are compared exactly, so rounding after each group must give the same double as
    // the two-decimal literal.
    for (const auto& [testo, area] : casi) EXPECT_EQ(CalcolaAreaFerri(testo), area) << testo.toStdString();
}

// Each case types into a fresh box and then leaves it. A d or D typed becomes Ø and a dot becomes
// a comma. Each refused key, and Enter, raises one message. A text refused on leaving keeps the
// focus, with Area 0 and Accettabile false.
TEST_F(ProvaRebarfield, DigitazioneEUscita) {
    struct Caso {
        const char* nome;
        QString appunti;
        QString tasti;
        QString testo;
        std::vector<QString> messaggi;  // while typing, then on leaving
        double area;
        bool rifiutato;
    };
    // This message names the only keys the box accepts.
    const QString kTasto = "INSERIRE SOLO I CARATTERI ACCETTABILI !\n       0 1 2 3 4 5 6 7 8 9 D d + . ,";
    // Each sequence starts with ⌫ because the box is entered showing "0" with nothing selected, so
    // the backspace clears it. Pasted text goes through the same filter as typed text: "3d16x"
    // gives 3Ø16 plus one refused-key message, and a lowercase ø becomes Ø.
    const std::vector<Caso> casi = {
        {"gruppi di ferri", "", "⌫2d12+3D16", "2Ø12+3Ø16", {}, 8.29, false},
        {"il punto diventa virgola", "", "⌫12.5", "12,5", {}, 12.5, false},
        {"tasti rifiutati", "", "⌫4ax⏎", "4", {kTasto, kTasto, "PER LASCIARE LA CASELLA PREMERE TAB !"}, 4, false},
        {"diametro per primo", "", "⌫d12", "Ø12", {"La stringa deve iniziare con un numero"}, 0, true},
        {"troppe virgole", "", "⌫12,5,3", "12,5,3", {"Troppe virgole !"}, 0, true},
        {"diametro non ammesso", "", "⌫2d13", "2Ø13", {kDiametroNonAmmesso}, 0, true},
        {"diametro oltre l'elenco", "", "⌫4d20+2d32", "4Ø20+2Ø32", {kDiametroNonAmmesso}, 0, true},
        {"diametro zero", "", "⌫2d0", "2Ø0", {kDiametroNonAmmesso}, 0, true},
        {"manca il diametro", "", "⌫3+2d12d16", "3+2Ø12Ø16", {"Manca il Ø in una tipologia di ferri"}, 0, true},
        {"segni non coerenti", "", "⌫2d12d16", "2Ø12Ø16", {"Il numero dei + non è coerente con quello dei Ø"}, 0, true},
        {"Ctrl+V incolla", "2Ø12", "⌫⎘", "2Ø12", {}, 2.26, false},
        {"incollato come digitato", "3d16x", "⌫⎘", "3Ø16", {kTasto}, 6.03, false},
        {"incollato in minuscolo dal menu", "2ø12", "⌫⎀", "2Ø12", {}, 2.26, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Resetting the window and running SetUp again gives each case a new window, plain box and
        // responder.
        finestra_.reset();
        SetUp();
        auto* rf = Crea<Rebarfield>();
        EXPECT_FALSE(Casella(rf)->hasSelectedText());
        // The clipboard is set for every case, even to empty, so a paste never sees the text of an
        // earlier case.
        QApplication::clipboard()->setText(caso.appunti);
        Digita(rf, caso.tasti);
        EXPECT_EQ(rf->Testo(), "0");  // the text is taken only on leaving
        // Moving the focus to the plain box runs the box's tests on leaving.
        Esci();
        EXPECT_EQ(Casella(rf)->text(), caso.testo);
        EXPECT_EQ(rf->Testo(), caso.testo);
        EXPECT_EQ(rf->Area(), caso.area);
        EXPECT_EQ(Testi(), caso.messaggi);
        // A refused text keeps the focus in the box.
        EXPECT_EQ(Casella(rf)->hasFocus(), caso.rifiutato);
        EXPECT_EQ(rf->Accettabile(), !caso.rifiutato);
    }
}

// The refused key's warning and the message on leaving have different titles. The one on leaving
// offers only an OK button.
TEST_F(ProvaRebarfield, TitoliDeiMessaggi) {
    auto* rf = Crea<Rebarfield>();
    Digita(rf, "a+");
    Esci();
    ASSERT_EQ(messaggi_.size(), 2u);
    EXPECT_EQ(messaggi_[0].titolo, " ! !  ATTENZIONE  ! !");
    EXPECT_EQ(messaggi_[0].icona, Icona::Critica);
    EXPECT_EQ(messaggi_[1].testo, "Ci deve essere almeno un Ø");
    EXPECT_EQ(messaggi_[1].titolo, "STRINGA NON ACCETTABILE");
    EXPECT_EQ(messaggi_[1].icona, Icona::Critica);
    EXPECT_EQ(messaggi_[1].pulsanti, Pulsanti::OK);
}

// Writing Testo normalises like typing, turning d into Ø and a dot into a comma. Invalid or empty
// text, or a diameter that is not allowed, becomes "0" without any message.
TEST_F(ProvaRebarfield, ScritturaDiTesto) {
    const std::vector<std::pair<QString, QString>> casi = {
        {"3d16", "3Ø16"},           {"2.5", "2,5"}, {"ABC", "0"}, {"", "0"}, {"2Ø13", "0"}, {"2d0", "0"},
        {"2Ø12+3Ø16", "2Ø12+3Ø16"},
    };
    for (const auto& [scritto, testo] : casi) {
        Rebarfield rf;
        rf.setProperty("Testo", scritto);
        EXPECT_EQ(rf.property("Testo").toString(), testo);
        EXPECT_EQ(Casella(&rf)->text(), testo);
    }
    EXPECT_TRUE(Testi().empty());

    Rebarfield rf;
    rf.setTesto("4d20");
    // Area is read-only: setProperty returns false, and the area stays the one computed from the
    // text.
    EXPECT_FALSE(rf.setProperty("Area", 1.0));
    EXPECT_EQ(rf.property("Area").toDouble(), 12.57);
    // New diameters do not check the present text again.
    rf.setProperty("Diametri", "8-10");
    EXPECT_EQ(rf.Testo(), "4Ø20");
    EXPECT_EQ(rf.Area(), 12.57);
}

TEST_F(ProvaRebarfield, ProprietaSalvateECaricate) {
    Rebarfield nuovo;
    // A new box shows "0" and uses the default diameter list, and it saves only its text.
    EXPECT_EQ(nuovo.Testo(), "0");
    EXPECT_EQ(nuovo.Diametri(), kDiametriPredefiniti);
    EXPECT_EQ(nuovo.SalvaProprieta().Valori(), (QVariantMap{{"Testo", "0"}}));

    Rebarfield rf;
    rf.setDiametri("13-17");
    rf.setTesto("2d13+1d17");
    const BorsaProprieta borsa = rf.SalvaProprieta();
    Rebarfield caricato;
    caricato.CaricaProprieta(borsa);  // the diameters come before the text's check
    EXPECT_EQ(caricato.Testo(), "2Ø13+1Ø17");
    EXPECT_EQ(caricato.Diametri(), "13-17");
    // Saving the loaded box gives back the same map that was loaded.
    EXPECT_EQ(caricato.SalvaProprieta().Valori(), borsa.Valori());

    // A bag without Diametri resets the list to the default. "2Ø99" then fails the check and
    // becomes "0", with no message.
    caricato.CaricaProprieta(BorsaProprieta({{"Testo", "2Ø99"}}));
    EXPECT_EQ(caricato.Testo(), "0");
    EXPECT_EQ(caricato.Diametri(), kDiametriPredefiniti);
    EXPECT_TRUE(Testi().empty());
}

}  // namespace
}  // namespace velto::test
