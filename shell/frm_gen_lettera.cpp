/*
 * Edits the data of the covering letter to the professional order and prints that letter from the
 * menu. AlCaricamento reads LETTERA.DAG into dati_ and sets the controls from it; the reference
 * combo and the status buttons put default texts into the attachments box, and the file's own
 * texts are set last so they win. conferma builds a copy from the controls and stores it in dati_
 * only after the write succeeds. StampaLetteraDaMenu checks the needed files, prints the letter
 * and opens the output in the word processor.
 */
#include "frm_gen_lettera.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "avvio_programma.h"
#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "dispatch_parcelle.h"
#include "file_iniziali.h"
#include "linefield.h"
#include "messaggio.h"
#include "stampa_lettera.h"
#include "testo_multiriga.h"
#include "velto_gen.h"

namespace velto {

namespace {

QString Testo(const std::string& testo) { return QString::fromStdString(testo); }

// The letter's files hold CR LF inside a multi-line text, the box LF.
QString PerLaCasella(const std::string& testo) { return Testo(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// The text is copied before replace, so the caller's string is unchanged: "a\nb" becomes "a\r\nb".
std::string PerIlFile(const QString& testo) {
    return QString(testo).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

Linefield* Casella(QWidget* genitore, const char* nome) {
    auto* casella = new Linefield(genitore);
    casella->setObjectName(nome);
    casella->setLunghezzaMax(256);
    return casella;
}

QRadioButton* Opzione(QWidget* genitore, const QString& nome, const QString& didascalia) {
    auto* opzione = new QRadioButton(didascalia, genitore);
    opzione->setObjectName(nome);
    return opzione;
}

}  // namespace

void frmGEN_Lettera::CreaControlli() {
    setWindowTitle(QStringLiteral("LETTERA di TRASMISSIONE PARCELLA ALL'ORDINE"));
    auto* griglia = new QGridLayout(this);

    griglia->addWidget(Etichetta(this, QStringLiteral("ORDINE di")), 0, 0);
    lfOrdine = Casella(this, "lfOrdine");
    griglia->addWidget(lfOrdine, 0, 1);
    griglia->addWidget(Etichetta(this, QStringLiteral("Riferimento con altra parcella")), 1, 0);
    cmbRiferimento = new QComboBox(this);
    cmbRiferimento->setObjectName("cmbRiferimento");
    cmbRiferimento->addItems({QStringLiteral("SI"), QStringLiteral("NO")});
    griglia->addWidget(cmbRiferimento, 1, 1);
    // activated fires only on a user's choice, so AlCaricamento calls sceltoRiferimento itself.
    connect(cmbRiferimento, &QComboBox::activated, this, &frmGEN_Lettera::sceltoRiferimento);

    frmParcellaPrecedente = new QGroupBox(QStringLiteral("DATI  PARCELLA  PRECEDENTE"), this);
    frmParcellaPrecedente->setObjectName("frmParcellaPrecedente");
    auto* gp = new QGridLayout(frmParcellaPrecedente);
    lfNumero = Casella(frmParcellaPrecedente, "lfNumero");
    lfData = Casella(frmParcellaPrecedente, "lfData");
    gp->addWidget(Etichetta(frmParcellaPrecedente, QStringLiteral("Numero")), 0, 0);
    gp->addWidget(lfNumero, 0, 1);
    gp->addWidget(Etichetta(frmParcellaPrecedente, QStringLiteral("Data")), 1, 0);
    gp->addWidget(lfData, 1, 1);
    griglia->addWidget(frmParcellaPrecedente, 2, 0, 1, 2);

    auto* frmStato = new QGroupBox(QStringLiteral("STATO PROFESSIONALE"), this);
    frmStato->setObjectName("frmStato");
    auto* vs = new QVBoxLayout(frmStato);
    Option1 = Opzione(frmStato, "Option1", QStringLiteral("Libero professionista"));
    Option2 = Opzione(frmStato, "Option2", QStringLiteral("Docente"));
    Option3 = Opzione(frmStato, "Option3", QStringLiteral("Dipendente"));
    const QString testiStato[] = {QString(), QStringLiteral("Autorizzazione all'esercizio della libera professione"),
                                  QStringLiteral("Autorizzazione all'espletamento dell'atto professionale")};
    int i = 0;
    // The capture initializer runs once per lambda, so i++ gives the three buttons texts 0, 1 and
    // 2; "Libero professionista" sets an empty text.
    for (QRadioButton* opzione : {Option1, Option2, Option3}) {
        vs->addWidget(opzione);
        connect(opzione, &QRadioButton::toggled, this, [this, testo = testiStato[i++]](bool scelta) {
            // Only the button being checked writes; the one being unchecked also emits toggled,
            // with false.
            if (scelta) Text1->setPlainText(testo);
        });
    }
    griglia->addWidget(frmStato, 3, 0, 1, 2);

    auto* Frame3 = new QGroupBox(QStringLiteral("PARCELLA"), this);
    Frame3->setObjectName("Frame3");
    auto* g3 = new QGridLayout(Frame3);
    // Eight buttons in column 0, the other seven in column 1: k = 10 goes to row 2, column 1.
    for (int k = 0; k < 15; ++k) {
        Op_tipo[k] = Opzione(Frame3, QStringLiteral("Op_tipo_%1").arg(k), Testo(TipiParcellaLettera[k].didascalia));
        g3->addWidget(Op_tipo[k], k < 8 ? k : k - 8, k < 8 ? 0 : 1);
    }
    griglia->addWidget(Frame3, 0, 2, 4, 1);

    auto* Frame4 = new QGroupBox(QStringLiteral("Valuta"), this);
    Frame4->setObjectName("Frame4");
    auto* h4 = new QHBoxLayout(Frame4);
    optValuta1 = Opzione(Frame4, "optValuta1", QStringLiteral("Lire"));
    optValuta2 = Opzione(Frame4, "optValuta2", QStringLiteral("Euro"));
    h4->addWidget(optValuta1);
    h4->addWidget(optValuta2);
    // The currency goes straight into dati_, which conferma copies.
    connect(optValuta1, &QRadioButton::toggled, this, [this](bool scelta) {
        if (scelta) dati_.Valuta = "LIRE";
    });
    connect(optValuta2, &QRadioButton::toggled, this, [this](bool scelta) {
        if (scelta) dati_.Valuta = "EURO";
    });
    griglia->addWidget(Frame4, 4, 2);

    auto* Frame2 = new QGroupBox(QStringLiteral("DOCUMENTAZIONE ALLEGATA"), this);
    Frame2->setObjectName("Frame2");
    auto* v2 = new QVBoxLayout(Frame2);
    Text1 = new TestoMultiriga(Frame2);
    Text1->setObjectName("Text1");
    v2->addWidget(Text1);
    griglia->addWidget(Frame2, 4, 0, 2, 2);

    auto* cmdOK = Pulsante(this, "cmdOK", QStringLiteral("&O.K."));
    griglia->addWidget(cmdOK, 5, 2, Qt::AlignRight | Qt::AlignBottom);
    connect(cmdOK, &QPushButton::clicked, this, &frmGEN_Lettera::conferma);
}

void frmGEN_Lettera::AlCaricamento() {
    CentraForm(*this);
    try {
        dati_ = LeggiLettera();
    } catch (const ErroreFile& errore) {
        // Writing over a file that cannot be read would lose what it holds.
        AvvisoErroreFile(errore);
        Scarica();
        return;
    }
    (dati_.Valuta == "LIRE" ? optValuta1 : optValuta2)->setChecked(true);
    lfOrdine->setTesto(Testo(dati_.Ordine));
    cmbRiferimento->setCurrentIndex(dati_.Riferimento == "SI" ? 0 : 1);
    sceltoRiferimento();
    (dati_.Stato == "Libero" ? Option1 : dati_.Stato == "Docente" ? Option2 : Option3)->setChecked(true);
    Op_tipo[dati_.TipoParcella]->setChecked(true);
    // What the file holds wins over the texts the choices above put in.
    lfNumero->setTesto(Testo(dati_.Numero));
    lfData->setTesto(Testo(dati_.Data));
    Text1->setPlainText(PerLaCasella(dati_.Documenti));
}

void frmGEN_Lettera::sceltoRiferimento() {
    const bool si = cmbRiferimento->currentText() == QStringLiteral("SI");
    frmParcellaPrecedente->setVisible(si);
    if (si) {
        Text1->setPlainText(QStringLiteral("Fotocopia parcella già liquidata"));
    } else {
        lfNumero->setTesto(QString());
        lfData->setTesto(QString());
        Text1->clear();
    }
}

void frmGEN_Lettera::conferma() {
    for (Linefield* casella : {lfOrdine, lfNumero, lfData})
        if (!casella->Accettabile()) {
            casella->setFocus();
            return;
        }
    // Working on a copy keeps dati_ unchanged if the write fails.
    DatiLettera nuovi = dati_;
    nuovi.Ordine = lfOrdine->Testo().toStdString();
    nuovi.Riferimento = cmbRiferimento->currentText().toStdString();
    nuovi.Numero = lfNumero->Testo().toStdString();
    nuovi.Data = lfData->Testo().toStdString();
    nuovi.Stato = Option1->isChecked() ? "Libero" : Option2->isChecked() ? "Docente" : "Dipendente";
    // Radio buttons in the same group exclude each other, so at most one is checked; if none is,
    // the loaded type stays.
    for (std::int16_t k = 0; k < 15; ++k)
        if (Op_tipo[k]->isChecked()) nuovi.TipoParcella = k;
    nuovi.Documenti = PerIlFile(Text1->toPlainText());
    try {
        ScriviLettera(nuovi);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    dati_ = nuovi;
    Scarica();
}

void StampaLetteraDaMenu() {
    if (!std::filesystem::exists(FILE_UTENTE)) {
        AvvisoMancaUtente();
        return;
    }
    if (!std::filesystem::exists(FILE_LETTERA)) {
        Attenzione(QStringLiteral("NON ESISTE IL FILE DEI DATI RELATIVO ALLA LETTERA DI TRASMISSIONE\n\n"
                                  "INSERIRE TALI DATI RICHIAMANDO L'APPOSITA                        \n\n"
                                  "OPZIONE DEL MENÚ UTILITÁ                                         "));
        return;
    }
    try {
        // A missing heading only shows a notice; the output is still opened below.
        if (STAMPALETTERA() == EsitoLettera::MancaIntestazione)
            Attenzione(QStringLiteral("NON ESISTE IL FILE DATI DI INTESTAZIONE PER LA PARCELLA RICHIESTA\n\n"
                                      "PROVVEDERE A FORNIRE I RELATIVI DATI\n\n"
                                      "RICHIAMANDO L'APPOSITA OPZIONE DEL MENÚ PARCELLE"),
                       Icona::Informazione);
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;  // no letter, or the older one: nothing to show
    }
    AvviaProgramma(Testo(Gen.PercorsoWordProcessor), QString::fromLatin1(FILE_OUT_LETTERA));
}

}  // namespace velto
