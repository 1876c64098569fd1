#pragma once
// The INARCASSA pension accrued in 2001 from the incomes of 1984 to 2000.
// Modal, opened from the menu "INARCASSA"; it has a close box. What the
// window computed and the header of the case last loaded outlive an unload;
// every opening starts with the incomes at 0. The pension shown goes back to
// 0 at any change of an income or of the seniority. The seniority boxes take
// at most what a working life holds (kAnniAnzianitaMassimi years and
// kGiorniAnzianitaMassimi days). A damaged REDDITI.PER loads what it holds
// clean, before and after its damaged items (a damaged income leaves its box
// as it was), and ARCHIVIA CASO keeps it beside before replacing it
// (file_danneggiato.h).
#include <array>

#include "file_danneggiato.h"
#include "finestra.h"
#include "pensione_inarcassa.h"
#include "risultati_legati.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {
class Wholefield;

class frmINA_INPENSIONE : public Finestra {
    Q_OBJECT
public:
    std::array<double, kAnniRedditi> RedditiAnnui{};
    double RedditoMedio = 0;
    double ImportoPensione = 0;
    // The first line of the case last loaded in this run, written back on saving.
    TestataRedditi Testata;
    bool TestataCaricata = false;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Option1_Click(bool scelto);
    void Option2_Click(bool scelto);
    void cmdARCHIVIA_Click();
    void cmdCALCOLOPENSIONE_Click();
    void AzzeraPensione();
    void AzzeraRedditi();
    // REDDITI.PER as the window takes it (a new load of danneggiato_): its
    // clean header texts and incomes.
    CasoRedditi LeggiCaso();
    // False, after the box's own message, while a box holds a refused value.
    bool CaselleAccettabili(bool conAnzianita);

    std::array<Wholefield*, kAnniRedditi> wfRedditi_{};
    Wholefield* wfAnni_ = nullptr;
    Wholefield* wfGiorni_ = nullptr;
    Wholefield* wfPensioneAnnuale_ = nullptr;
    QLabel* lblPensioneMinima_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QPushButton* cmdARCHIVIA_ = nullptr;
    QPushButton* cmdCALCOLOPENSIONE_ = nullptr;
    FileDanneggiato danneggiato_;  // REDDITI.PER as last read
    RisultatiLegati risultati_;    // the pension shown, of the data on screen
};

}  // namespace velto
