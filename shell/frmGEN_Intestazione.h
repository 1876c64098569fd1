#pragma once
// Header of a case: client, subject, assignment documents and notes, loaded
// from the case's header file when it exists.
//
//   auto& intestazione = Istanza<frmGEN_Intestazione>();
//   intestazione.FileIntestazione(nome del file di intestazione);
//   intestazione.Mostra();
//   if (intestazione.TipodiUscita() == 0) return;  // closed: the entry ends
//
// O.K. saves the four texts to the header file, whole, and keeps them in
// `Intestazione`: a header confirmed stays saved whatever happens later in
// the entry. A close (close box or Esc) writes nothing.
//
// A header file that cannot be read gives a message naming it, then the
// window opens with what could be read of it, to be typed anew; O.K. keeps
// the damaged file beside (file_danneggiato.h) before saving the new one,
// and a close leaves it as it is.
#include "file_danneggiato.h"
#include "finestra.h"

#include <QString>
#include <array>

class QPushButton;
namespace velto {
class TestoMultiriga;
}

namespace velto {

class frmGEN_Intestazione : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString FileIntestazione READ FileIntestazione WRITE FileIntestazione)
public:
    QString FileIntestazione() const { return fileIntestazione_; }
    void FileIntestazione(const QString& file) { fileIntestazione_ = file; }

    // Client, subject, assignment documents, notes: as loaded, then as
    // saved by the last O.K. (line breaks as "\n").
    const std::array<QString, 4>& Intestazione() const { return intestazione_; }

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
    FileDanneggiato danneggiato_;
};

}  // namespace velto
