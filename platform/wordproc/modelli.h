#pragma once
// Document templates kept as readable text, the DOCX files built from them,
// and the manifest that says what the document builders rely on in each.
//
// Template text (one paragraph a line; blank lines are ignored):
//   ; comment
//   .style "name" [based=StyleId] [outline=N] [bold] [size=HALFPOINTS]
//                                   a paragraph style besides the standard ones
//   .header                         following lines go to the page header
//   .body                           following lines go to the main text
//   .title Text                     title paragraph
//   # Text / ## Text / ### Text     headings 1 to 3 (in the table of contents)
//   .para "style name" Text         a paragraph of a named style
//   .toc "Title"                    a table of contents (headings 1-3)
//   .empty                          an empty paragraph
//   .bookmark name                  a paragraph holding only that bookmark
//   .pagebreak                      a page break
//   .newpage                        the next paragraph starts a page (page
//                                   break before): nothing of the break is
//                                   left alone on a page when the text above
//                                   ends at the foot of one
//   - Text                          a bulleted list item
//   .table [header=N] [widths=w1,w2,...] [keep]
//                                   a table (widths in mm; keep: its rows
//                                   stay on one page, with the paragraph
//                                   just above it), then
//   | cell | cell |                  one line per row (a row with fewer
//                                   cells: its last cell spans the rest; a
//                                   cell "{N}text" spans N columns) ...
//   .end                            ... up to this line
//   anything else                   a normal paragraph
// Inside a text: **bold**, [[name]] a bookmark at that point, [[name|text]] a
// bookmark covering the text, {|} a run boundary (as editors split runs).
//
// Manifest (manifest.txt of a template folder), per template file:
//   [file name]
//   placeholder "<vv_X>"            the text is in the main text
//   header-placeholder "<ReviN>"    the text is in a page header
//   bookmark name [line-above]      the bookmark exists (alone on its line,
//                                   below an empty line)
//   table N [name=NAME] header=H rows=R cells=C [list]
//                                   table N (NAME: the name the builders
//                                   address it by, unique in the file) has H
//                                   header rows with captions,
//                                   at least R rows, at least C cells in every
//                                   row after the header; a list table has
//                                   exactly one empty row after the header;
//                                   cells@R=C or cells@R1-R2=C: at least C
//                                   cells in those rows (irregular tables)
//   toc                             a table of contents
//   style "name"                    a paragraph style of that name
#include "platform/errore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::wordproc {

// Writes the DOCX built from a template text; raises platform::Errore with a
// line number on a text it cannot read.
void CompilaModello(const QString& testo, const QString& fileDocx);

// Builds every "<name>.tmpl" of a folder into "<name>" in the output folder.
// Returns the files written.
QStringList CompilaCartella(const QString& sorgenti, const QString& destinazione);

// The entries of a manifest in their order: a template file and its rules.
struct VoceManifesto {
    QString file;
    QStringList regole;
};
// Reads a manifest; a line it cannot place goes to `problemi`. Raises
// platform::Errore when the file cannot be read.
std::vector<VoceManifesto> LeggiManifesto(const QString& manifesto, QStringList& problemi);
// The name a table rule of a manifest ("table N name=NAME ...") gives its
// table; "" for a rule of another kind or a table without a name.
QString NomeTabella(const QString& regola);

// Checks the templates of a folder against the manifest.txt of the source
// folder. Returns one line per problem; empty when every template carries
// what its manifest says.
QStringList VerificaManifesto(const QString& manifesto, const QString& cartellaModelli);

} // namespace platform::wordproc
