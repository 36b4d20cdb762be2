// Tab 9 of the site window: the six revisions of the site's document.
#include "site/finestre/frmCantieri_Revisioni.h"

#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "site/dati/cCantieri.h"

#include <QLabel>

// The three arrays start out as null pointers in the header. RigheRevisioni receives them to be
// filled, and the methods below dereference their entries, so the rows must be built before any of
// those methods runs.
PaginaCantiereRevisioni::PaginaCantiereRevisioni(IOspiteCantiere& finestra) : PaginaCantiere(finestra)
{
    setObjectName(QStringLiteral("PaginaCantiereRevisioni"));
    ControlliScheda::RigheRevisioni(this, QStringLiteral("Motivazione"), lblRev, txtDesRev, txtDataRev);
}

void PaginaCantiereRevisioni::ImpostaCampi()
{
    constexpr int Testo = 0, Data = 11;
    for (size_t i = 0; i < 6; ++i) {
        FinestraComune::Imposta(*txtDataRev[i], 0, Data);
        FinestraComune::Imposta(*txtDesRev[i], 100, Testo);
    }
}

bool PaginaCantiereRevisioni::Entra()
{
    MostraCantiere(Finestra().Cantiere());
    return true;
}

void PaginaCantiereRevisioni::MostraCantiere(const cCantieri& c)
{
    for (int i = 0; i <= 5; ++i) {
        // Rows count from revision 0, padded to two digits: the first row reads "00" and the last
        // "05".
        lblRev[size_t(i)]->setText(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        txtDesRev[size_t(i)]->LetText(c.ReviDes(i));
        txtDataRev[size_t(i)]->LetText(c.ReviData(i));
    }
}

void PaginaCantiereRevisioni::RiportaCantiere(cCantieri& c) const
{
    // Blank rows are copied back too, so a revision emptied on screen is emptied in the site as
    // well.
    for (int i = 0; i <= 5; ++i) {
        c.ReviDes(i) = txtDesRev[size_t(i)]->text();
        c.ReviData(i) = txtDataRev[size_t(i)]->text();
    }
}
