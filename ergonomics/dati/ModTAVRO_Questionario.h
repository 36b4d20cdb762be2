#pragma once
// The blank stress questionnaire: a copy of the module's template with the
// company's name in its page header, for the user to print.
#include <QString>

namespace ModTAVRO {

// The template of a module: the data folder + "../Bin/" + the module as two
// digits + "/Questionario.doc".
QString ModelloQuestionario(int modulo);

// Where the copies go: the user's documents folder when it exists and can be
// written, else the temporary folder.
QString CartellaQuestionari();

// Writes a copy of `modello` into `cartella`, every "vv_Azienda" of its page
// header replaced by `azienda` as plain text, under a name that no file there
// has yet ("Questionario.docx", "Questionario (2).docx", ...), created afresh;
// in the temporary folder a file readable by the user alone, under a name of
// this process ("Questionario_<process id>-XXXXXX.docx"). The template is
// opened read-only and never written. Returns the copy's path; raises
// platform::Errore (number and description of the word-processor layer, or of
// the file system) when the template cannot be read or the copy written.
QString CopiaQuestionario(const QString& modello, const QString& cartella, const QString& azienda);

} // namespace ModTAVRO
