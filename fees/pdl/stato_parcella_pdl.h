#pragma once
// Working values of one design and works-direction statement, shared by the
// statement routine and its fee steps (design, variant reports, works
// direction, supervision, works-accounting record, price revision).
#include <array>
#include <cstdint>
#include <string>

#include "aliquote_tab_b.h"
#include "caso_pdl.h"
#include "importi_base_lotto.h"
#include "stampa_misure.h"

namespace velto {

class DocumentoParcella;

struct StatoParcellaPDL {
    StatoParcellaPDL(CasoPDL caso_, DocumentoParcella& doc_);

    CasoPDL caso;
    DocumentoParcella& doc;
    bool lire;
    std::int16_t decimali;  // of money: 0 Lire, -2 Euro
    double limite;          // 5,000,000,000 Lire or its Euro value

    std::array<BasiLottoPDL, kMassimoLottiPDL + 1> basi{};
    double SommaDirezioneLavori = 0;
    double CoeffCompensi = 0;
    std::string TestoCoeffCompensi;

    // Row being worked on.
    int RigaCorrente = 0;
    int Lotto = 0;
    int T = 0;  // tariff period of the row
    int CasoScaglione = 0;
    std::array<double, 3> PercProgetto{};
    std::array<std::string, 3> TestoPercProgetto;
    std::array<double, 3> PercDirezione{};
    std::array<std::string, 3> TestoPercDirezione;
    SceltePrestazioni ScelteTabB{};  // [0] a .. [9] l
    AliquoteServizi AliquoteTabBRiga{};
    double SommaAliquoteProgetto = 0;
    double SommaAliquoteDirezione = 0;
    double LavoriPrimoPeriodo = 0;
    double ImportoProgettoRiga = 0;

    // Fees of the row, zeroed at its start.
    double OnorarioProgetto = 0;
    double MaggiorazioneProgetto = 0;
    double OnorarioPerizie = 0;
    double OnorarioDirezione = 0;
    double MaggiorazioneDirezione = 0;
    double OnorarioSorveglianza = 0;
    double OnorarioRevisione = 0;
    double TotaleRiga = 0;

    // Running sums of the lotto, zeroed at its start.
    double SommaDirezioneLotto = 0;     // works-direction amounts of the rows done
    double DirezioneCumulataLotto = 0;  // the same, including the current row
    double SommaProgettoLotto = 0;      // design amounts of the rows done

    double TotaleMaggiorazioniProgetto = 0;
    double TotaleMaggiorazioniDirezione = 0;
    double TotaleOnorari = 0;
    std::array<double, 7> ImportiRiepilogo{};  // rows 1..6
    double OnorarioMisure = 0;
    std::string TestoOnorarioMisure;
    double OnorarioCertificato = 0;

    FileContemp contemp;

    RigaPDL& Riga() { return caso.Righe[RigaCorrente]; }
    // A fee is cut to whole Lire (towards zero, read at 15 digits) as soon as
    // it is formed; Euro keep their decimals.
    double Taglia(double onorario) const;
};

// Fee steps of one row, in the order the statement runs them.
void PassoProgetto(StatoParcellaPDL& s);
void PassoPerizie(StatoParcellaPDL& s);
void PassoDirezione(StatoParcellaPDL& s);
void PassoSorveglianza(StatoParcellaPDL& s);
void PassoRecordMisure(StatoParcellaPDL& s);
// Once after every row and the works accounting.
void PassoRevisionePrezzi(StatoParcellaPDL& s);

// Label texts shared by the steps: a rate with at most two decimals and an
// amount with the money's decimals; each takes the value shown.
std::string TestoAliquota(double& aliquota);
std::string TestoImporto(const StatoParcellaPDL& s, double& importo);

// A fee line of the statement; the fee takes the value shown.
void VoceImporto(StatoParcellaPDL& s, std::string voce, double& onorario);

// Tab. A percentage of the row's class and category in the row's tariff
// period for an amount in Lire, as shown in its text.
void PercentualeRiga(const StatoParcellaPDL& s, double importoLire, double& perc, std::string& testo);

// An amount of the case's currency in Lire, for the tariff tables.
double InLire(const StatoParcellaPDL& s, double importo);

}  // namespace velto
