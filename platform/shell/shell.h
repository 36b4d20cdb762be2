#pragma once
// Shell services: opening a document with the desktop's default program,
// starting a program by absolute path with an argument list (never through a
// shell), finding programs on the PATH, computer and login names, a second
// running instance, and pauses that tests make instant.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::shell {

// The "Open" verb on a file or address; false when nothing could open it.
bool ApriDocumento(const QString& percorso);
// Starts a program (absolute path, or a name found on the PATH by the caller)
// with its arguments, detached; false when it could not start.
bool AvviaProgramma(const QString& programma, const QStringList& argomenti = {});
// First of the names found on the PATH, as an absolute path; empty if none.
QString TrovaProgramma(const QStringList& nomi);

// Names from the operating system; empty when they cannot be read.
QString NomeComputer();
QString NomeUtente();

// True when another instance of the program already runs. The first call
// takes the instance lock, which is held until the process ends.
bool IstanzaGiaAttiva(const QString& nomeApplicazione = QStringLiteral("Tavro"));

// Pause of the user-interface thread; instant when tests say so.
void Pausa(int millisecondi);
void ImpostaPauseIstantanee(bool istantanee);

// Tests record what would be opened or started instead of doing it.
struct Osservatore {
    std::function<bool(const QString&)> apriDocumento;
    std::function<bool(const QString&, const QStringList&)> avviaProgramma;
};
void ImpostaOsservatore(const Osservatore* osservatore); // nullptr: real behaviour

} // namespace platform::shell
