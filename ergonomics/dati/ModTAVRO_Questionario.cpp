#include "ergonomics/dati/ModTAVRO_Questionario.h"

#include "core/Globali.h"
#include "platform/errore.h"
#include "platform/shell/shell.h"
#include "platform/wordproc/wordproc.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace wp = platform::wordproc;

namespace ModTAVRO {

QString ModelloQuestionario(int modulo)
{
    return QDir::cleanPath(DirDati + QStringLiteral("../Bin/") + QStringLiteral("%1").arg(modulo, 2, 10, QChar(u'0')) +
                           QStringLiteral("/Questionario.doc"));
}

QString CartellaQuestionari()
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QFileInfo info(documenti);
    if (!documenti.isEmpty() && info.isDir() && info.isWritable()) return documenti;
    return QDir::tempPath();
}

namespace {

[[noreturn]] void NonCreato(const QString& file, const QString& motivo)
{
    throw platform::Errore(wp::ErrComandoNonRiuscito,
                           QStringLiteral("Impossibile creare il file %1 (%2).").arg(QDir::toNativeSeparators(file), motivo));
}

// The copy's name is taken by creating the file, so that nothing found there
// (an earlier printout still open, another user's file, a link) is written
// over or followed. In the shared temporary folder it is a file readable by
// its owner alone, under a name of this process.
QString CreaCopia(const QString& cartella)
{
    const QDir dir(cartella);
    if (QFileInfo(cartella) == QFileInfo(QDir::tempPath())) {
        QTemporaryFile privata(platform::shell::ModelloTemporaneo(cartella, QStringLiteral("Questionario_"), QStringLiteral(".docx")));
        privata.setAutoRemove(false);
        if (!privata.open()) NonCreato(privata.fileTemplate(), privata.errorString());
        return privata.fileName();
    }
    // A copy of an earlier printout may still be open: it is never replaced.
    for (int n = 1;; ++n) {
        const QString copia =
            dir.filePath(n == 1 ? QStringLiteral("Questionario.docx") : QStringLiteral("Questionario (%1).docx").arg(n));
        QFile nuova(copia);
        if (nuova.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return copia;
        const QFileInfo fi(copia);
        if (!fi.exists() && !fi.isSymLink()) NonCreato(copia, nuova.errorString());
    }
}

} // namespace

QString CopiaQuestionario(const QString& modello, const QString& cartella, const QString& azienda)
{
    const QDir dir(cartella);
    if (!dir.exists())
        throw platform::Errore(wp::ErrNomeFileNonValido,
                               QStringLiteral("La cartella %1 non esiste.").arg(QDir::toNativeSeparators(cartella)));
    const QString copia = CreaCopia(cartella);
    try {
        wp::Application app;
        wp::Document doc = app.Documents().Open(modello, true);
        wp::Window finestra = doc.ActiveWindow();
        finestra.View().SetSeekView(wp::wdSeekCurrentPageHeader);
        wp::Find trova = finestra.Selection().Find();
        trova.ClearFormatting();
        trova.SetText(QStringLiteral("vv_Azienda"));
        trova.Replacement().ClearFormatting();
        trova.Replacement().SetText(azienda);
        trova.SetForward(true);
        trova.SetWrap(wp::wdFindContinue);
        trova.Execute(wp::wdReplaceAll);
        finestra.View().SetSeekView(wp::wdSeekMainDocument);
        doc.SaveAs(copia);
        doc.Close(wp::wdDoNotSaveChanges);
        app.Quit();
    } catch (...) {
        QFile::remove(copia);
        throw;
    }
    return copia;
}

} // namespace ModTAVRO
