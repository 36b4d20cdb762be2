// Tabs 7 and 8 of the site window: scaffolding and demolition, with the
// buttons of the scaffolding description and of the tie-rod check.
#include "site/finestre/frmCantieri_Ponteggio.h"

#include "forms/ControlliScheda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace ControlliScheda;

CantieriPonteggioDemolizione::CantieriPonteggioDemolizione(QWidget* tab7, QWidget* tab8) : QObject(tab7)
{
    setObjectName(QStringLiteral("CantieriPonteggioDemolizione"));
    Etichetta(QStringLiteral("Impresa"), tab7, 90, 180, 1200);
    cboPontImpr = new QComboBox(tab7);
    cboPontImpr->setObjectName(QStringLiteral("cboPontImpr"));
    Geo(cboPontImpr, 1400, 150, 5000, 330);
    const char* const descrizioni[] = {"Contesto ambientale", "Particolarità dell'opera da realizzare", "Atro",
                                       "Caratteristiche dell'area interessata dai lavori "};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = Bottone("cmdDesPont", QString::fromUtf8(descrizioni[i]), tab7, 90 + i * 2900, 4890, 2800);
        b->setObjectName(Indice("cmdDesPont", i));
        b->setToolTip(i < 3 ? QStringLiteral("Aspetti tecnico - organizzativi ed ambientali")
                            : QStringLiteral("Caratteristiche dell'area interessata dai lavori di montaggio, "
                                             "trasformazione e montaggio del ponteggio"));
        cmdDesPont[size_t(i)] = b;
    }
    cmdTirante = Bottone("cmdTirante", QStringLiteral("Verifica tirante d'aria"), tab7, 90, 5350, 2800);
    cmdTirante->setToolTip(QStringLiteral("Caratteristiche dell'area interessata dai lavori di montaggio, "
                                          "trasformazione e montaggio del ponteggio"));

    Etichetta(QStringLiteral("Impresa"), tab8, 90, 180, 1200);
    cboDemoImpr = new QComboBox(tab8);
    cboDemoImpr->setObjectName(QStringLiteral("cboDemoImpr"));
    Geo(cboDemoImpr, 1400, 150, 5000, 330);

    fraTastiDemoPont = new QFrame(tab7);
    fraTastiDemoPont->setObjectName(QStringLiteral("fraTastiDemoPont"));
    Geo(fraTastiDemoPont, 6840, 4890, 2900, 400);
    cmdSalvaDemoPont = Bottone("cmdSalvaDemoPont", QStringLiteral("Registra"), fraTastiDemoPont, 0, 0, 900);
    cmdAnnullaDemoPont = Bottone("cmdAnnullaDemoPont", QStringLiteral("Annulla"), fraTastiDemoPont, 950, 0, 900);
    cmdEliminaDemoPont = Bottone("cmdEliminaDemoPont", QStringLiteral("Elimina"), fraTastiDemoPont, 1900, 0, 900);
    cmdSalvaDemoPont->setEnabled(false);
    cmdAnnullaDemoPont->setEnabled(false);
    chkAttSel = new QCheckBox(QStringLiteral("Tutte le attività selezionate"), tab7);
    chkAttSel->setObjectName(QStringLiteral("chkAttSel"));
    Geo(chkAttSel, 6840, 4500, 3500, 300);
}
