// Removes the stored data settings, so that the next start of Tavro falls
// back to the default data folder and database. No window: one box, then the end.
#include "tools/reset/Pulitura.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    // Run from a terminal without a display, the outcome goes to standard error.
    const bool schermo = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> app(schermo ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("Tavroreset"));
    return Tavroreset::Esegui();
}
