/*
 * Finds the texts of a window that need more pixels than they are given and reports each with the
 * number missing. Cerca walks the visible child widgets, chooses a measurement by widget type and
 * lets one Raccolta gather the results. Labels, buttons, group boxes, tabs and combo boxes go
 * through Misura, which first cuts the room by what the parents let show; header sections, cells
 * and the dialog title make their own comparison. The current geometry is measured, so the window
 * must already have the layout and size to be judged.
 */
#include "forms/TestiTagliati.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>

namespace TestiTagliati {

namespace {

// The part of `w` that its parents let show, in w's coordinates. Inside a
// scroll area only the parents up to its view cut: the rest is scrolled to.
QRect Visibile(const QWidget* w, const QWidget* finestra)
{
    // spostamento is where the corner of w lies in the parent being examined, so moving that
    // parent's rectangle by its negative brings it into w's coordinates. For w at x 80 and 50 wide
    // in a parent 100 wide, the parent covers -80 to 19 and 20 pixels of w remain.
    QRect r = w->rect();
    QPoint spostamento;
    for (const QWidget* c = w; c != finestra && !c->isWindow() && c->parentWidget();) {
        spostamento += c->pos();
        const QWidget* padre = c->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(padre->parentWidget());
        if (area && area->viewport() == padre) break;
        r = r.intersected(padre->rect().translated(-spostamento));
        c = padre;
    }
    return r;
}

// Climbs to the nearest widget with a name, so an unnamed label is reported under the frame or
// window that holds it. The class name serves when nothing up the chain is named.
QString Nome(const QWidget* w)
{
    for (const QWidget* c = w; c; c = c->parentWidget())
        if (!c->objectName().isEmpty()) return c->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

// State of one search: the measuring methods append to tagli, which Cerca returns. A null window
// may be given to the constructor but not to the measurements, which read it.
class Raccolta {
public:
    explicit Raccolta(const QWidget* f) : finestra_(f) {}

    // `necessario` pixels of text against the room `stanza` gives once the
    // parents have cut it.
    void Misura(const QWidget* w, const QString& testo, int necessario, const QRect& stanza, bool altezza = false,
                int necessarioAlto = 0)
    {
        const QRect r = stanza.intersected(Visibile(w, finestra_));
        // An invalid rectangle can have a negative width; counting it as 0 keeps the shortfall
        // from exceeding the text's own need.
        int manca = necessario - qMax(0, r.width());
        // Only the larger shortfall is reported: 4 pixels missing across and 7 down give 7.
        if (altezza) manca = qMax(manca, necessarioAlto - qMax(0, r.height()));
        if (manca > 0) tagli << Taglio{finestra_->objectName(), Nome(w), testo, manca};
    }

    void Etichetta(const QLabel* l)
    {
        // A null pixmap has cache key 0, so any other key means the label shows a picture.
        if (l->text().isEmpty() || l->pixmap().cacheKey() != 0) return;
        if (l->wordWrap()) {
            // The longest word on one line, and every line in the height.
            const QRect v = Visibile(l, finestra_);
            const QSize minimo = l->minimumSizeHint();
            Misura(l, l->text(), minimo.width(), l->rect(), true, l->heightForWidth(qMax(1, v.width())));
            return;
        }
        // The size hint includes the label's margins and frame, so it is compared with the whole
        // rectangle, not just the contents.
        const QSize s = l->sizeHint();
        Misura(l, l->text(), s.width(), l->rect(), true, s.height());
    }

    template <class Pulsante>
    static QStyleOptionButton Opzioni(const Pulsante* b)
    {
        // The style works out its rectangles from this option alone, so it must describe the
        // button as it stands: initFrom copies size, state and font metrics, and the rest is added
        // by hand.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        return opt;
    }

    template <class Pulsante>
    void Scelta(const Pulsante* b, QStyle::SubElement contenuto)
    {
        if (b->text().isEmpty()) return;
        const QStyleOptionButton opt = Opzioni(b);
        // What the style leaves for text and icon beside the indicator. Only the width is compared
        // here.
        const QRect stanza = b->style()->subElementRect(contenuto, &opt, b);
        Misura(b, b->text(), Larghezza(b, opt), stanza);
    }

    void Pulsante(const QPushButton* b)
    {
        if (b->text().isEmpty()) return;
        QStyleOptionButton opt = Opzioni(b);
        // A style may reserve space for a default button's frame or a menu arrow, so these
        // features must be set before the contents rectangle is asked for.
        if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->menu()) opt.features |= QStyleOptionButton::HasMenu;
        const QRect stanza = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QSize testo = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
        Misura(b, b->text(), Larghezza(b, opt), stanza, true, testo.height());
    }

    void Riquadro(const QGroupBox* g)
    {
        if (g->title().isEmpty()) return;
        // The style places the title according to alignment, check box and flatness, so these are
        // all set before its rectangle is requested.
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The title may run to the frame's right edge.
        const QRect stanza(titolo.left(), titolo.top(), g->width() - titolo.left(), titolo.height());
        Misura(g, g->title(), g->fontMetrics().size(Qt::TextShowMnemonic, g->title()).width(), stanza);
    }

    void Schede(const QTabBar* t)
    {
        const int spazio = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || t->tabText(i).isEmpty()) continue;
            int necessario = t->fontMetrics().size(Qt::TextShowMnemonic, t->tabText(i)).width() + spazio;
            if (!t->tabIcon(i).isNull()) necessario += t->iconSize().width() + 4;
            // The need is raised to the tab's own width so that a partly hidden tab is reported
            // even when its text is short. A text needing 60 in a tab 80 wide, with 50 inside the
            // bar, gives 80 - 50 = 30 missing.
            const QRect r = t->tabRect(i);
            // A tab pushed out of the bar (to be scrolled to) counts as cut.
            Misura(t, t->tabText(i), qMax(necessario, r.width()), r);
        }
    }

    void Intestazioni(const QHeaderView* h)
    {
        const QAbstractItemModel* m = h->model();
        if (!m || h->orientation() != Qt::Horizontal) return;
        // s is the logical section, the number that the model and the size calls both expect, so
        // columns moved by the user need no mapping.
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0) continue;
            const QString testo = m->headerData(s, Qt::Horizontal).toString();
            if (testo.isEmpty()) continue;
            QStyleOptionHeader opt;
            opt.initFrom(h);
            opt.section = s;
            opt.text = testo;
            // A header is drawn bold while its column holds the selected
            // row: measured bold, as the view itself measures it.
            const QVariant v = m->headerData(s, Qt::Horizontal, Qt::FontRole);
            QFont f = v.canConvert<QFont>() ? v.value<QFont>() : h->font();
            f.setBold(true);
            opt.fontMetrics = QFontMetrics(f);
            // The arrow can widen the need of the section it is drawn in, so it is set for that
            // one alone.
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
                opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                   : QStyleOptionHeader::SortUp;
            const int necessario = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
            // The style's width already counts the header's margins and arrow, hence the
            // comparison with the full section.
            const int manca = necessario - h->sectionSize(s);
            if (manca > 0) tagli << Taglio{finestra_->objectName(), Nome(h), testo, manca};
        }
    }

    // The cells of the rows a grid or list shows whole that hold a number,
    // a date or a time: one cut there would hide a digit. Free text may
    // end in an ellipsis, as grids show it.
    void Celle(const QAbstractItemView* v)
    {
        const QAbstractItemModel* m = v->model();
        if (!m) return;
        // Needs at least one digit and allows only digits, spaces, signs and separators besides:
        // 1.250,00 and 12:30 match, while 3 kg and a lone dash do not.
        static const QRegularExpression cifre(QStringLiteral("^[-+\\s.,:/%]*\\d[-+\\d\\s.,:/%]*$"));
        const QHeaderView* testa = nullptr;
        bool aCapo = false;
        if (const auto* t = qobject_cast<const QTableView*>(v)) {
            testa = t->horizontalHeader();
            aCapo = t->wordWrap();
        } else if (const auto* a = qobject_cast<const QTreeView*>(v)) {
            testa = a->header();
            aCapo = a->wordWrap();
        }
        // Column widths come from the header, so a view that is neither a table nor a tree, such
        // as a plain list, is not measured.
        if (!testa) return;
        const QRect vista = v->viewport()->rect();
        // The gap Qt's common style keeps on each side of an item's text; it is taken off twice
        // below.
        const int margine = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        // Only rows directly under the root index are visited; in a tree, the children of a row
        // are not.
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                if (testa->isSectionHidden(c) || testa->sectionSize(c) == 0) continue;
                const QModelIndex i = m->index(r, c, v->rootIndex());
                // In viewport coordinates, like vista, so the two can be compared directly. A
                // hidden row gives an empty rectangle.
                const QRect cella = v->visualRect(i);
                // A row scrolled out of the view, wholly or in part, is reached by scrolling.
                if (cella.isEmpty() || cella.top() < vista.top() || cella.bottom() > vista.bottom()) continue;
                auto* delegato = qobject_cast<QStyledItemDelegate*>(v->itemDelegateForIndex(i));
                if (!delegato) continue;
                QStyleOptionViewItem opt;
                opt.initFrom(v);
                opt.font = v->font();
                opt.fontMetrics = v->fontMetrics();
                opt.rect = cella;
                if (aCapo) opt.features |= QStyleOptionViewItem::WrapText;
                Opzioni(delegato, &opt, i);
                // opt.text is the text as the delegate formats it, not the raw model value, so
                // both the pattern and the width apply to what is drawn. The delegate may also
                // have replaced the font, which is why the metrics are taken from opt.
                if (opt.text.isEmpty() || !cifre.match(opt.text).hasMatch()) continue;
                const QRect spazio = v->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, v);
                // The part a parent or the view's edge lets show.
                const QRect visibile = spazio.intersected(vista);
                // A text 70 wide in 60 visible pixels with a margin of 3 has 60 - 6 = 54 to use,
                // so 16 are missing.
                const int manca = opt.fontMetrics.horizontalAdvance(opt.text) - (visibile.width() - 2 * margine);
                if (manca > 0) tagli << Taglio{finestra_->objectName(), Nome(v), opt.text, manca};
            }
        }
    }

    // A list shows one item closed: each item, as it may be chosen, in the
    // room of the edit field.
    void Lista(const QComboBox* c)
    {
        // An editable list shows its text in a line edit, which scrolls.
        if (c->isEditable()) return;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = false;
        opt.frame = c->hasFrame();
        opt.subControls = QStyle::SC_All;
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        // Each item too wide is reported separately, so one list can yield several entries.
        for (int i = 0; i < c->count(); ++i) {
            const QString testo = c->itemText(i);
            if (testo.isEmpty()) continue;
            int necessario = c->fontMetrics().horizontalAdvance(testo) + 2;
            if (!c->itemIcon(i).isNull()) necessario += c->iconSize().width() + 4;
            Misura(c, testo, necessario, campo);
        }
    }

    // The window's own title, drawn by the window system in the title bar
    // beside its icon and three buttons (about one bar's height each).
    void Titolo(const QWidget* w)
    {
        const QString testo = w->windowTitle();
        // A widget embedded in another is not a window and has no title bar of its own.
        if (testo.isEmpty() || !w->isWindow()) return;
        QFont f = w->font();
        f.setBold(true);
        const int barra = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
        // Four bar heights cover the icon and three buttons, each taken as at least 20 pixels. A
        // title 200 wide with a bar of 30 needs 200 + 120 = 320.
        const int necessario = QFontMetrics(f).horizontalAdvance(testo) + 4 * qMax(barra, 20);
        const int manca = necessario - w->frameGeometry().width();
        if (manca > 0) tagli << Taglio{finestra_->objectName(), Nome(w), testo, manca};
    }

    QList<Taglio> tagli;

private:
    // The delegate's own view of a cell: text, font, check box, decoration.
    struct Delegato : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    static void Opzioni(QStyledItemDelegate* d, QStyleOptionViewItem* opt, const QModelIndex& i)
    {
        static_cast<Delegato*>(d)->initStyleOption(opt, i);
    }

    static int Larghezza(const QWidget* w, const QStyleOptionButton& opt)
    {
        // The mnemonic flag leaves the ampersand of a shortcut out of the width: &Salva measures
        // as Salva.
        int l = w->fontMetrics().size(Qt::TextShowMnemonic, opt.text).width();
        if (!opt.icon.isNull()) l += opt.iconSize.width() + 4;
        return l;
    }

    const QWidget* finestra_;
};

} // namespace

QList<Taglio> Cerca(const QWidget* finestra)
{
    Raccolta r(finestra);
    if (!finestra) return r.tagli;
    if (qobject_cast<const QDialog*>(finestra)) r.Titolo(finestra);
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(finestra)) continue;
        // The order of the tests matters for headers: QHeaderView is itself a QAbstractItemView,
        // so tested later it would go to Celle, which finds no table or tree in it and measures
        // nothing. A type not named in the chain is passed over.
        if (const auto* l = qobject_cast<const QLabel*>(w))
            r.Etichetta(l);
        else if (const auto* c = qobject_cast<const QCheckBox*>(w))
            r.Scelta(c, QStyle::SE_CheckBoxContents);
        else if (const auto* o = qobject_cast<const QRadioButton*>(w))
            r.Scelta(o, QStyle::SE_RadioButtonContents);
        else if (const auto* b = qobject_cast<const QPushButton*>(w))
            r.Pulsante(b);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            r.Riquadro(g);
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            r.Schede(t);
        else if (const auto* h = qobject_cast<const QHeaderView*>(w))
            r.Intestazioni(h);
        else if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
            r.Celle(v);
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            r.Lista(c);
    }
    return r.tagli;
}

QString Descrizione(const Taglio& t)
{
    return QStringLiteral("%1 %2 \"%3\" (mancano %4 pixel)").arg(t.finestra, t.controllo, t.testo).arg(t.manca);
}

} // namespace TestiTagliati
