// Page layout by LibreOffice, without LibreOffice: the pages of a PDF's named
// destinations, the page numbers written into a document's contents, and
// LibreOffice's profile and processes (a stand-in) over a run of the program.
#include "platform/shell/shell.h"
#include "tests/platform/test_wordproc_supporto.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace platform::wordproc;
using namespace tavro::test::wp;

namespace {

// A PDF of two pages (the second under a nested page node) whose
// destinations are an array, a dictionary with /D, a name with an escape and
// one pointing to no page; `tabella`: with a cross-reference table, or
// without (a damaged offset), read by scanning for the objects.
QByteArray Pdf(bool tabella)
{
    const QList<QByteArray> oggetti = {
        "<< /Type /Catalog /Pages 2 0 R /Dests 5 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
        "<< /Type /Page /Parent 6 0 R >>",
        "<< /book5FIndice [3 0 R /XYZ 56.7 599.3 0]\n/5FToc123[4 0 R/XYZ 56.7 785.1 0]\n"
        "/altro#20nome << /D [4 0 R /Fit] >> /perso [9 0 R /XYZ 0 0 0] >>",
        "<< /Type /Pages /Kids [4 0 R] /Parent 2 0 R /Count 1 >>",
        "<< /Length 24 >>\nstream\nBT (1 0 obj >> endobj) Tj ET\nendstream",
    };
    QByteArray pdf = "%PDF-1.6\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> posizioni;
    for (int i = 0; i < oggetti.size(); ++i) {
        posizioni << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(oggetti.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posizioni)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 8 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(tabella ? xref : 3) + "\n%%EOF\n";
    return pdf;
}

TEST(Impaginazione, PagineDelleDestinazioni)
{
    for (bool tabella : {true, false}) {
        const QHash<QByteArray, int> pagine = PagineDestinazioni(Pdf(tabella));
        EXPECT_EQ(pagine.value("book5FIndice"), 1) << tabella;
        EXPECT_EQ(pagine.value("5FToc123"), 2) << tabella;
        EXPECT_EQ(pagine.value("altro nome"), 2) << tabella;
        EXPECT_FALSE(pagine.contains("perso")) << tabella;
    }
    EXPECT_TRUE(PagineDestinazioni("non un pdf").isEmpty());
    EXPECT_TRUE(PagineDestinazioni(Pdf(true).left(200)).isEmpty());
}

class NumeriPagina : public ::testing::Test {
protected:
    // A document whose contents were rebuilt by the layer (estimated pages,
    // marked for refresh), saved; its page references by bookmark.
    void SetUp() override
    {
        Application app;
        Document d = app.Documents().Open(
            Scrivi(dir, "princ.dat", ".toc \"Indice\"\n# Premessa\nTesto\n# Valutazione\n## Schede\n"), true);
        d.TablesOfContents(1).Update();
        file = dir.filePath("documento.docx");
        d.SaveAs(file);
        static const QRegularExpression pageref(QStringLiteral("PAGEREF (_Toc\\d+)"));
        auto it = pageref.globalMatch(QString::fromStdString(Parte(file, "word/document.xml")));
        while (it.hasNext())
            segnalibri << it.next().captured(1);
    }
    QStringList Indice()
    {
        Application app;
        QStringList p = Paragrafi(app.Documents().Open(file, true));
        return p.mid(p.indexOf("Indice") + 1, 3);
    }
    // The destinations as LibreOffice names them: "_" as "5F".
    static QByteArray Destinazione(const QString& segnalibro) { return segnalibro.toUtf8().replace("_", "5F"); }

    QTemporaryDir dir;
    QString file;
    QStringList segnalibri;
};

TEST_F(NumeriPagina, OgniVoceLaSuaPaginaESenzaRichiestaDiAggiornamento)
{
    ASSERT_EQ(segnalibri.size(), 3);
    EXPECT_EQ(ContaRiferimentiPagina(file).totale, 3);
    EXPECT_EQ(Indice(), QStringList({"Premessa\t1", "Valutazione\t1", "Schede\t1"}));
    const QHash<QByteArray, int> pagine{{Destinazione(segnalibri[0]), 2},
                                        {Destinazione(segnalibri[1]), 3},
                                        {Destinazione(segnalibri[2]), 12},
                                        {"book5FIndice", 1}};
    const RiferimentiPagina r = ScriviNumeriPagina(file, pagine);
    EXPECT_EQ(r.totale, 3);
    EXPECT_EQ(r.senzaPagina, 0);
    EXPECT_EQ(Indice(), QStringList({"Premessa\t2", "Valutazione\t3", "Schede\t12"}));
    EXPECT_EQ(Parte(file, "word/settings.xml").find("updateFields"), std::string::npos);
    EXPECT_EQ(Parte(file, "word/document.xml").find("w:dirty"), std::string::npos);
}

// An entry whose heading has no page keeps its estimate, and the document
// still asks the word processor to refresh the contents.
TEST_F(NumeriPagina, VoceSenzaPaginaLasciaLaRichiesta)
{
    ASSERT_EQ(segnalibri.size(), 3);
    const RiferimentiPagina r =
        ScriviNumeriPagina(file, {{Destinazione(segnalibri[0]), 2}, {segnalibri[2].toUtf8(), 4}});
    EXPECT_EQ(r.totale, 3);
    EXPECT_EQ(r.senzaPagina, 1);
    EXPECT_EQ(Indice(), QStringList({"Premessa\t2", "Valutazione\t1", "Schede\t4"}));
    EXPECT_NE(Parte(file, "word/settings.xml").find("updateFields"), std::string::npos);
    EXPECT_NE(Parte(file, "word/document.xml").find("w:dirty"), std::string::npos);
}

// A stand-in for LibreOffice: notes the profile it is given in FINTO_REGISTRO
// and makes it as LibreOffice would (under the umask); with FINTO_DORMI it
// starts a child, notes both process ids, makes FINTO_AVVIATO and waits for
// the child; then it writes FINTO_PDF as the document's PDF.
class LibreOfficeFinto : public ::testing::Test {
protected:
    void SetUp() override
    {
        programma = dir.filePath("soffice");
        QFile f(programma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(#!/bin/sh
prec=
for a; do
  case "$a" in -env:UserInstallation=file://*) profilo="${a#-env:UserInstallation=file://}" ;; esac
  [ "$prec" = --outdir ] && uscita="$a"
  prec="$a"
done
echo "profilo $profilo" >> "$FINTO_REGISTRO"
mkdir -p "$profilo/user"
if [ -n "$FINTO_DORMI" ]; then
  sleep 300 &
  echo "pid $$ $!" >> "$FINTO_REGISTRO"
  : > "$FINTO_AVVIATO"
  wait
fi
cp "$FINTO_PDF" "$uscita/documento.pdf"
)");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile pdf(dir.filePath("esito.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(Pdf(true));
        pdf.close();
        docx = dir.filePath("documento.docx");
        QFile d(docx);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("PK");
        d.close();
        registro = dir.filePath("registro");
        avviato = dir.filePath("avviato");
        qputenv("FINTO_REGISTRO", registro.toLocal8Bit());
        qputenv("FINTO_AVVIATO", avviato.toLocal8Bit());
        qputenv("FINTO_PDF", pdf.fileName().toLocal8Bit());
        qunsetenv("FINTO_DORMI");
    }
    void TearDown() override
    {
        // what a failed test left running
        for (const qint64 pid : Processi())
            ::kill(pid_t(pid), SIGKILL);
        qunsetenv("FINTO_DORMI");
    }
    QStringList Righe(const QString& inizio) const
    {
        QFile f(registro);
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& r : QString::fromLocal8Bit(f.readAll()).split(u'\n'))
                if (r.startsWith(inizio + u' '))
                    out << r.mid(inizio.size() + 1);
        return out;
    }
    QList<qint64> Processi() const
    {
        QList<qint64> pid;
        for (const QString& r : Righe("pid"))
            for (const QString& p : r.split(u' '))
                pid << p.toLongLong();
        return pid;
    }
    // Running, not a zombie waiting for a parent.
    static bool Vivo(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray s = stat.readAll();
        const qsizetype chiusa = s.lastIndexOf(')');
        return chiusa > 0 && s.mid(chiusa + 2, 1) != "Z";
    }
    static bool Privata(const QString& cartella)
    {
        return QFileInfo(cartella).permissions() ==
               (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }

    QTemporaryDir dir;
    QString programma, docx, registro, avviato;
};

// The layouts of one run share one profile, made once in a private folder of
// the run, which goes when the program ends.
TEST_F(LibreOfficeFinto, UnProfiloPerEsecuzionePrivatoETolto)
{
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ImpaginaConLibreOffice(programma, docx, {}, 60000).value("book5FIndice"), 1);
    const QStringList profili = Righe("profilo");
    ASSERT_EQ(profili.size(), 2);
    EXPECT_EQ(profili[0].toStdString(), profili[1].toStdString());
    const QFileInfo profilo(profili[0]);
    EXPECT_TRUE(Privata(profilo.filePath()));
    EXPECT_TRUE(Privata(profilo.path()));
    EXPECT_TRUE(profilo.dir().dirName().startsWith(PrefissoImpaginazione +
                                                   QString::number(QCoreApplication::applicationPid()) + u'-'));

    QFile::remove(registro);
    QProcess p;
    p.start(QStringLiteral(TAVRO_IMPAGINAZIONE_PROCESSO), {programma, docx, QStringLiteral("due")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.readAllStandardOutput(), "impaginato\nimpaginato\n");
    const QStringList altri = Righe("profilo");
    ASSERT_EQ(altri.size(), 2);
    EXPECT_EQ(altri[0].toStdString(), altri[1].toStdString());
    EXPECT_NE(altri[0].toStdString(), profili[0].toStdString());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(altri[0]).path())) << "cartella del profilo rimasta";
}

// A program ended during the layout, by a signal or by its own end, ends
// LibreOffice and what it started; the profile never becomes readable by
// others.
TEST_F(LibreOfficeFinto, LaFineDelProgrammaFermaLibreOffice)
{
    qputenv("FINTO_DORMI", "1");
    for (const char* modo : {"segnale", "esci"}) {
        SCOPED_TRACE(modo);
        QFile::remove(registro);
        QFile::remove(avviato);
        QProcess p;
        p.start(QStringLiteral(TAVRO_IMPAGINAZIONE_PROCESSO), {programma, docx, QString::fromLatin1(modo)});
        ASSERT_TRUE(p.waitForStarted());
        for (int i = 0; i < 600 && !QFileInfo::exists(avviato); ++i)
            QThread::msleep(50);
        ASSERT_TRUE(QFileInfo::exists(avviato));
        ASSERT_EQ(Processi().size(), 2);
        if (std::string(modo) == "segnale")
            ::kill(pid_t(p.processId()), SIGTERM);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), std::string(modo) == "segnale" ? QProcess::CrashExit : QProcess::NormalExit);
        for (int i = 0; i < 100 && (Vivo(Processi()[0]) || Vivo(Processi()[1])); ++i)
            QThread::msleep(50);
        for (const qint64 pid : Processi())
            EXPECT_FALSE(Vivo(pid)) << "LibreOffice ancora attivo: " << pid;
        const QString profilo = Righe("profilo").value(0);
        ASSERT_FALSE(profilo.isEmpty());
        for (const QString& c : {profilo, QFileInfo(profilo).path()})
            EXPECT_TRUE(!QFileInfo::exists(c) || Privata(c)) << c.toStdString();
        // what the signal left the next run removes
        platform::shell::RimuoviCartelleTemporaneeOrfane(QDir::tempPath(), PrefissoImpaginazione);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(profilo).path()));
    }
}

} // namespace
