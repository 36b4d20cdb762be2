// Removes the stored data settings, so that the next start of Tavro falls
// back to the default data folder and database. No window: one box, then the end.
#include "tools/reset/Pulitura.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavroreset"));
    return Tavroreset::Esegui();
}
