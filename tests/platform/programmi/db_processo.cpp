// A second process for the connection tests, over the database layer alone.
//   db_processo programma <database>
//     Opens the database as the program's start-up does (an opening started
//     ahead, then Open), prints "aperto", waits for a line on its input,
//     writes one row in a transaction, prints "scritto" and ends at once,
//     without closing anything (as a crash would).
//   db_processo scrittore <database> <rounds> tabelle|colonne
//     Changes the schema and writes rows, round after round, while another
//     process does the same; prints "fatto" or the first error.
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <unistd.h>

using platform::db::Connection;

namespace {

int Programma(const QString& file)
{
    platform::db::AnticipaApertura(file);
    // the start-up's other work (settings, splash) before the Open takes the handle
    QThread::msleep(300);
    Connection cn;
    cn.Open(file, true);
    std::printf("aperto\n");
    std::fflush(stdout);
    char riga[16];
    if (!std::fgets(riga, sizeof riga, stdin)) return 2;
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO Regioni (RegiCod, RegiDes) VALUES ('QQ', 'Scritta prima della fine')"));
    cn.CommitTrans();
    std::printf("scritto\n");
    std::fflush(stdout);
    _exit(0);
}

// `nome` "tabelle" makes and drops a table with a Yes/No column, "colonne"
// adds and drops a Yes/No column of a table of its own; each round also
// writes a row in a transaction of the executor and one alone.
int Scrittore(const QString& file, int giri, const QString& nome)
{
    Connection cn;
    int giro = 0;
    try {
        cn.Open(file);
        const bool colonne = nome == QLatin1String("colonne");
        const QString tabella = QStringLiteral("Lavoro_") + nome;
        if (colonne) cn.Execute(QStringLiteral("CREATE TABLE %1 (Id INTEGER, Si YESNO)").arg(tabella));
        for (; giro < giri; ++giro) {
            if (colonne) {
                cn.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN No YESNO").arg(tabella));
                cn.Execute(QStringLiteral("INSERT INTO %1 (Id, Si, No) VALUES (?, 1, 0)").arg(tabella), {giro});
                cn.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN No").arg(tabella));
            } else {
                cn.Execute(QStringLiteral("CREATE TABLE %1 (Id INTEGER, Si YESNO)").arg(tabella));
                cn.Execute(QStringLiteral("DROP TABLE %1").arg(tabella));
            }
            const QString chiave = nome.left(1) + QString::number(giro);
            cn.BeginTrans();
            const int n = cn.Execute(QStringLiteral("SELECT Count(*) FROM Regioni")).Fields(0).toInt();
            cn.Execute(QStringLiteral("INSERT INTO Regioni (RegiCod, RegiDes) VALUES (?, ?)"), {chiave, QString::number(n)});
            cn.CommitTrans();
            cn.Execute(QStringLiteral("DELETE FROM Regioni WHERE RegiCod = ?"), {chiave});
            // a user's pause between two saves
            QThread::msleep(1);
        }
    } catch (const platform::Errore& e) {
        std::printf("giro %d: %s\n", giro, e.Description().toUtf8().constData());
        return 1;
    }
    std::printf("fatto\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 3 && a[1] == QLatin1String("programma")) return Programma(a[2]);
    if (a.size() == 5 && a[1] == QLatin1String("scrittore")) return Scrittore(a[2], a[3].toInt(), a[4]);
    std::fprintf(stderr, "uso: db_processo programma <database> | scrittore <database> <giri> <nome>\n");
    return 2;
}
