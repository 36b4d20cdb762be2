#pragma once
// What the document tests share: a Rapporto that records, the Bin
// folder of the built templates, and a LibreOffice round trip.
#include "documents/dati/Costruttore.h"
#include "platform/wordproc/interno.h"
#include "platform/wordproc/wordproc.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

namespace tavro::test {

struct RapportoProva : documents::Rapporto {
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
        if (qEnvironmentVariableIsSet("TAVRO_CONSERVA_PDF")) {
            QFile::copy(pdf, qEnvironmentVariable("TAVRO_CONSERVA_PDF") + u'_' + QFileInfo(pdf).fileName());
            QFile::copy(docx[i], qEnvironmentVariable("TAVRO_CONSERVA_PDF") + u'_' + QFileInfo(docx[i]).fileName());
        }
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

// The contents' entries of a document that do not give the page where their
// heading stands, as a reader finds them in LibreOffice's layout: `testo` is
// the PDF's text (TestiDaLibreOffice, pages split by form feeds). Each entry
// ("title ..... N") is looked for as a line of its own (or two, wrapped)
// after the contents and after the heading of the entry before it. One line
// per fault; `voci` counts the entries read.
inline QStringList VociIndiceErrate(const QString& testo, int& voci)
{
    static const QRegularExpression voce(QStringLiteral("^\\s*(\\S.*?)\\s*\\.{4,}\\s*(\\d+)\\s*$"));
    std::vector<QStringList> pagine;
    for (const QString& p : testo.split(u'\f')) {
        QStringList righe;
        for (const QString& r : p.split(u'\n'))
            righe << r.simplified();
        pagine.push_back(righe);
    }
    struct Voce {
        QString titolo;
        int pagina;
    };
    std::vector<Voce> elenco;
    size_t pagina = 0;
    qsizetype riga = 0;
    bool finito = false;
    for (size_t p = 0; p < pagine.size() && !finito; ++p) {
        const bool primaPagina = elenco.empty();
        for (qsizetype r = 0; r < pagine[p].size(); ++r) {
            const auto m = voce.match(pagine[p][r]);
            if (!m.hasMatch())
                continue;
            QString titolo = m.captured(1);
            // a title wrapped over two lines: the line above belongs to it
            if (r > 0 && !pagine[p][r - 1].isEmpty() && !voce.match(pagine[p][r - 1]).hasMatch() && !elenco.empty() &&
                pagina == p && riga == r - 1)
                titolo = pagine[p][r - 1] + u' ' + titolo;
            elenco.push_back({titolo, m.captured(2).toInt()});
            pagina = p;
            riga = r + 1;
        }
        finito = !primaPagina && pagina != p;
    }
    voci = int(elenco.size());
    QStringList errori;
    for (const Voce& v : elenco) {
        bool trovato = false;
        for (size_t p = pagina; p < pagine.size() && !trovato; ++p) {
            const QStringList& righe = pagine[p];
            for (qsizetype r = p == pagina ? riga : 0; r < righe.size() && !trovato; ++r) {
                if (righe[r] != v.titolo && (r + 1 >= righe.size() || righe[r] + u' ' + righe[r + 1] != v.titolo))
                    continue;
                trovato = true;
                if (int(p) + 1 != v.pagina)
                    errori << QStringLiteral("%1: pagina %2 nell'indice, titolo a pagina %3").arg(v.titolo).arg(v.pagina).arg(p + 1);
                pagina = p;
                riga = r + 1;
            }
        }
        if (!trovato)
            errori << QStringLiteral("%1: titolo non trovato dopo la voce precedente").arg(v.titolo);
    }
    return errori;
}

// Sets an environment variable for the life of the object.
class Ambiente {
public:
    Ambiente(const char* nome, const QByteArray& valore) : nome_(nome), prima_(qgetenv(nome)), presente_(qEnvironmentVariableIsSet(nome))
    {
        qputenv(nome, valore);
    }
    ~Ambiente()
    {
        if (presente_)
            qputenv(nome_, prima_);
        else
            qunsetenv(nome_);
    }

private:
    const char* nome_;
    QByteArray prima_;
    bool presente_;
};

} // namespace tavro::test
