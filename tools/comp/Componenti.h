#pragma once
// Setup-time check of the components Tavro needs to reach its data and build
// its documents: each is looked for as the shared library the program loads,
// with its version where it tells one. Nothing is installed: a missing
// component is logged and the user is told which package to install.
#include <QList>
#include <QString>

namespace Tavrocomp {

struct Componente {
    QString nome;                 // as the log and the message name it
    QString libreria;             // shared library name, without "lib" and ".so"
    int versioneLibreria;         // major version of its file name (libzip.so.4)
    const char* funzioneVersione; // C function returning the version text; nullptr: none
    QString versioneMinima;       // empty: any
    QString pacchetto;            // Debian package that provides it
};

// SQLite, the zip library and the XML library of the document layer.
QList<Componente> ComponentiRichiesti();

// "Setup99.log" beside the program when its folder takes files, otherwise in
// the user's data folder.
QString FileLog();

// Appends one line; creates the file when it is missing.
void ScriviRigaLog(const QString& file, const QString& testo);

// "<distribution>, kernel <version>".
QString VersioneSistema();

// The whole run: logs the system and each component, and names the packages
// to install when something is missing or too old (one box, or standard
// error without a display). Returns 0 when everything is there, 1 otherwise.
int Esegui(const QList<Componente>& componenti, const QString& fileLog);

} // namespace Tavrocomp
