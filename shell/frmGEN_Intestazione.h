#pragma once
// Header of a case: client, subject, assignment documents and notes, loaded
// from the case's header file when it exists.
//
//   auto& intestazione = Istanza<frmGEN_Intestazione>();
//   intestazione.FileIntestazione(nome del file di intestazione);
//   intestazione.Mostra();
//   if (intestazione.TipodiUscita() == 0) return;  // closed: the entry ends
//
// O.K. keeps the four texts in `Intestazione`; they reach the header file
// through SalvaIntestazione, which ConcludiInserimento calls once the whole
// entry has been confirmed. An entry abandoned at a later dialog therefore
// leaves the saved case exactly as it was, header included.
//
// A header file that cannot be read gives a message naming it and ends the
// entry as a close would (TipodiUscita 0), so O.K. can never overwrite it.
#include "finestra.h"

#include <QString>
#include <array>

class QPushButton;
namespace velto { class TestoMultiriga; }

namespace velto {

class frmGEN_Intestazione : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString FileIntestazione READ FileIntestazione WRITE FileIntestazione)
public:
    QString FileIntestazione() const { return fileIntestazione_; }
    void FileIntestazione(const QString& file) { fileIntestazione_ = file; }

    // Client, subject, assignment documents, notes: as loaded, then as
    // confirmed by the last O.K. (line breaks as "\n").
    const std::array<QString, 4>& Intestazione() const { return intestazione_; }

    // Writes the four texts to FileIntestazione, one record each, replacing
    // the file whole. Throws ErroreFile, the file untouched.
    void SalvaIntestazione() const;

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void Command1_Click();

    QString fileIntestazione_;
    std::array<QString, 4> intestazione_;
    TestoMultiriga* txtCommittente_ = nullptr;
    TestoMultiriga* txtIncarico_ = nullptr;
    TestoMultiriga* txtDocumenti_ = nullptr;
    TestoMultiriga* txtNote_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
