#include "siteplan/dati/DocumentiSchede.h"

#include "core/Globali.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace ModDocumentiSchede {

QString CartellaDocumenti() { return QDir::cleanPath(DirDati + QStringLiteral("../Bin/10")); }

bool NomeSemplice(const QString& nome)
{
    if (nome.trimmed().isEmpty() || nome == QLatin1String(".") || nome.contains(QLatin1String(".."))) return false;
    for (const QChar c : nome)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) return false;
    return true;
}

bool EModello(const QString& nome) { return nome.trimmed().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive); }

QString Destinazione(const QString& nome) { return CartellaDocumenti() + u'/' + nome; }

bool DocumentoPresente(const QString& nome)
{
    if (!NomeSemplice(nome)) return false;
    const QFileInfo f(Destinazione(nome));
    if (!f.exists() || !f.isFile()) return false;
    const QString cartella = QFileInfo(CartellaDocumenti()).canonicalFilePath();
    return !cartella.isEmpty() && QFileInfo(f.canonicalFilePath()).absolutePath() == cartella;
}

bool CopiaDocumento(const QString& origine, const QString& destinazione)
{
    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly)) return false;
    QTemporaryFile copia(QFileInfo(destinazione).absolutePath() + QStringLiteral("/.allegato-XXXXXX"));
    if (!copia.open()) return false;
    while (!sorgente.atEnd()) {
        const QByteArray blocco = sorgente.read(1 << 16);
        if (blocco.isEmpty() && sorgente.error() != QFileDevice::NoError) return false;
        if (copia.write(blocco) != blocco.size()) return false;
    }
    if (!copia.flush()) return false;
    // rename(2) replaces the destination in one step.
    const QByteArray da = QFile::encodeName(copia.fileName());
    const QByteArray a = QFile::encodeName(destinazione);
    copia.close();
    if (std::rename(da.constData(), a.constData()) != 0) return false;
    copia.setAutoRemove(false);
    QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace ModDocumentiSchede
