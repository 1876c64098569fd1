/*
 * A window that lets the user pick a tariff class from 1 to 9, one of its categories named by
 * letters and, for the AGP code, an amount, and keeps the choice in members when it hides.
 * Changing the class rebuilds the category list and both descriptions; changing the category
 * updates only the category's description. Classe, Categoria and Importo load the window first and
 * drive the same lists, so a caller can preset them. CONFERMA and FINE record which button ended
 * the input and hide the window rather than close it.
 */
#include "frmGEN_Classe.h"

#include "caselle_accettabili.h"
#include "classi_tariffa.h"
#include "controlli_nominati.h"
#include "decifield.h"
#include "emblema_euro.h"
#include "messaggio.h"
#include "numeri_e_stringhe.h"
#include "velto_gen.h"
#include "wholefield.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace velto {

namespace {

// Built from data and size, so a string_view without a terminating zero converts correctly.
QString Testo(std::string_view testo) { return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())); }

// Only the AGP code asks for an amount; for the others the amount row is hidden and never checked.
bool PrezzoAggiornato() { return Gen.CodiceParcella == "AGP"; }

}  // namespace

void frmGEN_Classe::CreaControlli() {
    auto* griglia = new QGridLayout(this);
    auto descrizione = [&](const char* nome) {
        QLabel* label = Etichetta(this, nome, "");
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Fixed at 520 pixels by eight lines of the label's font, so a long description wraps
        // instead of resizing the window.
        label->setFixedSize(520, 8 * label->fontMetrics().lineSpacing());
        return label;
    };
    Label1_ = Etichetta(this, "Label1", "NUOVO LOTTO");
    Label2_ = Etichetta(this, "Label2", "CLASSE");
    Label3_ = Etichetta(this, "Label3", "CATEGORIA");
    Label4_ = Etichetta(this, "Label4", "IMPORTO");
    comClasse_ = new QComboBox(this);
    comClasse_->setObjectName("comClasse");
    // Item index n holds class n+1, which ClasseScelta relies on.
    for (int classe = 1; classe <= 9; ++classe) comClasse_->addItem(QString::number(classe));
    comCategoria_ = new QComboBox(this);
    comCategoria_->setObjectName("comCategoria");
    lblClasse_ = descrizione("lblClasse");
    lblCategoria_ = descrizione("lblCategoria");
    Line1_ = Linea(this, "Line1");
    importo_ = CaselleImporto(this, "wfImporto", "dfImporto");
    emblema_ = new EmblemaEuro(this);
    emblema_->setObjectName("Image1");
    cmdCONFERMA_ = velto::Pulsante(this, "cmdCONFERMA", "&O.K.");
    cmdFINE_ = velto::Pulsante(this, "cmdFINE", "&FINE INPUT CLASSI E CATEGORIE");

    // Classes without categories hide the category row; its room stays, so
    // the class list does not move under the mouse.
    velto::TieniIlPosto({Label3_, comCategoria_, lblCategoria_});
    griglia->addWidget(Label1_, 0, 0, 1, 3);
    griglia->addWidget(Label2_, 1, 0, Qt::AlignTop);
    griglia->addWidget(comClasse_, 1, 1, Qt::AlignTop);
    griglia->addWidget(lblClasse_, 1, 2);
    griglia->addWidget(Label3_, 2, 0, Qt::AlignTop);
    griglia->addWidget(comCategoria_, 2, 1, Qt::AlignTop);
    griglia->addWidget(lblCategoria_, 2, 2);
    griglia->addWidget(Line1_, 3, 0, 1, 3);
    griglia->addWidget(Label4_, 4, 0);
    auto* importo = new QHBoxLayout;
    importo->addWidget(importo_.lire);
    importo->addWidget(importo_.euro);
    importo->addWidget(emblema_);
    importo->addStretch();
    griglia->addLayout(importo, 4, 1, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdCONFERMA_);
    pulsanti->addWidget(cmdFINE_);
    griglia->addLayout(pulsanti, 5, 0, 1, 3);

    // Connected after the class list is filled, so filling it calls no handler; the load calls
    // comClasse_Click itself.
    connect(comClasse_, &QComboBox::currentIndexChanged, this, &frmGEN_Classe::comClasse_Click);
    connect(comCategoria_, &QComboBox::currentIndexChanged, this, &frmGEN_Classe::comCategoria_Click);
    connect(cmdCONFERMA_, &QPushButton::clicked, this, &frmGEN_Classe::cmdCONFERMA_Click);
    connect(cmdFINE_, &QPushButton::clicked, this, &frmGEN_Classe::cmdFINE_Click);
}

void frmGEN_Classe::AlCaricamento() {
    CentraForm(*this);
    comClasse_Click();  // class 1, category "a"
    const bool importo = PrezzoAggiornato();
    importo_.MostraValuta(importo);
    Label4_->setVisible(importo);
    Line1_->setVisible(importo);
    emblema_->setVisible(!Gen.InLire());
}

void frmGEN_Classe::comClasse_Click() {
    const int classe = ClasseScelta();
    {
        // The list is rebuilt whole: its own signals would describe half a list.
        const QSignalBlocker blocco(comCategoria_);
        comCategoria_->clear();
        // Categories are lettered from a: a class with 3 categories lists a, b and c; a class with
        // none leaves the list empty with index -1.
        for (int categoria = 0; categoria < NumeroCategorie(classe); ++categoria)
            comCategoria_->addItem(QString(QChar('a' + categoria)));
        comCategoria_->setCurrentIndex(comCategoria_->count() > 0 ? 0 : -1);
    }
    const bool categorie = comCategoria_->count() > 0;
    comCategoria_->setVisible(categorie);
    Label3_->setVisible(categorie);
    lblCategoria_->setVisible(categorie);
    lblClasse_->setText(Testo(TestoClasse(classe)));
    // Called directly because the blocker kept the list's own signal from updating the category
    // description.
    comCategoria_Click();
}

int frmGEN_Classe::ClasseScelta() const { return comClasse_->currentIndex() + 1; }

void frmGEN_Classe::comCategoria_Click() {
    lblCategoria_->setText(Testo(TestoCategoria(ClasseScelta(), comCategoria_->currentIndex())));
}

void frmGEN_Classe::Classe(const QString& classe) {
    Carica();
    const double numero = Val(classe.toStdString());
    // Only a whole number from 1 to 9 is taken: "3" selects index 2, while "3.5" and "10" are
    // ignored.
    if (numero < 1 || numero > 9 || numero != static_cast<int>(numero))
        return;  // not a class: nothing is selected
    const int voce = static_cast<int>(numero) - 1;
    // Setting the index the list already has emits no currentIndexChanged, so the handler is
    // called directly.
    if (comClasse_->currentIndex() == voce)
        comClasse_Click();  // picked again: the categories start afresh
    else
        comClasse_->setCurrentIndex(voce);
}

void frmGEN_Classe::Categoria(const QString& categoria) {
    Carica();
    if (categoria.size() != 1)
        return;
    // "c" gives 2; a character before a gives a negative index and, like one past the last
    // category, is ignored.
    const int voce = categoria.at(0).unicode() - 'a';
    if (voce >= 0 && voce < comCategoria_->count())
        comCategoria_->setCurrentIndex(voce);
}

void frmGEN_Classe::Importo(double importo) {
    Carica();
    importo_.Casella().setValore(importo);
}

QLabel& frmGEN_Classe::Label1() { return Controllo(Label1_); }

void frmGEN_Classe::cmdCONFERMA_Click() {
    // The amount is checked only for AGP; for other codes valoreImporto_ keeps its earlier value.
    if (PrezzoAggiornato()) {
        if (!velto::CaselleAccettabili(*this, {&importo_.Casella()}))
            return;  // a refused amount is never stored
        valoreImporto_ = importo_.Casella().Valore();
        // A zero amount is refused; the message quotes the FINE caption without its leading
        // ampersand as the way to end the input.
        if (valoreImporto_ == 0) {
            Attenzione("VALORE NON ACCETTABILE : importo nullo !\n\nPer finire l'introduzione dati occorre premere\n" +
                           cmdFINE_->text().mid(1),
                       Icona::Critica);
            return;
        }
    }
    // With no categories the category text is empty.
    classe_ = comClasse_->currentText();
    categoria_ = comCategoria_->currentText();
    pulsante_ = "CONFERMA";
    // Hidden rather than closed; the choice stays in classe_, categoria_ and pulsante_.
    Nascondi();
}

void frmGEN_Classe::cmdFINE_Click() {
    // Class "0" marks the end of the input; categoria_ and valoreImporto_ keep whatever the last
    // confirmation set.
    classe_ = "0";
    pulsante_ = "FINE";
    Nascondi();
}

}  // namespace velto
