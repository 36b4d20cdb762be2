// Tabs 4 and 5 of the site window: workers and equipment on the site.
#include "site/finestre/frmCantieri_Lavoratori.h"

#include "core/ModelloRecordset.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>

using namespace ControlliScheda;

CantieriLavoratori::CantieriLavoratori(QWidget* tab4, QWidget* tab5) : QObject(tab4)
{
    setObjectName(QStringLiteral("CantieriLavoratori"));
    chkTuttiLavo = new QCheckBox(QStringLiteral("Visualizza tutti i dipendenti"), tab4);
    chkTuttiLavo->setObjectName(QStringLiteral("chkTuttiLavo"));
    Geo(chkTuttiLavo, 90, 120, 3800, 300);
    GridLavo = Griglia("GridLavo", tab4, 4170, 900, 7400, 2900);
    GridLavo->setModel(new ModelloRecordset(GridLavo));
    QLabel* l27 = Etichetta(QStringLiteral("Totale lavoratori"), tab4, 4170, 3850, 1600);
    l27->setObjectName(Indice("lblFieldLabel", 27));
    lblTotaleLav = Valore("lblTotaleLav", tab4, 5800, 3850, 800);
    fraLavo = Riquadro("fraLavo", QStringLiteral("Lavoratore"), tab4, 90, 4250, 10400, 1450);
    Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 280, 1200);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1400, 280, 4500);
    Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 680, 1200);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1400, 680, 4500);
    chkPonteggio = new QCheckBox(QStringLiteral("Addetto montaggio/smontaggio ponteggio"), fraLavo);
    chkPonteggio->setObjectName(QStringLiteral("chkPonteggio"));
    Geo(chkPonteggio, 6100, 280, 4200, 300);
    chkDemolizione = new QCheckBox(QStringLiteral("Addetto alle opere di demolizione"), fraLavo);
    chkDemolizione->setObjectName(QStringLiteral("chkDemolizione"));
    Geo(chkDemolizione, 6100, 680, 4200, 300);

    GridAttr = Griglia("GridAttr", tab5, 4170, 900, 7400, 2900);
    GridAttr->setModel(new ModelloRecordset(GridAttr));
    FraAttr = Riquadro("FraAttr", QStringLiteral("Macchina / attrezzatura"), tab5, 90, 4250, 10400, 1450);
    Etichetta(QStringLiteral("Descrizione"), FraAttr, 120, 280, 1200);
    txtAttrDes = Campo(QStringLiteral("txtAttrDes"), FraAttr, 1400, 280, 8800);
}

void CantieriLavoratori::ImpostaModulo(int modulo)
{
    // Visible everywhere; each flag only where its plan uses it.
    chkPonteggio->setEnabled(modulo == 13);
    chkDemolizione->setEnabled(modulo == 14);
}
