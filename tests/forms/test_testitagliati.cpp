// The detector of cut captions: each kind of control it measures, the
// style's margins, bold headings, parents that clip, and what is not shown.
#include "forms/TestiTagliati.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QString kTesto = QStringLiteral("Addetto alla prevenzione incendi");

QStringList Tagliati(const QWidget& finestra)
{
    QStringList out;
    for (const TestiTagliati::Taglio& t : TestiTagliati::Cerca(&finestra)) {
        EXPECT_EQ(t.finestra, finestra.objectName());
        EXPECT_GT(t.manca, 0);
        out << t.controllo + u' ' + t.testo;
    }
    return out;
}

// The window each case measures.
void Prova(QWidget& finestra, int larghezza, int altezza)
{
    finestra.setObjectName(QStringLiteral("frmProva"));
    finestra.resize(larghezza, altezza);
}

template <class T>
T* Controllo(QWidget* padre, const char* nome, int larghezza)
{
    auto* c = new T(kTesto, padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(0, 0, larghezza, 30);
    return c;
}

TEST(TestiTagliati, OgniTipoDiControlloStrettoOLargo)
{
    // Each control at Qt's preferred size shows its text whole; at the bare
    // advance of the text it is cut wherever the style takes room beside the
    // text (indicator, bevel, frame), and one pixel less cuts a label.
    QWidget finestra;
    Prova(finestra, 1000, 700);
    finestra.show();
    const int avanzo = finestra.fontMetrics().horizontalAdvance(kTesto);
    struct Caso {
        QWidget* w;
        int stretta;
    };
    auto* l = Controllo<QLabel>(&finestra, "lbl", 0);
    const Caso casi[] = {
        {l, l->sizeHint().width() - 1},
        {Controllo<QCheckBox>(&finestra, "chk", 0), avanzo},
        {Controllo<QRadioButton>(&finestra, "opt", 0), avanzo},
        {Controllo<QPushButton>(&finestra, "cmd", 0), avanzo},
        {Controllo<QGroupBox>(&finestra, "fra", 0), avanzo},
    };
    for (const Caso& k : casi) k.w->hide();
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.w->objectName().toStdString());
        k.w->show();
        // A frame without a layout has only a minimum size.
        k.w->resize(k.w->sizeHint().isValid() ? k.w->sizeHint().width() : k.w->minimumSizeHint().width(), 30);
        EXPECT_TRUE(Tagliati(finestra).isEmpty());
        k.w->resize(k.stretta, 30);
        EXPECT_EQ(Tagliati(finestra), QStringList{k.w->objectName() + u' ' + kTesto});
        // A hidden control is not measured.
        k.w->hide();
        EXPECT_TRUE(Tagliati(finestra).isEmpty());
    }
    l->show();
    // A wrapped label: too low for its lines, or a word wider than it.
    l->show();
    l->setWordWrap(true);
    l->resize(avanzo / 2 + 10, l->heightForWidth(avanzo / 2 + 10));
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
    l->resize(l->width(), l->height() - 3);
    EXPECT_EQ(Tagliati(finestra).size(), 1);
    l->setText(QStringLiteral("Precauzionalmente"));
    l->resize(finestra.fontMetrics().horizontalAdvance(l->text()) - 5, 200);
    EXPECT_EQ(Tagliati(finestra), QStringList{QStringLiteral("lbl Precauzionalmente")});
}

TEST(TestiTagliati, UnPadreStrettoTagliaUnControlloLargo)
{
    QWidget finestra;
    Prova(finestra, 1000, 700);
    auto* cornice = new QGroupBox(&finestra);
    cornice->setObjectName(QStringLiteral("fraLavo"));
    auto* c = Controllo<QCheckBox>(cornice, "chkPrevIncendi", 0);
    c->resize(c->sizeHint().width(), 30);
    c->move(20, 20);
    cornice->setGeometry(10, 10, c->width() + 40, 80);
    finestra.show();
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
    cornice->resize(c->width() - 20, 80);
    EXPECT_EQ(Tagliati(finestra), QStringList{QStringLiteral("chkPrevIncendi ") + kTesto});
    // The window itself cuts too.
    cornice->resize(c->width() + 40, 80);
    finestra.resize(cornice->width() - 30, 700);
    EXPECT_EQ(Tagliati(finestra).size(), 1);

    // What lies beyond a scroll area's view is scrolled to, not cut.
    QWidget altra;
    altra.setObjectName(QStringLiteral("frmScorre"));
    altra.resize(300, 300);
    auto* area = new QScrollArea(&altra);
    area->setGeometry(0, 0, 200, 200);
    auto* contenuto = new QWidget;
    contenuto->resize(1000, 1000);
    Controllo<QLabel>(contenuto, "lbl", 900)->move(50, 50);
    area->setWidget(contenuto);
    altra.show();
    EXPECT_TRUE(Tagliati(altra).isEmpty());
}

TEST(TestiTagliati, SchedeEIntestazioniDiGriglia)
{
    QWidget finestra;
    Prova(finestra, 1000, 700);
    auto* schede = new QTabWidget(&finestra);
    schede->setGeometry(0, 0, 1000, 600);
    auto* pagina0 = new QWidget;
    auto* pagina1 = new QWidget;
    schede->addTab(pagina0, QStringLiteral("&Dati generali"));
    schede->addTab(pagina1, QStringLiteral("&Lavoratori"));
    finestra.show();
    EXPECT_TRUE(Tagliati(finestra).isEmpty());

    // Grid on the tab not shown: measured once its tab is shown.
    auto* griglia = new QTableView(pagina1);
    griglia->setObjectName(QStringLiteral("GridSoru"));
    griglia->setGeometry(0, 0, 900, 400);
    QStandardItemModel modello(1, 2);
    modello.setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral(" E(LAleq)")});
    griglia->setModel(&modello);
    // Room for the plain text and the margins: a heading with a selected row
    // is bold and needs more.
    const int margine = griglia->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, griglia);
    const int normale = griglia->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral(" E(LAleq)"));
    griglia->setColumnWidth(0, 300);
    griglia->setColumnWidth(1, normale + 2 * margine);
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
    schede->setCurrentIndex(1);
    EXPECT_EQ(Tagliati(finestra), QStringList{QStringLiteral("GridSoru  E(LAleq)")});
    griglia->setColumnWidth(1, normale + 2 * margine + 20);
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
    // A column hidden, or of width 0, is not shown.
    griglia->setColumnWidth(0, 10);
    griglia->setColumnHidden(0, true);
    EXPECT_TRUE(Tagliati(finestra).isEmpty());

    // Tabs wider than their bar: the captions pushed out are cut.
    schede->resize(150, 600);
    const QStringList tagliati = Tagliati(finestra);
    // The bar scrolls to the tab shown: the first one is pushed out.
    EXPECT_EQ(tagliati, QStringList{QStringLiteral("qt_tabwidget_tabbar &Dati generali")});
}

TEST(TestiTagliati, CelleCheTaglianoUnaCifra)
{
    // A number, a date or a time cut in a row shown is a digit hidden; free
    // text may end in an ellipsis, as grids show it.
    QWidget finestra;
    Prova(finestra, 800, 400);
    auto* griglia = new QTableView(&finestra);
    griglia->setObjectName(QStringLiteral("Grid"));
    griglia->setGeometry(0, 0, 700, 300);
    QStandardItemModel modello(2, 3);
    modello.setItem(0, 0, new QStandardItem(QStringLiteral("Troncatrice a disco per metalli ferrosi")));
    modello.setItem(0, 1, new QStandardItem(QStringLiteral("84,30")));
    modello.setItem(0, 2, new QStandardItem(QStringLiteral("05/03/2024")));
    griglia->setModel(&modello);
    const int margine = griglia->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, griglia) + 1;
    const QFontMetrics fm = griglia->fontMetrics();
    griglia->setColumnWidth(0, 60);
    griglia->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("84,30")) + 2 * margine + 1);
    griglia->setColumnWidth(2, fm.horizontalAdvance(QStringLiteral("05/03/2024")) + 2 * margine + 1);
    finestra.show();
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
    griglia->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("84,")) + 2 * margine);
    griglia->setColumnWidth(2, fm.horizontalAdvance(QStringLiteral("05/03/2")) + 2 * margine);
    EXPECT_EQ(Tagliati(finestra), (QStringList{QStringLiteral("Grid 84,30"), QStringLiteral("Grid 05/03/2024")}));
    // A row out of the view is scrolled to.
    griglia->setRowHidden(0, true);
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
}

TEST(TestiTagliati, VociDiUnaListaETitoloDiUnDialogo)
{
    // A closed list shows the item chosen: each item must fit its field.
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("frmProva"));
    finestra.resize(1000, 700);
    auto* lista = new QComboBox(&finestra);
    lista->setObjectName(QStringLiteral("cboMontPont"));
    lista->addItems({QStringLiteral("Si"), kTesto});
    lista->setCurrentIndex(-1);
    lista->setGeometry(0, 0, lista->sizeHint().width(), 30);
    finestra.show();
    EXPECT_TRUE(Tagliati(finestra).isEmpty());
    lista->resize(finestra.fontMetrics().horizontalAdvance(kTesto), 30);
    EXPECT_EQ(Tagliati(finestra), QStringList{QStringLiteral("cboMontPont ") + kTesto});

    // A dialog's title beside the title bar's icon and buttons.
    const QString titolo = QStringLiteral(" Elaborazione dei Piani di Sicurezza e Coordinamento");
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("frmDialogo"));
    dialogo.setWindowTitle(titolo);
    dialogo.resize(200, 100);
    dialogo.show();
    EXPECT_EQ(Tagliati(dialogo), QStringList{QStringLiteral("frmDialogo ") + titolo});
    dialogo.resize(900, 100);
    EXPECT_TRUE(Tagliati(dialogo).isEmpty());

    // A message box of the real service under that title, with a short text.
    platform::ui::ServizioDialoghi* prima = &platform::ui::Dialoghi();
    platform::ui::ImpostaDialoghi(nullptr);
    QStringList tagli;
    bool vista = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vista = true;
            box->setObjectName(QStringLiteral("box"));
            tagli = Tagliati(*box);
            box->button(QMessageBox::No)->click();
        }
    });
    platform::ui::MsgBox(QStringLiteral("Intendi annullare le modifiche apportate?"),
                         platform::ui::vbYesNo | platform::ui::vbInformation, titolo);
    platform::ui::ImpostaDialoghi(prima);
    EXPECT_TRUE(vista);
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(u'\n'));
}

} // namespace
