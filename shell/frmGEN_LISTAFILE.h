#pragma once
// The program picker: roots, folders and the executable files of the chosen
// folder.
//
//   picker.NomeFile = percorso;   // the program the caller has now
//   picker.Mostra();              // opens in its folder, when it exists
//   percorso = picker.NomeFile;   // the program chosen, or the same
//
// A file is chosen by O.K. while it is selected (clicked or reached with the
// arrow keys), by a double click or by Enter on it: its full path replaces
// NomeFile and the picker closes. Closed any other way (Esc, the close box,
// O.K. with no file selected) it leaves NomeFile as the caller wrote it,
// whatever was clicked in it.
#include "finestra.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace velto {

class frmGEN_LISTAFILE : public Finestra {
    Q_OBJECT
public:
    QString NomeFile;  // full path of the program, written in, chosen out

    // The folder shown in Dir1 and File1 (a folder change).
    void ApriCartella(const QString& cartella);

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    // `voce` of File1 is the program chosen: the picker closes.
    void Scegli(const QListWidgetItem* voce);

    QComboBox* Drive1_ = nullptr;
    QLabel* percorso_ = nullptr;
    QListWidget* Dir1_ = nullptr;
    QListWidget* File1_ = nullptr;
    QString cartella_;
};

}  // namespace velto
