#pragma once
// What the two services dialogs of a public-works design lotto share: four
// frames of check boxes (preliminary, definitive and executive design, works
// direction), one services string in and out, and the lotto's amounts,
// which show or hide the frames. frmESL_PrestazioniBase and
// frmESL_PrestazioniIntegrative are the two dialogs.
//
//   auto& servizi = velto::Istanza<frmESL_PrestazioniBase>();
//   servizi.StringaDellePrestazioni(letters);  // first: the load reads it
//   servizi.setWindowTitle(caption);
//   servizi.ImportoProgettazione(design);      // loads the window
//   servizi.ImportoDirezioneLavori(works direction);
//   servizi.Mostra();
//   if (servizi.TipodiUscita() == 0) ...       // closed: the entry ends
//   letters = servizi.StringaDellePrestazioni();
//   servizi.Scarica();
//
// Each box (Check1, Check2, ...) has its caption beside it (Didascalia1,
// ...), wrapped to the window's width; a click on a caption clicks its box.
// The string holds the letters of the ticked boxes in box order joined by
// "+"; at load a box is ticked when its letter is one of the string's
// items, compared whole and case-sensitively ("l" is not "l1"). Boxes in a
// hidden frame keep their ticks and count at O.K.
#include "finestra.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace velto {

class frmESL_Prestazioni : public Finestra {
    Q_OBJECT
    Q_PROPERTY(QString StringaDellePrestazioni READ StringaDellePrestazioni WRITE StringaDellePrestazioni)
public:
    // A box: its letter and its caption.
    struct Servizio {
        const char* lettera;
        const char* testo;
    };
    // The services of each frame, in box order (Check1, Check2, ...).
    using Riquadri = std::array<std::span<const Servizio>, 4>;

    // The stored string: O.K. replaces it; a close leaves it as given.
    QString StringaDellePrestazioni() const { return stringa_; }
    // Stored for the next load; the boxes of a loaded window stay as they are.
    void StringaDellePrestazioni(const QString& stringa) { stringa_ = stringa; }
    // Greater than 0 shows the three design frames, otherwise hides them.
    void ImportoProgettazione(double importo);
    // Greater than 0 shows the works-direction frame, otherwise hides it.
    void ImportoDirezioneLavori(double importo);

protected:
    frmESL_Prestazioni(const char* nome, const char* titolo, Riquadri riquadri);

    void CreaControlli() override;
    void AlCaricamento() override;
    void AlloScaricamento() override;
    // The boxes as the string ticked them at load; a dialog may change them.
    virtual void DopoLaSpunta() {}
    // Room for a dialog's own controls at the foot of the works-direction frame.
    virtual void CompletaDirezione(QGroupBox& /*frame*/, QVBoxLayout& /*colonna*/) {}
    // Whether O.K. may close; a dialog refusing says why itself.
    virtual bool Accettabile() { return true; }

    std::vector<QCheckBox*> Check_;

private:
    void Command1_Click();
    void AdattaAiRiquadri();

    const char* titolo_;
    Riquadri riquadri_;
    std::vector<const char*> lettere_;
    QString stringa_;
    std::array<QGroupBox*, 4> Frame_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace velto
