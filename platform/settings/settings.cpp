#include "platform/settings/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform::settings {

namespace {

QString CartellaConfigurazione()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

// Section and key names are kept lower-case in the file; QSettings treats
// '/' and '\' as group separators, so they are escaped away.
QString Nome(const QString& s)
{
    QString n = s.trimmed().toLower();
    n.replace('/', QStringLiteral("%2F"));
    n.replace('\\', QStringLiteral("%5C"));
    return n;
}

} // namespace

QString FileImpostazioni(const QString& applicazione)
{
    QString rel = applicazione.trimmed().toLower();
    rel.replace('\\', '/');
    QStringList parti = rel.split('/', Qt::SkipEmptyParts);
    if (parti.isEmpty()) parti << QStringLiteral("default");
    return CartellaConfigurazione() + '/' + parti.join('/') + QStringLiteral(".ini");
}

QString GetSetting(const QString& applicazione, const QString& sezione, const QString& chiave,
                   const QString& predefinito)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    const QVariant v = s.value(Nome(sezione) + '/' + Nome(chiave));
    if (!v.isValid()) return predefinito;
    return v.toString();
}

void SaveSetting(const QString& applicazione, const QString& sezione, const QString& chiave,
                 const QString& valore)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    s.setValue(Nome(sezione) + '/' + Nome(chiave), valore);
    s.sync();
}

bool DeleteSetting(const QString& applicazione, const QString& sezione, const QString& chiave)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    if (chiave.isEmpty()) s.remove(Nome(sezione));
    else s.remove(Nome(sezione) + '/' + Nome(chiave));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool EsisteSezione(const QString& applicazione, const QString& sezione)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    return s.childGroups().contains(Nome(sezione));
}

} // namespace platform::settings
