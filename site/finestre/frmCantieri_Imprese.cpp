// Tabs 2 and 3 of the site window: principal companies and contractors,
// and the company grid and detail buttons shared by tabs 2 to 6.
#include "site/finestre/frmCantieri_Imprese.h"

#include "core/ModelloRecordset.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

using namespace ControlliScheda;

CantieriImprese::CantieriImprese(QWidget* tab2, QWidget* tab3) : QObject(tab3), Principali(tab2), Appaltatrici(tab3)
{
    setObjectName(QStringLiteral("CantieriImprese"));
    fraDesImprPrinc = Riquadro("fraDesImprPrinc", QStringLiteral("Impresa principale"), tab2, 7200, 930, 4400, 700);
    lblDesImprPrinc = Valore("lblDesImprPrinc", fraDesImprPrinc, 120, 280, 4150);
    QLabel* l65 = Etichetta(QStringLiteral("Descrizione dei lavori affidati in appalto"), tab2, 90, 3800, 5000);
    l65->setObjectName(Indice("lblFieldLabel", 65));
    txtDesLavAppalto = new QTextEdit(tab2);
    txtDesLavAppalto->setObjectName(QStringLiteral("txtDesLavAppalto"));
    txtDesLavAppalto->setAcceptRichText(false);
    Geo(txtDesLavAppalto, 90, 4100, 11500, 1600);

    FraImpr = Riquadro("FraImpr", QStringLiteral("Impresa"), tab3, 90, 3800, 6900, 1900);
    Etichetta(QStringLiteral("Codice"), FraImpr, 120, 280, 1200);
    txtImprCod = Campo(QStringLiteral("txtImprCod"), FraImpr, 1400, 280, 900);
    Etichetta(QStringLiteral("Ragione sociale"), FraImpr, 120, 680, 1200);
    txtImprRaso = Campo(QStringLiteral("txtImprRaso"), FraImpr, 1400, 680, 5350);
    fraImpr1 = Riquadro("fraImpr1", QString(), tab3, 7100, 450, 4500, 3250);
    lblDirTecnico = Etichetta(QStringLiteral("Direttore tecnico"), fraImpr1, 120, 200, 4200);
    lblDirTecnico->setObjectName(Indice("lblFieldLabel", 60));
    txtDirTecnico = Campo(QStringLiteral("txtDirTecnico"), fraImpr1, 120, 480, 4200);
    lblCapocantiere = Etichetta(QStringLiteral("Capocantiere"), fraImpr1, 120, 880, 4200);
    lblCapocantiere->setObjectName(Indice("lblFieldLabel", 61));
    txtCapocantiere = Campo(QStringLiteral("txtCapocantiere"), fraImpr1, 120, 1160, 4200);

    GridImpr = Griglia("GridImpr", tab3, 90, 450, 7020, 3255);
    auto* modello = new ModelloRecordset(GridImpr);
    GridImpr->setModel(modello);
    ImpostaColonne(GridImpr, {{"DittaCod", "Codice", 800}, {"DittaRaso", "Ragione sociale", 4200}, {"DittaCitta", "Città", 1800}});
    lblImpr = Etichetta(QStringLiteral("Impresa"), tab3, 4170, 525, 800);
    lblImpr->setObjectName(QStringLiteral("lblImpr"));
    lblDesImpr = Valore("lblDesImpr", tab3, 5055, 480, 5000);
    lblImpr->hide();
    lblDesImpr->hide();

    fraTastiDett = new QFrame(tab3);
    fraTastiDett->setObjectName(QStringLiteral("fraTastiDett"));
    Geo(fraTastiDett, 6600, 3900, 585, 1605);
    cmdCall = Bottone("cmdCall", QStringLiteral("..."), fraTastiDett, 0, 30, 585, 330);
    cmdCall->setToolTip(QStringLiteral("Mostra elenco"));
    cmdNuovoDett = Bottone("cmdNuovoDett", QStringLiteral("N"), fraTastiDett, 0, 345, 585, 300);
    cmdNuovoDett->setToolTip(QStringLiteral("Nuovo elemento"));
    cmdSalvaDett = Bottone("cmdSalvaDett", QStringLiteral("R"), fraTastiDett, 0, 660, 585, 300);
    cmdSalvaDett->setToolTip(QStringLiteral("Registra elemento"));
    cmdEliminaDett = Bottone("cmdEliminaDett", QStringLiteral("E"), fraTastiDett, 0, 975, 585, 300);
    cmdEliminaDett->setToolTip(QStringLiteral("Elimina elemento"));
    cmdAssocia = Bottone("cmdAssocia", QStringLiteral("Associa"), tab3, 10500, 3900, 1100);
    cmdAssocia->setToolTip(QStringLiteral("Associa lavoratori e attrezzature all'impresa"));
}

void CantieriImprese::ImpostaModulo(int modulo)
{
    if (modulo != 2) return;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDirTecnico, lblCapocantiere, txtDirTecnico, txtCapocantiere})
        w->hide();
}
