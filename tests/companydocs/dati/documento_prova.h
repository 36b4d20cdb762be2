#pragma once
// What the company-document tests share: a Rapporto that records, the Bin
// folder of the built templates, and a LibreOffice round trip.
#include "companydocs/dati/Costruttore.h"
#include "tests/support/fixture.h"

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
    return CartellaDist() + QStringLiteral("/Bin");
}

// LibreOffice converts every document of `docx` into a PDF in `cartella`
// in one run (a profile of its own there); the PDFs' texts in the same
// order, a null string for one that failed (the failure added to the test).
// `saltato` is set when soffice or pdftotext is not installed.
inline QStringList TestiDaLibreOffice(const QStringList& docx, const QString& cartella, bool& saltato)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    saltato = soffice.isEmpty() || pdftotext.isEmpty();
    QStringList testi;
    for (int i = 0; i < docx.size(); ++i)
        testi << QString();
    if (saltato)
        return testi;
    QProcess lo;
    lo.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") + cartella + QStringLiteral("/profilo"),
                                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), cartella} +
                          docx);
    if (!lo.waitForFinished(180000 + 30000 * int(docx.size()))) {
        ADD_FAILURE() << "LibreOffice non ha finito";
        return testi;
    }
    for (int i = 0; i < docx.size(); ++i) {
        QString pdf = cartella + u'/' + QFileInfo(docx[i]).completeBaseName() + QStringLiteral(".pdf");
        if (!QFile::exists(pdf)) {
            ADD_FAILURE() << docx[i].toStdString() << ": " << lo.readAllStandardError().toStdString();
            continue;
        }
        if (qEnvironmentVariableIsSet("TAVRO_CONSERVA_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("TAVRO_CONSERVA_PDF") + u'_' + QFileInfo(pdf).fileName());
        QProcess pt;
        pt.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!pt.waitForFinished(60000)) {
            ADD_FAILURE() << "pdftotext non ha finito";
            continue;
        }
        testi[i] = QString::fromUtf8(pt.readAllStandardOutput());
    }
    return testi;
}

// The same for one document.
inline QString TestoDaLibreOffice(const QString& docx, const QString& cartella, bool& saltato)
{
    return TestiDaLibreOffice({docx}, cartella, saltato).value(0);
}

} // namespace tavro::test
