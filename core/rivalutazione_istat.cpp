/*
 * Computes the ISTAT revaluation percentage between two months from the yearly rows of IND.CFG.
 * PercentualeRivalutazione checks both dates and their order before anything is read. It then
 * reads the whole file, takes the two monthly indices and the base years of their rows, and
 * chooses a linking factor K. Within one base, K is 1 or the 1989-base correction; across bases, K
 * is the coefficient from CoefficientiRaccordo, itself corrected when it starts from 1989.
 */
#include "rivalutazione_istat.h"

#include "errore_calcolo.h"
#include "errore_file.h"
#include "file_dati.h"
#include "tabelle_esempio.h"

#include <array>
#include <string>

namespace velto {

namespace {

constexpr const char* kFileIndici = "IND.CFG";
constexpr int kPrimoAnno = 1981;
constexpr int kAnni = 21;
constexpr double kCorrezioneBase1989 = 1.0009;

struct Raccordo {
    int daBase, aBase;
    double coefficiente;
};

// Each entry carries an index from the earlier base onto the later one. Only forward pairs are
// listed, so an end year on an older base than the start year finds no entry.
constexpr std::array<Raccordo, 10> CoefficientiRaccordo = {{
    {1980, 1985, 1.907},
    {1980, 1989, 2.3685},
    {1980, 1992, 2.8186},
    {1980, 1995, 3.216},
    {1985, 1989, 1.242},
    {1985, 1992, 1.478},
    {1985, 1995, 1.6864},
    {1989, 1992, 1.1901},
    {1989, 1995, 1.3579},
    {1992, 1995, 1.141},
}};

struct Indici {
    std::array<int, kAnni> AnnoBase{};
    std::array<std::array<double, 12>, kAnni> IndiciMensili{};
};

Indici LeggiIndici() {
    LetturaDati file(kFileIndici, Origine::Utente);
    Indici indici;
    file.commento();  // the header, then each year's label, which opens its line
    for (int r = 0; r < kAnni; ++r) {
        file.commentoIniziale();
        indici.AnnoBase[r] = file.intero();
        for (double& indice : indici.IndiciMensili[r]) indice = file.reale();
    }
    // Exactly 21 rows are read, and anything left after them is rejected.
    if (!file.fineFile())
        throw ErroreFile(kFileIndici, "CONTIENE PIÙ DATI DEI 21 ANNI DAL 1981 AL 2001");
    SegnalaSeEsempio(file, UsoTabella::Calcolo);
    return indici;
}

std::string Data(int anno, int mese) {
    return (mese < 10 ? "0" : "") + std::to_string(mese) + "/" + std::to_string(anno);
}

void ControllaMese(int anno, int mese) {
    if (anno < kPrimoAnno || anno >= kPrimoAnno + kAnni)
        throw ErroreCalcolo("L'ANNO " + std::to_string(anno) +
                            " NON È NELLA TABELLA DEGLI INDICI ISTAT (IND.CFG), CHE VA DAL 1981 AL 2001");
    if (mese < 1 || mese > 12)
        throw ErroreCalcolo("IL MESE " + std::to_string(mese) + " DEL " + std::to_string(anno) + " NON ESISTE");
}

double Indice(const Indici& indici, int anno, int mese) {
    // ControllaMese has already kept anno and mese in range; the index must be positive because I1
    // divides the result.
    const double valore = indici.IndiciMensili[anno - kPrimoAnno][mese - 1];
    if (valore <= 0)
        throw ErroreFile(kFileIndici,
                         "L'INDICE DEL MESE " + std::to_string(mese) + "/" + std::to_string(anno) + " NON È POSITIVO");
    return valore;
}

}  // namespace

void PercentualeRivalutazione(int anno1, int mese1, int anno2, int mese2, double& perc) {
    ControllaMese(anno1, mese1);
    ControllaMese(anno2, mese2);
    // Months are compared as anno*12+mese: 12/1990 is 23892 and 01/1991 is 23893. Equal dates
    // pass, and with K = 1 they give 0.
    if (anno1 * 12 + mese1 > anno2 * 12 + mese2)
        throw ErroreCalcolo("LA DATA INIZIALE DELLA RIVALUTAZIONE ISTAT (" + Data(anno1, mese1) +
                            ") È SUCCESSIVA ALLA DATA FINALE (" + Data(anno2, mese2) + ")");
    const Indici indici = LeggiIndici();
    const double I1 = Indice(indici, anno1, mese1);
    const double I2 = Indice(indici, anno2, mese2);
    const int B1 = indici.AnnoBase[anno1 - kPrimoAnno];
    const int B2 = indici.AnnoBase[anno2 - kPrimoAnno];

    double K = 1;
    if (B1 == B2) {
        // Within the 1989 base, only an end month in 1992 from February onward is divided by the
        // correction; every other pair keeps K = 1.
        if (B1 == 1989 && anno2 == 1992 && mese2 > 1)
            K = 1 / kCorrezioneBase1989;
    } else {
        const Raccordo* raccordo = nullptr;
        for (const Raccordo& r : CoefficientiRaccordo)
            if (r.daBase == B1 && r.aBase == B2) {
                raccordo = &r;
                break;
            }
        if (!raccordo)
            throw ErroreFile(kFileIndici, "NESSUN COEFFICIENTE DI RACCORDO DALLA BASE " + std::to_string(B1) +
                                              " ALLA BASE " + std::to_string(B2));
        K = raccordo->coefficiente;
        // From the 1989 base, the correction applies unless the start month is in 1990, 1991 or
        // January 1992. From 06/1989 to a 1995-base month, K is 1.3579 / 1.0009.
        if (raccordo->daBase == 1989 && !(anno1 == 1990 || anno1 == 1991 || (anno1 == 1992 && mese1 == 1)))
            K = K / kCorrezioneBase1989;
    }
    // With I1 = 100, I2 = 110 and K = 1, perc is 10.
    perc = (I2 / I1 * K - 1) * 100;
}

}  // namespace velto
