// A program that lays a document out through LibreOffice (a stand-in given
// by the test) and ends as it is told, for the tests of what the layout
// leaves behind when the program ends.
//   impaginazione_processo <programma> <docx> due|segnale|esci
// "due": two layouts one after the other, then the program ends normally;
// "segnale": one layout, waiting in it until a signal ends the program;
// "esci": one layout, the program ending (exit) from within it once the
// stand-in has made the file named by FINTO_AVVIATO. Prints "impaginato"
// or "errore <description>" for each layout that returns.
#include "platform/errore.h"
#include "platform/wordproc/wordproc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) return 2;
    const QString programma = QString::fromLocal8Bit(argv[1]);
    const QString docx = QString::fromLocal8Bit(argv[2]);
    const bool esci = std::strcmp(argv[3], "esci") == 0;
    const QString avviato = qEnvironmentVariable("FINTO_AVVIATO");
    const auto attesa = [&] {
        if (esci && QFileInfo::exists(avviato)) std::exit(0);
    };
    for (int i = std::strcmp(argv[3], "due") == 0 ? 2 : 1; i > 0; --i) {
        try {
            platform::wordproc::ImpaginaConLibreOffice(programma, docx, attesa, 120000);
            std::printf("impaginato\n");
        } catch (const platform::Errore& e) {
            std::printf("errore %s\n", e.Description().toUtf8().constData());
        }
        std::fflush(stdout);
    }
    return 0;
}
