#include "ordine_tab.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

namespace velto {

namespace {

// The exclusive group of an option button: its QButtonGroup, or, for the
// options that exclude each other by standing in one parent, that parent.
const QObject* Gruppo(const QWidget& controllo) {
    const auto* opzione = qobject_cast<const QAbstractButton*>(&controllo);
    if (!opzione || !opzione->isCheckable())
        return nullptr;
    if (const QButtonGroup* gruppo = opzione->group())
        return gruppo->exclusive() ? gruppo : nullptr;
    return opzione->autoExclusive() ? opzione->parent() : nullptr;
}

bool PrendeTab(const QWidget& controllo) { return controllo.focusPolicy() & Qt::TabFocus; }

// A text box the user reads and does not write in: the line, multi-line
// and number boxes all say it in their property "readOnly".
bool TestoDaLeggere(const QWidget& controllo) { return controllo.property("readOnly").toBool(); }

class Lettura {
public:
    // `fuoco`: a control read as a stop wherever it stands, hidden too.
    Lettura(const QWidget& finestra, const QWidget* fuoco) : finestra_(finestra), fuoco_(fuoco) {
        // Qt takes Tab from all the options of a group but the one with the
        // focus: the group is a stop when any option takes it.
        for (const QAbstractButton* opzione : finestra.findChildren<QAbstractButton*>())
            if (const QObject* gruppo = Gruppo(*opzione); gruppo && PrendeTab(*opzione))
                gruppiConTab_.insert(gruppo);
    }

    std::vector<QWidget*> Fermate() const {
        const std::vector<QWidget*> lette = Leggi(finestra_);
        // The option that stands for its group: the one with the focus (when
        // moving from it), else the one chosen, else the first one read.
        std::map<const QObject*, std::pair<int, QWidget*>> scelte;
        for (QWidget* controllo : lette) {
            const QObject* gruppo = Gruppo(*controllo);
            if (!gruppo)
                continue;
            const int merito = controllo == fuoco_ ? 2 : static_cast<QAbstractButton*>(controllo)->isChecked() ? 1 : 0;
            const auto [scelta, nuova] = scelte.try_emplace(gruppo, merito, controllo);
            if (!nuova && merito > scelta->second.first)
                scelta->second = {merito, controllo};
        }
        // It stands where the group begins, at its first option's place.
        std::vector<QWidget*> fermate;
        std::set<const QObject*> messi;
        for (QWidget* controllo : lette) {
            const QObject* gruppo = Gruppo(*controllo);
            if (!gruppo)
                fermate.push_back(controllo);
            else if (messi.insert(gruppo).second)
                fermate.push_back(scelte.at(gruppo).second);
        }
        return fermate;
    }

private:
    // A control, a caption or a panel, with its stops in reading order.
    struct Blocco {
        QRect area;
        std::vector<QWidget*> fermate;
    };

    bool Fermata(const QWidget& controllo) const {
        if (&controllo == fuoco_)
            return true;
        if (!controllo.isEnabled() || controllo.focusProxy())
            return false;
        const QObject* gruppo = Gruppo(controllo);
        return gruppo ? gruppiConTab_.contains(gruppo) : PrendeTab(controllo);
    }

    // Shown, or holding the focus.
    bool Letto(const QWidget& controllo) const {
        return !controllo.isWindow() &&
               (!controllo.isHidden() || (fuoco_ && (&controllo == fuoco_ || controllo.isAncestorOf(fuoco_))));
    }

    // The stops of a control and of the controls it holds.
    std::vector<QWidget*> Contenuto(QWidget& controllo) const {
        std::vector<QWidget*> fermate;
        if (Fermata(controllo))
            fermate.push_back(&controllo);
        for (QWidget* interno : Leggi(controllo)) fermate.push_back(interno);
        return fermate;
    }

    // The controls of a panel as its layout shows them, then those it places
    // by hand, by where they stand.
    std::vector<QWidget*> Leggi(const QWidget& contenitore) const {
        std::vector<QWidget*> fermate;
        std::set<const QWidget*> impaginati;
        if (const QLayout* impaginazione = contenitore.layout())
            LeggiImpaginazione(*impaginazione, fermate, impaginati);
        std::vector<Blocco> blocchi;
        for (QObject* figlio : contenitore.children()) {
            auto* controllo = qobject_cast<QWidget*>(figlio);
            // With no stop too: a caption stands in its column.
            if (controllo && Letto(*controllo) && !impaginati.contains(controllo))
                blocchi.push_back({controllo->geometry(), Contenuto(*controllo)});
        }
        std::vector<const Blocco*> daOrdinare;
        for (const Blocco& blocco : blocchi) daOrdinare.push_back(&blocco);
        Ordina(daOrdinare, fermate);
        return fermate;
    }

    // A layout's items as it shows them: a grid by rows, each from the left,
    // a row or a column of items in its direction; a layout inside another
    // one, and a panel, whole where it stands.
    void LeggiImpaginazione(const QLayout& impaginazione, std::vector<QWidget*>& fermate,
                            std::set<const QWidget*>& impaginati) const {
        std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> voci;
        const auto* griglia = qobject_cast<const QGridLayout*>(&impaginazione);
        const auto* modulo = qobject_cast<const QFormLayout*>(&impaginazione);
        const auto* fila = qobject_cast<const QBoxLayout*>(&impaginazione);
        const bool rovescia =
            fila && (fila->direction() == QBoxLayout::RightToLeft || fila->direction() == QBoxLayout::BottomToTop);
        for (int i = 0; i < impaginazione.count(); ++i) {
            std::pair<int, int> posto{0, rovescia ? -i : i};
            if (griglia) {
                int righe = 0, colonne = 0;
                griglia->getItemPosition(i, &posto.first, &posto.second, &righe, &colonne);
            } else if (modulo) {
                QFormLayout::ItemRole ruolo{};
                modulo->getItemPosition(i, &posto.first, &ruolo);
                posto.second = ruolo;
            }
            voci.emplace_back(posto, impaginazione.itemAt(i));
        }
        std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [posto, voce] : voci) {
            if (QWidget* controllo = voce->widget()) {
                impaginati.insert(controllo);
                if (Letto(*controllo))
                    for (QWidget* fermata : Contenuto(*controllo)) fermate.push_back(fermata);
            } else if (const QLayout* interna = voce->layout()) {
                LeggiImpaginazione(*interna, fermate, impaginati);
            }
        }
    }

    // Blocks that overlap by this much or less stand apart: controls placed
    // by hand may overlap their neighbours by a pixel.
    static constexpr int kSovrapposizione = 2;

    // The blocks parted where a line across (`righe`) or down meets none, in
    // order; `spazi` the room between each part and the next.
    static std::vector<std::vector<const Blocco*>> Parti(std::vector<const Blocco*> blocchi, bool righe,
                                                         std::vector<int>& spazi) {
        const auto inizio = [righe](const Blocco* b) { return righe ? b->area.top() : b->area.left(); };
        const auto fine = [righe](const Blocco* b) {
            return righe ? b->area.top() + b->area.height() : b->area.left() + b->area.width();
        };
        std::stable_sort(blocchi.begin(), blocchi.end(),
                         [&](const Blocco* a, const Blocco* b) { return inizio(a) < inizio(b); });
        std::vector<std::vector<const Blocco*>> parti;
        spazi.clear();
        int limite = 0;
        for (const Blocco* blocco : blocchi) {
            if (parti.empty() || inizio(blocco) >= limite - kSovrapposizione) {
                if (!parti.empty())
                    spazi.push_back(inizio(blocco) - limite);
                parti.emplace_back();
                limite = fine(blocco);
            }
            parti.back().push_back(blocco);
            limite = std::max(limite, fine(blocco));
        }
        return parti;
    }

    // Rows from the top, each from the left. Where no line across parts
    // them (a control as tall as several rows beside them, frames in two
    // columns), the blocks are parted into two by the line down with the
    // widest room (so the columns of a table stay together), and each part
    // is read whole, the left one first. Blocks that overlap both ways are
    // read by rows: each row the highest block left with those that begin
    // above the end of the row's shortest one.
    static void Ordina(std::vector<const Blocco*> blocchi, std::vector<QWidget*>& fermate) {
        std::vector<int> spazi;
        if (blocchi.size() > 1) {
            if (const auto righe = Parti(blocchi, true, spazi); righe.size() > 1) {
                for (const auto& riga : righe) Ordina(riga, fermate);
                return;
            }
            if (const auto colonne = Parti(blocchi, false, spazi); colonne.size() > 1) {
                const auto taglio =
                    static_cast<std::size_t>(std::max_element(spazi.begin(), spazi.end()) - spazi.begin());
                std::vector<const Blocco*> parti[2];
                for (std::size_t c = 0; c < colonne.size(); ++c) {
                    std::vector<const Blocco*>& parte = parti[c <= taglio ? 0 : 1];
                    parte.insert(parte.end(), colonne[c].begin(), colonne[c].end());
                }
                for (const auto& parte : parti) Ordina(parte, fermate);
                return;
            }
            const auto fine = [](const Blocco* b) { return b->area.top() + b->area.height(); };
            std::stable_sort(blocchi.begin(), blocchi.end(), [](const Blocco* a, const Blocco* b) {
                return std::pair(a->area.top(), a->area.left()) < std::pair(b->area.top(), b->area.left());
            });
            for (auto riga = blocchi.begin(); riga != blocchi.end();) {
                int fineRiga = fine(*riga);
                auto dopo = riga + 1;
                for (; dopo != blocchi.end() && (*dopo)->area.top() < fineRiga; ++dopo)
                    fineRiga = std::min(fineRiga, fine(*dopo));
                std::stable_sort(riga, dopo,
                                 [](const Blocco* a, const Blocco* b) { return a->area.left() < b->area.left(); });
                riga = dopo;
            }
        }
        for (const Blocco* blocco : blocchi)
            fermate.insert(fermate.end(), blocco->fermate.begin(), blocco->fermate.end());
    }

    const QWidget& finestra_;
    const QWidget* fuoco_;
    std::set<const QObject*> gruppiConTab_;
};

}  // namespace

std::vector<QWidget*> FermateTab(const QWidget& finestra) { return Lettura(finestra, nullptr).Fermate(); }

QWidget* PrimaFermata(const QWidget& finestra) {
    const std::vector<QWidget*> fermate = FermateTab(finestra);
    if (fermate.empty())
        return nullptr;
    const auto prima =
        std::find_if(fermate.begin(), fermate.end(), [](const QWidget* f) { return !TestoDaLeggere(*f); });
    return prima == fermate.end() ? fermate.front() : *prima;
}

QWidget* FermataDopo(const QWidget& finestra, bool avanti) {
    QWidget* fuoco = finestra.focusWidget();
    if (fuoco == &finestra)
        fuoco = nullptr;
    const std::vector<QWidget*> fermate = Lettura(finestra, fuoco).Fermate();
    if (fermate.empty())
        return nullptr;
    const auto qui = std::find(fermate.begin(), fermate.end(), fuoco);
    if (qui == fermate.end())
        return avanti ? fermate.front() : fermate.back();
    const auto indice = static_cast<std::size_t>(qui - fermate.begin());
    return fermate[(indice + (avanti ? 1 : fermate.size() - 1)) % fermate.size()];
}

}  // namespace velto
