/*
 * Runs the check of a solid circular or annular reinforced section, built on FinestraVerifica with
 * kSchema. Option_Click stores the type in Sezione, shows the inner radius only for the annulus,
 * draws the sketch, loads example data and clears the results. ComCalcola_Click reads the boxes
 * into Sezione, packs them into Sezione.Dati for VerificaFlessioneSezioneCircolare, and reports
 * its error code or shows results, verdict and stress drawing. Sezione is the state the drawing
 * functions read.
 */
#include "frmVER_FLESS_C1.h"

#include <QLabel>
#include <QRadioButton>

#include "decifield.h"
#include "lavagna.h"
#include "messaggio.h"
#include "rebarfield.h"
#include "verifica_flessione_circolare.h"

namespace velto {

namespace {

const QString kTitolo = "   ATTENZIONE    ";
// Shown at load and again when "CALCOLA" is pressed before a type is chosen.
const QString kIstruzione = "È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE";
const QString kNotaTensioni = "Tensioni di COMPRESSIONE  --- NEGATIVE\nTensioni di TRAZIONE      --- POSITIVE";

// Example data of one type: bar texts and depths of layers 1 to 4, with the inner radius.
struct Esempio {
    const char* tipo;
    double raggioInterno;
    const char* barre[4];
    double distanze[4];
};

// clang-format off
const Esempio kEsempi[] = {
    {"CIRCOLARE", 0,  {"10D16", "0", "1D20", "1D20"},    {25, 0, 3, 57}},
    {"ANULARE",   20, {"10D16", "5D18", "1D20", "1D20"}, {25, 23, 3, 57}},
};
// clang-format on

const SchemaVerifica kSchema{"VERIFICA a FLESSIONE SEMPLICE di SEZIONI in C.A. : Circolari ed Anulari ( metodo \"n\" )",
                             {"Circolare", "Anulare"},
                             {{2, "Raggio esterno sezione [cm.]"}, {3, "Raggio interno sezione[cm.]"}},
                             2,
                             {"ARMATURA DISTRIBUITA SU CIRCONFERENZA", "ARMATURA CONCENTRATA"},
                             {"Raggio  [cm.]", "Distanza dal bordo superiore  [cm.]"},
                             true,
                             true,
                             1,
                             kIstruzione,
                             kNotaTensioni};

}  // namespace

// FinestraVerifica keeps a reference to its schema, so kSchema, at namespace scope, lasts as long
// as the window.
frmVER_FLESS_C1::frmVER_FLESS_C1() : FinestraVerifica(kSchema) {}

void frmVER_FLESS_C1::AlCaricamento() {
    // Reset before the base class prepares the surface.
    Sezione = StatoSezioneCircolare{};
    FinestraVerifica::AlCaricamento();
    Lavagna_->setFontSize(8);
}

void frmVER_FLESS_C1::Option_Click(int indice) {
    Sezione.TipoSezione = indice == 1 ? "CIRCOLARE" : "ANULARE";
    MostraRaggioInterno();
    DisegnaSezione(Sezione, *Lavagna_);
    // Example data are loaded after drawing and the results cleared last, so none of the last
    // calculation stays on show.
    ImpostaEsempioDati();
    AzzeraRisultati();
}

void frmVER_FLESS_C1::DisegnaSchizzo() { DisegnaSezione(Sezione, *Lavagna_); }

void frmVER_FLESS_C1::MostraRaggioInterno() {
    // Any type other than "CIRCOLARE" shows the inner radius box and its caption.
    const bool visibile = Sezione.TipoSezione != "CIRCOLARE";
    Label_[3]->setVisible(visibile);
    DF_[3]->setVisible(visibile);
}

void frmVER_FLESS_C1::ImpostaEsempioDati() {
    const Esempio& e = kEsempi[Sezione.TipoSezione == "ANULARE" ? 1 : 0];
    // DF_12 and DF_13 are the steel and concrete allowable stresses, DF_1 the moment, DF_2 the
    // outer radius, as ComCalcola_Click reads them.
    DF_[12]->setValore(2600);
    DF_[13]->setValore(97.5);
    DF_[1]->setValore(15000);
    DF_[2]->setValore(30);
    DF_[3]->setValore(e.raggioInterno);
    // Layers 1 and 2 are the rings on the circumference, 3 and 4 the concentrated groups.
    for (int i = 1; i <= 4; ++i) {
        Rebarfield_[i]->setTesto(e.barre[i - 1]);
        Distanza_[i]->setValore(e.distanze[i - 1]);
    }
}

void frmVER_FLESS_C1::ComCalcola_Click() {
    if (!CaselleAccettabili())
        return;
    if (!Option_[1]->isChecked() && !Option_[2]->isChecked()) {
        Messaggio("  SCEGLIERE IL TIPO DI SEZIONE  ", Pulsanti::OK, Icona::Critica, " !!  ATTENZIONE  !!  ");
        MostraNota(kIstruzione);
        return;
    }
    Lavagna_->Cls();
    StatoSezioneCircolare& z = Sezione;
    z.TensAmmAcciaio = DF_[12]->Valore();
    z.TensAmmCls = DF_[13]->Valore();
    // The moment is multiplied by 100 and radii are doubled into diameters: the example 15000
    // becomes 1500000, radius 30 becomes 60 and ring radius 25 becomes 50.
    z.MomentoFlettente = 100 * DF_[1]->Valore();
    z.DiametroEsterno = 2 * DF_[2]->Valore();
    z.AreaAnello1 = Rebarfield_[1]->Area();
    z.DiametroAnello1 = 2 * Distanza_[1]->Valore();
    z.AreaAnello2 = Rebarfield_[2]->Area();
    z.DiametroAnello2 = 2 * Distanza_[2]->Valore();
    z.AreaConcentrata1 = Rebarfield_[3]->Area();
    z.DistanzaConcentrata1 = Distanza_[3]->Valore();
    z.AreaConcentrata2 = Rebarfield_[4]->Area();
    z.DistanzaConcentrata2 = Distanza_[4]->Valore();
    // A solid circle sends 0 whatever DF_3 holds.
    z.DiametroInterno = z.TipoSezione == "ANULARE" ? 2 * DF_[3]->Valore() : 0;
    if (z.MomentoFlettente == 0) {
        Messaggio("IL MOMENTO FLETTENTE È NULLO", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    // Slot 0 is 0; the data follow from slot 1 in this order.
    z.Dati = {0,
              z.DiametroEsterno,
              z.DiametroInterno,
              z.AreaAnello1,
              z.DiametroAnello1,
              z.AreaAnello2,
              z.DiametroAnello2,
              z.AreaConcentrata1,
              z.DistanzaConcentrata1,
              z.AreaConcentrata2,
              z.DistanzaConcentrata2,
              z.MomentoFlettente};
    auto& r = z.Risultati;
    VerificaFlessioneSezioneCircolare(z.Dati, r);
    // Code 1 means bad geometry, 2 no bars, any other nonzero value bad bars; none shows results.
    if (r[0] != 0) {
        const char* motivo = r[0] == 1   ? "RIVERIFICARE LA GEOMETRIA"
                             : r[0] == 2 ? "  MANCANO LE ARMATURE    "
                                         : " RIVERIFICARE LE ARMATURE";
        Messaggio(QString("  DATI NON ACCETTABILI !\n") + motivo, Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    // The moment's sign picks the top and bottom steel: positive puts r[11] on top and r[10]
    // below, negative the reverse.
    const bool positivo = z.MomentoFlettente > 0;
    MostraRisultati(r[1], r[2], r[3], positivo ? r[11] : r[10], positivo ? r[10] : r[11]);
    MostraEsito(SezioneCircolareVerificata(r, z.TensAmmCls, z.TensAmmAcciaio),
                "Lo sfondo giallo indica che la sezione non è verificata");
    // Drawn after MostraEsito, which sets the surface colour and solid lines for this drawing.
    DisegnaTensioni(z, *Lavagna_);
}

}  // namespace velto
