// Build tool of the document templates.
//   tavro_modelli <source folder> <output folder>
//       the template texts of one folder to DOCX files, checked against the
//       folder's manifest;
//   tavro_modelli --tabelle <namespace> <output.cpp> <output.h> <manifest>...
//       the tables the manifests name, as the C++ list
//       <namespace>::TabelleNominate of documents/dati/TabelleModelli.h,
//       and in the header one type per template holding its names,
//       <namespace>::tabelle::m05_princ::accelerazioni_ci.
#include "platform/wordproc/modelli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Writes `testo` into `uscita` unless it holds it already (nothing to compile again).
int Scrivi(const QString& uscita, const QString& testo)
{
    QFile f(uscita);
    // A file that does not exist fails to open and falls through to the write below.
    if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()) == testo)
        return 0; // unchanged: nothing to compile again
    // QFile refuses to open a file that is already open, so the read side is closed before
    // writing.
    f.close();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(uscita), qPrintable(f.errorString()));
        return 1;
    }
    return 0;
}

// The type of a template's names: "m" and its folder, "_" and its file name
// up to the first dot ("05", "princ.dat": m05_princ).
QString TipoModello(const QString& cartella, const QString& file)
{
    // The leading "m" keeps the identifier valid when the folder name starts with a digit.
    QString tipo = QStringLiteral("m") + cartella + u'_' + file.section(u'.', 0, 0);
    // isLetterOrNumber also accepts accented letters, hence the second test: folder "05" and file
    // "scheda-à.dat" give m05_scheda__.
    for (QChar& c : tipo)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            c = u'_';
    return tipo;
}

// Builds both texts in memory and writes them only after the last manifest, so a manifest with
// problems leaves both output files untouched. The first such manifest ends the run, once its own
// problems have been listed.
int ScriviTabelle(const QString& spazio, const QString& uscita, const QString& intestazione,
                  const QStringList& manifesti)
{
    // The names are pasted into the generated code as C++ identifiers, so anything else is
    // reported instead of written.
    static const QRegularExpression nomeValido(QStringLiteral("^[a-z][a-z0-9_]*$"));
    QString righe, tipi;
    QMap<QString, QString> modelli; // type -> its template, for types two templates would share
    for (const QString& manifesto : manifesti) {
        QStringList problemi;
        // The folder that holds the manifest names the group: for "modelli/05/manifest.txt" it is
        // "05".
        const QString cartella = QFileInfo(manifesto).absoluteDir().dirName();
        for (const auto& voce : platform::wordproc::LeggiManifesto(manifesto, problemi)) {
            const QString tipo = TipoModello(cartella, voce.file);
            QString nomi;
            for (const QString& regola : voce.regole) {
                const QString nome = platform::wordproc::NomeTabella(regola);
                // A rule that yields no table name is no error; it just adds nothing to the
                // output.
                if (nome.isEmpty())
                    continue;
                if (!nomeValido.match(nome).hasMatch()) {
                    problemi << QStringLiteral("[%1] il nome di tabella %2 deve essere di lettere minuscole, cifre e _").arg(voce.file, nome);
                    continue;
                }
                // The last field is the second word of the rule read as a number, with repeated
                // spaces ignored; a missing or non-numeric word gives 0.
                righe += QStringLiteral("    {\"%1\", \"%2\", tabelle::%3::%4, %5},\n")
                             .arg(cartella, voce.file, tipo, nome,
                                  QString::number(regola.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1).toInt()));
                nomi += QStringLiteral("    static constexpr documents::NomeTabella %1 = Nome(\"%1\");\n").arg(nome);
            }
            // A template without table names gets no type, so it cannot clash with another one
            // either.
            if (nomi.isEmpty())
                continue;
            const QString modello = cartella + u'/' + voce.file;
            // Since the type stops at the first dot, "05/princ.dat" and "05/princ.txt" would both
            // become m05_princ and the header would define it twice. The map outlives the loop
            // over manifests, so clashes between manifests are found too.
            if (modelli.contains(tipo))
                problemi << QStringLiteral("%1 e %2 darebbero lo stesso tipo %3").arg(modelli.value(tipo), modello, tipo);
            modelli.insert(tipo, modello);
            tipi += QStringLiteral("// %1\nstruct %2 : documents::NomiDelModello {\n%3};\n\n").arg(modello, tipo, nomi);
        }
        // Holds what LeggiManifesto reported as well as the problems added above, so one run shows
        // everything wrong in this manifest.
        for (const QString& p : problemi)
            std::fprintf(stderr, "%s: %s\n", qPrintable(manifesto), qPrintable(p));
        if (!problemi.isEmpty())
            return 1;
    }
    // Both values go in with a single arg call, so a percent sign inside the collected rows is not
    // taken for a place marker.
    const QString testo = QStringLiteral("// Written by tavro_modelli from the template manifests.\n"
                                         "#include \"%1/dati/NomiTabelle.h\"\n\n"
                                         "namespace %1 {\n\n"
                                         "extern const documents::TabelleModelli TabelleNominate;\n"
                                         "const documents::TabelleModelli TabelleNominate{\n%2};\n\n"
                                         "} // namespace %1\n")
                              .arg(spazio, righe);
    const QString nomi = QStringLiteral("// Written by tavro_modelli from the template manifests: per template, the\n"
                                        "// tables its manifest names.\n"
                                        "#pragma once\n"
                                        "#include \"documents/dati/TabelleModelli.h\"\n\n"
                                        "namespace %1::tabelle {\n\n%2} // namespace %1::tabelle\n")
                             .arg(spazio, tipi);
    // The header is written only if the source file succeeded; either failure gives 1.
    return Scrivi(uscita, testo) != 0 || Scrivi(intestazione, nomi) != 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Five arguments are enough, so the manifest list may be empty; both files are then written
    // with empty lists.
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
        // Wrong usage answers 2, a failed run 1.
        return 2;
    }
    const QString sorgenti = QFile::decodeName(argv[1]);
    const QString uscita = QFile::decodeName(argv[2]);
    // Declared outside the try so that the removal at the end can reach it; it is filled only once
    // CompilaCartella has returned.
    QStringList scritti;
    try {
        scritti = platform::wordproc::CompilaCartella(sorgenti, uscita);
        QString manifesto = QDir(sorgenti).filePath(QStringLiteral("manifest.txt"));
        QStringList problemi = platform::wordproc::VerificaManifesto(manifesto, uscita);
        // The only successful way out of this mode; reported problems and exceptions both continue
        // to the removal below.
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
