/*
 * Scripts every fee entry as a chain of dialog answers and runs it through InputParcella. Each
 * Entrata pairs a fee code with a lambda that appends, after the header, the presses for that
 * kind's dialogs. Percorri sets the code in Gen, opens the chain with the header or a VARIAZIONE,
 * appends the steps, runs the chain and collects the message boxes shown. PercorriInserimenti runs
 * kEntrate in Lire and then in Euro, each as a new case and then its change.
 * PercorriVariazioniConAltreScelte runs kAltreScelte in Euro only. Gen.ModoLire must be set before
 * the steps are built, because Imp reads it.
 */
#include "entrate_parcelle.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>

#include "catena_dialoghi.h"
#include "dispatch_parcelle.h"
#include "velto_gen.h"

namespace velto::test {

namespace {

// A box of an amount by its Lire name: the Euro twin in Euro mode.
QString Imp(const QString& lire) {
    // In Lire the name comes back unchanged. In Euro, Wholefield1 becomes Decifield1, and any
    // other name has its first two characters replaced by "df" (wfImporto1 becomes dfImporto1).
    // Because this runs while passi builds the chain, the same Lire figure goes into the Euro box.
    if (Gen.InLire())
        return lire;
    return lire == "Wholefield1" ? QString("Decifield1") : "df" + lire.mid(2);
}

// Percorri copies codice into Gen.CodiceParcella before the chain runs. passi must list the
// dialogs in the order that kind's entry opens them.
struct Entrata {
    const char* codice;
    std::function<void(CatenaDialoghi&)> passi;  // after the header dialog
};

// Confirms the class dialog without entering values. It is used by the kinds whose class dialog
// opens before their tariffs or amounts.
CatenaDialoghi& Classe(CatenaDialoghi& c) { return c.Premi("frmGEN_Classe", {}, "cmdCONFERMA"); }
// Ends the lot with cmdFINE and goes straight on to the advance payments. Kinds that are asked
// another question after cmdFINE write their steps out in full instead.
CatenaDialoghi& Fine(CatenaDialoghi& c) { return c.Premi("frmGEN_Classe", {}, "cmdFINE").Acconti(); }

// PDL first: the yes/no dialog opens first with its warning, before the
// kinds that ask it without one.
// clang-format off
const Entrata kEntrate[] = {
    {"PDL", [](CatenaDialoghi& c) {
        // The yes/no after the TIPOLOGIA window is answered with its default. A second yes/no
        // follows cmdFINE, so this chain ends without Fine.
        c.Premi("frmGEN_Tipologia", {}, "OKButton").Premi("frmGEN_SiNo", {}, "Command1");
        // Giving one variant (wfNumeroPerizie 1) brings one variant-amount window, after which the
        // services window opens again.
        Classe(c).Premi("frmPDL_Tariffe", {}, "Command1")
            .Premi("frmPDL_Importi", {{Imp("wfImporto1"), 100000000.0}, {Imp("wfImporto3"), 10000000.0},
                                      {Imp("wfImporto5"), 90000000.0}}, "Command1")
            .Premi("frmPDL_Prestazio", {}, "Command1")
            .Premi("frmPDL_Altri", {{"Check2", true}, {"Check4", true}}, "cmdOK")
            .Premi("frmPDL_Cont", {}, "Command1")
            .Premi("frmPDL_Perizie", {{"wfNumeroPerizie", 1.0}}, "Command1")
            .Premi("frmPDL_ImpPer", {{Imp("wfImportoLavVar"), 5000000.0}}, "Command1")
            .Premi("frmPDL_Prestazio", {}, "Command1")
            .Premi("frmGEN_Classe", {}, "cmdFINE")
            .Premi("frmGEN_SiNo", {}, "Command1")
            .Acconti();
    }},
    {"AGP", [](CatenaDialoghi& c) {
        // The amount is typed into the class dialog itself before it is confirmed.
        c.Premi("frmAGP_Datig", {}, "Command1").Premi("frmGEN_Classe", {{Imp("wfImporto"), 2500000.0}}, "cmdCONFERMA");
        Fine(c);
    }},
    {"COA", [](CatenaDialoghi& c) {
        // A single dialog: once cmdProsegui is pressed, the entry goes on to the advance payments.
        c.Premi("frmCOA_Dati", {{Imp("wfImporto"), 100000000.0}}, "cmdProsegui").Acconti();
    }},
    {"CS1", [](CatenaDialoghi& c) {
        // Here the yes/no is answered "SI". The single-amount window then takes Wholefield1, which
        // Imp maps to Decifield1 in Euro.
        c.Premi("frmCOS_Dati", {{Imp("wfImportoCS4"), 100000000.0}}, "Command1")
            .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1");
        Classe(c).Premi("frmPDL_Tariffe", {}, "Command1")
            .Premi("frmGEN_UNOIMPORTI", {{Imp("Wholefield1"), 60000000.0}}, "cmdOK");
        Fine(c);
    }},
    {"INC", [](CatenaDialoghi& c) {
        // The inner Premi is appended first, because it runs as the argument of Classe, so the
        // TIPOLOGIA press precedes the class confirmation.
        Classe(c.Premi("frmGEN_Tipologia", {}, "OKButton"))
            .Premi("frmPDL_Tariffe", {}, "Command1")
            .Premi("frmSIC_Importi", {{Imp("wfImporto1"), 100000000.0}}, "Command1");
        Fine(c);
    }},
    {"ESL", [](CatenaDialoghi& c) {
        Classe(c.Premi("frmGEN_Tipologia", {}, "OKButton"))
            .Premi("frmPDL_Importi", {{Imp("wfImporto1"), 100000000.0}, {Imp("wfImporto5"), 100000000.0}}, "Command1")
            .Premi("frmESL_PrestazioniBase", {}, "Command1")
            .Premi("frmESL_PrestazioniIntegrative", {{"Check17", true}, {"numeroaddetti", "3"}}, "Command1")
            .Premi("frmPDL_Altri", {{"Check2", true}}, "cmdOK")
            .Premi("frmPDL_Cont", {}, "Command1")
            .Premi("frmGEN_Classe", {}, "cmdFINE")
            .Premi("frmGEN_SiNo", {}, "Command1")
            .Acconti();
    }},
    {"GEO", [](CatenaDialoghi& c) {
        // The lot ends from frmGEO_Classi with Command2 rather than cmdFINE, and then the
        // single-amount window is confirmed as it is, so Fine does not apply.
        c.Premi("frmGEN_Tipologia", {}, "OKButton").Premi("frmGEN_SiNo", {}, "Command1")
            .Premi("frmGEO_Classi", {}, "Command1")
            .Premi("frmGEO_Tariffe", {}, "Command1")
            .Premi("frmGEO_Importi", {{Imp("wfImporto1"), 100000000.0}}, "Command1")
            .Premi("frmGEO_Prestazio", {{"Option2", true}, {"Check1", true}}, "Command1")
            .Premi("frmGEO_Classi", {}, "Command2")
            .Premi("frmGEN_UNOIMPORTI", {}, "cmdOK")
            .Acconti();
    }},
    {"SC1", [](CatenaDialoghi& c) {
        // Ticks one service before the entry ends.
        Classe(c.Premi("frmGEN_Tipologia", {}, "OKButton"))
            .Premi("frmSIC_Importi", {{Imp("wfImporto1"), 100000000.0}}, "Command1")
            .Premi("frmSIC_Prestazioni", {{"Check5", true}}, "Command1");
        Fine(c);
    }},
    {"SC2", [](CatenaDialoghi& c) {
        // Each side window (surcharges, increments) returns to frmSIC_Prestazioni, so that window
        // appears again as its own step before each further press.
        Classe(c.Premi("frmGEN_Tipologia", {}, "OKButton"))
            .Premi("frmSIC_Importi", {{Imp("wfImporto1"), 200000000.0}}, "Command1")
            .Premi("frmSIC_Prestazioni", {{"Check4", true}}, "cmd_Maggiorazioni_4")
            .Premi("frmSIC_Maggiorazioni", {{"Check1", true}}, "Command1")
            .Premi("frmSIC_Prestazioni", {}, "cmd_Incrementi_1")
            .Premi("frmSIC_Incrementi", {{"Check1", true}}, "Command1")
            .Premi("frmSIC_Prestazioni", {}, "Command1");
        Fine(c);
    }},
    {"PES", [](CatenaDialoghi& c) {
        // The same data window is pressed twice: Command1 with the values, then Command2. The
        // difficulty is typed as text with a decimal comma.
        c.Premi("frmPES_Tariffe", {}, "Command1")
            .Premi("frmPES_Dati", {{Imp("wfImportoPerizia"), 2500000.0}, {"difficolta", "7,5"}}, "Command1")
            .Premi("frmPES_Dati", {}, "Command2")
            .Acconti();
    }},
    {"PPE", [](CatenaDialoghi& c) {
        // wfPP(0) is not passed through Imp, so the same box is used in both currencies.
        c.Premi("frmPPE_Dati", {{"wfPP(0)", 12.0}}, "cmdESCI").Acconti();
    }},
    {"STC", [](CatenaDialoghi& c) {
        c.Premi("frmSTC_Dati", {}, "Command1").Acconti();
    }},
    {"RIM", [](CatenaDialoghi& c) {
        c.Premi("frmRIM_DATI", {}, "cmdESCI").Acconti();
    }},
    {"RPA", [](CatenaDialoghi& c) {
        c.Premi("frmRPA_DATI", {}, "cmdESCI").Acconti();
    }},
    {"SUP", [](CatenaDialoghi& c) {
        // The amounts are typed as plain text. This kind runs only in Euro, because
        // PercorriInserimenti skips it in Lire.
        c.Premi("frmSUP_DATI", {{"dfImportoLavori", "150000"}, {"dfOnorario", "18000"}}, "cmdCalcolaIncentivo")
            .Premi("frmSUP_INCENTIVO", {{"optComplessita(2)", true}}, "btnOK")
            .Premi("frmSUP_DATI", {}, "btnOK")
            .Acconti();
    }},
};

// The same entries with options other than the first chosen in the windows
// of choices the chain shows (the kind of statement, the services, the
// answers, the reduction; the tariff periods stay on the last one, as an
// earlier one asks for the periods after it), so that the change of case
// opens those windows on a choice that is not their first option.
const Entrata kAltreScelte[] = {
    {"PDL", [](CatenaDialoghi& c) {
        // Takes the PDL path of kEntrate without the third amount, with option 2 in the services
        // windows, option 3 in the accounting window and, at the end, the first reduction and the
        // third application in the advance payments.
        c.Premi("frmGEN_Tipologia", {{"Option2", true}}, "OKButton")
            .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1");
        Classe(c).Premi("frmPDL_Tariffe", {}, "Command1")
            .Premi("frmPDL_Importi", {{Imp("wfImporto1"), 100000000.0}, {Imp("wfImporto5"), 90000000.0}}, "Command1")
            .Premi("frmPDL_Prestazio", {{"Option2", true}}, "Command1")
            .Premi("frmPDL_Altri", {{"Check2", true}, {"Check4", true}}, "cmdOK")
            .Premi("frmPDL_Cont", {{"Option3", true}}, "Command1")
            .Premi("frmPDL_Perizie", {{"wfNumeroPerizie", 1.0}}, "Command1")
            .Premi("frmPDL_ImpPer", {{Imp("wfImportoLavVar"), 5000000.0}}, "Command1")
            .Premi("frmPDL_Prestazio", {{"Option2", true}}, "Command1")
            .Premi("frmGEN_Classe", {}, "cmdFINE")
            .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1")
            .Acconti({{"optRiduzione1", true}, {"optApplicazione3", true}});
    }},
    {"AGP", [](CatenaDialoghi& c) {
        // Chooses the second and fourth options and the second decree in the general data.
        c.Premi("frmAGP_Datig", {{"Option2", true}, {"Option4", true}, {"Decreti(1)", true}}, "Command1")
            .Premi("frmGEN_Classe", {{Imp("wfImporto"), 2500000.0}}, "cmdCONFERMA");
        Fine(c);
    }},
    {"CS1", [](CatenaDialoghi& c) {
        c.Premi("frmCOS_Dati", {{Imp("wfImportoCS4"), 100000000.0}}, "Command1")
            .Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1");
        Classe(c).Premi("frmPDL_Tariffe", {}, "Command1")
            .Premi("frmGEN_UNOIMPORTI", {{Imp("Wholefield1"), 60000000.0}}, "cmdOK");
        Fine(c);
    }},
    {"INC", [](CatenaDialoghi& c) {
        // Chooses the third kind of statement before confirming the class.
        Classe(c.Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton"))
            .Premi("frmPDL_Tariffe", {}, "Command1")
            .Premi("frmSIC_Importi", {{Imp("wfImporto1"), 100000000.0}}, "Command1");
        Fine(c);
    }},
    {"ESL", [](CatenaDialoghi& c) {
        // Chooses option 2 in both the kind of statement and the accounting window, and the second
        // application in the advance payments.
        Classe(c.Premi("frmGEN_Tipologia", {{"Option2", true}}, "OKButton"))
            .Premi("frmPDL_Importi", {{Imp("wfImporto1"), 100000000.0}, {Imp("wfImporto5"), 100000000.0}}, "Command1")
            .Premi("frmESL_PrestazioniBase", {}, "Command1")
            .Premi("frmESL_PrestazioniIntegrative", {{"Check17", true}, {"numeroaddetti", "3"}}, "Command1")
            .Premi("frmPDL_Altri", {{"Check2", true}}, "cmdOK")
            .Premi("frmPDL_Cont", {{"Option2", true}}, "Command1")
            .Premi("frmGEN_Classe", {}, "cmdFINE")
            .Premi("frmGEN_SiNo", {}, "Command1")
            .Acconti({{"optApplicazione2", true}});
    }},
    {"GEO", [](CatenaDialoghi& c) {
        // Chooses option 3 in the kind of statement and the classes, and answers the yes/no with
        // "SI".
        c.Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton").Premi("frmGEN_SiNo", {{"OptionSI", true}}, "Command1")
            .Premi("frmGEO_Classi", {{"Option3", true}}, "Command1")
            .Premi("frmGEO_Tariffe", {{"Option2", true}}, "Command1")
            .Premi("frmGEO_Importi", {{Imp("wfImporto1"), 100000000.0}}, "Command1")
            .Premi("frmGEO_Prestazio", {{"Option2", true}, {"Check1", true}}, "Command1")
            .Premi("frmGEO_Classi", {}, "Command2")
            .Premi("frmGEN_UNOIMPORTI", {}, "cmdOK")
            .Acconti();
    }},
    {"SC1", [](CatenaDialoghi& c) {
        Classe(c.Premi("frmGEN_Tipologia", {{"Option2", true}}, "OKButton"))
            .Premi("frmSIC_Importi", {{Imp("wfImporto1"), 100000000.0}}, "Command1")
            .Premi("frmSIC_Prestazioni", {{"Check5", true}}, "Command1");
        Fine(c);
    }},
    {"SC2", [](CatenaDialoghi& c) {
        // Unlike kEntrate, this chain opens no side windows from the services window and leaves it
        // with Command1.
        Classe(c.Premi("frmGEN_Tipologia", {{"Option3", true}}, "OKButton"))
            .Premi("frmSIC_Importi", {{Imp("wfImporto1"), 200000000.0}}, "Command1")
            .Premi("frmSIC_Prestazioni", {{"Check4", true}}, "Command1");
        Fine(c);
    }},
    {"PES", [](CatenaDialoghi& c) {
        c.Premi("frmPES_Tariffe", {}, "Command1")
            .Premi("frmPES_Dati", {{Imp("wfImportoPerizia"), 2500000.0}, {"difficolta", "7,5"}}, "Command1")
            .Premi("frmPES_Dati", {}, "Command2")
            .Acconti({{"optRiduzione1", true}});
    }},
    {"RIM", [](CatenaDialoghi& c) {
        // The only choice made here is the sections option, before leaving the window.
        c.Premi("frmRIM_DATI", {{"optSEZIONI", true}}, "cmdESCI").Acconti();
    }},
    {"RPA", [](CatenaDialoghi& c) {
        // The only choice made here is the PSC option, before leaving the window.
        c.Premi("frmRPA_DATI", {{"optPSC", true}}, "cmdESCI").Acconti();
    }},
    {"SUP", [](CatenaDialoghi& c) {
        // Chooses complexity 3 instead of 2, and the second application in the advance payments.
        c.Premi("frmSUP_DATI", {{"dfImportoLavori", "150000"}, {"dfOnorario", "18000"}}, "cmdCalcolaIncentivo")
            .Premi("frmSUP_INCENTIVO", {{"optComplessita(3)", true}}, "btnOK")
            .Premi("frmSUP_DATI", {}, "btnOK")
            .Acconti({{"optApplicazione2", true}});
    }},
};
// clang-format on

// One entry, a new case or its change, `osserva` on each window.
void Percorri(const Entrata& entrata, bool variazione, const std::function<void(QWidget&)>& osserva,
              std::vector<MessaggioMostrato>& messaggi) {
    // The trace names the code, the currency and the kind of run, so a failure shows which of the
    // runs broke.
    SCOPED_TRACE(std::string(entrata.codice) + (Gen.InLire() ? " Lire" : " Euro") +
                 (variazione ? ", change of case" : ", new case"));
    Gen.CodiceParcella = entrata.codice;
    CatenaDialoghi catena;
    // The observer is installed before any step is added, so it also sees the first window.
    catena.OgniFinestra(osserva);
    // A change of case opens the case saved by the new-case run that came just before it in the
    // same folder, so it depends on that run having completed.
    if (variazione)
        catena.Variazione();
    else
        catena.Intestazione({{"txtCommittente", "Comune di Roma"}});
    entrata.passi(catena);
    catena.EseguiCompleta(InputParcella);
    // Messages are appended, never replaced, so the vector collects every run of the loop.
    for (const MessaggioMostrato& messaggio : catena.Messaggi()) messaggi.push_back(messaggio);
}

}  // namespace

void PercorriInserimenti(const std::function<void(QWidget&)>& osserva, std::vector<MessaggioMostrato>& messaggi) {
    for (const bool lire : {true, false}) {
        for (const Entrata& entrata : kEntrate) {
            // SUP is skipped only in the Lire pass.
            if (lire && std::string(entrata.codice) == "SUP")
                continue;  // the support to the procedure manager is in Euro only
            Gen.ModoLire = lire ? -1 : 0;
            // The new case runs before its change, because the change reopens what the new case
            // saved.
            for (const bool variazione : {false, true}) Percorri(entrata, variazione, osserva, messaggi);
        }
    }
}

// Each kind runs in Euro, first as a new case observed by nuova, then as its change observed by
// variazione, which sees the windows reopen on the choices the first run saved.
void PercorriVariazioniConAltreScelte(const std::function<void(QWidget&)>& nuova,
                                      const std::function<void(QWidget&)>& variazione,
                                      std::vector<MessaggioMostrato>& messaggi) {
    for (const Entrata& entrata : kAltreScelte) {
        Gen.ModoLire = 0;
        Percorri(entrata, false, nuova, messaggi);
        Percorri(entrata, true, variazione, messaggi);
    }
}

}  // namespace velto::test
