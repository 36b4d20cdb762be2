/*
 * Settles where the database lives and builds the text that opens it. Folder and file names are
 * read from the settings into the shared globals DirDati and DataBase, and the connection string
 * is composed from those globals, so the reading has to come first. The early path gives up
 * quietly when the database file is absent, while the full path asks the user for another one or
 * ends the program.
 */
#include "core/modAvvio.h"

#include "core/Globali.h"
#include "core/modConnessione.h"
#include "core/modFunzioni.h"
#include "platform/db/db.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <QCoreApplication>
#include <memory>

namespace modAvvio {

namespace {

QString g_cartella;

// Names read from the system lose anything unprintable rather than show it.
QString SoloStampabili(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s)
        if (c.isPrint()) out += c;
    return out;
}

QString Stringa(const QString& password)
{
    const QString percorso = DirDati + DataBase;
    // The workgroup file goes by the database's own name: the last three characters are cut and
    // MDW takes their place after the dot, so Archivio.mdb gives Archivio.MDW. A name of three
    // characters or fewer leaves just the folder.
    const QString gruppo = DirDati + DataBase.left(qMax(0, int(DataBase.size()) - 3));
    const QString utente = platform::settings::GetSetting(RadiceImpostazioni, SezioneDati,
                                                          QStringLiteral("UtenteGruppo"), QStringLiteral("Ruvel"));
    return QStringLiteral("Provider=MSDataShape.1;") + QStringLiteral("Persist Security Info=False;") + QStringLiteral("Mode=ReadWrite;") + QStringLiteral("Data Source=") + percorso + QStringLiteral(";") + QStringLiteral("Data Provider=MICROSOFT.JET.OLEDB.4.0;") + QStringLiteral("Jet OLEDB:System database=") + gruppo + QStringLiteral("MDW;") + QStringLiteral("User ID=") + utente + QStringLiteral(";") + QStringLiteral("Password=") + password + QStringLiteral(";");
}

// The stored value of a data setting; when it is blank, `predefinito` is
// stored and returned.
QString ImpostazioneDati(const QString& chiave, const QString& predefinito)
{
    const QString v = platform::settings::GetSetting(RadiceImpostazioni, SezioneDati, chiave, QString());
    // A text of spaces alone counts as blank, but a kept value is returned with its spaces.
    if (!v.trimmed().isEmpty()) return v;
    platform::settings::SaveSetting(RadiceImpostazioni, SezioneDati, chiave, predefinito);
    return predefinito;
}

} // namespace

QString CartellaProgramma()
{
    return g_cartella.isEmpty() ? QCoreApplication::applicationDirPath() : g_cartella;
}

void ImpostaCartellaProgramma(const QString& cartella) { g_cartella = cartella; }

namespace {

void LeggiCartelleDati()
{
    const QString cartella = CartellaProgramma();
    // The default folders end in "/" because paths are made by plain joining, as in DirDati +
    // DataBase.
    DirBase = ImpostazioneDati(QStringLiteral("DirBase"), cartella + '/');
    DirDati = ImpostazioneDati(QStringLiteral("DirDati"), cartella + QStringLiteral("/Dati/"));
    // The global is its own default: a blank setting leaves DataBase as it was and stores that
    // name.
    DataBase = ImpostazioneDati(QStringLiteral("DataBase"), DataBase);
}

} // namespace

void AnticipaConnessione()
{
    LeggiCartelleDati();
    // a missing file is asked about by the start-up itself
    if (!modFunzioni::EsisteFile(DirDati + DataBase)) return;
    CreaStringaConnessione();
    platform::db::AnticipaApertura(StringaConnessione);
}

void LeggiImpostazioniDati()
{
    LeggiCartelleDati();

    if (!modFunzioni::EsisteFile(DirDati + DataBase)) {
        platform::ui::MsgBox(QStringLiteral("Impossibile trovare il Database ") + DirDati + DataBase,
                             platform::ui::vbOKOnly | platform::ui::vbExclamation);
        // A chosen file changes DirDati and DataBase, so the connection string has to be built
        // after this point.
        if (!modConnessione::ScegliDatabase()) platform::ui::TerminaProgramma(0);
    }

    CreaStringaConnessione();
}

void CreaStringaConnessione()
{
    // With no stored password the string still has its Password= piece, left empty.
    StringaConnessione = Stringa(platform::settings::GetSetting(RadiceImpostazioni, SezioneDati,
                                                                QStringLiteral("PasswordGruppo"), QString()));
}

QString StringaConnessioneSenzaPassword() { return Stringa(QString()); }

void LeggiNomiComputerUtente()
{
    NomeComputer = SoloStampabili(platform::shell::NomeComputer());
    NomeUtente = SoloStampabili(platform::shell::NomeUtente());
}

} // namespace modAvvio
