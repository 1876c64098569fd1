// A value out of range is told the limit it passed, in the box's own number
// form, and the box its maximum comes from; a box where 0 stands for "none"
// takes 0 below its minimum. Typed and left with Tab, as the user does.
#include "decifield.h"
#include "supporto_controlli.h"
#include "wholefield.h"

#include <QLineEdit>

#include <functional>

namespace velto::test {
namespace {

using ProvaLimiti = ProvaControllo;

constexpr double kMin = -1e12, kMax = 1e12;
const QString kProgetto = "IMPORTI LAVORI di PROGETTO a base di gara";

struct Caso {
    const char* nome;
    bool intero;  // a Wholefield, else a Decifield with 2 decimals
    double minimo, massimo;
    std::function<void(ControlloNumerico*)> prepara;  // what the window sets besides the limits
    QString tasti;
    QString messaggio;  // empty: accepted
};

TEST_F(ProvaLimiti, IlMessaggioNominaIlLimite) {
    const auto nulla = [](ControlloNumerico*) {};
    const auto daProgetto = [](ControlloNumerico* c) { c->setValoreMaxDa(2000000, kProgetto); };
    const auto zero = [](ControlloNumerico* c) { c->setZeroAmmesso(true); };
    const std::vector<Caso> casi = {
        {"massimo da un'altra casella", false, 0, kMax, daProgetto, "2500000",
         "Troppo grande !\nIL MASSIMO È 2.000.000, IL VALORE IN \"IMPORTI LAVORI di PROGETTO a base di gara\""},
        {"massimo da un'altra casella raggiunto", false, 0, kMax, daProgetto, "2000000", ""},
        {"massimo poi posto dalla finestra: la casella d'origine si dimentica", false, 0, kMax,
         [](ControlloNumerico* c) {
             c->setValoreMaxDa(2000000, kProgetto);
             c->setValoreMax(100);
         },
         "101", "Troppo grande !\nIL MASSIMO È 100"},
        {"massimo con decimali", false, 0, 1.5, nulla, "1,51", "Troppo grande !\nIL MASSIMO È 1,5"},
        {"massimo predefinito", false, kMin, kMax, nulla, "1000000000001",
         "Troppo grande !\nIL MASSIMO È 1.000.000.000.000"},
        {"massimo con più decimali della casella", false, 0, 10.555, nulla, "10,56",
         "Troppo grande !\nIL MASSIMO È 10,55"},
        {"il massimo detto si può scrivere", false, 0, 10.555, nulla, "10,55", ""},
        {"massimo negativo con più decimali", false, kMin, -10.555, nulla, "-10,55",
         "Troppo grande !\nIL MASSIMO È -10,56"},
        {"minimo con più decimali", false, 0.105, kMax, nulla, "0,1", "Troppo piccolo !\nIL MINIMO È 0,11"},
        {"minimo", false, 3, kMax, nulla, "2", "Troppo piccolo !\nIL MINIMO È 3"},
        {"minimo da un altro controllo", false, 0, kMax,
         [](ControlloNumerico* c) { c->setValoreMinDa(14, "L'ALTEZZA DELLA PUTRELLA NP 140"); }, "10",
         "Troppo piccolo !\nIL MINIMO È 14, L'ALTEZZA DELLA PUTRELLA NP 140"},
        {"minimo poi posto dalla finestra: il controllo d'origine si dimentica", false, 0, kMax,
         [](ControlloNumerico* c) {
             c->setValoreMinDa(14, "L'ALTEZZA DELLA PUTRELLA NP 140");
             c->setValoreMin(3);
         },
         "2", "Troppo piccolo !\nIL MINIMO È 3"},
        {"zero sotto il minimo", false, 3, kMax, nulla, "0", "Troppo piccolo !\nIL MINIMO È 3"},
        {"zero che vuol dire nessuno", false, 3, kMax, zero, "0", ""},
        {"zero con i decimali", false, 3, kMax, zero, "0,00", ""},
        {"sotto il minimo dove lo zero vale", false, 3, kMax, zero, "2,99",
         "Troppo piccolo !\nIL MINIMO È 3, OPPURE 0"},
        {"minimo raggiunto dove lo zero vale", false, 3, kMax, zero, "3", ""},
        {"intero: massimo", true, 0, 70, nulla, "71", "Troppo grande !\nIL MASSIMO È 70"},
        {"intero: massimo raggiunto", true, 0, 70, nulla, "70", ""},
        {"intero: massimo con decimali", true, 0, 2.5, nulla, "3", "Troppo grande !\nIL MASSIMO È 2"},
        {"intero: migliaia", true, 0, 2147483647, nulla, "2147483648", "Troppo grande !\nIL MASSIMO È 2.147.483.647"},
        {"intero: minimo negativo", true, -10, kMax, nulla, "-15", "Troppo piccolo !\nIL MINIMO È -10"},
        {"intero: negativo resta com'era", true, 0, kMax, nulla, "-1", "Negativo !"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        finestra_.reset();
        SetUp();
        ControlloNumerico* casella = caso.intero ? static_cast<ControlloNumerico*>(Crea<Wholefield>())
                                                 : static_cast<ControlloNumerico*>(Crea<Decifield>());
        casella->setValoreMin(caso.minimo);
        casella->setValoreMax(caso.massimo);
        caso.prepara(casella);
        Digita(casella, caso.tasti);
        EXPECT_EQ(casella->Accettabile(), caso.messaggio.isEmpty());
        Digita(casella, "⇥");
        if (caso.messaggio.isEmpty()) {
            EXPECT_EQ(Testi(), std::vector<QString>{});
            EXPECT_TRUE(altro_->hasFocus());
        } else {
            EXPECT_EQ(Testi(), std::vector<QString>{caso.messaggio});
            EXPECT_TRUE(Casella(casella)->hasFocus());
        }
    }
}

}  // namespace
}  // namespace velto::test
