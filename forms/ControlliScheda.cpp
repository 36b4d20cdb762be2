/*
 * Builds the controls of a data sheet measured in twips, gives them a few shared behaviours and
 * reads back a grid's current row. The factories pass the given widget on as parent and place what
 * is visible through Geo, which turns twips into pixels. Some helpers depend on each other:
 * SvuotaCampi knows a value label by the frame that Valore draws, and ImpostaColonne needs the
 * ModelloRecordset that Griglia installs.
 */
#include "forms/ControlliScheda.h"

#include "core/ModelloRecordset.h"
#include "core/Immagini.h"
#include "core/modFunzioni.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using modFunzioni::Px;

namespace ControlliScheda {

namespace {

class CancellaScelta : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The type is tested first because the cast to QKeyEvent is valid only for key events.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
            if (auto* c = qobject_cast<QComboBox*>(o)) {
                c->setCurrentIndex(-1);
                // Returning true consumes the key, so the list does not handle it as well.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void Geo(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

usrText* Campo(const QString& nome, QWidget* padre, int left, int top, int width)
{
    auto* t = new usrText(padre);
    t->setObjectName(nome);
    Geo(t, left, top, width, AltezzaCampo);
    return t;
}

usrText* CampoNascosto(const QString& nome, QWidget* padre)
{
    auto* t = new usrText(padre);
    t->setObjectName(nome);
    t->hide();
    return t;
}

QLabel* Etichetta(const QString& testo, QWidget* padre, int left, int top, int width, int height)
{
    auto* l = new QLabel(testo, padre);
    // The default height of 270 is below 300 and stays on one line; a caption 600 high wraps.
    l->setWordWrap(height > AltezzaCampo);
    Geo(l, left, top + 30, width, height);
    return l;
}

QLabel* Valore(const char* nome, QWidget* padre, int left, int top, int width)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nome));
    // The frame is also the mark SvuotaCampi looks for: without it an old value would stay on
    // screen.
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Geo(l, left, top, width, AltezzaCampo);
    return l;
}

QGroupBox* Riquadro(const char* nome, const QString& titolo, QWidget* padre, int left, int top, int width, int height)
{
    auto* g = new QGroupBox(titolo, padre);
    g->setObjectName(QString::fromLatin1(nome));
    Geo(g, left, top, width, height);
    return g;
}

QFrame* Cornice(const char* nome, QWidget* padre, int left, int top, int width, int height)
{
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nome));
    Geo(f, left, top, width, height);
    return f;
}

QPushButton* Bottone(const char* nome, const QString& testo, QWidget* padre, int left, int top, int width, int height)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    // Inside a QDialog a push button is auto-default, so Enter could press it by accident.
    b->setAutoDefault(false);
    Geo(b, left, top, width, height);
    return b;
}

PulsanteElenco* Elenco(const QString& nome, const QString& suggerimento, QWidget* padre, int left, int top)
{
    auto* p = new PulsanteElenco(padre);
    p->setObjectName(nome);
    p->setToolTip(suggerimento);
    p->setIcon(Immagini::IconaStandard(padre, QStyle::SP_FileDialogDetailedView));
    Geo(p, left, top, 390, 330);
    return p;
}

void RiempiScheda(QWidget* pagina, QWidget* scheda)
{
    // The name comes from the meta-object, so it is that of the page's actual class, not of
    // QWidget.
    pagina->setObjectName(QString::fromLatin1(pagina->metaObject()->className()));
    // A widget holds one layout, so a tab can be filled this way once; addWidget then makes the
    // tab the page's parent.
    auto* layout = new QVBoxLayout(scheda);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pagina);
}

QComboBox* Lista(const char* nome, QWidget* padre, int left, int top, int width, const QStringList& voci)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(voci);
    // Adding items to an empty QComboBox selects the first one, so the choice is removed after
    // addItems.
    c->setCurrentIndex(-1);
    Geo(c, left, top, width, 300);
    return c;
}

// The filter is a child of the list and is deleted with it.
void CancellaConBackspace(QComboBox* lista) { lista->installEventFilter(new CancellaScelta(lista)); }

// With the letters "SN", "N" gives 1 and "s" gives -1, since case counts. The length test also
// stops an empty code, which indexOf would find at position 0.
int PosizioneLettera(const QString& codice, const QString& lettere)
{
    // A code is one of the letters exactly: "Si" or " S" is none of them.
    if (codice.size() != 1) return -1;
    return int(lettere.indexOf(codice));
}

QTableView* Griglia(const char* nome, QWidget* padre, int left, int top, int width, int height)
{
    auto* g = new QTableView(padre);
    g->setObjectName(QString::fromLatin1(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(Px(255));
    // ImpostaColonne casts the grid's model to this type without a check, so a grid given another
    // model must not be passed to it.
    g->setModel(new ModelloRecordset(g));
    g->setEnabled(false);
    Geo(g, left, top, width, height);
    return g;
}

void AggiungiSchede(QTabWidget* schede, std::span<QWidget*> pagine, const char* const* didascalie)
{
    for (size_t i = 0; i < pagine.size(); ++i) {
        // The page starts without a parent; addTab hands it to the tab widget.
        pagine[i] = new QWidget;
        pagine[i]->setObjectName(QStringLiteral("Scheda%1").arg(i));
        schede->addTab(pagine[i], QString::fromUtf8(didascalie[i]));
    }
}

void RigheRevisioni(QWidget* p, const QString& titoloDescrizione, std::array<QLabel*, 6>& lblRev,
                    std::array<usrText*, 6>& txtDesRev, std::array<usrText*, 6>& txtDataRev)
{
    Etichetta(QStringLiteral("Rev."), p, 300, 150, 600);
    Etichetta(titoloDescrizione, p, 1000, 150, 4000);
    Etichetta(QStringLiteral("Data"), p, 8700, 150, 1400);
    for (int i = 0; i < 6; ++i) {
        // Rows are 450 twips apart: the first is at 500, the last (i = 5) at 2750.
        const int top = 500 + i * 450;
        lblRev[size_t(i)] = Valore("lblRev", p, 300, top, 600);
        // Valore has set the bare name, the same for all six; the indexed one replaces it.
        lblRev[size_t(i)]->setObjectName(Indice("lblRev", i));
        txtDesRev[size_t(i)] = Campo(Indice("txtDesRev", i), p, 1000, top, 7500);
        txtDataRev[size_t(i)] = Campo(Indice("txtDataRev", i), p, 8700, top, 1400);
    }
}

void SvuotaCampi(QWidget* finestra)
{
    // The search goes through all descendants, hidden ones too, so the key kept in a CampoNascosto
    // is emptied with the rest. Lists and grids are neither type tested here and keep their
    // contents.
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (auto* t = qobject_cast<usrText*>(w)) {
            t->LetText(QString());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->frameShape() != QFrame::NoFrame) l->clear();
        }
    }
}

QString Indice(const char* nome, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i); }

void ImpostaColonne(QTableView* griglia, std::initializer_list<Colonna> colonne)
{
    QStringList campi, titoli;
    for (const Colonna& c : colonne) {
        campi << QString::fromLatin1(c.campo);
        titoli << QString::fromUtf8(c.titolo);
    }
    // The model gets its columns before the widths are set, because a header ignores a width for a
    // section it does not have.
    static_cast<ModelloRecordset*>(griglia->model())->ImpostaColonne(campi, titoli);
    int i = 0;
    for (const Colonna& c : colonne) griglia->setColumnWidth(i++, Px(c.larghezza));
}

qint64 CodiceRiga(const QTableView* griglia)
{
    const QModelIndex r = griglia->currentIndex();
    if (!r.isValid()) return 0;
    // The key is read from column 0 whichever cell is current, so the first column given to
    // ImpostaColonne has to be the key.
    return qint64(modFunzioni::ValoreVal(griglia->model()->index(r.row(), 0).data()));
}

QString TestoRiga(const QTableView* griglia, int colonna)
{
    const QModelIndex r = griglia->currentIndex();
    return r.isValid() ? griglia->model()->index(r.row(), colonna).data().toString() : QString();
}

} // namespace ControlliScheda
