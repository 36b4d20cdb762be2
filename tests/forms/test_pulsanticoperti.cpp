// The detector of buttons a click does not reach: a page made after a
// button lies over it, a raised button is reached, a button's own child
// counts as the button, and what its parents do not show is not measured.
#include "forms/PulsantiCoperti.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList Coperti(const QWidget& finestra)
{
    QStringList out;
    for (const PulsantiCoperti::Copertura& c : PulsantiCoperti::Cerca(&finestra)) out << c.pulsante + u'/' + c.sopra;
    return out;
}

TEST(PulsantiCoperti, PaginaFattaDopoEPulsanteAlzatoFigliENascosti)
{
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("frmProva"));
    finestra.resize(400, 300);
    auto* scheda = new QWidget(&finestra);
    scheda->setGeometry(0, 0, 400, 300);
    auto* nuovo = new QPushButton(QStringLiteral("Nuovo"), scheda);
    nuovo->setObjectName(QStringLiteral("cmdNuovo"));
    nuovo->setGeometry(300, 200, 80, 30);
    finestra.show();
    EXPECT_TRUE(Coperti(finestra).isEmpty());

    // A page filling the tab, made after the button and shown.
    auto* pagina = new QWidget(scheda);
    pagina->setObjectName(QStringLiteral("PaginaProva"));
    pagina->setGeometry(scheda->rect());
    pagina->show();
    EXPECT_EQ(Coperti(finestra), QStringList{QStringLiteral("cmdNuovo \"Nuovo\"/PaginaProva")});
    nuovo->raise();
    EXPECT_TRUE(Coperti(finestra).isEmpty());

    // A widget inside the button is the button's own.
    auto* dentro = new QWidget(nuovo);
    dentro->setGeometry(nuovo->rect());
    dentro->show();
    EXPECT_TRUE(Coperti(finestra).isEmpty());

    // Hidden, or its centre outside what its parent shows: not measured.
    pagina->raise();
    nuovo->hide();
    EXPECT_TRUE(Coperti(finestra).isEmpty());
    nuovo->show();
    nuovo->move(390, 200);
    EXPECT_TRUE(Coperti(finestra).isEmpty());
}

} // namespace
