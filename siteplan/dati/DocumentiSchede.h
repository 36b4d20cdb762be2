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
// The name of a site document template (*.dat), which is never overwritten.
bool EModello(const QString& nome);
// A bare name of a regular file that lies in the template folder itself
// (its real path's folder is the folder's real path).
bool DocumentoPresente(const QString& nome);
// Where a document of that name goes in the template folder.
QString Destinazione(const QString& nome);
// Copies the file over the destination in one step: the old document stays
// whole when the copy fails. False when it could not be copied.
bool CopiaDocumento(const QString& origine, const QString& destinazione);

} // namespace ModDocumentiSchede
