// Build tool of the document templates.
//   tavro_modelli <source folder> <output folder>
//       the template texts of one folder to DOCX files, checked against the
//       folder's manifest;
//   tavro_modelli --tabelle <namespace> <output.cpp> <output.h> <manifest>...
//       the tables the manifests name, as the C++ list
//       <namespace>::TabelleNominate of documents/dati/TabelleModelli.h,
//       and in the header one constant per name, <namespace>::tabelle::<name>.
#include "platform/wordproc/modelli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>

namespace {

// Writes `testo` into `uscita` unless it holds it already (nothing to compile again).
int Scrivi(const QString& uscita, const QString& testo)
{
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

int ScriviTabelle(const QString& spazio, const QString& uscita, const QString& intestazione,
                  const QStringList& manifesti)
{
    QString righe;
    QMap<QString, QStringList> modelli; // name -> the templates that declare it
    for (const QString& manifesto : manifesti) {
        QStringList problemi;
        const QString cartella = QFileInfo(manifesto).absoluteDir().dirName();
        for (const auto& voce : platform::wordproc::LeggiManifesto(manifesto, problemi))
            for (const QString& regola : voce.regole)
                if (const QString nome = platform::wordproc::NomeTabella(regola); !nome.isEmpty()) {
                    righe += QStringLiteral("    {\"%1\", \"%2\", \"%3\", %4},\n")
                                 .arg(cartella, voce.file, nome,
                                      QString::number(regola.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1).toInt()));
                    modelli[nome] << cartella + u'/' + voce.file;
                }
        for (const QString& p : problemi)
            std::fprintf(stderr, "%s: %s\n", qPrintable(manifesto), qPrintable(p));
        if (!problemi.isEmpty())
            return 1;
    }
    QString costanti;
    for (auto m = modelli.cbegin(); m != modelli.cend(); ++m)
        costanti += QStringLiteral("// %1\ninline constexpr documents::NomeTabella %2{\"%2\"};\n")
                        .arg(m.value().join(QStringLiteral(", ")), m.key());
    const QString testo = QStringLiteral("// Written by tavro_modelli from the template manifests.\n"
                                         "#include \"documents/dati/TabelleModelli.h\"\n\n"
                                         "namespace %1 {\n\n"
                                         "extern const documents::TabelleModelli TabelleNominate;\n"
                                         "const documents::TabelleModelli TabelleNominate{\n%2};\n\n"
                                         "} // namespace %1\n")
                              .arg(spazio, righe);
    const QString nomi = QStringLiteral("// Written by tavro_modelli from the template manifests: the tables they\n"
                                        "// name, each with the templates that declare it.\n"
                                        "#pragma once\n"
                                        "#include \"documents/dati/TabelleModelli.h\"\n\n"
                                        "namespace %1::tabelle {\n\n%2\n} // namespace %1::tabelle\n")
                             .arg(spazio, costanti);
    return Scrivi(uscita, testo) != 0 || Scrivi(intestazione, nomi) != 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && QByteArray(argv[1]) == "--tabelle") {
        QStringList manifesti;
        for (int i = 5; i < argc; ++i)
            manifesti << QFile::decodeName(argv[i]);
        try {
            return ScriviTabelle(QString::fromLocal8Bit(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]),
                                 manifesti);
        } catch (const platform::Errore& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Description()));
            return 1;
        }
    }
    if (argc != 3) {
        std::fprintf(stderr, "uso: tavro_modelli <cartella sorgenti> <cartella di uscita>\n"
                             "     tavro_modelli --tabelle <namespace> <file.cpp> <file.h> <manifesto>...\n");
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
