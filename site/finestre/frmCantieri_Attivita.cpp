// Tab 6 of the site window: activities, their sheets and, for a contract,
// the report on the interferences.
#include "site/finestre/frmCantieri_Attivita.h"

#include "core/ModelloRecordset.h"
#include "forms/ControlliScheda.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

using namespace ControlliScheda;

CantieriAttivita::CantieriAttivita(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CantieriAttivita"));
    GridAtti = Griglia("GridAtti", this, 90, 150, 10400, 2800);
    GridAtti->setModel(new ModelloRecordset(GridAtti));
    ImpostaColonne(GridAtti, {{"AttiCod", "Codice", 750},
                              {"AttiDes", "Descrizione dell'attività", 4100},
                              {"AttiDataIni", "Data inizio", 1200},
                              {"AttiDataFine", "Data fine", 1200},
                              {"DittaRaso", "Impresa", 2400},
                              {"AttiEffettuata", "Eff.", 500}});
    Label2 = Etichetta(QStringLiteral("Attività di riferimento"), this, 90, 3100, 2000);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblDesAtti = Valore("lblDesAtti", this, 2150, 3070, 8300);
    LView = new QTreeWidget(this);
    LView->setObjectName(QStringLiteral("LView"));
    LView->setRootIsDecorated(false);
    LView->setHeaderLabels({QStringLiteral("Schede di rischio per attività"), QStringLiteral("Descrizione attività")});
    Geo(LView, 90, 3500, 10400, 2200);
    fraNote = Riquadro("fraNote", QStringLiteral("Relazione sulle interferenze "), this, 90, 3050, 10400, 2650);
    txtDesRelaInte = new QTextEdit(fraNote);
    txtDesRelaInte->setObjectName(QStringLiteral("txtDesRelaInte"));
    txtDesRelaInte->setAcceptRichText(false);
    Geo(txtDesRelaInte, 120, 280, 10150, 2250);
    fraNote->hide();
    fraTastiRelazione = new QFrame(this);
    fraTastiRelazione->setObjectName(QStringLiteral("fraTastiRelazione"));
    Geo(fraTastiRelazione, 10650, 3900, 900, 900);
    cmdSalvaRelazione = Bottone("cmdSalvaRelazione", QStringLiteral("Registra"), fraTastiRelazione, 0, 0, 900);
    cmdAnnullaRelazione = Bottone("cmdAnnullaRelazione", QStringLiteral("Annulla"), fraTastiRelazione, 0, 450, 900);
    cmdSalvaRelazione->setEnabled(false);
    cmdAnnullaRelazione->setEnabled(false);
    fraTastiRelazione->hide();
}

void CantieriAttivita::ImpostaModulo(int modulo)
{
    if (modulo != 2) return;
    fraNote->show();
    for (QWidget* w : std::initializer_list<QWidget*>{LView, Label2, lblDesAtti}) w->hide();
}
