#include "tests/support/fixture.h"

#include "platform/db/db.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace tavro::test {

QStringList FileSchema()
{
    QFile f(QStringLiteral(TAVRO_SCHEMAS_FILE));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList out;
    for (const QString& r : QString::fromUtf8(f.readAll()).split('\n'))
        if (!r.trimmed().isEmpty()) out << r.trimmed();
    return out;
}

QString CartellaSorgenti()
{
    const QByteArray d = qgetenv("TAVRO_SOURCE_DIR");
    if (!d.isEmpty()) return QString::fromLocal8Bit(d);
    // Schema files live in the source tree: take the folder above the first.
    const QStringList s = FileSchema();
    if (s.isEmpty()) return QDir::currentPath();
    QDir dir = QFileInfo(s.first()).absoluteDir();
    dir.cdUp();
    return dir.absolutePath();
}

void CreaDatabase(const QString& percorso) { platform::db::CostruisciDatabase(percorso, FileSchema()); }

void TestBase::SetUp()
{
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    qputenv("XDG_CONFIG_HOME", dir_->filePath(QStringLiteral("config")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    platform::shell::ImpostaPauseIstantanee(true);
    platform::ui::ImpostaDialoghi(&dialoghi);
    platform::ui::ImpostaTerminazione([](int codice) { throw platform::ui::FineProgramma{codice}; });
}

void TestBase::TearDown()
{
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u) << "risposte preparate e mai chieste";
    platform::ui::ImpostaDialoghi(nullptr);
    platform::ui::ImpostaTerminazione(nullptr);
    dir_.reset();
}

QString TestBase::NuovoDatabase(const QString& nome)
{
    const QString p = Percorso(nome);
    CreaDatabase(p);
    return p;
}

} // namespace tavro::test
