#pragma once
// Fixture of the start-up tests: a program folder of its own in the
// temporary folder, clean program-wide values, and the shell calls recorded.
#include "app/modAvvio_Programma.h"
#include "core/Globali.h"
#include "core/modAvvio.h"
#include "platform/shell/shell.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace tavro::test {

class AvvioBase : public TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        // The instance lock of this test process lives in a folder of its
        // own, so that a Tavro running on the machine does not count.
        // Kept to the end of the process: the lock is released after statics go.
        static const QString run = [] {
            auto* d = new QTemporaryDir;
            d->setAutoRemove(false);
            return d->path();
        }();
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
        prog = Percorso(QStringLiteral("prog"));
        QDir().mkpath(prog + QStringLiteral("/Dati"));
        modAvvio::ImpostaCartellaProgramma(prog);
        ConnessioneDati.reset();
        DirBase.clear();
        DirDati.clear();
        DataBase = QStringLiteral("Tavro.Mdb");
        StringaConnessione.clear();
        osservatore.apriDocumento = [this](const QString& p) {
            aperti << p;
            return true;
        };
        osservatore.avviaProgramma = [this](const QString& p, const QStringList& a) {
            avviati.emplace_back(p, a);
            return true;
        };
        platform::shell::ImpostaOsservatore(&osservatore);
    }

    void TearDown() override
    {
        platform::shell::ImpostaOsservatore(nullptr);
        ConnessioneDati.reset();
        modAvvio::ImpostaCartellaProgramma(QString());
        TestBase::TearDown();
    }

    QString DatabasePredefinito()
    {
        const QString p = prog + QStringLiteral("/Dati/Tavro.Mdb");
        CreaDatabase(p);
        return p;
    }

    // The default database has no options row yet: a completed start-up
    // asks whether to create it.
    static QString DomandaOpzioni() { return QStringLiteral("Confermi la creazione dei dati di personalizzazione?"); }
    void RispondiOpzioni() { dialoghi.Rispondi(platform::ui::vbNo); }

    static void ScriviFile(const QString& percorso, const QByteArray& contenuto)
    {
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }

    QString prog;
    platform::shell::Osservatore osservatore;
    QStringList aperti;
    std::vector<std::pair<QString, QStringList>> avviati;
};

} // namespace tavro::test
