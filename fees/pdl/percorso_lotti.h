#pragma once
// The walk of a case entry over its lots and their tariff periods, for the
// fee kinds whose rows (items) are numbered over all lots, one per period of
// a lot (the design and works-direction fee, the static-testing fee): the
// class dialog of each lot, the tariff-period dialog of each period.
//
// The rows of a saved case are walked by position: a lot begun while saved
// rows remain takes over the next one, and each of its saved periods is
// proposed as saved, so that a change confirmed as it is leaves the case as
// it was; after a taken-over lot's last saved period nothing is ticked and
// O.K. ends the lot. A new lot is proposed period 5 first (the last period
// chosen for a later lot), then the period after the last chosen. A period
// added to a saved lot gets a row of its own; a lot ended before its first
// period is dropped with the saved row it took over.
//
//   PercorsoLotti<RigaXXX, kMassimo> percorso(caso.Righe, caso.NumeroRighe,
//                                             {&RigaXXX::Classe, &RigaXXX::Categoria, &RigaXXX::Tariffa},
//                                             {caso.NumeroLotti, caso.PeriodiLotto, caso.UltimaRigaLotto});
//   percorso.CasoSalvato(caso.NumeroLotti, caso.PeriodiLotto);      // a change
//   if (!percorso.Lotti([&] {                                        // false: the entry ends
//           return percorso.PeriodiDelLotto(
//               [&](const std::string& tariffa) { ... });            // the period's row: Corrente()
//       }))
//       return false;                                                // the case holds its lots and rows
//
// Rows and lots are at most `kMassimo` each; the arrays are indexed from 1.
#include <array>
#include <cstdint>
#include <string>

#include <QLabel>

#include "frmGEN_Classe.h"
#include "frmPDL_Tariffe.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"

namespace velto {

template <class T, int kMassimo>
class PercorsoLotti {
public:
    using Righe = std::array<T, kMassimo + 1>;

    // The row's fields: one character each, the period "1" to "5".
    struct Campi {
        std::string T::*classe;
        std::string T::*categoria;
        std::string T::*tariffa;
    };
    // How a period step ended.
    enum class Passo {
        Chiuso,         // the dialog was closed: the entry ends
        Periodo,        // a period chosen, in the row Corrente()
        FineLotto,      // no further period: the lot is complete
        LottoLasciato,  // the lot ended before its first period and was dropped
    };

    // The case's lot tables, which the walk fills in: the number of lots,
    // and of each lot its periods and its last row.
    struct TabelleLotti {
        std::int16_t& numero;
        std::array<std::int16_t, kMassimo + 1>& periodi;
        std::array<std::int16_t, kMassimo + 1>& ultimaRiga;
    };

    // `righe` and `numeroRighe` are the case's: the walk moves saved rows
    // up or down as periods are added or a lot is dropped, and leaves the
    // number of rows entered.
    PercorsoLotti(Righe& righe, std::int16_t& numeroRighe, Campi campi, TabelleLotti lotti)
        : righe_(righe), numeroRighe_(numeroRighe), campi_(campi), lotti_(lotti) {}

    // The saved case being changed: its lots and the periods of each.
    void CasoSalvato(int lotti, const std::array<std::int16_t, kMassimo + 1>& periodi) {
        lottiSalvati_ = lotti;
        periodiSalvati_ = periodi;
    }

    // The periods the fee kind offers: the dialog hides periods 1 to
    // `ultimoEscluso`, and a lot ends after `massimoPerLotto` periods.
    void PeriodiAmmessi(int ultimoEscluso, int massimoPerLotto) {
        ultimoEscluso_ = ultimoEscluso;
        massimoPerLotto_ = massimoPerLotto;
    }

    // A new lot needs a free row and a free lot.
    bool AltroLotto() const { return lotto_ < kMassimo && riga_ < kMassimo; }

    // Lot after lot, each through its class dialog, until the dialog's end
    // button or the limits; `periodi` walks the periods of the lot just
    // begun. Then the case holds the lots and rows entered (saved rows
    // beyond them are dropped). False when the entry ends (a dialog closed).
    template <class Periodi>
    bool Lotti(Periodi periodi) {
        while (AltroLotto()) {
            bool fine = false;
            if (!ClasseDelLotto(fine))
                return false;
            if (fine)
                break;
            if (!periodi())
                return false;
        }
        Istanza<frmGEN_Classe>().Scarica();
        lotti_.numero = static_cast<std::int16_t>(lotto_);
        numeroRighe_ = static_cast<std::int16_t>(riga_);
        return true;
    }

    // The class dialog of the next lot, preset with the saved row it takes
    // over or as a new lot (1/a). False when the user closed it; `fine` true
    // after its end button. A lot confirmed begins on the next row, which
    // receives its class and category.
    bool ClasseDelLotto(bool& fine) {
        auto& classe = Istanza<frmGEN_Classe>();
        correzione_ = numeroRighe_ > 0 && riga_ + 1 <= numeroRighe_;
        const T& salvata = righe_[riga_ + 1];
        ProponiClasseLotto(lotto_ + 1, correzione_, salvata.*campi_.classe, salvata.*campi_.categoria);
        if (!Confermata(classe))
            return false;
        fine = classe.Classe() == "0";
        if (fine)
            return true;
        ++riga_;
        ++lotto_;
        periodi_ = 0;
        primoPeriodo_ = true;
        righe_[riga_].*campi_.classe = CarattereSingolo(S(classe.Classe()));
        righe_[riga_].*campi_.categoria = CarattereSingolo(S(classe.Categoria()));
        classe.Scarica();
        return true;
    }

    // The tariff-period dialog of the lot's next period, when one is
    // offered; `tariffa` receives the period chosen.
    Passo PeriodoDelLotto(std::string& tariffa) {
        const int proposta = periodi_ == 0 ? (lotto_ == 1 ? 5 : ultimaTariffa_) : ultimaTariffa_ + 1;
        if (!PeriodoSalvato() && (proposta > 5 || periodi_ >= massimoPerLotto_ || !NuovaRigaDisponibile()))
            return Passo::FineLotto;
        auto& tariffe = Istanza<frmPDL_Tariffe>();
        const T& rigaLotto = righe_[riga_];
        tariffe.Tariffa(Q(TariffaDaProporre(proposta)));
        tariffe.Label3().setText(Q(rigaLotto.*campi_.classe));
        tariffe.Label4().setText(Q(rigaLotto.*campi_.categoria));
        tariffe.UltimoPeriodoEscluso = ultimoEscluso_;
        if (!Confermata(tariffe))
            return Passo::Chiuso;
        tariffa = S(tariffe.Tariffa());
        tariffe.Scarica();
        if (tariffa == "0") {
            ultimaTariffa_ = proposta;
            if (!primoPeriodo_)
                return Passo::FineLotto;
            // A lot without periods has no place in the case.
            LasciaLotto();
            return Passo::LottoLasciato;
        }
        ultimaTariffa_ = static_cast<int>(Val(tariffa));
        NuovoPeriodo().*campi_.tariffa = CarattereSingolo(tariffa);
        return Passo::Periodo;
    }

    // The periods of the lot just begun, each through the tariff-period
    // dialog, until the lot is complete: `periodo(tariffa)` takes each period
    // chosen, in the row Corrente() (false: the entry ends). A lot ended with
    // its periods is recorded by ChiudiLotto. False when the entry ends.
    template <class Periodo>
    bool PeriodiDelLotto(Periodo periodo) {
        while (true) {
            std::string tariffa;
            switch (PeriodoDelLotto(tariffa)) {
            case Passo::Chiuso: return false;
            case Passo::LottoLasciato: return true;
            case Passo::FineLotto: ChiudiLotto(); return true;
            case Passo::Periodo: break;
            }
            if (!periodo(tariffa))
                return false;
        }
    }

    // The lot just walked, complete: its periods and its last row.
    void ChiudiLotto() {
        lotti_.periodi[lotto_] = static_cast<std::int16_t>(periodi_);
        lotti_.ultimaRiga[lotto_] = static_cast<std::int16_t>(riga_);
    }

    // The lot's one period when the fee kind asks no period (`tariffa`):
    // its row is the lot's first.
    void PeriodoUnico(const std::string& tariffa) { NuovoPeriodo().*campi_.tariffa = tariffa; }

    int Lotto() const { return lotto_; }
    int Riga() const { return riga_; }
    int Periodi() const { return periodi_; }
    // The row of the period being entered.
    T& Corrente() { return righe_[riga_]; }

private:
    // The period to preselect: the saved one ("5" for a saved row that names
    // none), "0" (none) after a taken-over lot's last saved period, otherwise
    // `proposta`.
    std::string TariffaDaProporre(int proposta) const {
        if (PeriodoSalvato()) {
            const std::string& salvata = righe_[primoPeriodo_ ? riga_ : riga_ + 1].*campi_.tariffa;
            return salvata == " " || salvata.empty() ? "5" : salvata;
        }
        if (correzione_ && lotto_ <= lottiSalvati_)
            return "0";
        return std::to_string(proposta);
    }

    // A period chosen: the row it goes in, with the lot's class. Room is
    // made before the row is written when the saved lot had fewer periods,
    // so that the saved row moved up keeps its own class and period.
    T& NuovoPeriodo() {
        const std::string classe = righe_[riga_].*campi_.classe;
        const std::string categoria = righe_[riga_].*campi_.categoria;
        if (primoPeriodo_)
            primoPeriodo_ = false;
        else
            ++riga_;
        ++periodi_;
        if (lotto_ <= lottiSalvati_ && periodi_ > periodiSalvati_[lotto_])
            InserisciRiga();
        righe_[riga_].*campi_.classe = classe;
        righe_[riga_].*campi_.categoria = categoria;
        return righe_[riga_];
    }

    // The lot just begun ended before its first period: it is dropped and its
    // row given back. A saved row taken over goes too, so the next lot
    // offered is what followed it.
    void LasciaLotto() {
        if (riga_ <= numeroRighe_) {
            for (int r = riga_; r < numeroRighe_; ++r) righe_[r] = righe_[r + 1];
            righe_[numeroRighe_] = T{};
            --numeroRighe_;
            if (lotto_ <= lottiSalvati_) {
                if (periodiSalvati_[lotto_] > 1) {
                    --periodiSalvati_[lotto_];
                } else {
                    for (int i = lotto_; i < lottiSalvati_; ++i) periodiSalvati_[i] = periodiSalvati_[i + 1];
                    periodiSalvati_[lottiSalvati_] = 0;
                    --lottiSalvati_;
                }
            }
        } else {
            righe_[riga_] = T{};
        }
        --riga_;
        --lotto_;
    }

    // Whether the lot may take one more period: its row must fit the table,
    // and so must a saved row moved up to make room for it.
    bool NuovaRigaDisponibile() const {
        if (primoPeriodo_)
            return true;
        const bool inserimento =
            lotto_ <= lottiSalvati_ && periodi_ + 1 > periodiSalvati_[lotto_] && riga_ + 1 <= numeroRighe_;
        return riga_ < kMassimo && (!inserimento || numeroRighe_ < kMassimo);
    }
    // Whether the next period of the lot is one the saved case gave it.
    bool PeriodoSalvato() const {
        if (!correzione_)
            return false;
        if (primoPeriodo_)
            return true;
        return lotto_ <= lottiSalvati_ && periodi_ < periodiSalvati_[lotto_] && riga_ + 1 <= numeroRighe_;
    }
    // A period beyond those the saved lot had: the saved rows from here on
    // move up one place, so the following lots keep theirs, and the period
    // starts from an empty row.
    void InserisciRiga() {
        if (numeroRighe_ >= kMassimo)
            return;  // a full table: the row is taken as it stands
        for (int r = numeroRighe_; r >= riga_; --r) righe_[r + 1] = righe_[r];
        ++numeroRighe_;
        righe_[riga_] = T{};
    }

    Righe& righe_;
    std::int16_t& numeroRighe_;
    Campi campi_;
    TabelleLotti lotti_;
    int lottiSalvati_ = 0;
    std::array<std::int16_t, kMassimo + 1> periodiSalvati_{};
    int lotto_ = 0;
    int riga_ = 0;
    int periodi_ = 0;
    int ultimaTariffa_ = 0;  // chosen last, kept from lot to lot
    int ultimoEscluso_ = 0;
    int massimoPerLotto_ = 5;
    bool correzione_ = false;  // the lot is taken over from the saved case
    bool primoPeriodo_ = false;
};

}  // namespace velto
