#pragma once
// Test fixtures: an offscreen QApplication, a temporary settings folder, a
// fresh database built from the schema files, and the scripted dialogs.
#include "tests/support/dialoghi_scriptati.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tavro::test {

// The schema files of every subsystem, in build order.
QStringList FileSchema();
// Source folder of the project (for data files of tests).
QString CartellaSorgenti();
// The built program folder (`Tavro`, `Bin/`, `Dati/`): TAVRO_DIST when set, else the build's own.
QString CartellaDist();

// Builds a fresh database from the schema files at `percorso`.
void CreaDatabase(const QString& percorso);
// The first value of `sql` (a count) as a plain SQLite user of the file
// reads it, as the sqlite3 shell does: opens, reads, closes; -1 on failure.
long ContaNelFile(const QString& percorso, const char* sql);
// Adds to the closed database at `percorso` the table Grande (Id, Testo)
// with `righe` rows of 200 characters.
void AggiungiTabellaGrande(const QString& percorso, int righe);
// Damages the closed database at `percorso` as a failing disk would: garbage
// over one page of the rows of Grande (added here), which the quick
// integrity check finds and a plain read of the reference tables does not.
void DanneggiaDatabase(const QString& percorso);

// Base fixture: temporary folder, XDG_CONFIG_HOME pointing into it, Italian
// locale, instant pauses, scripted dialogs (checked at TearDown) and the end
// of program turned into a FineProgramma exception.
class TestBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString Percorso(const QString& nome) const { return dir_->filePath(nome); }
    // A fresh database in the temporary folder; returns its path.
    QString NuovoDatabase(const QString& nome = QStringLiteral("Tavro.Mdb"));

    std::unique_ptr<QTemporaryDir> dir_;
    DialoghiScriptati dialoghi;
};

} // namespace tavro::test
