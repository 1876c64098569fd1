#include "frmVER_FLESS_C1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controlli_nominati.h"
#include "decifield.h"
#include "lavagna.h"
#include "messaggio.h"
#include "piede_verifica.h"
#include "rebarfield.h"
#include "valore_mostrato.h"
#include "verifica_flessione_circolare.h"

namespace velto {

namespace {

const QString kTitolo = "   ATTENZIONE    ";
const QString kIstruzione = "E' NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE";
const QString kNotaTensioni = "Tensioni di COMPRESSIONE  --- NEGATIVE\nTensioni di TRAZIONE      --- POSITIVE";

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

}  // namespace

void frmVER_FLESS_C1::CreaControlli() {
    setWindowTitle("VERIFICA a FLESSIONE SEMPLICE di SEZIONI in C.A. : Circolari ed Anulari ( metodo \"n\" )");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* colonna = new QVBoxLayout(this);
    colonna->setSpacing(2);
    auto* DATI = new QGroupBox("DATI", this);
    colonna->addWidget(DATI);
    auto* righeDati = new QGridLayout(DATI);
    righeDati->setContentsMargins(4, 2, 4, 2);

    auto* tipo = new QGroupBox("Tipo di sezione", DATI);
    auto* tipoRighe = new QVBoxLayout(tipo);
    Option1_ = new QRadioButton("Circolare", tipo);
    Option1_->setObjectName("Option1");
    Option2_ = new QRadioButton("Anulare", tipo);
    Option2_->setObjectName("Option2");
    tipoRighe->addWidget(Option1_);
    tipoRighe->addWidget(Option2_);
    connect(Option1_, &QRadioButton::clicked, this, [this] { Option_Click("CIRCOLARE"); });
    connect(Option2_, &QRadioButton::clicked, this, [this] { Option_Click("ANULARE"); });
    righeDati->addWidget(tipo, 0, 0, 2, 1);

    const auto casella = [](QWidget* genitore, const QString& nome, QLabel* etichetta, QGridLayout* griglia, int riga,
                            bool minimoZero) {
        auto* df = new Decifield(genitore);
        df->setObjectName(nome);
        if (minimoZero)
            df->setValoreMin(0);
        griglia->addWidget(etichetta, riga, 0);
        griglia->addWidget(df, riga, 1);
        return df;
    };
    auto* GEOMETRIA = new QGroupBox("GEOMETRIA", DATI);
    auto* geometria = new QGridLayout(GEOMETRIA);
    geometria->setVerticalSpacing(1);
    DF_02_ = casella(GEOMETRIA, "DF_02", Etichetta(GEOMETRIA, "Raggio esterno sezione [cm.]"), geometria, 0, true);
    Label03_ = Etichetta(GEOMETRIA, "Label03", "Raggio interno sezione[cm.]");
    DF_03_ = casella(GEOMETRIA, "DF_03", Label03_, geometria, 1, true);
    righeDati->addWidget(GEOMETRIA, 0, 1, 2, 1);

    auto* SOLLECITAZIONI = new QGroupBox("SOLLECITAZIONI", DATI);
    auto* sollecitazioni = new QGridLayout(SOLLECITAZIONI);
    DF_01_ = casella(SOLLECITAZIONI, "DF_01", Etichetta(SOLLECITAZIONI, "Momento flettente [Kgxml.]"), sollecitazioni,
                     0, false);
    righeDati->addWidget(SOLLECITAZIONI, 0, 2);
    auto* MATERIALI = new QGroupBox("MATERIALI", DATI);
    auto* materiali = new QGridLayout(MATERIALI);
    materiali->setVerticalSpacing(1);
    DF_12_ = casella(MATERIALI, "DF_12", Etichetta(MATERIALI, "Tens. amm. acciaio [Kg/cmq]"), materiali, 0, true);
    DF_13_ = casella(MATERIALI, "DF_13", Etichetta(MATERIALI, "Tens. amm. cls [Kg/cmq]"), materiali, 1, true);
    righeDati->addWidget(MATERIALI, 1, 2);

    auto* ARMATURE = new QGroupBox("ARMATURE", DATI);
    auto* armature = new QGridLayout(ARMATURE);
    armature->setVerticalSpacing(1);
    const char* titoli[] = {"ARMATURA DISTRIBUITA SU CIRCONFERENZA", "ARMATURA CONCENTRATA"};
    const char* colonne[] = {"Raggio  [cm.]", "Distanza dal bordo superiore  [cm.]"};
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        armature->addWidget(Etichetta(ARMATURE, titoli[gruppo]), 0, gruppo * 3, 1, 2);
        armature->addWidget(Etichetta(ARMATURE, colonne[gruppo]), 0, gruppo * 3 + 2);
        for (int riga = 1; riga <= 2; ++riga) {
            const int i = gruppo * 2 + riga;
            Rebarfield_[i] = new Rebarfield(ARMATURE);
            Rebarfield_[i]->setObjectName(QString("Rebarfield(%1)").arg(i));
            Rebarfield_[i]->setTesto("0");
            Distanza_[i] = new Decifield(ARMATURE);
            Distanza_[i]->setObjectName(QString("Distanza(%1)").arg(i));
            Distanza_[i]->setValoreMin(0);
            armature->addWidget(Etichetta(ARMATURE, QString::number(riga)), riga, gruppo * 3);
            armature->addWidget(Rebarfield_[i], riga, gruppo * 3 + 1);
            armature->addWidget(Distanza_[i], riga, gruppo * 3 + 2);
        }
    }
    righeDati->addWidget(ARMATURE, 2, 0, 1, 3);

    const PiedeVerifica piede = CreaPiedeVerifica(this, colonna, 1);
    dfOUT_ = piede.dfOUT;
    Label_NOTA_ = piede.Label_NOTA;
    ComCalcola_ = piede.ComCalcola;
    ComEsci_ = piede.ComEsci;
    Lavagna_ = piede.lavagna;

    connect(DF_01_, &Decifield::GotFocus, this, [this] { MostraNota("POSITIVO se tende le fibbre inferiori"); });
    connect(DF_01_, &Decifield::LostFocus, this, [this] { MostraNota(""); });
    connect(ComCalcola_, &QPushButton::clicked, this, &frmVER_FLESS_C1::ComCalcola_Click);
    connect(ComEsci_, &QPushButton::clicked, this, [this] { Scarica(); });
}

void frmVER_FLESS_C1::AlCaricamento() {
    Sezione = StatoSezioneCircolare{};
    MostraNota(kIstruzione);
    Lavagna_->setDimensioniTwips(9500, 3000);
    Lavagna_->Scala(0, 10, 30, 0);
    Lavagna_->setForeColor(qRgb(0, 0, 0));
    Lavagna_->setBackColor(kBianco);
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    Lavagna_->setFontSize(8);
    CentraForm(*this);
}

void frmVER_FLESS_C1::AllAttivazione() { ComEsci_->setFocus(Qt::OtherFocusReason); }

void frmVER_FLESS_C1::MostraNota(const QString& testo) { Label_NOTA_->setText(testo); }

void frmVER_FLESS_C1::Option_Click(const char* tipo) {
    Sezione.TipoSezione = tipo;
    MostraRaggioInterno();
    DisegnaSezione(Sezione, *Lavagna_);
    ImpostaEsempioDati();
}

void frmVER_FLESS_C1::MostraRaggioInterno() {
    const bool visibile = Sezione.TipoSezione != "CIRCOLARE";
    Label03_->setVisible(visibile);
    DF_03_->setVisible(visibile);
}

void frmVER_FLESS_C1::ImpostaEsempioDati() {
    const Esempio& e = kEsempi[Sezione.TipoSezione == "ANULARE" ? 1 : 0];
    DF_12_->setValore(2600);
    DF_13_->setValore(97.5);
    DF_01_->setValore(15000);
    DF_02_->setValore(30);
    DF_03_->setValore(e.raggioInterno);
    for (int i = 1; i <= 4; ++i) {
        Rebarfield_[i]->setTesto(e.barre[i - 1]);
        Distanza_[i]->setValore(e.distanze[i - 1]);
    }
}

bool frmVER_FLESS_C1::CaselleAccettabili() const {
    for (const Decifield* casella : {DF_01_, DF_02_, DF_12_, DF_13_})
        if (!casella->Accettabile())
            return false;
    if (Sezione.TipoSezione == "ANULARE" && !DF_03_->Accettabile())
        return false;
    for (int i = 1; i <= 4; ++i)
        if (!Rebarfield_[i]->Accettabile() || !Distanza_[i]->Accettabile())
            return false;
    return true;
}

void frmVER_FLESS_C1::ComCalcola_Click() {
    if (!CaselleAccettabili())
        return;
    if (!Option1_->isChecked() && !Option2_->isChecked()) {
        Messaggio("  SCEGLIERE IL TIPO DI SEZIONE  ", Pulsanti::OK, Icona::Critica, " !!  ATTENZIONE  !!  ");
        MostraNota(kIstruzione);
        return;
    }
    Lavagna_->Cls();
    StatoSezioneCircolare& z = Sezione;
    z.TensAmmAcciaio = DF_12_->Valore();
    z.TensAmmCls = DF_13_->Valore();
    z.MomentoFlettente = 100 * DF_01_->Valore();
    z.DiametroEsterno = 2 * DF_02_->Valore();
    z.AreaAnello1 = Rebarfield_[1]->Area();
    z.DiametroAnello1 = 2 * Distanza_[1]->Valore();
    z.AreaAnello2 = Rebarfield_[2]->Area();
    z.DiametroAnello2 = 2 * Distanza_[2]->Valore();
    z.AreaConcentrata1 = Rebarfield_[3]->Area();
    z.DistanzaConcentrata1 = Distanza_[3]->Valore();
    z.AreaConcentrata2 = Rebarfield_[4]->Area();
    z.DistanzaConcentrata2 = Distanza_[4]->Valore();
    z.DiametroInterno = z.TipoSezione == "ANULARE" ? 2 * DF_03_->Valore() : 0;
    if (z.MomentoFlettente == 0) {
        Messaggio("IL MOMENTO FLETTENTE È NULLO", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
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
    if (r[0] != 0) {
        const char* motivo = r[0] == 1   ? "RIVERIFICARE LA GEOMETRIA"
                             : r[0] == 2 ? "  MANCANO LE ARMATURE    "
                                         : " RIVERIFICARE LE ARMATURE";
        Messaggio(QString("  DATI NON ACCETTABILI !\n") + motivo, Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    dfOUT_[1]->setValore(ValoreMostrato(r[1], "###0.00"));
    dfOUT_[2]->setValore(ValoreMostrato(r[2], "###0.0"));
    dfOUT_[3]->setValore(ValoreMostrato(r[3], "###0.0"));
    const bool positivo = z.MomentoFlettente > 0;
    dfOUT_[4]->setValore(ValoreMostrato(positivo ? r[11] : r[10], "###0.0"));
    dfOUT_[5]->setValore(ValoreMostrato(positivo ? r[10] : r[11], "###0.0"));
    const bool verificata = SezioneCircolareVerificata(r, z.TensAmmCls, z.TensAmmAcciaio);
    Lavagna_->setBackColor(verificata ? kBianco : kGiallo);
    MostraNota(verificata ? kNotaTensioni
                          : kNotaTensioni + "\n\n\nLo sfondo giallo indica che la sezione non è verificata");
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    DisegnaTensioni(z, *Lavagna_);
}

}  // namespace velto
