#pragma once
// Class and category of a lotto, with the tariff's description of each as
// the choice changes; for the price-update fee ("AGP") also the lotto's
// amount. Its buttons only hide it, so one load serves all the lotti of an
// entry; the caller unloads it when the lotti are done.
//
//   auto& classe = Istanza<frmGEN_Classe>();
//   for each lotto:
//       classe.setWindowTitle(...);
//       classe.Label1().setText(...);
//       classe.Classe(saved class);              // when changing a saved lotto
//       classe.Categoria(saved category);        // not for classes 5 and 8
//       classe.Importo(saved amount);            // price-update fee only
//       classe.Mostra();
//       if (classe.TipodiUscita() == 0) return;  // closed: the entry ends
//       if (classe.Classe() == "0") break;       // "FINE INPUT CLASSI E CATEGORIE"
//       ... classe.Categoria(), classe.Importo() ...
//   classe.Scarica();
//
// Classe() is only ever "1" to "9" or "0": a written class outside "1" to
// "9" selects nothing.
#include "caselle_importo.h"
#include "finestra.h"

#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace velto {
class EmblemaEuro;

class frmGEN_Classe : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString Classe READ Classe WRITE Classe)
    Q_PROPERTY(QString Categoria READ Categoria WRITE Categoria)
    Q_PROPERTY(double Importo READ Importo WRITE Importo)
    Q_PROPERTY(QString Pulsante READ Pulsante)
public:
    // Values stored by the buttons; they outlive hiding and unloading.
    QString Classe() const { return classe_; }        // "1".."9", "0" after the end button
    QString Categoria() const { return categoria_; }  // "a".."g", empty for classes 5 and 8
    double Importo() const { return valoreImporto_; }
    QString Pulsante() const { return pulsante_; }  // "CONFERMA" or "FINE"

    // Select in the window; what the reads above return changes only at a button.
    void Classe(const QString& classe);
    void Categoria(const QString& categoria);
    void Importo(double importo);

    QLabel& Label1();

protected:
    void CreaControlli() override;
    void AlCaricamento() override;

private:
    void comClasse_Click();
    void comCategoria_Click();
    void cmdCONFERMA_Click();
    void cmdFINE_Click();
    int ClasseScelta() const;

    QString classe_;
    QString categoria_;
    double valoreImporto_ = 0;
    QString pulsante_;

    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QComboBox* comClasse_ = nullptr;
    QComboBox* comCategoria_ = nullptr;
    QLabel* lblClasse_ = nullptr;
    QLabel* lblCategoria_ = nullptr;
    QFrame* Line1_ = nullptr;
    CaselleImporto importo_;  // wfImporto and dfImporto
    EmblemaEuro* emblema_ = nullptr;
    QPushButton* cmdCONFERMA_ = nullptr;
    QPushButton* cmdFINE_ = nullptr;
};

}  // namespace velto
