#include "ergonomics/dati/ModTAVRO_Questionario.h"

#include "core/Globali.h"
#include "platform/errore.h"
#include "platform/wordproc/wordproc.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString CopiaQuestionario(const QString& modello, const QString& cartella, const QString& azienda)
{
    const QDir dir(cartella);
    if (!dir.exists())
        throw platform::Errore(wp::ErrNomeFileNonValido,
                               QStringLiteral("La cartella %1 non esiste.").arg(QDir::toNativeSeparators(cartella)));
    // A copy of an earlier printout may still be open: it is never replaced.
    QString copia = dir.filePath(QStringLiteral("Questionario.docx"));
    for (int n = 2; QFileInfo::exists(copia); ++n)
        copia = dir.filePath(QStringLiteral("Questionario (%1).docx").arg(n));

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
    return copia;
}

} // namespace ModTAVRO
