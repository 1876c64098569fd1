/*
 * Builds and drives a flexure-check dialog whose types, geometry rows, bar rows, legend and
 * instruction come from schema_. CreaControlli lays out the data: type radios, geometry boxes, the
 * moment, the materials, and the bars from CreaArmature. CreaPiede adds the results, the note, the
 * buttons and the Lavagna. AlCaricamento sets the note and the surface before use.
 * CaselleAccettabili tells whether the visible boxes hold valid values, and MostraRisultati and
 * MostraEsito show an outcome. Label_NOTA_ is shared by the instruction, the focus hints and the
 * verdict kept in notaEsito_; each handler clears it only while it still shows that handler's own
 * text.
 */
#include "finestra_verifica.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controlli_carichi.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "lavagna.h"
#include "rebarfield.h"
#include "valore_mostrato.h"

namespace velto {

namespace {

// The note of the load stays until the user leaves the exit button; the
// focus a message box or a popup takes away is not the user's.
class NotaAllUscita : public QObject {
public:
    // The filter's parent is the button, so it is deleted with it.
    NotaAllUscita(QPushButton* esci, QLabel* nota) : QObject(esci), nota_(nota) { esci->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // Focus lost to another window or to a popup keeps the note. Any other focus-out
            // clears it, and the event then passes on unchanged.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                nota_->setText("");
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QLabel* nota_;
};

// Pads to two digits, so 1 gives "01" and 12 gives "12", as in the names "Label01" and "DF_12".
QString Numero(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// The widest bars text a layer's box shows whole: two groups of bars. Number
// boxes show five digits with their decimals, a sign where they take
// negatives (the moment, the results).
const QString kFerriPiuLarghi = "10Ø16+10Ø12";

}  // namespace

void FinestraVerifica::CreaControlli() {
    setWindowTitle(schema_.titolo);
    // With CustomizeWindowHint and only the title hint, the title bar has no close button, so the
    // window is left through ComEsci_.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Tight margins: the window fits the 1024 x 768 screen also in fonts
    // whose lines are taller than the usual ones (Noto Sans).
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(6, 4, 6, 4);
    colonna->setSpacing(2);
    auto* DATI = new QGroupBox("DATI", this);
    colonna->addWidget(DATI);
    auto* righeDati = new QGridLayout(DATI);
    righeDati->setContentsMargins(4, 2, 4, 2);

    auto* tipo = new QGroupBox("Tipo di sezione", DATI);
    auto* tipoRighe = new QVBoxLayout(tipo);
    tipoRighe->setContentsMargins(4, 2, 4, 2);
    // Option_ is indexed from 1 in the order of schema_.tipi, and Option_Click receives that
    // index.
    for (int i = 1; i <= static_cast<int>(schema_.tipi.size()); ++i) {
        Option_[i] = new QRadioButton(schema_.tipi[i - 1], tipo);
        Option_[i]->setObjectName(QString("Option%1").arg(i));
        tipoRighe->addWidget(Option_[i]);
        connect(Option_[i], &QRadioButton::clicked, this, [this, i] {
            // The instruction to choose a type goes with the choice, whatever
            // showed it (the load, or "CALCOLA" pressed before any choice).
            if (Label_NOTA_->text() == schema_.istruzione)
                MostraNota("");
            Option_Click(i);
        });
    }

    // Caption and box of row `riga`; a box for a size or a stress is not
    // negative.
    const auto casella = [this](QWidget* genitore, int n, const QString& didascalia, QGridLayout* griglia, int riga) {
        Label_[n] = Etichetta(genitore, "Label" + Numero(n), didascalia);
        DF_[n] = new Decifield(genitore);
        DF_[n]->setObjectName("DF_" + Numero(n));
        // Box 1 is the moment. It alone gets no minimum and a width that includes a sign.
        if (n != 1)
            DF_[n]->setValoreMin(0);
        MostraPerIntero(DF_[n], n == 1 ? -kCifraPiuLarga : kCifraPiuLarga);
        griglia->addWidget(Label_[n], riga, 0);
        griglia->addWidget(DF_[n], riga, 1);
        TieniIlPosto({Label_[n], DF_[n]});  // a type of section may not use it
    };
    auto* GEOMETRIA = new QGroupBox("GEOMETRIA", DATI);
    auto* geometria = new QGridLayout(GEOMETRIA);
    geometria->setContentsMargins(4, 2, 4, 2);
    geometria->setVerticalSpacing(1);
    for (int riga = 0; riga < static_cast<int>(schema_.geometria.size()); ++riga)
        casella(GEOMETRIA, schema_.geometria[riga].first, schema_.geometria[riga].second, geometria, riga);
    // Types take column 0 and geometry column 1, both spanning two rows. Column 2 holds the moment
    // above the materials, and the bars take row 2 across all three columns.
    righeDati->addWidget(GEOMETRIA, 0, 1, 2, 1);

    auto* SOLLECITAZIONI = new QGroupBox("SOLLECITAZIONI", DATI);
    auto* sollecitazioni = new QGridLayout(SOLLECITAZIONI);
    sollecitazioni->setContentsMargins(4, 2, 4, 2);
    // The moment uses index 1, and the materials use 12 and 13. Geometry rows take their indices
    // from schema_.geometria.
    casella(SOLLECITAZIONI, 1, "Momento flettente [Kgxml.]", sollecitazioni, 0);
    righeDati->addWidget(SOLLECITAZIONI, 0, 2);
    auto* MATERIALI = new QGroupBox("MATERIALI", DATI);
    auto* materiali = new QGridLayout(MATERIALI);
    materiali->setContentsMargins(4, 2, 4, 2);
    materiali->setVerticalSpacing(1);
    casella(MATERIALI, 12, "Tens. amm. acciaio [Kg/cmq]", materiali, 0);
    casella(MATERIALI, 13, "Tens. amm. cls [Kg/cmq]", materiali, 1);
    righeDati->addWidget(MATERIALI, 1, 2);
    righeDati->addWidget(tipo, 0, 0, 2, 1);
    righeDati->addWidget(CreaArmature(DATI), 2, 0, 1, 3);

    CreaPiede(colonna);

    // The results and the verdict go with any change of the data, the
    // drawing of the stresses with them: the sketch of the type on white,
    // and a hint shown since the verdict stays.
    risultati_.Lega(*this, {{dfOUT_.begin() + 1, dfOUT_.end()}, {}, {}, [this] {
                                Lavagna_->setBackColor(kBianco);
                                DisegnaSchizzo();
                                if (Label_NOTA_->text() == notaEsito_)
                                    MostraNota("");
                            }});
    connect(DF_[1], &Decifield::GotFocus, this, [this] { MostraNota("POSITIVO se tende le fibre inferiori"); });
    connect(DF_[1], &Decifield::LostFocus, this, [this] { MostraNota(""); });
    connect(ComCalcola_, &QPushButton::clicked, this, [this] { ComCalcola_Click(); });
    connect(ComEsci_, &QPushButton::clicked, this, [this] { Scarica(); });
}

QGroupBox* FinestraVerifica::CreaArmature(QWidget* genitore) {
    auto* ARMATURE = new QGroupBox("ARMATURE", genitore);
    auto* armature = new QGridLayout(ARMATURE);
    armature->setContentsMargins(4, 2, 4, 2);
    armature->setVerticalSpacing(1);
    // Group g fills grid columns 3g to 3g + 2: the row label, the bars and the distance.
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        armature->addWidget(Etichetta(ARMATURE, schema_.titoliArmature[gruppo]), 0, gruppo * 3, 1,
                            schema_.titoloLargo ? 2 : 1);
        armature->addWidget(Etichetta(ARMATURE, schema_.colonneArmature[gruppo]), 0, gruppo * 3 + 2);
        for (int riga = 1; riga <= schema_.righe; ++riga) {
            // With righe = 5, group 0 uses indices 1 to 5 and group 1 uses 6 to 10. The row label
            // shows 1 to 5 in both groups when numeriPerGruppo is set, and i otherwise.
            const int i = gruppo * schema_.righe + riga;
            Rebarfield_[i] = new Rebarfield(ARMATURE);
            Rebarfield_[i]->setObjectName(QString("Rebarfield(%1)").arg(i));
            Rebarfield_[i]->setTesto("0");
            // Sizes the bars box for two groups of bars, not for its starting "0".
            Rebarfield_[i]->setTestoPiuLargo(kFerriPiuLarghi);
            Distanza_[i] = new Decifield(ARMATURE);
            Distanza_[i]->setObjectName(QString("Distanza(%1)").arg(i));
            Distanza_[i]->setValoreMin(0);
            MostraPerIntero(Distanza_[i], kCifraPiuLarga);
            armature->addWidget(Etichetta(ARMATURE, QString::number(schema_.numeriPerGruppo ? riga : i)), riga,
                                gruppo * 3);
            armature->addWidget(Rebarfield_[i], riga, gruppo * 3 + 1);
            armature->addWidget(Distanza_[i], riga, gruppo * 3 + 2);
        }
    }
    return ARMATURE;
}

void FinestraVerifica::CreaPiede(QVBoxLayout* colonna) {
    auto* centro = new QHBoxLayout;
    colonna->addLayout(centro);
    auto* RISULTATI = new QGroupBox("RISULTATI", this);
    auto* risultati = new QGridLayout(RISULTATI);
    risultati->setContentsMargins(4, 2, 4, 2);
    risultati->setVerticalSpacing(1);
    const char* didascalieRisultati[] = {"Distanza Asse neutro da bordo superiore [cm.]",
                                         "Tens. cls.  bordo superiore [Kg/cmq]", "Tens. cls.  bordo inferiore [Kg/cmq]",
                                         "Tens. acciaio più vicino bordo sup.  [Kg/cmq]",
                                         "Tens. acciaio più vicino bordo inf.  [kg/cmq]"};
    for (int i = 1; i <= 5; ++i) {
        dfOUT_[i] = new Decifield(RISULTATI);
        dfOUT_[i]->setObjectName(QString("dfOUT(%1)").arg(i));
        // Results are read-only and signed, because stresses may be negative.
        dfOUT_[i]->setLocked(true);
        MostraPerIntero(dfOUT_[i], -kCifraPiuLarga);
        risultati->addWidget(Etichetta(RISULTATI, didascalieRisultati[i - 1]), i - 1, 0);
        risultati->addWidget(dfOUT_[i], i - 1, 1);
    }
    // The results take schema_.pesoRisultati of the row's stretch against 1 for the note; the
    // buttons get none.
    centro->addWidget(RISULTATI, schema_.pesoRisultati);
    auto* NOTE = new QGroupBox("NOTE", this);
    auto* note = new QVBoxLayout(NOTE);
    note->setContentsMargins(4, 2, 4, 2);
    Label_NOTA_ = Etichetta(NOTE, "Label_NOTA", "");
    Label_NOTA_->setWordWrap(true);
    // The note is sized for the legend, the longest text it shows apart from a verdict.
    LargaPerLeRighe(Label_NOTA_, schema_.legenda);
    note->addWidget(Label_NOTA_);
    centro->addWidget(NOTE, 1);
    auto* pulsanti = new QVBoxLayout;
    ComCalcola_ = Pulsante(this, "ComCalcola", "CALCOLA");
    ComEsci_ = Pulsante(this, "ComEsci", "");
    ComEsci_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ComEsci_->setToolTip("Esci");
    new NotaAllUscita(ComEsci_, Label_NOTA_);
    pulsanti->addWidget(ComCalcola_);
    pulsanti->addWidget(ComEsci_);
    centro->addLayout(pulsanti);

    Lavagna_ = new Lavagna(this);
    Lavagna_->setObjectName("Lavagna");
    colonna->addWidget(Lavagna_, 0, Qt::AlignHCenter);
}

void FinestraVerifica::AlCaricamento() {
    // Clearing notaEsito_ means no note can match a verdict until a new one is shown.
    notaEsito_.clear();
    MostraNota(schema_.istruzione);
    // The user scale runs from (0, 10) at the top left to (30, 0) at the bottom right, which gives
    // the x 0 to 30 and y 0 to 10 upwards that the drawings assume.
    Lavagna_->setDimensioniTwips(9500, 3000);
    Lavagna_->Scala(0, 10, 30, 0);
    Lavagna_->setForeColor(qRgb(0, 0, 0));
    Lavagna_->setBackColor(kBianco);
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    CentraForm(*this);
}

// OtherFocusReason is not one of the reasons NotaAllUscita ignores; a later focus-out of this
// button clears the instruction unless it goes to a popup or another window.
void FinestraVerifica::AllAttivazione() { ComEsci_->setFocus(Qt::OtherFocusReason); }

void FinestraVerifica::MostraNota(const QString& testo) { Label_NOTA_->setText(testo); }

bool FinestraVerifica::CaselleAccettabili() const {
    // Null entries, which are indices no row created, and hidden boxes the chosen type does not
    // use are skipped.
    for (const Decifield* casella : DF_)
        if (casella && !casella->isHidden() && !casella->Accettabile())
            return false;
    // Every bar row of both groups is checked, because none of them is ever hidden.
    for (int i = 1; i <= 2 * schema_.righe; ++i)
        if (!Rebarfield_[i]->Accettabile() || !Distanza_[i]->Accettabile())
            return false;
    return true;
}

void FinestraVerifica::MostraRisultati(double asse, double clsSuperiore, double clsInferiore, double acciaioSuperiore,
                                       double acciaioInferiore) {
    dfOUT_[1]->setValore(ValoreMostrato(asse, "###0.00"));
    dfOUT_[2]->setValore(ValoreMostrato(clsSuperiore, "###0.0"));
    dfOUT_[3]->setValore(ValoreMostrato(clsInferiore, "###0.0"));
    dfOUT_[4]->setValore(ValoreMostrato(acciaioSuperiore, "###0.0"));
    dfOUT_[5]->setValore(ValoreMostrato(acciaioInferiore, "###0.0"));
}

// A failed check turns the surface yellow and appends the text giallo after blank lines to the
// legend. The note is stored in notaEsito_ so that the data-change callback can recognise it and
// clear it.
void FinestraVerifica::MostraEsito(bool verificata, const QString& giallo) {
    Lavagna_->setBackColor(verificata ? kBianco : kGiallo);
    notaEsito_ = verificata ? schema_.legenda : schema_.legenda + "\n\n\n" + giallo;
    MostraNota(notaEsito_);
    Lavagna_->setDrawStyle(Lavagna::Stile::Continua);
    risultati_.Mostrati();
}

}  // namespace velto
