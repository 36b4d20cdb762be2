// Build tool: writes the default database from the schema files.
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // The first argument is the program itself, so 3 means a database and at least one schema
    // file; exit code 2 marks wrong usage, 1 a failed build.
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: mkdb database schema.sql...\n");
        return 2;
    }
    try {
        platform::db::CostruisciDatabase(args[1], args.mid(2));
    } catch (const platform::Errore& e) {
        std::fprintf(stderr, "mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
