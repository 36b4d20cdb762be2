#pragma once
// What the company-document tests share: a Rapporto that records, the Bin
// folder of the built templates, and a LibreOffice round trip.
#include "companydocs/dati/Costruttore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

namespace tavro::test {

struct RapportoProva : companydocs::Rapporto {
    QStringList log;
    QList<int> codici;
    QStringList messaggi;
    int annullaDopo = -1; // cancel at that call of Annullato
    int chiamate = 0;
    void ScriviLog(const QString& riga, bool) override { log << riga; }
    void MostraErrore(int codice, const QString& messaggio) override
    {
        codici << codice;
        messaggi << messaggio;
    }
    bool Annullato() override { return annullaDopo >= 0 && ++chiamate >= annullaDopo; }
};

inline QString CartellaBinCostruita()
{
    const QString dist = qEnvironmentVariable("TAVRO_DIST");
    return (dist.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../dist") : dist) +
           QStringLiteral("/Bin");
}

// LibreOffice converts `docx` into a PDF in `cartella` (a profile of its own
// there); the PDF's text, or a null string after a failure added to the
// test. `saltato` is set when soffice or pdftotext is not installed.
inline QString TestoDaLibreOffice(const QString& docx, const QString& cartella, bool& saltato)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    saltato = soffice.isEmpty() || pdftotext.isEmpty();
    if (saltato)
        return QString();
    QProcess lo;
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + cartella + QStringLiteral("/profilo"),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                       QStringLiteral("--outdir"), cartella, docx});
    if (!lo.waitForFinished(180000)) {
        ADD_FAILURE() << "LibreOffice non ha finito";
        return QString();
    }
    QString pdf = cartella + u'/' + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf");
    if (!QFile::exists(pdf)) {
        ADD_FAILURE() << lo.readAllStandardError().toStdString();
        return QString();
    }
    if (qEnvironmentVariableIsSet("TAVRO_CONSERVA_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("TAVRO_CONSERVA_PDF") + u'_' + QFileInfo(pdf).fileName());
    QProcess pt;
    pt.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pt.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext non ha finito";
        return QString();
    }
    return QString::fromUtf8(pt.readAllStandardOutput());
}

} // namespace tavro::test
