#pragma once
// The walk of a case entry over its lots and their tariff periods, for the
// fee kinds whose rows (items) are numbered over all lots, one per period of
// a lot: the design and works-direction fee and the static-testing fee.
//
// The rows of a saved case are walked by position: a lot begun while saved
// rows remain takes over the next one, and each of its saved periods is
// proposed as saved, so that a change confirmed as it is leaves the case as
// it was; after a taken-over lot's last saved period nothing is proposed and
// O.K. ends the lot. A new lot gets the caller's proposal.
//
//   PercorsoLotti<RigaXXX, kMassimo> percorso(caso.Righe, caso.NumeroRighe, &RigaXXX::Tariffa);
//   percorso.CasoSalvato(caso.NumeroLotti, caso.PeriodiLotto);   // a change
//   while (percorso.AltroLotto()) {
//       if (percorso.Correzione()) ... percorso.ProssimaRiga() ...  // preset the class dialog
//       ... class dialog; "FINE": break ...
//       RigaXXX& riga = percorso.IniziaLotto();                    // its class into `riga`
//       while (percorso.AltroPeriodo(proposta)) {
//           tariffe.Tariffa(percorso.TariffaDaProporre(proposta));
//           ... period dialog; "0": percorso.LasciaLotto() on the first period, then end the lot ...
//           RigaXXX& riga = percorso.NuovoPeriodo();                // the period's row
//       }
//   }
//   caso.NumeroLotti = percorso.Lotto(); caso.NumeroRighe = percorso.Riga();
//
// Rows and lots are at most `kMassimo` each; the arrays are indexed from 1.
#include <array>
#include <cstdint>
#include <string>

namespace velto {

template <class T, int kMassimo>
class PercorsoLotti {
public:
    using Righe = std::array<T, kMassimo + 1>;

    // `righe` and `numeroRighe` are the case's: the walk moves saved rows
    // up or down as periods are added or a lot is dropped. `tariffa` is the
    // row's period, "1" to "5".
    PercorsoLotti(Righe& righe, std::int16_t& numeroRighe, std::string T::*tariffa)
        : righe_(righe), numeroRighe_(numeroRighe), tariffa_(tariffa) {}

    // The saved case being changed: its lots and the periods of each.
    void CasoSalvato(int lotti, const std::array<std::int16_t, kMassimo + 1>& periodi) {
        lottiSalvati_ = lotti;
        periodiSalvati_ = periodi;
    }

    // A new lot needs a free row and a free lot.
    bool AltroLotto() const { return lotto_ < kMassimo && riga_ < kMassimo; }
    // Whether the lot about to begin takes over the saved row ProssimaRiga().
    bool Correzione() {
        correzione_ = numeroRighe_ > 0 && riga_ + 1 <= numeroRighe_;
        return correzione_;
    }
    const T& ProssimaRiga() const { return righe_[riga_ + 1]; }
    // The class confirmed: the lot begins on the next row.
    T& IniziaLotto() {
        ++riga_;
        ++lotto_;
        periodi_ = 0;
        primoPeriodo_ = true;
        return righe_[riga_];
    }

    int Lotto() const { return lotto_; }
    int Riga() const { return riga_; }
    int Periodi() const { return periodi_; }
    bool PrimoPeriodo() const { return primoPeriodo_; }
    // The row of the period being entered (the lot's first row before its
    // first period).
    T& Corrente() { return righe_[riga_]; }

    // Whether the lot is offered one more period: a saved one, or a new one
    // when `proposta` is a period and the row fits the table.
    bool AltroPeriodo(int proposta) const {
        return PeriodoSalvato() || (proposta <= 5 && NuovaRigaDisponibile());
    }
    // The period to preselect: the saved one, "0" (none) after a taken-over
    // lot's last saved period, otherwise `proposta`.
    std::string TariffaDaProporre(int proposta) const {
        if (PeriodoSalvato())
            return righe_[primoPeriodo_ ? riga_ : riga_ + 1].*tariffa_;
        if (correzione_ && lotto_ <= lottiSalvati_)
            return "0";
        return std::to_string(proposta);
    }

    // A period chosen: the row it goes in. Room is made before the row is
    // written when the saved lot had fewer periods, so that the saved row
    // moved up keeps its own class and period.
    T& NuovoPeriodo() {
        if (primoPeriodo_)
            primoPeriodo_ = false;
        else
            ++riga_;
        ++periodi_;
        if (lotto_ <= lottiSalvati_ && periodi_ > periodiSalvati_[lotto_])
            InserisciRiga();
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

private:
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
    std::string T::*tariffa_;
    int lottiSalvati_ = 0;
    std::array<std::int16_t, kMassimo + 1> periodiSalvati_{};
    int lotto_ = 0;
    int riga_ = 0;
    int periodi_ = 0;
    bool correzione_ = false;  // the lot is taken over from the saved case
    bool primoPeriodo_ = false;
};

}  // namespace velto
