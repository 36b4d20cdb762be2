#pragma once
// The documents attached to the risk and graphic sheets of the catalogues:
// word-processor files in the site template folder, named in the sheet row
// by their bare file name. The site document builders insert them, so a
// name never leads outside that folder and a template is never replaced.
#include <QString>

namespace ModDocumentiSchede {

// The site template folder, beside the data folder (DirDati + "../Bin/10"),
// without a trailing separator.
QString CartellaDocumenti();
// A bare file name: not empty, no folder separator, not "." or "..", no
// "..", no control character.
bool NomeSemplice(const QString& nome);
// The name of a main template of the site documents (*.dat): never a sheet.
bool EModello(const QString& nome);
// The name (without case) of a template the site document builders read: a
// main template or one of their sub-templates ("fatt_risc", "Anag_sub", the
// interference sheets, the scaffolding documents). Attaching a document
// never writes one, whether it is there or not.
bool EModelloLetto(const QString& nome);
// A bare name of a regular file that lies in `cartella` itself: its real path's
// folder is the folder's real path (a link leading outside is not).
bool FileNellaCartella(const QString& cartella, const QString& nome);
// FileNellaCartella of the template folder.
bool DocumentoPresente(const QString& nome);
// Where a document of that name goes in the template folder.
QString Destinazione(const QString& nome);
// Copies the file over the destination in one step: the old document stays
// whole when the copy fails. False when it could not be copied.
bool CopiaDocumento(const QString& origine, const QString& destinazione);

} // namespace ModDocumentiSchede
