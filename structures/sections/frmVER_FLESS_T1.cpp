/*
 * Runs the flanged-section bending check on top of FinestraVerifica. Choosing a shape sets
 * Sezione.TipoSezione, shows only the flange boxes that shape uses, loads a sample data set and
 * clears the results. CALCOLA copies the moment, the eight bar layers, the shape's geometry and
 * the allowable stresses into Sezione.Dati, then runs VerificaFlessioneSezioneT. Its status in
 * Risultati[0] either stops the check with a message or lets the window show the results and the
 * verdict. Sezione is the state the drawing functions read, so it must be filled before they run.
 */
#include "frmVER_FLESS_T1.h"

#include <QLabel>
#include <QRadioButton>

#include "decifield.h"
#include "lavagna.h"
#include "messaggio.h"
#include "rebarfield.h"
#include "verifica_flessione_t.h"

namespace velto {

namespace {

// Title of every message box this window opens.
const QString kTitolo = "   ATTENZIONE    ";
const QString kNotaTensioni = "TENS. COMPRESSIONE  --- NEGATIVE\nTENS. TRAZIONE            --- POSITIVE";

// Sample data for one shape: the df fields go to boxes 1, 2, 4, 6 and 7, and strati and distanze
// fill the first four bar layers. Rows follow the order of kTipi.
struct Esempio {
    double df01, df02, df04, df06, df07;
    const char* strati[4];
    double distanze[4];
};

// clang-format off
const Esempio kEsempi[] = {
    {5000, 0, 0, 0, 0,       {"3D16", "", "", "3D16+1D12"},        {3, 0, 0, 77}},
    {8000, 100, 0, 15, 0,    {"3D16", "2D12", "", "4D16+1D12"},    {3, 11, 0, 77}},
    {3000, 0, 90, 0, 15,     {"3D16", "", "2D12", "2D16+2D12"},    {3, 0, 68, 77}},
    {7200, 100, 60, 20, 15,  {"3D16", "2D14", "2D12", "1D16+4D12"}, {3, 17, 68, 77}},
};
// clang-format on

const char* const kTipi[] = {"RETTANGOLARE", "AT", "ATROVESCIA", "DOPPIAT"};

const SchemaVerifica kSchema{
    "VERIFICA FLESSIONE SEMPLICE SEZIONI in C.A. : Rettangolari, a T, a T rovescia e a doppia T",
    {"Rettangolare", "a T", "a T rovescia", "Doppia T"},
    {{2, "Larghezza ala superiore [cm.]"},
     {3, "Spessore anima [cm.]"},
     {4, "Larghezza ala inferiore [cm.]"},
     {5, "Altezza totale [cm.]"},
     {6, "Spessore ala superiore [cm.]"},
     {7, "Spessore ala inferiore [cm.]"}},
    4,
    {"STRATO", "STRATO"},
    {"Distanza dal bordo superiore  [cm.]", "Distanza dal bordo superiore  [cm.]"},
    false,
    false,
    2,
    "È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE",
    kNotaTensioni};

// Turns a shape text into its kTipi and kEsempi row, for example "AT" gives 1. Any text not in
// kTipi, the empty one included, falls to 3, the double T row.
int IndiceTipo(const QString& tipo) {
    for (int i = 0; i < 4; ++i)
        if (tipo == kTipi[i])
            return i;
    return 3;
}

}  // namespace

frmVER_FLESS_T1::frmVER_FLESS_T1() : FinestraVerifica(kSchema) {}

// Entering the moment, a bar layer or its depth clears the results.
void frmVER_FLESS_T1::CreaControlli() {
    // The base class must build the controls first, because DF_, Rebarfield_ and Distanza_ are
    // read below.
    FinestraVerifica::CreaControlli();
    connect(DF_[1], &Decifield::GotFocus, this, [this] { AzzeraRisultati(); });
    for (int i = 1; i <= 8; ++i) {
        connect(Rebarfield_[i], &Rebarfield::GotFocus, this, [this] { AzzeraRisultati(); });
        connect(Distanza_[i], &Decifield::GotFocus, this, [this] { AzzeraRisultati(); });
    }
}

void frmVER_FLESS_T1::AlCaricamento() {
    // Sezione is emptied before the base loading runs, so a reload starts with no shape, data or
    // results from an earlier showing.
    Sezione = StatoSezioneT{};
    FinestraVerifica::AlCaricamento();
}

void frmVER_FLESS_T1::DisegnaSchizzo() { DisegnaSezione(Sezione, *Lavagna_); }

// indice runs from 1 to 4 over kTipi. The shape is stored first because the labels, the drawing
// and the sample all read it. Layers 5 to 8 are cleared before the sample, which fills only layers
// 1 to 4.
void frmVER_FLESS_T1::Option_Click(int indice) {
    Sezione.TipoSezione = kTipi[indice - 1];
    ImpostaEtichetteGeometria();
    DisegnaSezione(Sezione, *Lavagna_);
    AzzeraArmature();
    ImpostaEsempioDati();
    AzzeraRisultati();
}

void frmVER_FLESS_T1::ImpostaEtichetteGeometria() {
    const QString& tipo = Sezione.TipoSezione;
    // A top flange exists for "AT" and "DOPPIAT", a bottom one for "ATROVESCIA" and "DOPPIAT".
    // Boxes 2 and 6 hold the top flange's width and thickness, and boxes 4 and 7 hold the bottom
    // flange's.
    const bool alaSopra = tipo != "RETTANGOLARE" && tipo != "ATROVESCIA";
    const bool alaSotto = tipo != "RETTANGOLARE" && tipo != "AT";
    for (int n : {2, 6}) {
        Label_[n]->setVisible(alaSopra);
        DF_[n]->setVisible(alaSopra);
    }
    for (int n : {4, 7}) {
        Label_[n]->setVisible(alaSotto);
        DF_[n]->setVisible(alaSotto);
    }
    // For a rectangle, box 3 is read as the base.
    Label_[3]->setText(tipo == "RETTANGOLARE" ? "Base [cm.]" : "Spessore anima [cm.]");
}

void frmVER_FLESS_T1::ImpostaEsempioDati() {
    // Boxes 3 and 5 (30 and 80) and the allowable stresses in 12 and 13 are the same for every
    // shape; only the moment, the flanges and the bars change.
    const Esempio& e = kEsempi[IndiceTipo(Sezione.TipoSezione)];
    DF_[1]->setValore(e.df01);
    DF_[2]->setValore(e.df02);
    DF_[3]->setValore(30);
    DF_[4]->setValore(e.df04);
    DF_[5]->setValore(80);
    DF_[6]->setValore(e.df06);
    DF_[7]->setValore(e.df07);
    DF_[12]->setValore(2600);
    DF_[13]->setValore(97.5);
    for (int i = 1; i <= 4; ++i) {
        Rebarfield_[i]->setTesto(e.strati[i - 1]);
        Distanza_[i]->setValore(e.distanze[i - 1]);
    }
}

void frmVER_FLESS_T1::AzzeraArmature() {
    for (int i = 1; i <= 8; ++i) {
        Rebarfield_[i]->setTesto("");
        Distanza_[i]->setValore(0);
    }
}

void frmVER_FLESS_T1::ComCalcola_Click() {
    // Nothing is computed while a box holds an unacceptable value.
    if (!CaselleAccettabili())
        return;
    if (!Option_[1]->isChecked() && !Option_[2]->isChecked() && !Option_[3]->isChecked() && !Option_[4]->isChecked()) {
        Messaggio("  SCEGLIERE ALMENO UN TIPO DI SEZIONE  ", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    Lavagna_->Cls();
    auto& d = Sezione.Dati;
    // The moment is stored times 100, so 5000 becomes 500000 in d[23].
    d[23] = DF_[1]->Valore() * 100;
    // Layer i takes d[5+2i] for its area and d[6+2i] for its depth, so layer 1 uses d[7] and d[8]
    // and layer 8 uses d[21] and d[22].
    for (int i = 1; i <= 8; ++i) {
        d[5 + 2 * i] = Rebarfield_[i]->Area();
        d[6 + 2 * i] = Distanza_[i]->Valore();
    }
    const QString& tipo = Sezione.TipoSezione;
    const double df02 = DF_[2]->Valore(), df03 = DF_[3]->Valore(), df04 = DF_[4]->Valore();
    const double df05 = DF_[5]->Valore(), df06 = DF_[6]->Valore(), df07 = DF_[7]->Valore();
    // A missing flange gets the web thickness as its width and 0 as its thickness, so a rectangle
    // is sent as a T whose flanges equal the web. Any shape text other than the first three takes
    // the double-T branch.
    if (tipo == "RETTANGOLARE") {
        Sezione.NumeroVertici = 4;
        d[1] = df03, d[2] = df03, d[3] = df03, d[4] = df05, d[5] = 0, d[6] = 0;
    } else if (tipo == "AT") {
        Sezione.NumeroVertici = 8;
        d[1] = df02, d[2] = df03, d[3] = df03, d[4] = df05, d[5] = df06, d[6] = 0;
    } else if (tipo == "ATROVESCIA") {
        Sezione.NumeroVertici = 8;
        d[1] = df03, d[2] = df03, d[3] = df04, d[4] = df05, d[5] = 0, d[6] = df07;
    } else {
        Sezione.NumeroVertici = 12;
        d[1] = df02, d[2] = df03, d[3] = df04, d[4] = df05, d[5] = df06, d[6] = df07;
    }
    Sezione.TensAmmAcciaio = DF_[12]->Valore();
    Sezione.TensAmmCls = DF_[13]->Valore();
    // The zero test comes after Dati and the allowable stresses are stored, so Sezione holds the
    // inputs even though no results are computed.
    if (d[23] == 0) {
        Messaggio("IL MOMENTO FLETTENTE È NULLO", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    auto& r = Sezione.Risultati;
    VerificaFlessioneSezioneT(d, r);
    // Status 1 and 3 mean geometry errors, 3 also pointing at the covers; 2 and 4 mean
    // reinforcement errors. Any other value goes on to the results.
    if (r[0] == 1) {
        Messaggio("DATI GEOMETRICI NON ACCETTABILI !\nVERIFICARLI", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    if (r[0] == 2 || r[0] == 4) {
        Messaggio("DATI DI ARMATURA NON ACCETTABILI !\nVERIFICARLI", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    if (r[0] == 3) {
        Messaggio(
            "DATI GEOMETRICI NON ACCETTABILI !\nRIVERIFICARE I DATI INTRODOTTI !\nPOSSIBILE ERRORE SUI VALORI "
            "DEI COPRIFERRI",
            Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    // r[12] is stored as the largest tension and r[13] as the largest compression.
    Sezione.TensMaxTrazione = r[12];
    Sezione.TensMaxCompressione = r[13];
    // For a positive moment, box 4 gets the largest compression and box 5 the largest tension; a
    // negative moment swaps the two.
    const bool positivo = d[23] > 0;
    MostraRisultati(r[1], r[2], r[3], positivo ? Sezione.TensMaxCompressione : Sezione.TensMaxTrazione,
                    positivo ? Sezione.TensMaxTrazione : Sezione.TensMaxCompressione);
    MostraEsito(SezioneTVerificata(r, Sezione.TensAmmCls, Sezione.TensAmmAcciaio),
                "Lo sfondo giallo indica sezione non verificata");
    // The drawing scale is set last, once Sezione holds the results the drawing reads.
    CalcolaScalaDisegno(Sezione, *Lavagna_);
}

}  // namespace velto
