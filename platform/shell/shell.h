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

// Temporary files of the program: "<prefisso><pid>-<six letters or
// digits><suffisso>" in a folder, a name only this program uses, holding the
// process id so that a left-over of a process that no longer runs (a build
// killed midway) can be told from the file of one that runs.
// A free name of that form (nothing is created).
QString NomeTemporaneo(const QString& cartella, const QString& prefisso, const QString& suffisso = QString());
// The same form as a QTemporaryFile template (the six letters as XXXXXX).
QString ModelloTemporaneo(const QString& cartella, const QString& prefisso, const QString& suffisso = QString());
// Removes from the folder the regular files of that form (and the ".XXXXXX"
// copies a library writes beside them) whose process no longer runs; any
// other file stays. Returns how many went.
int RimuoviTemporaneiOrfani(const QString& cartella, const QString& prefisso, const QString& suffisso = QString());
// The same for folders of that form (a working folder of a killed process):
// each goes with its contents (links inside are removed, not followed); a
// link of that form, a file, or a running process's folder stays.
int RimuoviCartelleTemporaneeOrfane(const QString& cartella, const QString& prefisso);
// A temporary file beside `file` to write it whole and move it into place:
// ".<file name>.tavro-<pid>-XXXXXX", after the left-overs of that file of
// processes that no longer run are removed.
QString TemporaneoAccanto(const QString& file);
// Creates `temp` (a name from TemporaneoAccanto(file)) empty and exclusively,
// readable by no one the file it will replace does not let read: with that
// file's permissions, else the usual ones. A link or a file already there is
// refused. Empty, or the system's reason of the failure.
QString CreaTemporaneoAccanto(const QString& temp, const QString& file);
// Puts `temp`, written whole beside `file`, in its place: given the
// permissions of the file it replaces (a new file keeps the usual ones),
// synced to disk, moved over it in one step, and the folder synced, so that
// a power loss or a kill leaves the old file or the whole new one. On a
// failure `temp` is removed. Empty, or the system's reason of the failure.
QString SostituisciConTemporaneo(const QString& temp, const QString& file);
// Writes `dati` as the whole of `file`: into TemporaneoAccanto, then
// SostituisciConTemporaneo. Empty, or the system's reason of the failure.
QString ScriviIntero(const QString& file, const QByteArray& dati);
// True when a process of that id runs (or may run: another user's).
bool ProcessoAttivo(qint64 pid);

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
