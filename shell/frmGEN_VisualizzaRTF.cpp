#include "frmGEN_VisualizzaRTF.h"

#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "errore_file.h"
#include "messaggio.h"
#include "rtf.h"
#include "salvataggio.h"

namespace velto {

void frmGEN_VisualizzaRTF::CreaControlli() {
    // 8500 x 4800 twips, the box 8200 x 4200.
    setFixedSize(567, 320);
    testo_ = new QPlainTextEdit(this);
    testo_->setObjectName("RichTextBox1");
    testo_->setGeometry(10, 20, 547, 280);
}

void frmGEN_VisualizzaRTF::AlCaricamento() {
    CentraForm(*this);
    daFile_ = false;
    if (NomeFile.isEmpty()) {
        testo_->clear();
        return;
    }
    const std::filesystem::path file = NomeFile.toStdString();
    if (!std::filesystem::exists(file)) {
        testo_->setPlainText("NON ESISTE UN FILE MEMO :\n\nLO SI PUÒ CREARE ADESSO");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string byte(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
        // Not readable: shown empty, and left alone unless the user writes.
        Attenzione(QString("IL FILE ") + NomeFile + " NON È LEGGIBILE");
        daFile_ = true;
        caricato_.clear();
        return;
    }
    caricato_ = QString::fromStdString(RtfInTesto(byte));
    testo_->setPlainText(caricato_);
    daFile_ = true;
}

bool frmGEN_VisualizzaRTF::AllaChiusuraDallUtente() {
    const QString testo = testo_->toPlainText();
    if (NomeFile.isEmpty() || (daFile_ && testo == caricato_))
        return true;
    try {
        SalvaFile(NomeFile.toStdString(), TestoInRtf(testo.toStdString()));
    } catch (const ErroreFile& errore) {
        // The user's text stays on screen unless they choose to drop it.
        return Attenzione(QString::fromStdString(errore.messaggio()) + "\n\nCHIUDERE SENZA SALVARE ?",
                          Icona::Esclamativa, Pulsanti::SiNo) == Risposta::Si;
    }
    return true;
}

}  // namespace velto
