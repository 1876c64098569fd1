/*
 * Edits a case's four header texts. Loading first clears the damage record, then reads the header
 * file, when it exists, into four multi-line boxes. The damage record fills the boxes and warns
 * when the file would not read. O.K. keeps any damaged file beside before writing all four texts
 * as records. Only a successful save updates `intestazione_` and closes the window.
 */
#include "frmGEN_Intestazione.h"

#include "avviso_errore_file.h"
#include "controlli_nominati.h"
#include "errore_file.h"
#include "file_dati.h"
#include "testo_multiriga.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

namespace velto {

namespace {

// The boxes break lines with "\n"; inside a text of the file a line break is
// CR LF, as the statement heading prints it.
std::string TestoPerFile(const QString& testo) {
    // For example "riga1\nriga2" becomes "riga1\r\nriga2".
    QString righe = testo;
    righe.replace(QLatin1Char('\n'), "\r\n");
    return righe.toStdString();
}

}  // namespace

void frmGEN_Intestazione::CreaControlli() {
    setWindowTitle("INTESTAZIONE PARCELLA");
    auto* colonna = new QVBoxLayout(this);
    auto casella = [&](const char* nome, const char* etichetta, int righe) {
        auto* testo = new TestoMultiriga(this);
        testo->setObjectName(nome);
        const int riga = testo->fontMetrics().lineSpacing();
        // The height fits the given number of lines plus the frame on both sides and 8 pixels of
        // margin. With a line spacing of 16 and a 1-pixel frame, two lines give 32 + 2 + 8 = 42.
        testo->setFixedHeight(righe * riga + 2 * testo->frameWidth() + 8);
        colonna->addWidget(Etichetta(this, etichetta));
        colonna->addWidget(testo);
        return testo;
    };
    txtCommittente_ = casella("txtCommittente", "COMMITTENTE", 2);
    txtIncarico_ = casella("txtIncarico", "OGGETTO", 3);
    txtDocumenti_ = casella("txtDocumenti", "DOCUMENTI DI INCARICO", 3);
    txtNote_ = casella("txtNote", "NOTE", 6);
    Command1_ = PiedeOK(this, colonna, "Command1", Qt::AlignHCenter);
    connect(Command1_, &QPushButton::clicked, this, &frmGEN_Intestazione::Command1_Click);
    setMinimumWidth(640);
}

void frmGEN_Intestazione::AlCaricamento() {
    CentraForm(*this);
    const std::string file = fileIntestazione_.toStdString();
    std::array<std::string, 4> letti;
    // Clearing first keeps the damage of an earlier opening or file from carrying over.
    danneggiato_.Azzera(file);
    if (std::filesystem::exists(file)) {
        try {
            LetturaDati lettura(file, Origine::Programma);
            // The texts are read in box order; a read that throws stops the loop, and the texts
            // after it stay empty.
            for (std::string& testo : letti) testo = lettura.testo();
        } catch (const ErroreFile& errore) {
            danneggiato_.Segnala(errore);
        }
    }
    const std::array<TestoMultiriga*, 4> caselle = {txtCommittente_, txtIncarico_, txtDocumenti_, txtNote_};
    for (std::size_t k = 0; k < caselle.size(); ++k) {
        // The item number passed is 1-based: the client is item 1 and the notes item 4.
        danneggiato_.Riempi(*caselle[k], letti[k], static_cast<int>(k + 1));
        // Kept as the box shows it, so `Intestazione` matches the window even when the file was
        // damaged.
        intestazione_[k] = caselle[k]->toPlainText();
    }
    // The argument tells whether anything at all was read into the boxes.
    danneggiato_.Avvisa(intestazione_ != std::array<QString, 4>{});
}

// A header that cannot be saved is said so, and the window stays open with
// the texts typed: the user may close it, which ends the entry.
void frmGEN_Intestazione::Command1_Click() {
    // The texts are taken before `Conserva`, so what was typed is what gets saved.
    const std::array<QString, 4> testi = {txtCommittente_->toPlainText(), txtIncarico_->toPlainText(),
                                          txtDocumenti_->toPlainText(), txtNote_->toPlainText()};
    // When the damaged file cannot be kept aside, nothing is written and the window stays open.
    if (!danneggiato_.Conserva())
        return;
    try {
        ScritturaDati scrittura(fileIntestazione_.toStdString());
        for (const QString& testo : testi) scrittura.record({Voce(TestoPerFile(testo))});
        scrittura.salva();
    } catch (const ErroreFile& errore) {
        AvvisoErroreFile(errore);
        return;
    }
    // Reached only after `salva` succeeds; on a write error the previous header stays in
    // `intestazione_`.
    intestazione_ = testi;
    Scarica();
}

}  // namespace velto
