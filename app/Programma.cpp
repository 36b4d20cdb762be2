/*
 * Sets up the process and runs it: style, conventions, translations, services and window registry
 * are all in place before the main window is made, then the window is loaded and the event loop's
 * result is returned.
 */
#include "app/Programma.h"

#include "app/RegistraFinestre.h"
#include "app/TraduzioniQt.h"
#include "app/frmMain.h"
#include "app/modAvvio_Programma.h"
#include "platform/regional/regional.h"
#include "platform/ui/caratteri.h"
#include "platform/ui/stile.h"

#include <QApplication>

namespace app {

int EseguiProgramma(int argc, char** argv, const PassiAvvio& passi)
{
    // Called ahead of the application object; the main window's constructor waits with
    // AttendiCaratteri() before it measures text.
    platform::ui::PreparaCaratteri();
    QApplication applicazione(argc, argv);
    QApplication::setStyle(platform::ui::StileProgramma());
    QApplication::setApplicationName(QStringLiteral("Tavro"));
    platform::regional::ImpostaConvenzioni();
    TraduzioniQt::Carica();
    InstallaServizi();
    RegistraFinestre();

    modAvvio::AnticipaAvvio();
    auto* w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(w, &frmMain::Chiuso, &applicazione, &QCoreApplication::quit, Qt::QueuedConnection);
    if (passi.primaDelCaricamento) passi.primaDelCaricamento(w);
    w->MDIForm_Load();
    if (passi.dopoIlCaricamento) passi.dopoIlCaricamento(w);
    return applicazione.exec();
}

} // namespace app
