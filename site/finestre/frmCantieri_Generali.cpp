// Tab 0 of the site window: the site's own data and its amounts.
#include "site/finestre/frmCantieri_Generali.h"

#include "core/Immagini.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

using namespace ControlliScheda;

namespace {

QLabel* Numerata(int n, const QString& testo, QWidget* padre, int left, int top, int width)
{
    QLabel* l = Etichetta(testo, padre, left, top, width);
    l->setObjectName(Indice("lblFieldLabel", n));
    return l;
}

QPushButton* Calcolo(int i, const QString& suggerimento, QWidget* padre, int left, int top)
{
    QPushButton* b = Bottone("cmdCalcEnt", QStringLiteral("..."), padre, left, top, 390, 330);
    b->setObjectName(Indice("cmdCalcEnt", i));
    b->setToolTip(suggerimento);
    return b;
}

} // namespace

CantieriGenerali::CantieriGenerali(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CantieriGenerali"));
    fraDett1 = Riquadro("fraDett1", QString(), this, 90, 60, 11500, 1000);
    Numerata(50, QStringLiteral("Denominazione"), fraDett1, 120, 170, 1900);
    txtRaso = Campo(QStringLiteral("txtRaso"), fraDett1, 2100, 170, 9200);
    Numerata(51, QStringLiteral("Indirizzo"), fraDett1, 120, 560, 1900);
    txtInd = Campo(QStringLiteral("txtInd"), fraDett1, 2100, 560, 3100);
    Numerata(52, QStringLiteral("Comune-Cap-Città-Provincia"), fraDett1, 5300, 560, 2600);
    txtComuCod = Campo(QStringLiteral("txtComuCod"), fraDett1, 7950, 560, 600);
    cmdLook1 = new PulsanteElenco(fraDett1);
    cmdLook1->setObjectName(QStringLiteral("cmdLook(1)"));
    Geo(cmdLook1, 8570, 545, 330, 330);
    cmdLook1->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook1->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    txtCap = Campo(QStringLiteral("txtCap"), fraDett1, 8920, 560, 650);
    txtCitta = Campo(QStringLiteral("txtCitta"), fraDett1, 9590, 560, 1300);
    txtProv = Campo(QStringLiteral("txtProv"), fraDett1, 10910, 560, 400);

    fraDett2 = Riquadro("fraDett2", QString(), this, 90, 1120, 11500, 2700);
    Numerata(17, QStringLiteral("Descrizione sintetica "), fraDett2, 120, 170, 2700);
    Numerata(22, QStringLiteral("dell'opera"), fraDett2, 120, 350, 2700);
    txtDesAttivita = new QTextEdit(fraDett2);
    txtDesAttivita->setObjectName(QStringLiteral("txtDesAttivita"));
    txtDesAttivita->setAcceptRichText(false);
    Geo(txtDesAttivita, 2900, 150, 8400, 800);
    Numerata(7, QStringLiteral("Committente"), fraDett2, 120, 1030, 2700);
    txtCommitt = Campo(QStringLiteral("txtCommitt"), fraDett2, 2900, 1030, 8400);
    Numerata(32, QStringLiteral("Responsabile dei lavori"), fraDett2, 120, 1370, 2700);
    txtRespLav = Campo(QStringLiteral("txtRespLav"), fraDett2, 2900, 1370, 8400);
    Numerata(10, QStringLiteral("Coordinatore della sicurezza"), fraDett2, 120, 1710, 2700);
    Numerata(2, QStringLiteral("in fase di progettazione"), fraDett2, 120, 1880, 2700);
    txtCoordProg = Campo(QStringLiteral("txtCoordProg"), fraDett2, 2900, 1710, 4000);
    Numerata(5, QStringLiteral("Coordinatore della sicurezza"), fraDett2, 120, 2130, 2700);
    Numerata(6, QStringLiteral("in fase di esecuzione"), fraDett2, 120, 2300, 2700);
    txtCoordEsec = Campo(QStringLiteral("txtCoordEsec"), fraDett2, 2900, 2130, 4000);
    Numerata(49, QStringLiteral("Direttore dei lavori"), fraDett2, 7000, 1710, 1700);
    txtDirLavori = Campo(QStringLiteral("txtDirLavori"), fraDett2, 7000, 2130, 4300);

    fraDatiGen1 = Riquadro("fraDatiGen1", QString(), this, 90, 3880, 11500, 1900);
    Numerata(33, QStringLiteral("Numero max lavoratori "), fraDatiGen1, 120, 170, 2200);
    Numerata(34, QStringLiteral("presunti nel cantiere"), fraDatiGen1, 120, 340, 2200);
    txtMaxLavPresunti = Campo(QStringLiteral("txtMaxLavPresunti"), fraDatiGen1, 2400, 170, 900);
    Numerata(35, QStringLiteral("Importo dei lavori"), fraDatiGen1, 120, 640, 2200);
    txtImpLavori = Campo(QStringLiteral("txtImpLavori"), fraDatiGen1, 2400, 640, 1700);
    Numerata(36, QStringLiteral("Importo degli oneri"), fraDatiGen1, 120, 1050, 2200);
    Numerata(37, QStringLiteral("per la sicurezza"), fraDatiGen1, 120, 1220, 2200);
    txtImpLavoriSic = Campo(QStringLiteral("txtImpLavoriSic"), fraDatiGen1, 2400, 1090, 1700);
    cmdCalcEnt[1] = Calcolo(1, QStringLiteral("Calcolo oneri sicurezza"), fraDatiGen1, 4150, 1075);
    Numerata(38, QStringLiteral("Entità uomini-giorno"), fraDatiGen1, 120, 1500, 2200);
    txtEntUomoGiorni = Campo(QStringLiteral("txtEntUomoGiorni"), fraDatiGen1, 2400, 1500, 900);
    cmdCalcEnt[0] = Calcolo(0, QStringLiteral("Calcolo dell'entità uomini-giorno"), fraDatiGen1, 3350, 1485);
    Numerata(39, QStringLiteral("Data inizio lavori"), fraDatiGen1, 6500, 170, 2400);
    lblDataIniLav = Valore("lblDataIniLav", fraDatiGen1, 9000, 170, 1400);
    Numerata(40, QStringLiteral("Data fine lavori"), fraDatiGen1, 6500, 570, 2400);
    lblDataFineLav = Valore("lblDataFineLav", fraDatiGen1, 9000, 570, 1400);
    Numerata(41, QStringLiteral("Giorni durata cantiere"), fraDatiGen1, 6500, 970, 2400);
    lblGiorniCantiere = Valore("lblGiorniCantiere", fraDatiGen1, 9000, 970, 1400);
}

QLabel* CantieriGenerali::Didascalia(int n) const { return findChild<QLabel*>(Indice("lblFieldLabel", n)); }

void CantieriGenerali::ImpostaModulo(int modulo)
{
    using modFunzioni::Px;
    if (modulo == 13 || modulo == 14) fraDatiGen1->hide();
    if (modulo != 2) return;
    // A contract: no workers, man-days or people of the site; the
    // description is of the works let out, the amounts move up.
    for (int n : {33, 34, 38, 2, 7, 10, 49, 5, 6}) Didascalia(n)->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCalcEnt[0], txtMaxLavPresunti, txtEntUomoGiorni, txtCoordEsec,
                                                      txtCoordProg, txtDirLavori, txtCommitt})
        w->hide();
    QLabel* l17 = Didascalia(17);
    l17->move(l17->x(), Px(270));
    QLabel* l22 = Didascalia(22);
    l22->move(l22->x(), Px(270 + 180));
    l22->setText(QStringLiteral("dei lavori affidati in appalto"));
    Didascalia(41)->setText(QStringLiteral("Giorni durata appalto"));
    txtDesAttivita->setGeometry(txtDesAttivita->x(), Px(225), txtDesAttivita->width(), Px(1365));
    auto su = [](QWidget* w, int twips) { w->move(w->x(), w->y() - Px(twips)); };
    su(txtImpLavori, 390);
    su(Didascalia(35), 390);
    su(txtImpLavoriSic, 450);
    su(Didascalia(36), 450);
    su(Didascalia(37), 450);
    cmdCalcEnt[1]->move(cmdCalcEnt[1]->x(), txtImpLavoriSic->y());
}
