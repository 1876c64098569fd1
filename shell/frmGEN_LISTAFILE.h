#pragma once
// The program picker: roots, folders and the executable files of the chosen
// folder. A file clicked or reached with the arrow keys leaves its full path
// in NomeFile, which outlives the window's closing.
#include "finestra.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace velto {

class frmGEN_LISTAFILE : public Finestra {
    Q_OBJECT
public:
    QString NomeFile;  // full path of the last file picked

    // The folder shown in Dir1 and File1 (a folder change).
    void ApriCartella(const QString& cartella);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    QComboBox* Drive1_ = nullptr;
    QLabel* percorso_ = nullptr;
    QListWidget* Dir1_ = nullptr;
    QListWidget* File1_ = nullptr;
    QString cartella_;
};

}  // namespace velto
