/*
 * Checks a window as shown for text that does not fit, controls that overlap or stick out,
 * captions not level with their box, and drawings whose texts collide with strokes; it can also
 * place the window against the screen and compare control positions between two moments.
 * TestiTagliati is the entry point. It takes the window's own controls from Controlli, runs the
 * checks between controls, then one check for each control chosen by its kind with qobject_cast,
 * then a second pass over the inner boxes of the program's own controls. Every check appends
 * readable messages to the caller's list, naming controls with Descrizione, and an empty list
 * means nothing was found. PostiDeiControlli takes a snapshot and Spostati compares two of them.
 */
#include "misure_finestra.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "finestra.h"
#include "lavagna.h"

namespace velto::test {

namespace {

// Controls that draw their own parts inside themselves: their inner widgets
// are theirs to place.
bool Composto(const QWidget& w) {
    // Controls whose children are parts placed by the control itself: scroll areas, combo boxes,
    // spin boxes and any class the meta-object reports as inheriting velto::ControlloBase, matched
    // by name.
    return qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || w.inherits("velto::ControlloBase");
}

// Whether `w` is a control of the window itself, not an inner part of one.
bool DellaFinestra(const QWidget& w, const QWidget& finestra) {
    // Walks up from the parent and stops below the window. Any composite ancestor on the way makes
    // `w` an inner part. A chain that never meets the window ends at null and counts as the
    // window's own.
    for (const QWidget* genitore = w.parentWidget(); genitore && genitore != &finestra;
         genitore = genitore->parentWidget())
        if (Composto(*genitore))
            return false;
    return true;
}

// findChildren searches recursively. Widgets that are windows of their own, and those hidden with
// respect to the window, are left out, so every check sees only what the window shows.
std::vector<const QWidget*> Controlli(const QWidget& finestra) {
    std::vector<const QWidget*> controlli;
    for (const QWidget* w : finestra.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(&finestra) && DellaFinestra(*w, finestra))
            controlli.push_back(w);
    return controlli;
}

// For example "\"12,50\": 64 px in 58": the text, the pixels it needs and the pixels it has.
QString Misura(const QString& testo, int necessari, int disponibili) {
    return QString("\"%1\": %2 px in %3").arg(testo).arg(necessari).arg(disponibili);
}

// A figure in a line box: the text, a pixel of caret, within the box's frame
// and its inner margins (QLineEdit draws 2 px in from its contents).
void ControllaRiga(const QLineEdit& riga, const QStringList& testi, const QString& nome, QStringList& tagli) {
    // Builds the frame option as QLineEdit builds it for painting, so that the style returns the
    // same contents rectangle the box draws in.
    QStyleOptionFrame opzione;
    opzione.initFrom(&riga);
    opzione.rect = riga.rect();
    opzione.lineWidth = riga.hasFrame() ? riga.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &riga) : 0;
    const QRect contenuto =
        riga.style()->subElementRect(QStyle::SE_LineEditContents, &opzione, &riga).marginsRemoved(riga.textMargins());
    // Example: contents 60 px wide leave 56 px. A figure 56 px wide plus its pixel of caret needs
    // 57 px and is reported.
    const int disponibili = contenuto.width() - 2 * 2;
    for (const QString& testo : testi) {
        const int necessari = riga.fontMetrics().horizontalAdvance(testo) + 1;
        if (necessari > disponibili)
            tagli << nome + ": " + Misura(testo, necessari, disponibili);
    }
}

// Only these line boxes are measured against the text they show: the inner box of a number or
// Rebarfield control, and any read-only box.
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

// The line box of an editable list is measured against every item, because any item can become its
// text. A non-editable list measures its items against the edit field the style gives it.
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
        // The item's bare advance, with no margin added, since the two pixels are already taken
        // from the room.
        const int necessari = elenco.fontMetrics().horizontalAdvance(voce);
        if (necessari > disponibili)
            tagli << nome + ": " + Misura(voce, necessari, disponibili);
    }
}

// The room a label lays its text out in, as it paints it: its contents
// within its margin and indent.
QRect SpazioDelTesto(const QLabel& etichetta) {
    // Follows QLabel's own painting. The margin comes off every side. A negative indent on a
    // framed label becomes half the width of an "x" less the margin.
    const int margine = etichetta.margin();
    QRect spazio = etichetta.contentsRect().adjusted(margine, margine, -margine, -margine);
    int rientro = etichetta.indent();
    if (rientro < 0 && etichetta.frameWidth())
        rientro = etichetta.fontMetrics().horizontalAdvance(u'x') / 2 - margine;
    // The indent applies only to the sides the alignment names. AlignLeft|AlignVCenter moves the
    // left edge alone, since AlignVCenter includes neither AlignTop nor AlignBottom.
    if (rientro > 0) {
        const Qt::Alignment allineamento = etichetta.alignment();
        if (allineamento & Qt::AlignLeft)
            spazio.setLeft(spazio.left() + rientro);
        if (allineamento & Qt::AlignRight)
            spazio.setRight(spazio.right() - rientro);
        if (allineamento & Qt::AlignTop)
            spazio.setTop(spazio.top() + rientro);
        if (allineamento & Qt::AlignBottom)
            spazio.setBottom(spazio.bottom() - rientro);
    }
    return spazio;
}

// A label that wraps its text: laid out in its room as it paints it, no word
// wider than the room (a word that does not fit is cut, not broken), no line
// below it, and in a text of several lines each line that the program set
// out in columns with runs of blanks ("TENS. COMPRESSIONE  --- NEGATIVE")
// shown whole.
void ControllaEtichettaACapo(const QLabel& etichetta, const QString& nome, QStringList& tagli) {
    const QRect spazio = SpazioDelTesto(etichetta);
    const QFontMetrics misure = etichetta.fontMetrics();
    // The wrapped text's bounding box. It comes out wider than the room only when some single word
    // cannot be broken to fit.
    const QRect testo = misure.boundingRect(spazio, int(etichetta.alignment()) | Qt::TextWordWrap, etichetta.text());
    if (testo.width() > spazio.width()) {
        QString parola;
        // Names the first word wider than the room in the message. Words are split on any run of
        // whitespace.
        for (const QString& p : etichetta.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            if (misure.horizontalAdvance(p) > spazio.width() && parola.isEmpty())
                parola = p;
        tagli << nome + QString(": \"%1\": the word \"%2\" takes %3 px in %4")
                            .arg(etichetta.text(), parola)
                            .arg(misure.horizontalAdvance(parola))
                            .arg(spazio.width());
    }
    // A wrapped text taller than its room loses its last lines.
    if (testo.height() > spazio.height())
        tagli
            << nome +
                   QString(": \"%1\": %2 px high in %3").arg(etichetta.text()).arg(testo.height()).arg(spazio.height());
    // A line wraps as soon as its advance, fractions of a pixel included,
    // passes the room.
    static const QRegularExpression kColonne("\\S {2,}\\S");
    // Fractional metrics, because an integer advance could hide a line that passes the room by
    // part of a pixel and wraps. qCeil rounds the figure up in the message.
    const QFontMetricsF precise(etichetta.font(), &etichetta);
    // The column check applies only to texts of more than one line, and only to lines that contain
    // a non-blank, two or more spaces and another non-blank.
    const QStringList righe = etichetta.text().split('\n');
    for (const QString& riga : righe)
        if (righe.size() > 1 && riga.contains(kColonne) && precise.horizontalAdvance(riga) > spazio.width())
            tagli << nome + ": a line set out in columns wraps: " +
                         Misura(riga, qCeil(precise.horizontalAdvance(riga)), spazio.width());
}

void ControllaEtichetta(const QLabel& etichetta, const QString& nome, QStringList& tagli) {
    if (etichetta.text().isEmpty())
        return;
    // A wrapping label gets the layout checks above. One that does not wrap is checked against its
    // size hint, which includes its margin, indent and frame.
    if (etichetta.wordWrap()) {
        ControllaEtichettaACapo(etichetta, nome, tagli);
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

// A text the program writes in a read-only box: every line laid out in the
// box as it shows it, broken only between words, and the whole text in
// sight without a scroll bar, nor an empty one beside it.
void ControllaTestoFisso(const QAbstractScrollArea& area, const QTextDocument& documento, const QString& nome,
                         QStringList& tagli) {
    const QString testo = documento.toPlainText();
    if (testo.isEmpty())
        return;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next()) {
        // The call is needed for its side effect. Until it runs, the block may have no lines, and
        // lineCount would find nothing to check.
        documento.documentLayout()->blockBoundingRect(blocco);  // lays the block out
        const QTextLayout* righe = blocco.layout();
        // The first line starts the block, so checking starts at the second. Example: "ABCDEF"
        // broken after "ABC" gives a start of 3. Both 'C' and 'D' are not blanks, so the break
        // falls inside a word and is reported with up to 12 characters from there.
        for (int i = 1; righe && i < righe->lineCount(); ++i) {
            const int inizio = righe->lineAt(i).textStart();
            if (inizio > 0 && !blocco.text().at(inizio - 1).isSpace() && !blocco.text().at(inizio).isSpace())
                tagli << nome + QString(": \"%1\" breaks a word at \"%2\"")
                                    .arg(blocco.text(), blocco.text().mid(inizio, 12));
        }
    }
    // A maximum above zero means the text is taller than the viewport. When nothing needs
    // scrolling, a vertical bar still on screen is reported on its own account.
    if (area.verticalScrollBar()->maximum() > 0)
        tagli << nome + QString(": \"%1\" needs a vertical scroll bar in %2 px")
                            .arg(testo.left(60))
                            .arg(area.viewport()->height());
    else if (area.verticalScrollBar()->isVisible())
        tagli << nome + QString(": \"%1\" shows a vertical scroll bar with nothing to scroll").arg(testo.left(60));
    // Only the horizontal bar's need is checked. A visible horizontal bar with nothing to scroll
    // is not reported.
    if (area.horizontalScrollBar()->maximum() > 0)
        tagli << nome + QString(": \"%1\" needs a horizontal scroll bar in %2 px")
                            .arg(testo.left(60))
                            .arg(area.viewport()->width());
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
        // Rebuilds a push button's width from its parts: caption with mnemonic handling, the
        // style's button margin and a frame on either side. An icon adds its width plus 4 px.
        necessari = pulsante.fontMetrics().size(Qt::TextShowMnemonic, pulsante.text()).width() +
                    stile->pixelMetric(QStyle::PM_ButtonMargin, &opzione, &pulsante) +
                    2 * stile->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &pulsante);
        if (!pulsante.icon().isNull())
            necessari += pulsante.iconSize().width() + 4;
    } else {
        // Check boxes and option buttons take their size hint, which includes the indicator and
        // its spacing.
        necessari = pulsante.sizeHint().width();
    }
    if (necessari > pulsante.width())
        tagli << nome + ": " + Misura(pulsante.text(), necessari, pulsante.width());
}

void ControllaCornice(const QGroupBox& cornice, const QString& nome, QStringList& tagli) {
    if (cornice.title().isEmpty())
        return;
    // Asks the style where it puts the title, with the same options the group box paints with. A
    // title rect that starts left of the box or ends past its right edge is cut. The message gives
    // right()+1 as the width needed.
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
    // For a list, only items with a valid visual rectangle are measured, and others count as
    // needing 0 px. Each row is compared with the viewport's width.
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
        // For a table, hidden columns, missing cells and empty cells are skipped. Each remaining
        // cell's size hint is compared with its column's width.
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
    // The geometry is in the parent's coordinates, so it is compared with the parent's own rect. A
    // control with no parent is not checked.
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
    // Each pair is compared once, and only pairs with the same parent. QRect::intersects needs a
    // shared area, so a control that ends where the next begins is not reported.
    for (std::size_t i = 0; i < controlli.size(); ++i)
        for (std::size_t j = i + 1; j < controlli.size(); ++j) {
            const QWidget* a = controlli[i];
            const QWidget* b = controlli[j];
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                tagli << QString("%1 and %2 cover each other").arg(Descrizione(*a), Descrizione(*b));
        }
}

// A box the user writes a name in: a place name of fifteen letters, or as
// many as the box takes, shows whole.
void ControllaNome(const QLineEdit& riga, const QString& nome, QStringList& tagli) {
    // The length limit is the parent control's LunghezzaMax property. A limit of 6 checks
    // "Reggio". A limit over 15 checks the whole name. A missing, zero or negative limit leaves an
    // empty sample and nothing is checked.
    const int lunghezza = riga.parentWidget()->property("LunghezzaMax").toInt();
    const QString campione = QString("Reggio Calabria").left(std::max(0, lunghezza));
    if (!campione.isEmpty())
        ControllaRiga(riga, {campione}, nome, tagli);
}

// The kinds of control that can stand as the box of a caption's row.
bool CasellaDelRigo(const QWidget& w) {
    return w.inherits("velto::ControlloBase") || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QCheckBox*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w);
}

// A caption of one line and the box of its row, the nearest on its right that
// shares some of its height: the caption's text stands level with the box,
// within a quarter of the box's height. Two captions of one frame may share a
// box of their frame that stands between them.
void ControllaRighe(const std::vector<const QWidget*>& controlli, const QWidget& finestra, QStringList& tagli) {
    // Window coordinates, so that a caption and a box inside different frames can be compared.
    const auto posto = [&finestra](const QWidget* w) { return QRect(w->mapTo(&finestra, QPoint()), w->size()); };
    std::vector<std::tuple<const QLabel*, QRect, const QWidget*>> coppie;
    for (const QWidget* w : controlli) {
        const auto* etichetta = qobject_cast<const QLabel*>(w);
        // Only one-line captions with visible text take part. Wrapped or multi-line labels have no
        // single row to sit level with.
        if (!etichetta || etichetta->text().trimmed().isEmpty() || etichetta->wordWrap() ||
            etichetta->text().contains('\n'))
            continue;
        // The rectangle of the text itself inside the label's room, placed by its alignment, not
        // the whole label. It is then moved into window coordinates.
        const QRect testo = etichetta->style()
                                ->itemTextRect(etichetta->fontMetrics(), SpazioDelTesto(*etichetta),
                                               int(etichetta->alignment()), true, etichetta->text())
                                .translated(posto(etichetta).topLeft());
        const QWidget* accanto = nullptr;
        int distanza = 0;
        for (const QWidget* c : controlli) {
            const QRect r = posto(c);
            const int scarto = r.left() - testo.right();
            // A candidate starts at or right of the text's end, no farther than four text heights,
            // and overlaps the text vertically. Example: with a text 13 px high the gap may reach
            // 52 px.
            if (!CasellaDelRigo(*c) || scarto < 0 || scarto > 4 * testo.height() || r.bottom() < testo.top() ||
                r.top() > testo.bottom())
                continue;
            // The nearest candidate wins. On a tie, the one found first in the list stays.
            if (!accanto || scarto < distanza) {
                accanto = c;
                distanza = scarto;
            }
        }
        if (accanto)
            coppie.emplace_back(etichetta, testo, accanto);
    }
    for (const auto& coppia : coppie) {
        // Named copies, not a structured binding: Clang 14 cannot capture those.
        const QLabel* etichetta = std::get<0>(coppia);
        const QRect& testo = std::get<1>(coppia);
        const QWidget* casella = std::get<2>(coppia);
        // Another caption of the same frame, paired with the same box, which also lies in that
        // frame. A caption with such a partner is exempt from the level check.
        const auto condivisa = [&](const auto& altra) {
            return std::get<0>(altra) != etichetta && std::get<2>(altra) == casella &&
                   std::get<0>(altra)->parentWidget() == etichetta->parentWidget() &&
                   casella->parentWidget() == etichetta->parentWidget();
        };
        const QRect r = posto(casella);
        // Integer quarter of the box height. A 24 px box allows centres 6 px apart and reports 7.
        // A 23 px box allows 5.
        if (std::abs(testo.center().y() - r.center().y()) > r.height() / 4 &&
            std::none_of(coppie.begin(), coppie.end(), condivisa))
            tagli << Descrizione(*etichetta) + QString(" \"%1\" stands at y %2, its row's %3 at y %4")
                                                   .arg(etichetta->text())
                                                   .arg(testo.center().y())
                                                   .arg(Descrizione(*casella))
                                                   .arg(r.center().y());
    }
}

// How far `punto` lies from `rettangolo` (0 inside it).
double Distanza(const QPointF& punto, const QRectF& rettangolo) {
    // Zero inside the rectangle. Outside it, each axis measures only the overshoot on the side the
    // point lies, for example 3 px left and 4 px above give 5.
    const double dx = std::max({rettangolo.left() - punto.x(), 0.0, punto.x() - rettangolo.right()});
    const double dy = std::max({rettangolo.top() - punto.y(), 0.0, punto.y() - rettangolo.bottom()});
    return std::hypot(dx, dy);
}

// Whether `linea` leads to the text whose ink is `inchiostro`: it comes
// nearest the text at one of its ends, a few pixels off at most, and draws
// nearer on its way there. A line that runs along the text or across it
// comes nearest somewhere between its ends.
bool Richiamo(const QLineF& linea, const QRectF& inchiostro) {
    constexpr double kVicino = 8;
    // Samples the line every half pixel to find its nearest approach to the text. A 10 px line
    // gives 20 steps, and a zero-length line still gives one.
    const int passi = std::max(1, static_cast<int>(std::ceil(linea.length() / 0.5)));
    double minima = Distanza(linea.p1(), inchiostro);
    for (int k = 1; k <= passi; ++k) minima = std::min(minima, Distanza(linea.pointAt(double(k) / passi), inchiostro));
    // Tries each end of the line as the end that reaches the text.
    for (const QLineF& verso : {linea, QLineF(linea.p2(), linea.p1())}) {
        const double fine = Distanza(verso.p2(), inchiostro);
        const QPointF prima = verso.pointAt(std::max(0.0, 1 - kVicino / verso.length()));
        // The end lies within 8 px, is within 0.25 px of the line's nearest approach, and the
        // point 8 px back is at least 2 px farther. For a line shorter than 8 px, the point back
        // is its start.
        if (fine <= kVicino && fine <= minima + 0.25 && Distanza(prima, inchiostro) >= fine + 2)
            return true;
    }
    return false;
}

// A drawing's texts as painted: inside the surface, a few pixels clear of each
// other, and no stroke across the ink of their glyphs, solid, dashed or
// dotted. A leader stops a few pixels before its text: one that runs on into
// the text reads as a sign ("-6,03").
void ControllaDisegno(const Lavagna& lavagna, const QString& nome, QStringList& tagli) {
    // A mark with a non-empty text is a text, whose glyph outline is its shape. Any other mark is
    // a stroke.
    const std::vector<Lavagna::Segno>& segni = lavagna.Segni();
    const QRectF superficie(QPointF(), lavagna.Immagine().size());
    constexpr double kStacco = 2;
    const auto dove = [](const QRectF& r) {
        return QString("%1,%2 %3x%4")
            .arg(qRound(r.x()))
            .arg(qRound(r.y()))
            .arg(qRound(r.width()))
            .arg(qRound(r.height()));
    };
    for (std::size_t i = 0; i < segni.size(); ++i) {
        const Lavagna::Segno& testo = segni[i];
        if (testo.testo.isEmpty())
            continue;
        const QRectF inchiostro = testo.sagoma.boundingRect();
        // The ink grown by 2 px on each side. Texts and leaders must stay outside it.
        const QRectF staccato = inchiostro.adjusted(-kStacco, -kStacco, kStacco, kStacco);
        if (!superficie.contains(inchiostro))
            tagli << nome + QString(": \"%1\" runs off the drawing").arg(testo.testo);
        for (std::size_t j = 0; j < segni.size(); ++j) {
            const Lavagna::Segno& altro = segni[j];
            if (!altro.testo.isEmpty()) {
                // The j > i condition reports each pair of texts once.
                if (j > i && staccato.intersects(altro.sagoma.boundingRect()))
                    tagli << nome + QString(": \"%1\" and \"%2\" run into each other").arg(testo.testo, altro.testo);
                continue;
            }
            // A leader only has to stop clear of the grown ink. Any other stroke fails only when
            // it touches the ink itself, so strokes passing within 2 px are allowed.
            if (!altro.linea.isNull() && Richiamo(altro.linea, inchiostro)) {
                if (altro.sagoma.intersects(staccato))
                    tagli << nome + QString(": the leader at %1 ends on \"%2\", with no gap before it")
                                        .arg(dove(altro.sagoma.boundingRect()), testo.testo);
            } else if (altro.sagoma.intersects(inchiostro)) {
                tagli << nome + QString(": \"%1\" stands over a line of the drawing at %2")
                                    .arg(testo.testo, dove(altro.sagoma.boundingRect()));
            }
        }
    }
}

QString Rettangolo(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QString Descrizione(const QWidget& controllo) {
    // Names a control by its object name. An empty name, or one Qt gives its own parts ("qt_"),
    // becomes the class name plus up to 40 characters of its text or title.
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
    // Prefixes each named ancestor below the window, joined by "/", for example "fraDati/QLabel
    // \"Luce:\"".
    for (const QWidget* genitore = controllo.parentWidget(); genitore && !genitore->isWindow();
         genitore = genitore->parentWidget())
        if (!genitore->objectName().isEmpty() && !genitore->objectName().startsWith("qt_"))
            nome = genitore->objectName() + "/" + nome;
    return nome;
}

QStringList DifettiDelDisegno(const Lavagna& lavagna) {
    QStringList difetti;
    // The drawing checks alone, under the drawing's own description.
    ControllaDisegno(lavagna, Descrizione(lavagna), difetti);
    return difetti;
}

QStringList TestiTagliati(const QWidget& finestra) {
    QStringList tagli;
    const QString titolo = finestra.windowTitle();
    // The title is measured with LarghezzaPerTitolo against the window's width. FuoriDalloSchermo
    // adds nothing when the window is on screen.
    if (!titolo.isEmpty() && LarghezzaPerTitolo(titolo) > finestra.width())
        tagli << "title: " + Misura(titolo, LarghezzaPerTitolo(titolo), finestra.width());
    tagli << FuoriDalloSchermo(finestra);

    const std::vector<const QWidget*> controlli = Controlli(finestra);
    ControllaSovrapposti(controlli, tagli);
    ControllaRighe(controlli, finestra, tagli);
    for (const QWidget* w : controlli) {
        const QString nome = Descrizione(*w);
        ControllaDentro(*w, nome, tagli);
        if (const auto* lavagna = qobject_cast<const Lavagna*>(w))
            ControllaDisegno(*lavagna, nome, tagli);
        // QPlainTextEdit and QTextEdit are separate branches, and only read-only ones are checked,
        // as text the program writes. A line box is measured only as a box of digits, and never as
        // a list's own edit, which ControllaElenco checks.
        if (const auto* testo = qobject_cast<const QPlainTextEdit*>(w)) {
            if (testo->isReadOnly())
                ControllaTestoFisso(*testo, *testo->document(), nome, tagli);
        } else if (const auto* testo = qobject_cast<const QTextEdit*>(w)) {
            if (testo->isReadOnly())
                ControllaTestoFisso(*testo, *testo->document(), nome, tagli);
        } else if (const auto* riga = qobject_cast<const QLineEdit*>(w)) {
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
            !riga->parentWidget()->inherits("velto::ControlloBase"))
            continue;
        if (CasellaDiCifre(*riga))
            ControllaRiga(*riga, {riga->displayText()}, Descrizione(*riga->parentWidget()), tagli);
        else if (riga->parentWidget()->inherits("velto::Linefield"))
            ControllaNome(*riga, Descrizione(*riga->parentWidget()), tagli);
    }
    return tagli;
}

QStringList FuoriDalloSchermo(const QWidget& finestra) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // Available geometry leaves out the space the platform reserves, and the frame geometry
    // includes the window's decoration. Without a primary screen nothing is reported.
    if (!schermo || schermo->availableGeometry().contains(finestra.frameGeometry()))
        return {};
    return {"window: " + Rettangolo(finestra.frameGeometry()) + " outside the screen " +
            Rettangolo(schermo->availableGeometry())};
}

QStringList NonCentrata(const QWidget& finestra) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return {};
    // Compared with the screen's full geometry, not the available part. An offset of up to one
    // pixel on each axis passes.
    const QPoint scarto = finestra.frameGeometry().center() - schermo->geometry().center();
    if (std::abs(scarto.x()) <= 1 && std::abs(scarto.y()) <= 1)
        return {};
    return {QString("window at %1, not centred on the screen %2")
                .arg(Rettangolo(finestra.frameGeometry()), Rettangolo(schermo->geometry()))};
}

Posti PostiDeiControlli(const QWidget& finestra) {
    Posti posti;
    // The window itself is entered with its size only, so a window that moves but keeps its size
    // counts as unchanged. Controls are entered in window coordinates.
    posti[&finestra] = {"window size", QRect(QPoint(), finestra.size())};
    for (const QWidget* w : Controlli(finestra))
        posti[w] = {Descrizione(*w), QRect(w->mapTo(&finestra, QPoint()), w->size())};
    return posti;
}

QStringList Spostati(const Posti& prima, const Posti& dopo) {
    QStringList spostati;
    // Only controls present in both snapshots are compared. A control that appears or goes away is
    // not reported.
    for (const auto& [controllo, posto] : prima) {
        const auto ora = dopo.find(controllo);
        if (ora != dopo.end() && ora->second.rettangolo != posto.rettangolo)
            spostati << posto.descrizione + ": " + Rettangolo(posto.rettangolo) + " -> " +
                            Rettangolo(ora->second.rettangolo);
    }
    return spostati;
}

}  // namespace velto::test
