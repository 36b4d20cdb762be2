// Removes the stored data settings, so that the next start of Tavro falls
// back to the default data folder and database.
#include "platform/settings/settings.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::settings::DeleteSetting(QStringLiteral("Davenor\\TAVRO"), QStringLiteral("OpzioniDati"));
    return 0;
}
