#pragma once
// The data window of the building-survey fee: three groups on one place,
// plans (by scale), elevations and sections, one shown at a time by the
// options of Frame5; in each the regular and the irregular block, a row per
// quantity with its box and its surcharges a (check box), b (number of
// plants, 0 to 100) and c (check box); the numbers of floors and of
// elevations. The window computes nothing; it keeps the inputs consistent,
// silently, by five rules:
//   1. a or c ticked (by the user or the program) on a row of quantity 0 is
//      cleared again;
//   2. b changed on a row of quantity 0 goes back to 0;
//   3. a quantity left at 0 clears a, b and c of its row;
//   4. a plan or elevation quantity left when its group's quantities add up
//      to 0 sets the group's count to 0;
//   5. a count changed while its group's quantities add up to 0 goes back to 0.
// So the caller presets each quantity before its surcharges, and the plan
// and elevation quantities before their counts.
//
//   auto& dati = velto::Istanza<velto::frmRIM_DATI>();
//   dati.Quantita(RigaPianta(2, false)).setValore(120.5);   // 1 : 50 regular
//   dati.SpuntaA(RigaPianta(2, false)).setChecked(true);
//   dati.Mostra();
//   if (dati.TipodiUscita() == 0) ...      // closed: the entry ends
//   ... read the controls back, then dati.Scarica();
//
// Rows are numbered as the case's (caso_rim.h: RigaPianta, RigaProspetti,
// RigaSezioni); controls are named as "dfMQ_PIANTA_REG(0)", "dfmq_PRO_REG".
#include <array>
#include <initializer_list>

#include "caso_rim.h"
#include "finestra.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace velto {

class ControlloNumerico;
class Decifield;
class Wholefield;

class frmRIM_DATI : public Finestra {
    Q_OBJECT
public:
    // The controls of row `riga` and the two counts (the window loads when
    // needed).
    Decifield& Quantita(int riga);
    QCheckBox& SpuntaA(int riga);
    Wholefield& Impianti(int riga);
    QCheckBox& SpuntaC(int riga);
    Wholefield& wfNumeroPiani();
    Wholefield& wfNumeroProspetti();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    struct RigaControlli {
        Decifield* quantita = nullptr;
        QCheckBox* a = nullptr;
        Wholefield* b = nullptr;
        QCheckBox* c = nullptr;
    };

    Wholefield* Gruppo(const QString& titolo, std::initializer_list<QWidget*> blocchi, const QString& legenda,
                       const QString& etichetta = {}, const QString& conteggio = {});
    QGroupBox* Scale();
    QGroupBox* Blocco(const QString& nome, int etichette, const QString& titolo, const QString& unita,
                      const std::array<int, ScaleRIM>& righe, int quante);
    QGroupBox* Legenda(const QString& nome);
    QHBoxLayout* Piede();
    void Collega(int riga);

    void cmdESCI_Click();

    void Spunta(int riga, QCheckBox* casella);
    void ImpiantiCambiati(int riga);
    void QuantitaConvalidata(int riga);
    void ConteggioCambiato(Wholefield* conteggio);
    // The count of the group of `riga` (none for sections), and whether the
    // group's quantities add up to 0.
    Wholefield* ConteggioDellaRiga(int riga) const;
    bool GruppoVuoto(const Wholefield* conteggio) const;
    template <class Regola>
    void Applica(Regola regola);

    std::array<RigaControlli, RigheRIM> righe_{};
    std::array<QRadioButton*, 3> opzioni_{};
    QStackedLayout* gruppi_ = nullptr;
    Wholefield* wfNumeroPiani_ = nullptr;
    Wholefield* wfNumeroProspetti_ = nullptr;
    QPushButton* cmdESCI_ = nullptr;
    bool regolaInCorso_ = false;
};

}  // namespace velto
