// The check that the drawings' tests run (DifettiDelDisegno): what it takes
// for a fault on small drawings made to show one each.
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

#include "lavagna.h"
#include "misure_finestra.h"

namespace {

using velto::Lavagna;

// One drawing case: a name for the trace, a lambda drawing on an already scaled Lavagna, and the
// text the single expected fault must contain.
struct Caso {
    const char* nome;
    std::function<void(Lavagna&)> disegna;
    const char* difetto;  // in the one fault expected, or nullptr for none
};

// On the surface of the section drawings: 30 x 10 units, 633 x 200 pixels.
const Caso kCasi[] = {
    {"leader up to its text",
     [](Lavagna& l) {
         // The text is placed at x 8, exactly where the line ends, so the leader touches it.
         l.Linea(2, 5, 8, 5);
         l.Scrivi(8, 5.3, "6,03 cmq.");
     },
     "leader"},
    {"leader a gap short of its text",
     [](Lavagna& l) {
         l.Linea(2, 5, 8, 5);
         l.ScriviDopo(8, 5, "6,03 cmq.");
     },
     nullptr},
    {"leader into its text",
     [](Lavagna& l) {
         // This is the clear case with the line carried 0.3 units further, into the text placed by
         // ScriviDopo.
         l.Linea(2, 5, 8.3, 5);
         l.ScriviDopo(8, 5, "6,03 cmq.");
     },
     "leader"},
    {"line across a text",
     [](Lavagna& l) {
         // Because the line runs on to x 20 and crosses the whole text, the fault is "stands over"
         // rather than "leader".
         l.Linea(2, 5, 20, 5);
         l.ScriviDopo(8, 5, "6,03 cmq.");
     },
     "stands over"},
    {"dashed line across a text",
     [](Lavagna& l) {
         // The style is set before drawing, so a dashed line is checked like a solid one.
         l.setDrawStyle(Lavagna::Stile::Tratteggiata);
         l.Linea(9, 8, 9, 1);
         l.ScriviDopo(8, 5, "6,03 cmq.");
     },
     "stands over"},
    {"stress line over the top of its figure",
     [](Lavagna& l) {
         // With width 2, the line at y 1.3 reaches the text anchored at y 1.33, only 0.03 units
         // away.
         l.setDrawWidth(2);
         l.setFontSize(6);
         l.Linea(23.5, 1.3, 20.5, 1.3);
         l.Scrivi(20.5, 1.33, "975,2 kg/cmq.");
     },
     "stands over"},
    {"line along a text, clear of it",
     [](Lavagna& l) {
         // The line lies 0.2 units from the text's anchor, far enough for no fault.
         l.Linea(2, 5.6, 20, 5.6);
         l.Scrivi(8, 5.4, "asse neutro");
     },
     nullptr},
    {"dotted circle across a text",
     [](Lavagna& l) {
         l.setDrawStyle(Lavagna::Stile::Punteggiata);
         l.Cerchio(5, 5, 2.5);
         l.Scrivi(2, 5.8, "Re");
     },
     "stands over"},
    {"texts side by side",
     [](Lavagna& l) {
         // The two texts start 3.2 units (about 67 pixels) apart, closer than the first text's
         // width.
         l.Scrivi(2, 5, "Integrativo n° 1");
         l.Scrivi(5.2, 5, "Integrativo n° 2");
     },
     "run into each other"},
    {"text off the drawing", [](Lavagna& l) { l.Scrivi(28, 5, "asse neutro"); }, "runs off"},
};

TEST(ControlloDisegni, UnDifettoPerCaso) {
    for (const Caso& caso : kCasi) {
        SCOPED_TRACE(caso.nome);
        Lavagna lavagna;
        // Every case starts on a fresh Lavagna, so faults never carry over. These calls give it
        // the 30 x 10 unit surface, and a case may change the size-8 font.
        lavagna.setDimensioniTwips(9500, 3000);
        lavagna.Scala(0, 10, 30, 0);
        lavagna.setFontSize(8);
        caso.disegna(lavagna);
        const QStringList difetti = velto::test::DifettiDelDisegno(lavagna);
        if (caso.difetto == nullptr) {
            EXPECT_EQ(difetti, QStringList());
        } else {
            // This is an ASSERT so that difetti[0] is never read when the count is wrong. The join
            // lists every fault found.
            ASSERT_EQ(difetti.size(), 1) << difetti.join("\n").toStdString();
            EXPECT_TRUE(difetti[0].contains(caso.difetto)) << difetti[0].toStdString();
        }
    }
}

}  // namespace
