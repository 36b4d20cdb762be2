#pragma once
// What the company-document tests share: a Rapporto that records, the Bin
// folder of the built templates, and a LibreOffice round trip.
#include "companydocs/dati/Costruttore.h"
#include "platform/wordproc/interno.h"
#include "platform/wordproc/wordproc.h"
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

// The text of a saved document a reader sees: the main text (paragraphs
// and cells, one per line) and then the page headers and footers.
inline QString TestoConIntestazioni(const QString& docx)
{
    namespace wp = platform::wordproc;
    wp::Application word;
    QString testo = word.Documents().Open(docx, true).Range().Text();
    wp::interno::Pacchetto pkg = wp::interno::LeggiPacchetto(docx);
    for (const std::string& parte : pkg.ordine) {
        if (parte.rfind("word/header", 0) != 0 && parte.rfind("word/footer", 0) != 0)
            continue;
        for (const pugi::xpath_node& p : pkg.Dom(parte)->select_nodes("//w:p")) {
            testo += u'\r';
            for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
                testo += QString::fromUtf8(t.node().text().get());
        }
    }
    return testo;
}

// Every value whose first two words show in `testo` shows whole, as many
// times as those words: a value that a later replacement changed shows its
// first words with something else after them. The values that show.
inline QStringList ValoriComeScritti(const QString& testo, const QStringList& valori, const std::string& dove)
{
    QStringList presenti;
    for (const QString& v : valori) {
        const QString inizio = v.section(u' ', 0, 1);
        const qsizetype volte = testo.count(inizio);
        if (volte == 0)
            continue;
        presenti << v;
        EXPECT_EQ(testo.count(v), volte) << dove << ": \"" << v.toStdString() << "\" cambiato in\n"
                                         << testo.toStdString();
    }
    return presenti;
}

// The same for one document.
inline QString TestoDaLibreOffice(const QString& docx, const QString& cartella, bool& saltato)
{
    return TestiDaLibreOffice({docx}, cartella, saltato).value(0);
}

} // namespace tavro::test
