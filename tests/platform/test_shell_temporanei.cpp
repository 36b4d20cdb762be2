// The program's temporary files: named with the process id, the left-overs
// of processes that no longer run removed and nothing else; a file written
// whole through one of them.
#include "platform/shell/shell.h"
#include "platform/wordproc/impaginazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sh = platform::shell;

namespace {

void Scrivi(const QString& file, const QByteArray& dati)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// A process id that no process has: beyond the system's largest.
qint64 PidInesistente()
{
    QFile f("/proc/sys/kernel/pid_max");
    qint64 massimo = 4194304;
    if (f.open(QIODevice::ReadOnly))
        massimo = f.readAll().trimmed().toLongLong();
    return massimo + 1;
}

TEST(FileTemporanei, SoloGliAvanziDiProcessiFinitiSonoRimossi)
{
    QTemporaryDir dir;
    // a process that has ended
    QProcess p;
    p.start("true");
    ASSERT_TRUE(p.waitForStarted());
    const qint64 finito = p.processId();
    ASSERT_TRUE(p.waitForFinished());
    const QString morto = QString::number(PidInesistente());
    const QString mio = QString::number(QCoreApplication::applicationPid());
    const QString padre = QString::number(getppid());

    const QStringList tolti{
        "tavro_documento_" + morto + "-AbC123.docx",
        "tavro_documento_" + QString::number(finito) + "-zzzzzz.docx",
    };
    const QStringList restano{
        "tavro_documento_" + mio + "-AbC123.docx",            // this process
        "tavro_documento_" + padre + "-AbC123.docx",          // a process that runs
        "tavro_documento_AbC123.docx",                        // no process id
        "tavro_documento_" + morto + "-AbC123.docx.bak",      // the user's
        "tavro_documento_" + morto + "-AbC12.docx",           // not six letters
        "Tavro_documento_" + morto + "-AbC123.docx",          // another name
        "copia di tavro_documento_" + morto + "-AbC123.docx", // another name
    };
    for (const QString& n : tolti + restano)
        Scrivi(dir.filePath(n), "x");
    // a folder and a link of that form stay, and so does the link's file
    ASSERT_TRUE(QDir(dir.path()).mkdir("tavro_documento_" + morto + "-Cartel.docx"));
    Scrivi(dir.filePath("bersaglio.docx"), "y");
    ASSERT_TRUE(QFile::link(dir.filePath("bersaglio.docx"), dir.filePath("tavro_documento_" + morto + "-Legame.docx")));

    EXPECT_EQ(sh::RimuoviTemporaneiOrfani(dir.path(), "tavro_documento_", ".docx"), tolti.size());
    for (const QString& n : tolti)
        EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
    for (const QString& n : restano)
        EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("tavro_documento_" + morto + "-Cartel.docx")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath("tavro_documento_" + morto + "-Legame.docx")).isSymLink());
    EXPECT_TRUE(QFile::exists(dir.filePath("bersaglio.docx")));

    // The names given carry this process's id.
    const QRegularExpression forma("^tavro_documento_" + mio + "-[A-Za-z0-9]{6}\\.docx$");
    EXPECT_TRUE(forma.match(QFileInfo(sh::NomeTemporaneo(dir.path(), "tavro_documento_", ".docx")).fileName()).hasMatch());
    EXPECT_TRUE(QFileInfo(sh::ModelloTemporaneo(dir.path(), "tavro_documento_", ".docx"))
                    .fileName()
                    .endsWith(mio + "-XXXXXX.docx"));
}

// Beside a target: the left-overs of that target (a library's own copy
// included) go when it is written again; the file is replaced whole, keeps
// its permissions, and a failure gives the system's reason.
TEST(FileTemporanei, ScrittoInteroAccantoAlFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Doc_PSC_00007.docx");
    const QString morto = QString::number(PidInesistente());
    const QStringList avanzi{".Doc_PSC_00007.docx.tavro-" + morto + "-AbC123",
                             ".Doc_PSC_00007.docx.tavro-" + morto + "-AbC123.q1W2e3"};
    const QString altro = ".Altro.docx.tavro-" + morto + "-AbC123"; // another target's: at its own save
    for (const QString& n : avanzi + QStringList{altro})
        Scrivi(dir.filePath(n), "x");
    Scrivi(file, "vecchio");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    EXPECT_EQ(sh::ScriviIntero(file, "nuovo"), QString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("nuovo"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{altro, "Doc_PSC_00007.docx"}));

    const QString motivo = sh::ScriviIntero(dir.filePath("manca/doc.docx"), "x");
    EXPECT_EQ(motivo, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // a folder in the way of the target: nothing of ours stays
    ASSERT_TRUE(QDir(dir.path()).mkdir("cartella.docx"));
    EXPECT_NE(sh::ScriviIntero(dir.filePath("cartella.docx"), "x"), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace

// LibreOffice's working folder carries the process id; the folders of that
// form of processes that no longer run go with their contents (without
// following a link inside), anything else stays.
TEST(FileTemporanei, CartelleDiImpaginazioneOrfane)
{
    QTemporaryDir dir;
    const QString p = platform::wordproc::PrefissoImpaginazione;
    const QString morto = QString::number(PidInesistente());
    const QString mio = QString::number(QCoreApplication::applicationPid());
    QDir d(dir.path());
    const QString fuori = dir.filePath("fuori");
    ASSERT_TRUE(d.mkdir("fuori"));
    Scrivi(dir.filePath("fuori/dell_utente.txt"), "x");

    const QString orfana = p + morto + "-AbC123";
    ASSERT_TRUE(d.mkpath(orfana + "/profilo/user"));
    Scrivi(dir.filePath(orfana + "/documento.docx"), "x");
    ASSERT_TRUE(QFile::link(fuori, dir.filePath(orfana + "/profilo/legame")));
    const QStringList restano{p + mio + "-AbC123", p + "AbC123", p + morto + "-AbC12", "Tavro_impaginazione_" + morto + "-AbC123"};
    for (const QString& n : restano)
        ASSERT_TRUE(d.mkdir(n));
    Scrivi(dir.filePath(restano[0] + "/documento.docx"), "x");
    Scrivi(dir.filePath(p + morto + "-FiLe00"), "x");                        // a file of that form
    ASSERT_TRUE(QFile::link(fuori, dir.filePath(p + morto + "-Legame")));    // a link of that form

    EXPECT_EQ(sh::RimuoviCartelleTemporaneeOrfane(dir.path(), p), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(orfana)));
    for (const QString& n : restano)
        EXPECT_TRUE(QFileInfo(dir.filePath(n)).isDir()) << n.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(restano[0] + "/documento.docx")));
    EXPECT_TRUE(QFile::exists(dir.filePath(p + morto + "-FiLe00")));
    EXPECT_TRUE(QFileInfo(dir.filePath(p + morto + "-Legame")).isSymLink());
    EXPECT_TRUE(QFile::exists(dir.filePath("fuori/dell_utente.txt")));

    // The run's folder of the layout has that form (a stand-in for
    // LibreOffice notes where it runs, then fails); the document's folder
    // inside it goes when the layout ends.
    const QString programma = dir.filePath("finto_soffice");
    const QString traccia = dir.filePath("traccia");
    Scrivi(programma, ("#!/bin/sh\npwd > '" + traccia + "'\nexit 1\n").toUtf8());
    ASSERT_TRUE(QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Scrivi(dir.filePath("doc.docx"), "x");
    EXPECT_ANY_THROW(platform::wordproc::ImpaginaConLibreOffice(programma, dir.filePath("doc.docx"), {}, 30000));
    QFile t(traccia);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QString lavoro = QString::fromLocal8Bit(t.readAll().trimmed());
    EXPECT_TRUE(QRegularExpression("^" + p + mio + "-[A-Za-z0-9]{6}$").match(QFileInfo(QFileInfo(lavoro).path()).fileName()).hasMatch())
        << lavoro.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lavoro));
}
