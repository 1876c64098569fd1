#include "input_dati_pes.h"

#include <QComboBox>
#include <QLabel>
#include <vector>

#include "caso_pes.h"
#include "controllo_numerico.h"
#include "decifield.h"
#include "file_caso_pes.h"
#include "frmPES_Dati.h"
#include "frmPES_Tariffe.h"
#include "inserimento_parcella.h"
#include "numeri_e_stringhe.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr int kMassimoPeriodi = 20;

// A period of the saved case: its code and the number of its last lot.
struct PeriodoSalvato {
    std::string codice;
    int ultimoLotto;
};

// A new period starts at the first lot and at every lot whose period differs
// from the one before.
std::vector<PeriodoSalvato> PeriodiSalvati(const CasoPES& caso) {
    std::vector<PeriodoSalvato> periodi;
    for (int k = 1; k <= caso.NumeroLotti; ++k) {
        if (periodi.empty() || caso.Lotti[k].PeriodoLotto != periodi.back().codice)
            periodi.push_back({caso.Lotti[k].PeriodoLotto, k});
        else
            periodi.back().ultimoLotto = k;
    }
    return periodi;
}

class InputPES {
public:
    explicit InputPES(CasoPES& caso) : caso_(caso), salvati_(PeriodiSalvati(caso)) {}

    // The periods and their lots; false when the user closed a window.
    bool Periodi() {
        while (k_ < kMassimoPeriodi) {
            auto& tariffe = Istanza<frmPES_Tariffe>();
            tariffe.Tariffa(Q(k_ < Salvati() ? salvati_[k_].codice : "5"));
            if (!Confermata(tariffe))
                return false;
            const std::string periodo = S(tariffe.Tariffa());
            tariffe.Scarica();
            if (periodo == "0")
                break;
            ++k_;
            bool continua = true;
            if (!Lotti(periodo, continua))
                return false;
            if (!continua)
                break;
        }
        caso_.NumeroLotti = static_cast<std::int16_t>(n_);
        return true;
    }

private:
    int Salvati() const { return static_cast<int>(salvati_.size()); }
    // Stored period k_ exists (1-based).
    bool InPeriodoSalvato() const { return k_ <= Salvati(); }

    // The lots of the period `periodo`; `continua` false when the input ends
    // with it (FINE in period "5").
    bool Lotti(const std::string& periodo, bool& continua) {
        for (;;) {
            const int n = n_ + 1;
            const bool salvato = InPeriodoSalvato() && n <= salvati_[k_ - 1].ultimoLotto;
            // Beyond the saved periods no saved lot is offered again: those
            // not confirmed make no room.
            if (!InPeriodoSalvato())
                caso_.NumeroLotti = static_cast<std::int16_t>(n_);
            if (!salvato && caso_.NumeroLotti >= kMassimoLottiPES) {
                continua = periodo != "5";  // no room for a new lot: as FINE
                return true;
            }
            auto& dati = Istanza<frmPES_Dati>();
            const LottoPES proposto = salvato ? caso_.Lotti[n] : LottoPES{" ", "1", "SOMMARIA", 0, 0};
            dati.Combo1().setCurrentText(Q(proposto.ClasseLotto));
            dati.difficolta().setValore(proposto.DifficoltaLotto);
            dati.Importo().setValore(proposto.ImportoLotto);
            dati.TipoPerizia(Q(proposto.TipoPeriziaLotto));
            dati.setWindowTitle("DATI RELATIVI AL LOTTO n°  " + QString::number(n));
            if (!Confermata(dati))
                return false;
            if (dati.lblUscita().text() == "0") {
                dati.Scarica();
                continua = periodo != "5";
                return true;
            }
            if (!salvato)
                FaiPosto(n);
            LottoPES& lotto = caso_.Lotti[n];
            lotto.PeriodoLotto = periodo;
            lotto.ClasseLotto = CarattereSingolo(S(dati.Combo1().currentText()));
            lotto.DifficoltaLotto = dati.difficolta().Valore();
            lotto.ImportoLotto = dati.Importo().Valore();
            lotto.TipoPeriziaLotto = S(dati.Combo2().currentText());
            dati.Scarica();
            n_ = n;
        }
    }

    // A new lot at position `n`: the lots from there on move up one place
    // and the saved periods from this one on end one lot later.
    void FaiPosto(int n) {
        ++caso_.NumeroLotti;
        for (int j = caso_.NumeroLotti; j > n; --j) caso_.Lotti[j] = caso_.Lotti[j - 1];
        for (int j = k_ - 1; j < Salvati(); ++j) ++salvati_[j].ultimoLotto;
    }

    CasoPES& caso_;
    std::vector<PeriodoSalvato> salvati_;
    int k_ = 0;  // periods chosen so far
    int n_ = 0;  // lots confirmed so far
};

}  // namespace

void InputDatiPES() {
    CasoPES caso;
    if (!ApriInserimento([&caso] {
            caso = LeggiCasoPES(Gen.FileDati);
            return caso.Acconti;
        }))
        return;
    InputPES input(caso);
    if (!input.Periodi())
        return;
    ConcludiInserimento(caso, RecordCasoPES);
}

}  // namespace velto
