#include "frmGEN_VisualizzaRTF.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "controlli_nominati.h"
#include "errore_file.h"
#include "esc_chiude.h"
#include "messaggio.h"
#include "rtf.h"
#include "salvataggio.h"

namespace velto {

void frmGEN_VisualizzaRTF::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    testo_ = new QPlainTextEdit(this);
    testo_->setObjectName("RichTextBox1");
    testo_->setFixedSize(547, 280);    // 8200 x 4200 twips
    testo_->setTabChangesFocus(true);  // Tab goes on to "Chiudi", as from every other box
    colonna->addWidget(testo_);
    auto* chiudi = Pulsante(this, "cmdChiudi", "&Chiudi");
    colonna->addWidget(chiudi, 0, Qt::AlignRight);
    connect(chiudi, &QPushButton::clicked, this, [this] {
        if (Salva())
            Scarica();
    });
    // Nothing typed is lost by closing: Esc leaves from the box too.
    EscChiudeDaOgniControllo(*this);
}

void frmGEN_VisualizzaRTF::AlCaricamento() {
    CentraForm(*this);
    caricato_.clear();
    if (NomeFile.isEmpty())
        return;
    const std::filesystem::path file = NomeFile.toStdString();
    if (!std::filesystem::exists(file)) {
        testo_->setPlaceholderText("NON ESISTE UN FILE MEMO :\n\nLO SI PUÒ CREARE ADESSO");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string byte(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
        // Not readable: shown empty, and left alone unless the user writes.
        Attenzione(QString("IL FILE ") + NomeFile + " NON È LEGGIBILE");
        return;
    }
    caricato_ = QString::fromStdString(RtfInTesto(byte));
    testo_->setPlainText(caricato_);
}

bool frmGEN_VisualizzaRTF::AllaChiusuraDallUtente() { return Salva(); }

bool frmGEN_VisualizzaRTF::Salva() {
    const QString testo = testo_->toPlainText();
    if (NomeFile.isEmpty() || testo == caricato_)
        return true;
    try {
        SalvaFile(NomeFile.toStdString(), TestoInRtf(testo.toStdString()));
    } catch (const ErroreFile& errore) {
        // The user's text stays on screen unless they choose to drop it.
        return Attenzione(QString::fromStdString(errore.messaggio()) + "\n\nCHIUDERE SENZA SALVARE ?",
                          Icona::Esclamativa, Pulsanti::SiNo) == Risposta::Si;
    }
    caricato_ = testo;
    return true;
}

}  // namespace velto
