/*
 * Puts desktop, process and file services behind plain functions over Qt and POSIX calls. Writing
 * a whole file is a chain: clear the left-overs of ended processes, pick a free name beside the
 * target, create it exclusively, fill it, then sync it and rename it over the target. The process
 * id inside each temporary name lets the clean-up tell a left-over from a file in use. The
 * observer, the pause switch and the lock descriptor are shared by the whole process.
 */
#include "platform/shell/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::shell {

namespace {
const Osservatore* g_osservatore = nullptr;
bool g_pauseIstantanee = false;
// The descriptor of the single-instance lock, -1 while none is held.
int g_lock = -1;
} // namespace

// Only the pointer is kept, so the observer must outlive its use here.
void ImpostaOsservatore(const Osservatore* osservatore) { g_osservatore = osservatore; }

bool ApriDocumento(const QString& percorso)
{
    // Each hook is tested by itself: an observer that sets only the other one leaves this action
    // real.
    if (g_osservatore && g_osservatore->apriDocumento) return g_osservatore->apriDocumento(percorso);
    const QUrl url = percorso.contains(QStringLiteral("://")) ? QUrl(percorso) : QUrl::fromLocalFile(percorso);
    return QDesktopServices::openUrl(url);
}

bool AvviaProgramma(const QString& programma, const QStringList& argomenti)
{
    if (g_osservatore && g_osservatore->avviaProgramma) return g_osservatore->avviaProgramma(programma, argomenti);
    return QProcess::startDetached(programma, argomenti);
}

QString TrovaProgramma(const QStringList& nomi)
{
    for (const QString& n : nomi) {
        const QString p = QStandardPaths::findExecutable(n);
        if (!p.isEmpty()) return p;
    }
    return QString();
}

QString NomeComputer()
{
    const long max = sysconf(_SC_HOST_NAME_MAX);
    // The last byte is held back from gethostname and stays zero, so the text is terminated even
    // if the name is cut.
    std::vector<char> buf(size_t(max > 0 ? max : 255) + 1, '\0');
    if (gethostname(buf.data(), buf.size() - 1) != 0) return QString();
    return QString::fromLocal8Bit(buf.data());
}

QString NomeUtente()
{
    // The password database first, then the environment; never a fixed buffer.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size_t(size > 0 ? size : 16384));
    struct passwd pw {};
    struct passwd* res = nullptr;
    // A result of 0 with a null res means no such user. The name points into buf and must be
    // converted before buf goes.
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_name)
        return QString::fromLocal8Bit(res->pw_name);
    const QByteArray u = qgetenv("USER");
    return QString::fromLocal8Bit(u);
}

bool IstanzaGiaAttiva(const QString& nomeApplicazione)
{
    // This process already holds the lock. Opening the file again would make a second lock owner,
    // which flock would refuse, and the program would take itself for another instance.
    if (g_lock >= 0) return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    const QByteArray file = QFile::encodeName(dir + '/' + nomeApplicazione + QStringLiteral(".lock"));
    // A lock of the kernel on an open file: held for the life of the process
    // and gone with it however it ends, with nothing written (a lock file
    // with contents is flushed to disk on every start).
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true; // no lock to be had, as when another instance holds it
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Other errors, such as a file system without locks, let the program start. errno is read
        // before close can change it.
        const bool altra = errno == EWOULDBLOCK;
        ::close(fd);
        return altra;
    }
    // Left open on purpose, since closing it releases the lock. O_CLOEXEC keeps it from started
    // programs, which could otherwise hold the lock after this process ends.
    g_lock = fd;
    return false;
}

bool ProcessoAttivo(qint64 pid)
{
    // To kill, zero and negative ids mean process groups; the upper bound keeps the cast below
    // from changing the number.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    if (pid == QCoreApplication::applicationPid()) return true;
    // Signal 0 sends nothing and only tests that the process exists; EPERM means it does but
    // belongs to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString ModelloTemporaneo(const QString& cartella, const QString& prefisso, const QString& suffisso)
{
    return QDir(cartella).filePath(prefisso + QString::number(QCoreApplication::applicationPid()) +
                                   QStringLiteral("-XXXXXX") + suffisso);
}

QString NomeTemporaneo(const QString& cartella, const QString& prefisso, const QString& suffisso)
{
    static const char lettere[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QString modello = ModelloTemporaneo(cartella, prefisso, suffisso);
    // The last run is the one to fill, as the folder or prefix may hold XXXXXX too; the suffix
    // must not.
    const qsizetype x = modello.lastIndexOf(QStringLiteral("XXXXXX"));
    for (;;) {
        QString nome = modello;
        for (int i = 0; i < 6; ++i)
            nome[x + i] = QLatin1Char(lettere[QRandomGenerator::global()->bounded(int(sizeof lettere - 1))]);
        const QFileInfo fi(nome);
        // exists() follows links and is false for a dangling one, hence the second test. The name
        // is not reserved: whoever creates the file must do so exclusively.
        if (!fi.exists() && !fi.isSymLink()) return nome;
    }
}

namespace {

// Removes the entries of `cartella` named `prefisso` + pid + "-" + six
// letters or digits + `coda` (a pattern) whose process no longer runs: the
// regular files, or the folders with their contents; a link never.
int RimuoviOrfani(const QString& cartella, const QString& prefisso, const QString& coda, bool cartelle)
{
    // `prefisso` is escaped here, while `coda` must come already escaped. With prefix "x-",
    // "x-4321-aB3dE9" captures 4321.
    const QRegularExpression forma(QStringLiteral("^") + QRegularExpression::escape(prefisso) +
                                   QStringLiteral("([0-9]{1,10})-[A-Za-z0-9]{6}") + coda + QStringLiteral("$"));
    int tolti = 0;
    const QDir dir(cartella);
    const QDir::Filters tipo = cartelle ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files;
    for (const QString& nome : dir.entryList(tipo | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = forma.match(nome);
        // If the system has given the id to a new process, the left-over stays until a later call.
        if (!m.hasMatch() || ProcessoAttivo(m.captured(1).toLongLong())) continue;
        const QFileInfo fi(dir.filePath(nome));
        // The listing filter also lets through links to files or folders, so the entry itself is
        // checked.
        if (fi.isSymLink() || (cartelle ? !fi.isDir() : !fi.isFile())) continue;
        // removeRecursively removes links it meets inside without following them
        if (cartelle ? QDir(fi.filePath()).removeRecursively() : QFile::remove(fi.filePath())) ++tolti;
    }
    return tolti;
}

} // namespace

int RimuoviTemporaneiOrfani(const QString& cartella, const QString& prefisso, const QString& suffisso)
{
    // With suffix ".db" this matches both "x-4321-aB3dE9.db" and "x-4321-aB3dE9.db.Qw12Er".
    return RimuoviOrfani(cartella, prefisso,
                         QRegularExpression::escape(suffisso) + QStringLiteral("(\\.[A-Za-z0-9]{6})?"), false);
}

int RimuoviCartelleTemporaneeOrfane(const QString& cartella, const QString& prefisso)
{
    return RimuoviOrfani(cartella, prefisso, QString(), true);
}

QString TemporaneoAccanto(const QString& file)
{
    // The same folder as the target, because rename cannot move a file across file systems.
    const QFileInfo fi(file);
    const QString prefisso = u'.' + fi.fileName() + QStringLiteral(".tavro-");
    RimuoviTemporaneiOrfani(fi.absolutePath(), prefisso);
    return NomeTemporaneo(fi.absolutePath(), prefisso);
}

namespace {

QString Motivo(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// The permission bits of `file`, or -1 when there is none.
int Permessi(const QByteArray& file)
{
    struct stat st {};
    return ::stat(file.constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

QString CreaTemporaneoAccanto(const QString& temp, const QString& file)
{
    // Execute and special bits wait for SostituisciConTemporaneo: a 0755 target gives 0644 here,
    // less what the umask removes.
    const int permessi = Permessi(QFile::encodeName(file));
    // the usual ones go through the umask; those of a private file stay private
    const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          permessi < 0 ? 0666 : (permessi & 0666));
    if (fd < 0) return Motivo(errno);
    ::close(fd);
    return QString();
}

QString SostituisciConTemporaneo(const QString& temp, const QString& file)
{
    const QByteArray t = QFile::encodeName(temp), f = QFile::encodeName(file);
    auto fallito = [&](int e) {
        ::unlink(t.constData());
        return Motivo(e);
    };
    const int fd = ::open(t.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return fallito(errno);
    const int permessi = Permessi(f);
    // Permissions are set before fsync so that they are flushed too, and both come before the
    // rename, so that the final name does not appear ahead of its data.
    if ((permessi >= 0 && ::fchmod(fd, mode_t(permessi)) != 0) || ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return fallito(e);
    }
    ::close(fd);
    if (std::rename(t.constData(), f.constData()) != 0) return fallito(errno);
    // the new name itself, on the disk
    const int cartella = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place from here on: a reason returned now means only that the
    // rename may not be on disk yet.
    if (cartella < 0) return Motivo(errno);
    // EINVAL comes from file systems that cannot sync a folder, and counts as success.
    const bool sincronizzata = ::fsync(cartella) == 0 || errno == EINVAL;
    const int e = errno;
    ::close(cartella);
    return sincronizzata ? QString() : Motivo(e);
}

QString ScriviIntero(const QString& file, const QByteArray& dati)
{
    const QString temp = TemporaneoAccanto(file);
    if (const QString motivo = CreaTemporaneoAccanto(temp, file); !motivo.isEmpty()) return motivo;
    QFile uscita(temp);
    // ExistingOnly keeps to the file just created with its permissions, instead of making another
    // if it has vanished.
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::ExistingOnly)) {
        QFile::remove(temp);
        return uscita.errorString();
    }
    // write may only fill Qt's buffer; flush hands it to the system, so that a full disk shows
    // here, before the old file is replaced.
    if (uscita.write(dati) != dati.size() || !uscita.flush()) {
        // Taken before close, which resets the error text.
        const QString motivo = uscita.errorString();
        uscita.close();
        QFile::remove(temp);
        return motivo;
    }
    uscita.close();
    return SostituisciConTemporaneo(temp, file);
}

void Pausa(int millisecondi)
{
    // A negative value would become a huge unsigned pause.
    if (g_pauseIstantanee || millisecondi <= 0) return;
    QThread::msleep(ulong(millisecondi));
}

void ImpostaPauseIstantanee(bool istantanee) { g_pauseIstantanee = istantanee; }

} // namespace platform::shell
