#include "frmVER_FLESS_T1.h"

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
#include "verifica_flessione_t.h"

namespace velto {

namespace {

const QString kTitolo = "   ATTENZIONE    ";
const QString kNotaTensioni = "TENS. COMPRESSIONE  --- NEGATIVE\nTENS. TRAZIONE            --- POSITIVE";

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

int IndiceTipo(const QString& tipo) {
    for (int i = 0; i < 4; ++i)
        if (tipo == kTipi[i])
            return i;
    return 3;
}

}  // namespace

void frmVER_FLESS_T1::CreaControlli() {
    setWindowTitle("VERIFICA FLESSIONE SEMPLICE SEZIONI in C.A. : Rettangolari, a T, a T rovescia e a doppia T");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* colonna = new QVBoxLayout(this);
    colonna->setSpacing(2);
    auto* DATI = new QGroupBox("DATI", this);
    colonna->addWidget(DATI);
    auto* righeDati = new QGridLayout(DATI);
    righeDati->setContentsMargins(4, 2, 4, 2);

    auto* tipo = new QGroupBox("Tipo di sezione", DATI);
    auto* tipoRighe = new QVBoxLayout(tipo);
    const char* didascalie[] = {"Rettangolare", "a T", "a T rovescia", "Doppia T"};
    for (int i = 1; i <= 4; ++i) {
        Option_[i] = new QRadioButton(didascalie[i - 1], tipo);
        Option_[i]->setObjectName(QString("Option%1").arg(i));
        tipoRighe->addWidget(Option_[i]);
        connect(Option_[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
    }
    righeDati->addWidget(tipo, 0, 0);

    const auto casella = [this](QWidget* genitore, int n, const QString& didascalia, QGridLayout* griglia, int riga,
                                bool minimoZero) {
        Label_[n] = Etichetta(genitore, QString("Label%1").arg(n, 2, 10, QChar('0')), didascalia);
        DF_[n] = new Decifield(genitore);
        DF_[n]->setObjectName(QString("DF_%1").arg(n, 2, 10, QChar('0')));
        if (minimoZero)
            DF_[n]->setValoreMin(0);
        griglia->addWidget(Label_[n], riga, 0);
        griglia->addWidget(DF_[n], riga, 1);
    };
    auto* GEOMETRIA = new QGroupBox("GEOMETRIA", DATI);
    auto* geometria = new QGridLayout(GEOMETRIA);
    geometria->setVerticalSpacing(1);
    casella(GEOMETRIA, 2, "Larghezza ala superiore [cm.]", geometria, 0, true);
    casella(GEOMETRIA, 3, "Spessore anima [cm.]", geometria, 1, true);
    casella(GEOMETRIA, 4, "Larghezza ala inferiore [cm.]", geometria, 2, true);
    casella(GEOMETRIA, 5, "Altezza totale [cm.]", geometria, 3, true);
    casella(GEOMETRIA, 6, "Spessore ala superiore [cm.]", geometria, 4, true);
    casella(GEOMETRIA, 7, "Spessore ala inferiore [cm.]", geometria, 5, true);
    righeDati->addWidget(GEOMETRIA, 0, 1, 2, 1);

    auto* SOLLECITAZIONI = new QGroupBox("SOLLECITAZIONI", DATI);
    auto* sollecitazioni = new QGridLayout(SOLLECITAZIONI);
    casella(SOLLECITAZIONI, 1, "Momento flettente [Kgxml.]", sollecitazioni, 0, false);
    righeDati->addWidget(SOLLECITAZIONI, 0, 2);
    auto* MATERIALI = new QGroupBox("MATERIALI", DATI);
    auto* materiali = new QGridLayout(MATERIALI);
    materiali->setVerticalSpacing(1);
    casella(MATERIALI, 12, "Tens. amm. acciaio [Kg/cmq]", materiali, 0, true);
    casella(MATERIALI, 13, "Tens. amm. cls [Kg/cmq]", materiali, 1, true);
    righeDati->addWidget(MATERIALI, 1, 2);
    righeDati->addWidget(tipo, 0, 0, 2, 1);

    auto* ARMATURE = new QGroupBox("ARMATURE", DATI);
    auto* armature = new QGridLayout(ARMATURE);
    armature->setVerticalSpacing(1);
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        armature->addWidget(Etichetta(ARMATURE, "STRATO"), 0, gruppo * 3);
        armature->addWidget(Etichetta(ARMATURE, "Distanza dal bordo superiore  [cm.]"), 0, gruppo * 3 + 2);
        for (int riga = 1; riga <= 4; ++riga) {
            const int i = gruppo * 4 + riga;
            Rebarfield_[i] = new Rebarfield(ARMATURE);
            Rebarfield_[i]->setObjectName(QString("Rebarfield(%1)").arg(i));
            Rebarfield_[i]->setTesto("0");
            Distanza_[i] = new Decifield(ARMATURE);
            Distanza_[i]->setObjectName(QString("Distanza(%1)").arg(i));
            Distanza_[i]->setValoreMin(0);
            armature->addWidget(Etichetta(ARMATURE, QString::number(i)), riga, gruppo * 3);
            armature->addWidget(Rebarfield_[i], riga, gruppo * 3 + 1);
            armature->addWidget(Distanza_[i], riga, gruppo * 3 + 2);
            connect(Rebarfield_[i], &Rebarfield::GotFocus, this, [this] { AzzeraRisultati(); });
            connect(Distanza_[i], &Decifield::GotFocus, this, [this] { AzzeraRisultati(); });
        }
    }
    righeDati->addWidget(ARMATURE, 2, 0, 1, 3);

    const PiedeVerifica piede = CreaPiedeVerifica(this, colonna, 2);
    dfOUT_ = piede.dfOUT;
    Label_NOTA_ = piede.Label_NOTA;
    ComCalcola_ = piede.ComCalcola;
    ComEsci_ = piede.ComEsci;
    Lavagna_ = piede.lavagna;

    connect(DF_[1], &Decifield::GotFocus, this, [this] {
        MostraNota("POSITIVO se tende le fibbre inferiori");
        AzzeraRisultati();
    });
    connect(DF_[1], &Decifield::LostFocus, this, [this] { MostraNota(""); });
    connect(ComCalcola_, &QPushButton::clicked, this, &frmVER_FLESS_T1::ComCalcola_Click);
    connect(ComEsci_, &QPushButton::clicked, this, [this] { Scarica(); });
}

void frmVER_FLESS_T1::AlCaricamento() {
    Sezione = StatoSezioneT{};
    MostraNota("È NECESSARIO SCEGLIERE PER PRIMA COSA IL TIPO DI SEZIONE DA VERIFICARE");
    Lavagna_->setDimensioniTwips(9500, 3000);
    Lavagna_->Scala(0, 10, 30, 0);
    Lavagna_->setForeColor(qRgb(0, 0, 0));
    Lavagna_->setBackColor(kBianco);
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    CentraForm(*this);
}

void frmVER_FLESS_T1::AllAttivazione() { ComEsci_->setFocus(Qt::OtherFocusReason); }

void frmVER_FLESS_T1::MostraNota(const QString& testo) { Label_NOTA_->setText(testo); }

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
    Label_[3]->setText(tipo == "RETTANGOLARE" ? "Base [cm.]" : "Spessore anima [cm.]");
}

void frmVER_FLESS_T1::ImpostaEsempioDati() {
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

void frmVER_FLESS_T1::AzzeraRisultati() {
    for (int i = 1; i <= 5; ++i) dfOUT_[i]->setValore(0);
}

void frmVER_FLESS_T1::AzzeraArmature() {
    for (int i = 1; i <= 8; ++i) {
        Rebarfield_[i]->setTesto("");
        Distanza_[i]->setValore(0);
    }
}

bool frmVER_FLESS_T1::CaselleAccettabili() const {
    for (const Decifield* casella : DF_)
        if (casella && !casella->isHidden() && !casella->Accettabile())
            return false;
    for (int i = 1; i <= 8; ++i)
        if (!Rebarfield_[i]->Accettabile() || !Distanza_[i]->Accettabile())
            return false;
    return true;
}

void frmVER_FLESS_T1::ComCalcola_Click() {
    if (!CaselleAccettabili())
        return;
    if (!Option_[1]->isChecked() && !Option_[2]->isChecked() && !Option_[3]->isChecked() && !Option_[4]->isChecked()) {
        Messaggio("  SCEGLIERE ALMENO UN TIPO DI SEZIONE  ", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    Lavagna_->Cls();
    auto& d = Sezione.Dati;
    d[23] = DF_[1]->Valore() * 100;
    for (int i = 1; i <= 8; ++i) {
        d[5 + 2 * i] = Rebarfield_[i]->Area();
        d[6 + 2 * i] = Distanza_[i]->Valore();
    }
    const QString& tipo = Sezione.TipoSezione;
    const double df02 = DF_[2]->Valore(), df03 = DF_[3]->Valore(), df04 = DF_[4]->Valore();
    const double df05 = DF_[5]->Valore(), df06 = DF_[6]->Valore(), df07 = DF_[7]->Valore();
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
    if (d[23] == 0) {
        Messaggio("IL MOMENTO FLETTENTE È NULLO", Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    auto& r = Sezione.Risultati;
    VerificaFlessioneSezioneT(d, r);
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
    dfOUT_[1]->setValore(ValoreMostrato(r[1], "###0.00"));
    dfOUT_[2]->setValore(ValoreMostrato(r[2], "###0.0"));
    dfOUT_[3]->setValore(ValoreMostrato(r[3], "###0.0"));
    Sezione.TensMaxTrazione = r[12];
    Sezione.TensMaxCompressione = r[13];
    const bool positivo = d[23] > 0;
    dfOUT_[4]->setValore(ValoreMostrato(positivo ? Sezione.TensMaxCompressione : Sezione.TensMaxTrazione, "###0.0"));
    dfOUT_[5]->setValore(ValoreMostrato(positivo ? Sezione.TensMaxTrazione : Sezione.TensMaxCompressione, "###0.0"));
    MostraNota(kNotaTensioni);
    const bool verificata = SezioneTVerificata(r, Sezione.TensAmmCls, Sezione.TensAmmAcciaio);
    Lavagna_->setBackColor(verificata ? kBianco : kGiallo);
    if (!verificata)
        MostraNota(kNotaTensioni + "\n\n\nLo sfondo giallo indica sezione non verificata");
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    CalcolaScalaDisegno(Sezione, *Lavagna_);
}

}  // namespace velto
