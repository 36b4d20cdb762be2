// A second process for the lock tests: a program with no windows that loads
// libTavrosema.so by name, as an outside program would.
//   sema_processo <library> <database> <user> <table> <key>
// Prints "preso" and holds the record until a line arrives on its input
// (then frees it and prints "rilasciato"), or prints "bloccato".
#include "lockcomp/cSemafori.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6) return 2;
    QTextStream out(stdout);
    QLibrary libreria(a[1]);
    using Crea = cSemafori* (*)(const char*);
    using Distruggi = void (*)(cSemafori*);
    const auto crea = reinterpret_cast<Crea>(libreria.resolve("Tavrosema_CreaOggetto"));
    const auto distruggi = reinterpret_cast<Distruggi>(libreria.resolve("Tavrosema_DistruggiOggetto"));
    if (!crea || !distruggi) {
        out << "libreria: " << libreria.errorString() << Qt::endl;
        return 3;
    }
    platform::db::Connection cn;
    cn.Open(a[2]);
    cSemafori* sema = crea("cSemafori");
    // Asked at once; with no application to ask in, the answer is No.
    if (!sema->BloccaRecord(cn, a[4], a[5], a[3], cSemafori::SiMessaggioblocco)) {
        out << (sema->Errore() ? "errore" : "bloccato") << Qt::endl;
        distruggi(sema);
        return 0;
    }
    out << "preso" << Qt::endl;
    char riga[16];
    if (!std::fgets(riga, sizeof riga, stdin)) { /* input closed: free it all the same */
    }
    sema->SBloccaRecord(cn, a[4], a[5], a[3]);
    out << (sema->Errore() ? "errore" : "rilasciato") << Qt::endl;
    distruggi(sema);
    return 0;
}
