#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace platform::shell {

namespace {
const Osservatore* g_osservatore = nullptr;
bool g_pauseIstantanee = false;
std::unique_ptr<QLockFile> g_lock;
} // namespace

void ImpostaOsservatore(const Osservatore* osservatore) { g_osservatore = osservatore; }

bool ApriDocumento(const QString& percorso)
{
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
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &res) == 0 && res && res->pw_name)
        return QString::fromLocal8Bit(res->pw_name);
    const QByteArray u = qgetenv("USER");
    return QString::fromLocal8Bit(u);
}

bool IstanzaGiaAttiva(const QString& nomeApplicazione)
{
    if (g_lock) return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(dir + '/' + nomeApplicazione + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return true;
    g_lock = std::move(lock);
    return false;
}

void Pausa(int millisecondi)
{
    if (g_pauseIstantanee || millisecondi <= 0) return;
    QThread::msleep(ulong(millisecondi));
}

void ImpostaPauseIstantanee(bool istantanee) { g_pauseIstantanee = istantanee; }

} // namespace platform::shell
