// Build tool: template texts of one folder to DOCX files, checked against the
// folder's manifest. Usage: tavro_modelli <source folder> <output folder>
#include "platform/wordproc/modelli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: tavro_modelli <cartella sorgenti> <cartella di uscita>\n");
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
