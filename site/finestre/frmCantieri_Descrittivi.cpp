// Tab 1 of the site window: the four descriptions of the site.
#include "site/finestre/frmCantieri_Descrittivi.h"

#include "core/Globali.h"
#include "forms/ControlliScheda.h"
#include "site/dati/cCantieri.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>

using namespace ControlliScheda;

// Builds four blocks, each with its caption on the left and a plain text box on the right. A
// caption takes one label per line, named after its number in the table, so that Didascalia can
// find it again.
PaginaCantiereDescrittivi::PaginaCantiereDescrittivi(IOspiteCantiere& finestra) : PaginaCantiere(finestra)
{
    setObjectName(QStringLiteral("PaginaCantiereDescrittivi"));
    QGroupBox* f = Riquadro("fraDescrittivi", QString(), this, 90, 60, 11500, 5700);
    struct Riga {
        QList<std::pair<int, const char*>> etichette;
    };
    const Riga righe[] = {
        {{{8, "Descrizione del contesto in cui è"}, {58, "collocata l'area di cantiere"}}},
        {{{63, "Individuazione, analisi e valutazione"}, {62, "delle interferenze del cantiere con"}, {9, "l'ambiente circostante"}}},
        {{{11, "Descrizione dell'area di cantiere"}}},
        {{{16, "Descrizione dettagliata delle opere"}}},
    };
    for (int i = 0; i < 4; ++i) {
        const int top = 150 + i * 1380;
        int riga = 0;
        for (const auto& [n, testo] : righe[i].etichette) {
            QLabel* l = Etichetta(QString::fromUtf8(testo), f, 120, top + riga++ * 190, 3300);
            l->setObjectName(Indice("lblFieldLabel", n));
        }
        auto* t = new QTextEdit(f);
        t->setObjectName(Indice("txtDes", i));
        t->setAcceptRichText(false);
        Geo(t, 3450, top, 7900, 1290);
        txtDes[size_t(i)] = t;
    }
}

// Gives null for a number not in the constructor's table, and ImpostaModulo uses the result
// untested, so the two must agree.
QLabel* PaginaCantiereDescrittivi::Didascalia(int n) const { return findChild<QLabel*>(Indice("lblFieldLabel", n)); }

void PaginaCantiereDescrittivi::ImpostaModulo(int modulo)
{
    if (modulo != 12) return;
    // An operational plan keeps the description of the site area alone, at
    // the top.
    const QPoint alto8 = Didascalia(8)->pos();
    const QPoint alto0 = txtDes[0]->pos();
    for (int n : {8, 58, 62, 63, 9, 16}) Didascalia(n)->hide();
    for (int i : {0, 1, 3}) txtDes[size_t(i)]->hide();
    Didascalia(11)->move(Didascalia(11)->x(), alto8.y());
    txtDes[2]->move(txtDes[2]->x(), alto0.y());
}

// The field names do not follow the captions: box 2, the site area, goes with CantDesOpere, and
// box 3, the works, with CantDesRischi. RiportaCantiere uses the same pairs, so change both
// together.
void PaginaCantiereDescrittivi::MostraCantiere(const cCantieri& c)
{
    txtDes[0]->setPlainText(c.CantDesColl);
    txtDes[1]->setPlainText(c.CantDesArea);
    txtDes[2]->setPlainText(c.CantDesOpere);
    txtDes[3]->setPlainText(c.CantDesRischi);
}

void PaginaCantiereDescrittivi::RiportaCantiere(cCantieri& c) const
{
    c.CantDesColl = txtDes[0]->toPlainText();
    c.CantDesArea = txtDes[1]->toPlainText();
    c.CantDesOpere = txtDes[2]->toPlainText();
    c.CantDesRischi = txtDes[3]->toPlainText();
}

void PaginaCantiereDescrittivi::Fuoco()
{
    // An operational plan shows the description of the site area alone.
    QTextEdit* t = txtDes[ModuloCorrente == 12 ? 2 : 0];
    // Visibility is asked relative to the page, so a box counts as visible even while the page
    // itself is not shown.
    if (t->isEnabled() && t->isVisibleTo(this)) t->setFocus();
}
