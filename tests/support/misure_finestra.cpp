#include "misure_finestra.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QWidget>

#include "finestra.h"

namespace velto::test {

namespace {

// Controls that draw their own parts inside themselves: their inner widgets
// are theirs to place.
bool Composto(const QWidget& w) {
    return qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || w.inherits("velto::ControlloBase");
}

// Whether `w` is a control of the window itself, not an inner part of one.
bool DellaFinestra(const QWidget& w, const QWidget& finestra) {
    for (const QWidget* genitore = w.parentWidget(); genitore && genitore != &finestra;
         genitore = genitore->parentWidget())
        if (Composto(*genitore))
            return false;
    return true;
}

std::vector<const QWidget*> Controlli(const QWidget& finestra) {
    std::vector<const QWidget*> controlli;
    for (const QWidget* w : finestra.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(&finestra) && DellaFinestra(*w, finestra))
            controlli.push_back(w);
    return controlli;
}

QString Misura(const QString& testo, int necessari, int disponibili) {
    return QString("\"%1\": %2 px in %3").arg(testo).arg(necessari).arg(disponibili);
}

// A figure in a line box: the text, a pixel of caret, within the box's frame
// and its inner margins (QLineEdit draws 2 px in from its contents).
void ControllaRiga(const QLineEdit& riga, const QStringList& testi, const QString& nome, QStringList& tagli) {
    QStyleOptionFrame opzione;
    opzione.initFrom(&riga);
    opzione.rect = riga.rect();
    opzione.lineWidth = riga.hasFrame() ? riga.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &riga) : 0;
    const QRect contenuto =
        riga.style()->subElementRect(QStyle::SE_LineEditContents, &opzione, &riga).marginsRemoved(riga.textMargins());
    const int disponibili = contenuto.width() - 2 * 2;
    for (const QString& testo : testi) {
        const int necessari = riga.fontMetrics().horizontalAdvance(testo) + 1;
        if (necessari > disponibili)
            tagli << nome + ": " + Misura(testo, necessari, disponibili);
    }
}

bool CasellaDiCifre(const QLineEdit& riga) {
    const QWidget* controllo = riga.parentWidget();
    if (controllo && (controllo->inherits("velto::ControlloNumerico") || controllo->inherits("velto::Rebarfield")))
        return true;
    return riga.isReadOnly();
}

QStringList Voci(const QComboBox& elenco) {
    QStringList voci;
    for (int i = 0; i < elenco.count(); ++i) voci << elenco.itemText(i);
    return voci;
}

void ControllaElenco(const QComboBox& elenco, const QString& nome, QStringList& tagli) {
    if (elenco.isEditable()) {
        if (elenco.lineEdit())
            ControllaRiga(*elenco.lineEdit(), Voci(elenco), nome, tagli);
        return;
    }
    QStyleOptionComboBox opzione;
    opzione.initFrom(&elenco);
    opzione.editable = false;
    opzione.frame = elenco.hasFrame();
    opzione.subControls = QStyle::SC_All;
    const QRect campo =
        elenco.style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxEditField, &elenco);
    const int disponibili = campo.width() - 2;  // the label is drawn a pixel in on either side
    for (const QString& voce : Voci(elenco)) {
        const int necessari = elenco.fontMetrics().horizontalAdvance(voce);
        if (necessari > disponibili)
            tagli << nome + ": " + Misura(voce, necessari, disponibili);
    }
}

void ControllaEtichetta(const QLabel& etichetta, const QString& nome, QStringList& tagli) {
    if (etichetta.text().isEmpty())
        return;
    if (etichetta.wordWrap()) {
        const int necessari = etichetta.heightForWidth(etichetta.width());
        if (necessari > etichetta.height())
            tagli << nome + QString(": \"%1\": %2 px high in %3")
                                .arg(etichetta.text())
                                .arg(necessari)
                                .arg(etichetta.height());
        return;
    }
    const QSize necessari = etichetta.sizeHint();
    if (necessari.width() > etichetta.width())
        tagli << nome + ": " + Misura(etichetta.text(), necessari.width(), etichetta.width());
    if (necessari.height() > etichetta.height())
        tagli << nome + QString(": \"%1\": %2 px high in %3")
                            .arg(etichetta.text())
                            .arg(necessari.height())
                            .arg(etichetta.height());
}

// A push button's caption with the style's button margins and frame; a
// check box or option button with its indicator, as its size hint says.
void ControllaPulsante(const QAbstractButton& pulsante, const QString& nome, QStringList& tagli) {
    if (pulsante.text().isEmpty())
        return;
    int necessari = 0;
    if (qobject_cast<const QPushButton*>(&pulsante)) {
        QStyleOptionButton opzione;
        opzione.initFrom(&pulsante);
        const QStyle* stile = pulsante.style();
        necessari = pulsante.fontMetrics().size(Qt::TextShowMnemonic, pulsante.text()).width() +
                    stile->pixelMetric(QStyle::PM_ButtonMargin, &opzione, &pulsante) +
                    2 * stile->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &pulsante);
        if (!pulsante.icon().isNull())
            necessari += pulsante.iconSize().width() + 4;
    } else {
        necessari = pulsante.sizeHint().width();
    }
    if (necessari > pulsante.width())
        tagli << nome + ": " + Misura(pulsante.text(), necessari, pulsante.width());
}

void ControllaCornice(const QGroupBox& cornice, const QString& nome, QStringList& tagli) {
    if (cornice.title().isEmpty())
        return;
    QStyleOptionGroupBox opzione;
    opzione.initFrom(&cornice);
    opzione.text = cornice.title();
    opzione.lineWidth = 1;
    opzione.textAlignment = cornice.alignment();
    opzione.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (cornice.isCheckable())
        opzione.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (cornice.isFlat())
        opzione.features |= QStyleOptionFrame::Flat;
    const QRect titolo =
        cornice.style()->subControlRect(QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxLabel, &cornice);
    if (titolo.left() < 0 || titolo.right() > cornice.rect().right())
        tagli << nome + ": " + Misura(cornice.title(), titolo.right() + 1, cornice.width());
}

// The rows of a list, the cells of a table, against their column.
void ControllaVista(const QAbstractItemView& vista, const QString& nome, QStringList& tagli) {
    if (const auto* lista = qobject_cast<const QListWidget*>(&vista)) {
        const int disponibili = lista->viewport()->width();
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem* voce = lista->item(i);
            const int necessari = lista->visualItemRect(voce).isValid()
                                      ? lista->sizeHintForIndex(lista->model()->index(i, 0)).width()
                                      : 0;
            if (necessari > disponibili)
                tagli << nome + ": " + Misura(voce->text(), necessari, disponibili);
        }
    } else if (const auto* tabella = qobject_cast<const QTableWidget*>(&vista)) {
        for (int colonna = 0; colonna < tabella->columnCount(); ++colonna) {
            if (tabella->isColumnHidden(colonna))
                continue;
            const int disponibili = tabella->columnWidth(colonna);
            for (int riga = 0; riga < tabella->rowCount(); ++riga) {
                const QTableWidgetItem* cella = tabella->item(riga, colonna);
                if (!cella || cella->text().isEmpty())
                    continue;
                const int necessari = tabella->sizeHintForIndex(tabella->model()->index(riga, colonna)).width();
                if (necessari > disponibili)
                    tagli << nome + ": " + Misura(cella->text(), necessari, disponibili);
            }
        }
    }
}

// A control that reaches past its frame, or past the window.
void ControllaDentro(const QWidget& w, const QString& nome, QStringList& tagli) {
    const QWidget* genitore = w.parentWidget();
    if (genitore && !genitore->rect().contains(w.geometry()))
        tagli << nome + QString(": stands at %1,%2 %3x%4 outside its frame of %5x%6")
                            .arg(w.x())
                            .arg(w.y())
                            .arg(w.width())
                            .arg(w.height())
                            .arg(genitore->width())
                            .arg(genitore->height());
}

// Two controls of one frame that cover each other.
void ControllaSovrapposti(const std::vector<const QWidget*>& controlli, QStringList& tagli) {
    for (std::size_t i = 0; i < controlli.size(); ++i)
        for (std::size_t j = i + 1; j < controlli.size(); ++j) {
            const QWidget* a = controlli[i];
            const QWidget* b = controlli[j];
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                tagli << QString("%1 and %2 cover each other").arg(Descrizione(*a), Descrizione(*b));
        }
}

QString Rettangolo(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QString Descrizione(const QWidget& controllo) {
    QString nome = controllo.objectName();
    if (nome.isEmpty() || nome.startsWith("qt_")) {
        nome = controllo.metaObject()->className();
        QString testo;
        if (const auto* etichetta = qobject_cast<const QLabel*>(&controllo))
            testo = etichetta->text();
        else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(&controllo))
            testo = pulsante->text();
        else if (const auto* cornice = qobject_cast<const QGroupBox*>(&controllo))
            testo = cornice->title();
        if (!testo.isEmpty())
            nome += " \"" + testo.left(40) + "\"";
    }
    for (const QWidget* genitore = controllo.parentWidget(); genitore && !genitore->isWindow();
         genitore = genitore->parentWidget())
        if (!genitore->objectName().isEmpty() && !genitore->objectName().startsWith("qt_"))
            nome = genitore->objectName() + "/" + nome;
    return nome;
}

QStringList TestiTagliati(const QWidget& finestra) {
    QStringList tagli;
    const QString titolo = finestra.windowTitle();
    if (!titolo.isEmpty() && LarghezzaPerTitolo(titolo) > finestra.width())
        tagli << "title: " + Misura(titolo, LarghezzaPerTitolo(titolo), finestra.width());
    if (const QScreen* schermo = QGuiApplication::primaryScreen();
        schermo && !schermo->geometry().contains(finestra.frameGeometry()))
        tagli << "window: " + Rettangolo(finestra.frameGeometry()) + " outside the screen " +
                     Rettangolo(schermo->geometry());

    const std::vector<const QWidget*> controlli = Controlli(finestra);
    ControllaSovrapposti(controlli, tagli);
    for (const QWidget* w : controlli) {
        const QString nome = Descrizione(*w);
        ControllaDentro(*w, nome, tagli);
        if (const auto* riga = qobject_cast<const QLineEdit*>(w)) {
            if (CasellaDiCifre(*riga) && !qobject_cast<const QComboBox*>(riga->parentWidget()))
                ControllaRiga(*riga, {riga->displayText()}, nome, tagli);
        } else if (const auto* elenco = qobject_cast<const QComboBox*>(w)) {
            ControllaElenco(*elenco, nome, tagli);
        } else if (const auto* etichetta = qobject_cast<const QLabel*>(w)) {
            ControllaEtichetta(*etichetta, nome, tagli);
        } else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w)) {
            ControllaPulsante(*pulsante, nome, tagli);
        } else if (const auto* cornice = qobject_cast<const QGroupBox*>(w)) {
            ControllaCornice(*cornice, nome, tagli);
        } else if (const auto* vista = qobject_cast<const QAbstractItemView*>(w)) {
            ControllaVista(*vista, nome, tagli);
        }
    }
    // The inner box of a number, bar or list control belongs to its control.
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        const auto* riga = qobject_cast<const QLineEdit*>(w);
        if (!riga || !riga->isVisibleTo(&finestra) || DellaFinestra(*riga, finestra) ||
            !riga->parentWidget()->inherits("velto::ControlloBase") || !CasellaDiCifre(*riga))
            continue;
        ControllaRiga(*riga, {riga->displayText()}, Descrizione(*riga->parentWidget()), tagli);
    }
    return tagli;
}

QStringList NonCentrata(const QWidget& finestra) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return {};
    const QPoint scarto = finestra.frameGeometry().center() - schermo->geometry().center();
    if (std::abs(scarto.x()) <= 1 && std::abs(scarto.y()) <= 1)
        return {};
    return {QString("window at %1, not centred on the screen %2")
                .arg(Rettangolo(finestra.frameGeometry()), Rettangolo(schermo->geometry()))};
}

Posti PostiDeiControlli(const QWidget& finestra) {
    Posti posti;
    posti[&finestra] = {"window size", QRect(QPoint(), finestra.size())};
    for (const QWidget* w : Controlli(finestra))
        posti[w] = {Descrizione(*w), QRect(w->mapTo(&finestra, QPoint()), w->size())};
    return posti;
}

QStringList Spostati(const Posti& prima, const Posti& dopo) {
    QStringList spostati;
    for (const auto& [controllo, posto] : prima) {
        const auto ora = dopo.find(controllo);
        if (ora != dopo.end() && ora->second.rettangolo != posto.rettangolo)
            spostati << posto.descrizione + ": " + Rettangolo(posto.rettangolo) + " -> " +
                            Rettangolo(ora->second.rettangolo);
    }
    return spostati;
}

}  // namespace velto::test
