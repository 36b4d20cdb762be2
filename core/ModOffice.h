#pragma once
// The office programs of the "Programmi" menu. There is no registry here:
// each application code maps to the desktop office suite's program found on
// the PATH, started with an argument list.
#include <QString>
#include <QStringList>

namespace ModOffice {

// 1 database, 2 spreadsheet, 3 mail, 4 presentation, 5 word processor,
// 6 web editor.
enum ApplicazioneOffice : long {
    Access = 1,
    Excel = 2,
    Outlook = 3,
    Powerpoint = 4,
    Word = 5,
    FrontPage = 6,
};

struct ComandoOffice {
    QString programma; // absolute path; empty when not installed
    QStringList argomenti;
    bool Valido() const { return !programma.isEmpty(); }
};

// The automation name of the code ("Word.Application"), empty for others.
QString NomeAutomazione(long applicazione);
// The open-dialog filter of the code, empty for codes without one.
QString FiltroApplicazione(long applicazione);
// The program that stands for the application, or an empty command after
// telling the user that the application is missing.
ComandoOffice PercorsoApplicazioneOffice(long applicazione);
// Open dialog with the application's filter, then the chosen file opens
// with the desktop's default program. Silent on cancel and on any failure.
void ApriDocumentoOffice(long applicazione);

} // namespace ModOffice
