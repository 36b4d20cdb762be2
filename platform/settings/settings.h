#pragma once
// Per-user settings of an application, a section and a key; all values text.
// Stored as INI files under the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config): application "Davenor\TAVRO\frmX" is the
// file davenor/tavro/frmx.ini. Names compare without case, as registry names.
#include <QString>
#include <QStringList>

namespace platform::settings {

QString GetSetting(const QString& applicazione, const QString& sezione, const QString& chiave,
                   const QString& predefinito = QString());
void SaveSetting(const QString& applicazione, const QString& sezione, const QString& chiave,
                 const QString& valore);
// Several keys of one section (key, value in turn) written at once: the
// file is rewritten, and flushed to disk, once, and not at all when every
// value is already stored.
void SaveSettings(const QString& applicazione, const QString& sezione, const QStringList& chiaviValori);
// An empty key deletes the whole section. False when the settings file
// could not be written.
bool DeleteSetting(const QString& applicazione, const QString& sezione, const QString& chiave = QString());
// True when the application's settings hold the section.
bool EsisteSezione(const QString& applicazione, const QString& sezione);

// The INI file that holds an application's settings (for the remover and tests).
QString FileImpostazioni(const QString& applicazione);

} // namespace platform::settings
