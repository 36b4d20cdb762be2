/*
 * Runs the small catalogue of site activities, a code and a description, on top of the shared
 * catalogue window. DefaultCampiKey loads the grid, and ControlloElimina protects the activities
 * that risk sheets point to.
 */
#include "siteplan/finestre/frmAttivita.h"

#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/usrText.h"

#include <QTableView>

namespace fw = ModSicurCant;

frmAttivita::frmAttivita(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmAttivita"), QStringLiteral("Attività di cantiere"),
                       QStringLiteral("Anag_Attivita"), QStringLiteral("txtAnatId"), parent)
{
    txtAnatId = txtChiave;
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("AnatId")},
                                     {QStringLiteral("Descrizione"), QStringLiteral("AnatDes")}});
    txtDes = FinestraComune::Campo(FraLiv1, QStringLiteral("txtDes"));
    AggiungiCampo(QStringLiteral("Descrizione"), txtDes, QStringLiteral("lblFieldLabel(0)"));
    Componi();
}

void frmAttivita::SetCampi() { FinestraComune::Imposta(*txtDes, 100, 0); }

void frmAttivita::DefaultCampiKey()
{
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by AnatId");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
}

void frmAttivita::ControlliPropri(bool attivo)
{
    // The cursor goes to the description when entry opens. The visibility test skips this while
    // the window is not yet on screen.
    if (!attivo && txtDes->isVisible()) txtDes->SetFocus();
}

bool frmAttivita::ControlloElimina()
{
    // Sheets hold the activity code in SkriAnatId, so a match there means that deleting would
    // leave a sheet without its activity.
    return !Riferito(QStringLiteral("Select SkriAnatId from Anag_Schede_Rischio Where SkriAnatId = ") +
                         fw::NumeroSQL(Chiave()),
                     QStringLiteral("Operazione non possibile. Una o più schede di rischio fanno riferimento "
                                    "all'attività selezionata."));
}

void frmAttivita::resizeEvent(QResizeEvent* e)
{
    // The base class handles the resize first; the designed size is then imposed, but not before
    // loading is complete, as caricata_ tells.
    FinestraCatalogo::resizeEvent(e);
    // The window keeps its designed size.
    if (caricata_) fw::DimensionaForm(this, 6800, 6000);
}
