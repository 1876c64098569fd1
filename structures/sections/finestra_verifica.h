#pragma once
// What the two bending-check windows (flanged and circular sections) share:
// their whole layout, the frame "DATI" with the type options, the geometry,
// the moment, the allowable stresses and the two groups of bar layers, then
// the results, the note, "CALCOLA" and the exit button, and under them the
// drawing surface; the moment's hint, the check that every box in use holds
// a value it took, the results as their patterns show them and the verdict's
// colour and note, and the one way all of them go when the data change
// (AzzeraRisultati). Each window says in its SchemaVerifica what sets it
// apart, and answers the type options and "CALCOLA" and draws its sketch.
//
//   class frmVER_FLESS_C1 : public FinestraVerifica {
//       frmVER_FLESS_C1() : FinestraVerifica(kSchema) {}
//       void Option_Click(int indice) override;
//       void ComCalcola_Click() override;
//       void DisegnaSchizzo() override;
//   };
//
// Every place and size of both windows is set in CreaControlli here.
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "finestra.h"
#include "risultati_legati.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace velto {
class Decifield;
class Lavagna;
class Rebarfield;

struct SchemaVerifica {
    QString titolo;
    std::vector<QString> tipi;  // captions of Option1, Option2, ...
    // The geometry boxes DF_nn, top to bottom, with their captions.
    std::vector<std::pair<int, QString>> geometria;
    // Bar layers: two groups side by side of `righe` rows, each under a
    // title over its row numbers (and over its bar boxes too when
    // `titoloLargo`) and a heading over its depths; the rows are numbered
    // in each group from 1, or on through both groups.
    int righe = 0;
    std::array<QString, 2> titoliArmature, colonneArmature;
    bool titoloLargo = false;
    bool numeriPerGruppo = false;
    int pesoRisultati = 1;  // shares of the width of the results, the note one
    QString istruzione;     // the note at load, until a type is chosen
    // The signs of the stresses, a line each, set out in columns: the note
    // is wide enough for each line whole.
    QString legenda;
};

class FinestraVerifica : public Finestra {
    Q_OBJECT
protected:
    explicit FinestraVerifica(const SchemaVerifica& schema) : schema_(schema) {}

    void CreaControlli() override;
    // The note of the schema, the surface prepared (9500 x 3000 twips, x 0
    // to 30, y 0 to 10 upwards, black on white, solid lines), the window
    // centred; no verdict shown.
    void AlCaricamento() override;
    void AllAttivazione() override;

    // Option `indice` (from 1) clicked.
    virtual void Option_Click(int indice) = 0;
    virtual void ComCalcola_Click() = 0;

    void MostraNota(const QString& testo);
    // Every box the calculation reads, every one not hidden, holds a value
    // its control accepted.
    bool CaselleAccettabili() const;
    // dfOUT(1) to (5): the axis as "###0.00" shows it, the stresses as
    // "###0.0" does.
    void MostraRisultati(double asse, double clsSuperiore, double clsInferiore, double acciaioSuperiore,
                         double acciaioInferiore);
    // The surface white for a verified section, else yellow, and the note
    // with the legend, followed for yellow by two empty lines and
    // `giallo`; then solid lines for the drawing of the result.
    void MostraEsito(bool verificata, const QString& giallo);
    // What a calculation showed goes when the data it was made on change
    // (any box or option of the window, risultati_legati.h): the result
    // boxes empty, the surface white again with the sketch of the chosen
    // type, the note without the verdict.
    void AzzeraRisultati() { risultati_.Azzera(); }
    // The sketch of the chosen type on the surface.
    virtual void DisegnaSchizzo() = 0;

    std::array<QRadioButton*, 5> Option_{};    // 1 to the number of types
    std::array<Decifield*, 14> DF_{};          // DF_01 to DF_13 by number, those the window has
    std::array<QLabel*, 14> Label_{};          // their captions, Label01 to Label13
    std::array<Rebarfield*, 9> Rebarfield_{};  // 1 to 2 x righe
    std::array<Decifield*, 9> Distanza_{};     // 1 to 2 x righe
    std::array<Decifield*, 6> dfOUT_{};        // 1 to 5, locked
    QPushButton* ComCalcola_ = nullptr;
    QPushButton* ComEsci_ = nullptr;
    QLabel* Label_NOTA_ = nullptr;
    Lavagna* Lavagna_ = nullptr;

private:
    QGroupBox* CreaArmature(QWidget* genitore);
    void CreaPiede(QVBoxLayout* colonna);

    const SchemaVerifica& schema_;
    RisultatiLegati risultati_;
    // The note of the last verdict: it stands until the data change.
    QString notaEsito_;
};

}  // namespace velto
