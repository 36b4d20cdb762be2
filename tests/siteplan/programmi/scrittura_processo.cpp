// A second program writing to the database while a copy runs:
//   scrittura_processo <database> <ms> <statement>...
// Begins a write transaction, runs the statements, prints "pronto" and
// waits for a line on its input; then holds the transaction <ms>
// milliseconds more, commits and prints "fatto". Bare SQLite, as any other
// program on the same file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <thread>

namespace {

int Errore(sqlite3* db, const char* sql)
{
    std::printf("errore: %s: %s\n", sql, sqlite3_errmsg(db));
    std::fflush(stdout);
    sqlite3_close(db);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return Errore(db, "open");
    sqlite3_busy_timeout(db, 10000);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return Errore(db, "BEGIN");
    for (int i = 3; i < argc; ++i)
        if (sqlite3_exec(db, argv[i], nullptr, nullptr, nullptr) != SQLITE_OK) return Errore(db, argv[i]);
    std::printf("pronto\n");
    std::fflush(stdout);
    char riga[16];
    if (!std::fgets(riga, sizeof riga, stdin)) { /* input closed: go on all the same */
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return Errore(db, "COMMIT");
    std::printf("fatto\n");
    std::fflush(stdout);
    sqlite3_close(db);
    return 0;
}
