// Setup-time check of the data-access components: no window, a log and, when
// something is missing, one box naming the packages to install.
#include "tools/comp/Componenti.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    // Run from a terminal without a display, it answers on standard error.
    const bool schermo = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> app(schermo ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrocomp"));
    return Tavrocomp::Esegui(Tavrocomp::ComponentiRichiesti(), Tavrocomp::FileLog());
}
