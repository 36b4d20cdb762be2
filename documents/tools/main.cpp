// Build tool of the document templates.
//   tavro_modelli <source folder> <output folder>
//       the template texts of one folder to DOCX files, checked against the
//       folder's manifest;
//   tavro_modelli --tabelle <namespace> <output.cpp> <manifest>...
//       the tables the manifests name, as the C++ list
//       <namespace>::TabelleNominate of documents/dati/TabelleModelli.h.
#include "platform/wordproc/modelli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

int ScriviTabelle(const QString& spazio, const QString& uscita, const QStringList& manifesti)
{
    QString righe;
    for (const QString& manifesto : manifesti) {
        QStringList problemi;
        const QString cartella = QFileInfo(manifesto).absoluteDir().dirName();
        for (const auto& voce : platform::wordproc::LeggiManifesto(manifesto, problemi))
            for (const QString& regola : voce.regole)
                if (const QString nome = platform::wordproc::NomeTabella(regola); !nome.isEmpty())
                    righe += QStringLiteral("    {\"%1\", \"%2\", \"%3\", %4},\n")
                                 .arg(cartella, voce.file, nome,
                                      QString::number(regola.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1).toInt()));
        for (const QString& p : problemi)
            std::fprintf(stderr, "%s: %s\n", qPrintable(manifesto), qPrintable(p));
        if (!problemi.isEmpty())
            return 1;
    }
    const QString testo = QStringLiteral("// Written by tavro_modelli from the template manifests.\n"
                                         "#include \"documents/dati/TabelleModelli.h\"\n\n"
                                         "namespace %1 {\n\n"
                                         "extern const documents::TabelleModelli TabelleNominate;\n"
                                         "const documents::TabelleModelli TabelleNominate{\n%2};\n\n"
                                         "} // namespace %1\n")
                              .arg(spazio, righe);
    QFile f(uscita);
    if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()) == testo)
        return 0; // unchanged: nothing to compile again
    f.close();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(uscita), qPrintable(f.errorString()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "--tabelle") {
        QStringList manifesti;
        for (int i = 4; i < argc; ++i)
            manifesti << QFile::decodeName(argv[i]);
        try {
            return ScriviTabelle(QString::fromLocal8Bit(argv[2]), QFile::decodeName(argv[3]), manifesti);
        } catch (const platform::Errore& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Description()));
            return 1;
        }
    }
    if (argc != 3) {
        std::fprintf(stderr, "uso: tavro_modelli <cartella sorgenti> <cartella di uscita>\n"
                             "     tavro_modelli --tabelle <namespace> <file.cpp> <manifesto>...\n");
        return 2;
    }
    const QString sorgenti = QFile::decodeName(argv[1]);
    const QString uscita = QFile::decodeName(argv[2]);
    QStringList scritti;
    try {
        scritti = platform::wordproc::CompilaCartella(sorgenti, uscita);
        QString manifesto = QDir(sorgenti).filePath(QStringLiteral("manifest.txt"));
        QStringList problemi = platform::wordproc::VerificaManifesto(manifesto, uscita);
        if (problemi.isEmpty())
            return 0;
        for (const QString& p : problemi)
            std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(manifesto).filePath()), qPrintable(p));
    } catch (const platform::Errore& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sorgenti), qPrintable(e.Description()));
    }
    // No half-checked template is left behind to look up to date.
    for (const QString& f : scritti)
        QFile::remove(f);
    return 1;
}
