/*
 * Checks that a list of shared libraries can be loaded and is recent enough, logs the findings and
 * warns the user. Esegui drives it: it writes the opening lines, has Verifica test each component,
 * collects the names and packages of those that fail, and returns 0 if there are none, else 1
 * after a message box. The log is opened and closed for each line, so earlier lines remain if
 * loading a library ends the process.
 */
#include "tools/comp/Componenti.h"

#include "platform/ui/dialoghi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <QVersionNumber>

namespace Tavrocomp {

// The number after the library name is the major version QLibrary looks for, as in libzip.so.4, so
// the unversioned link of a development package is not needed. A null function means that loading
// is enough, an empty minimum that any version will do.
QList<Componente> ComponentiRichiesti()
{
    // SQLite 3.35 is the first that drops a column, which table changes use.
    return {
        {QStringLiteral("SQLite"), QStringLiteral("sqlite3"), 0, "sqlite3_libversion", QStringLiteral("3.35.0"),
         QStringLiteral("libsqlite3-0")},
        {QStringLiteral("libzip"), QStringLiteral("zip"), 4, "zip_libzip_version", QString(), QStringLiteral("libzip4")},
        {QStringLiteral("pugixml"), QStringLiteral("pugixml"), 1, nullptr, QString(), QStringLiteral("libpugixml1v5")},
    };
}

// The log goes beside the program when that folder is writable, else into the user's data folder,
// which is created first because Qt only returns its path.
QString FileLog()
{
    const QString nome = QStringLiteral("Setup99.log");
    const QFileInfo programma(QCoreApplication::applicationDirPath());
    if (programma.isDir() && programma.isWritable()) return programma.absoluteFilePath() + '/' + nome;
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dati);
    return dati + '/' + nome;
}

// A log that cannot be opened loses the line silently, and the check goes on.
void ScriviRigaLog(const QString& file, const QString& testo)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    // The temporary stream flushes when the statement ends, before the file closes.
    QTextStream(&f) << testo << '\n';
}

QString VersioneSistema()
{
    return QSysInfo::prettyProductName() + QStringLiteral(", kernel ") + QSysInfo::kernelVersion();
}

namespace {

// The log's text for one component; empty `mancante` when it is fine.
QString Verifica(const Componente& c, bool& mancante)
{
    // Counts as missing until all tests have passed, so the early returns need not set it.
    mancante = true;
    QLibrary libreria(c.libreria, c.versioneLibreria);
    if (!libreria.load()) return QStringLiteral("non trovato");
    QString versione;
    if (c.funzioneVersione) {
        using Versione = const char* (*)();
        const auto f = reinterpret_cast<Versione>(libreria.resolve(c.funzioneVersione));
        // The text is copied into a QString. The library stays loaded after this function, as
        // QLibrary does not unload it on destruction.
        if (f && f()) versione = QString::fromLatin1(f());
    }
    if (!c.versioneMinima.isEmpty()) {
        // Compared number by number: 3.9.0 is older than 3.35.0 because 9 < 35, though as text it
        // would sort later. A version that cannot be read gives a null number and fails too.
        const QVersionNumber trovata = QVersionNumber::fromString(versione);
        if (trovata.isNull() || trovata < QVersionNumber::fromString(c.versioneMinima))
            return QStringLiteral("versione ") + (versione.isEmpty() ? QStringLiteral("sconosciuta") : versione) +
                   QStringLiteral(", richiesta almeno la ") + c.versioneMinima;
    }
    mancante = false;
    return versione.isEmpty() ? QStringLiteral("presente") : versione;
}

} // namespace

int Esegui(const QList<Componente>& componenti, const QString& fileLog)
{
    ScriviRigaLog(fileLog, QStringLiteral("Versione sistema: ") + VersioneSistema());
    ScriviRigaLog(fileLog, QStringLiteral("Lettura versione componenti"));
    QStringList nomi, pacchetti;
    for (const Componente& c : componenti) {
        bool mancante = false;
        ScriviRigaLog(fileLog, c.nome + QStringLiteral(": ") + Verifica(c, mancante));
        if (mancante) {
            nomi << c.nome;
            // Components that share a package name it once in the install command, while each
            // still appears in the list of names.
            if (!pacchetti.contains(c.pacchetto)) pacchetti << c.pacchetto;
        }
    }
    if (nomi.isEmpty()) {
        ScriviRigaLog(fileLog, QStringLiteral("Componenti presenti"));
        return 0;
    }
    const QString elenco = pacchetti.join(u' ');
    ScriviRigaLog(fileLog, QStringLiteral("Componenti non aggiornati, installare: ") + elenco);
    const QString testo = QStringLiteral("Sul PC mancano o sono troppo vecchi questi componenti: ") +
                          nomi.join(QStringLiteral(", ")) + QStringLiteral(".\nInstallare i pacchetti: ") + elenco +
                          QStringLiteral(" (ad esempio con il comando: sudo apt install ") + elenco +
                          QStringLiteral(").\n\nIl programma potrebbe non funzionare correttamente.");
    // without a display the dialog service writes it to standard error
    platform::ui::MsgBox(testo, platform::ui::vbExclamation, QStringLiteral("Tavrocomp"));
    return 1;
}

} // namespace Tavrocomp
