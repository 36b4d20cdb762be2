/*
 * Keeps text settings in one INI file per application name, opened through a fresh QSettings
 * object by each function that reads or writes, so nothing is held here between calls.
 * FileImpostazioni turns the name into a path, and Nome gives sections and keys the one spelling
 * that reads, writes and deletions must share to meet. A single write goes through the several-key
 * path, which touches the file only when a value differs.
 */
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
    // Empty parts are dropped, so "\A\\B\" gives a/b.ini; a name with no parts left uses
    // default.ini.
    QStringList parti = rel.split('/', Qt::SkipEmptyParts);
    if (parti.isEmpty()) parti << QStringLiteral("default");
    return CartellaConfigurazione() + '/' + parti.join('/') + QStringLiteral(".ini");
}

QString GetSetting(const QString& applicazione, const QString& sezione, const QString& chiave,
                   const QString& predefinito)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    const QVariant v = s.value(Nome(sezione) + '/' + Nome(chiave));
    // Only an absent key yields the default; one stored with empty text is returned empty.
    if (!v.isValid()) return predefinito;
    return v.toString();
}

void SaveSetting(const QString& applicazione, const QString& sezione, const QString& chiave,
                 const QString& valore)
{
    SaveSettings(applicazione, sezione, {chiave, valore});
}

void SaveSettings(const QString& applicazione, const QString& sezione, const QStringList& chiaviValori)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    bool cambiato = false;
    // A last key without a value is ignored.
    for (qsizetype i = 0; i + 1 < chiaviValori.size(); i += 2) {
        const QString chiave = Nome(sezione) + '/' + Nome(chiaviValori[i]);
        const QVariant v = s.value(chiave);
        // A value already stored is not written again: each write of the
        // file is flushed to disk.
        if (v.isValid() && v.toString() == chiaviValori[i + 1]) continue;
        s.setValue(chiave, chiaviValori[i + 1]);
        cambiato = true;
    }
    if (cambiato) s.sync();
}

bool DeleteSetting(const QString& applicazione, const QString& sezione, const QString& chiave)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    if (chiave.isEmpty()) s.remove(Nome(sezione));
    else s.remove(Nome(sezione) + '/' + Nome(chiave));
    // The removal reaches the file at sync, so the status is asked after it.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool EsisteSezione(const QString& applicazione, const QString& sezione)
{
    QSettings s(FileImpostazioni(applicazione), QSettings::IniFormat);
    return s.childGroups().contains(Nome(sezione));
}

} // namespace platform::settings
