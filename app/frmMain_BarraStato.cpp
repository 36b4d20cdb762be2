/*
 * Fills one status bar panel from the program-wide names, which must be set before the call; it
 * does nothing without a main window or with a number other than 1 or 2.
 */
#include "app/frmMain_BarraStato.h"

#include "app/frmMain.h"
#include "core/Globali.h"

#include <QLabel>

namespace modFunzioni {

void AggiornaBarraStato(int pannello)
{
    frmMain* m = frmMain::Istanza();
    if (!m) return;
    if (pannello == 1) {
        m->sbPannelli[0]->setText(NomeComputer + '\\' + NomeUtente + QStringLiteral("  "));
        m->sbPannelli[0]->setToolTip(QStringLiteral("Nome utente"));
    } else if (pannello == 2) {
        m->sbPannelli[1]->setText(DirDati + DataBase + QStringLiteral("  "));
        m->sbPannelli[1]->setToolTip(QStringLiteral("Percorso database"));
    }
}

} // namespace modFunzioni
