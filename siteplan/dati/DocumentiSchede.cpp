/*
 * Keeps sheet documents inside one template folder, judging names as text first and then on disk.
 * CartellaDocumenti supplies the folder to both Destinazione and DocumentoPresente. Destinazione
 * and CopiaDocumento check no name, so the caller has to run NomeSemplice and EModelloLetto before
 * copying.
 */
#include "siteplan/dati/DocumentiSchede.h"

#include "documents/dati/Costruttore.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ModDocumentiSchede {

QString CartellaDocumenti() { return QDir::cleanPath(documents::CartellaModelli(documents::CartellaBin(), 10)); }

bool NomeSemplice(const QString& nome)
{
    // Any ".." is refused, even inside a name such as "a..b.doc".
    if (nome.trimmed().isEmpty() || nome == QLatin1String(".") || nome.contains(QLatin1String(".."))) return false;
    for (const QChar c : nome)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) return false;
    return true;
}

bool EModello(const QString& nome) { return nome.trimmed().endsWith(QLatin1String(".dat"), Qt::CaseInsensitive); }

bool EModelloLetto(const QString& nome)
{
    // The fixed names the site builders open besides their main templates.
    static const char* const sottomodelli[] = {
        "fatt_risc", "Anag_sub", "scheda_interferenze", "scheda_interferenze_duvr.Doc",
        "Scheda_Telai.doc", "Scheda_Montanti.doc", "Scheda_TubiGiunti.doc",
        "Montaggio_Telai.doc", "Montaggio_Montanti.doc", "Montaggio_TubiGiunti.doc",
        "Allegato_Telai.doc", "Allegato_Montanti.doc", "Allegato_TubiGiunti.doc",
    };
    if (EModello(nome)) return true;
    const QString n = nome.trimmed();
    for (const char* s : sottomodelli)
        if (n.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString Destinazione(const QString& nome) { return CartellaDocumenti() + u'/' + nome; }

bool FileNellaCartella(const QString& cartella, const QString& nome)
{
    // This goes first because QDir::filePath returns an absolute name unchanged, ignoring the
    // folder.
    if (!NomeSemplice(nome)) return false;
    const QFileInfo f(QDir(cartella).filePath(nome));
    if (!f.exists() || !f.isFile()) return false;
    const QString reale = QDir(cartella).canonicalPath();
    // Both sides are resolved, so a folder reached through a link still matches. The canonical
    // path is empty when the folder does not exist, and the answer is then false.
    return !reale.isEmpty() && QFileInfo(f.canonicalFilePath()).absolutePath() == reale;
}

bool DocumentoPresente(const QString& nome) { return FileNellaCartella(CartellaDocumenti(), nome); }

bool CopiaDocumento(const QString& origine, const QString& destinazione)
{
    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly)) return false;
    const QByteArray dati = sorgente.readAll();
    // readAll gives back what it got before a failure, so only error() tells a partial read from a
    // whole one.
    if (sorgente.error() != QFileDevice::NoError) return false;
    // Replaces the destination in one step.
    if (!platform::shell::ScriviIntero(destinazione, dati).isEmpty()) return false;
    QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace ModDocumentiSchede
