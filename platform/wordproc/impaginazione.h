#pragma once
// Page layout of a built document (part of the word-processor layer, through
// wordproc.h). The layer lays nothing out itself: a table of contents carries
// page numbers counted from the hard page breaks (TableOfContents::Update).
// When LibreOffice is installed, it lays the document out headless: it
// converts the DOCX file to PDF with every bookmark as a named destination,
// and the page of each destination is the page where the bookmark falls, as a
// reader of the document finds it. The page references of the document (the
// PAGEREF fields of the contents' entries) then receive those numbers.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

namespace platform::wordproc {

// LibreOffice's program on the PATH ("soffice", else "libreoffice"); empty
// when it is not installed.
QString ProgrammaImpaginazione();

// LibreOffice's working folder of a run of the program, in the temporary
// folder, is named "<PrefissoImpaginazione><pid>-XXXXXX"
// (shell::ModelloTemporaneo), so the build can remove those of processes
// killed (shell::RimuoviCartelleTemporaneeOrfane).
inline const QString PrefissoImpaginazione = QStringLiteral("tavro_impaginazione_");

// The pages (from 1) of the bookmarks of a DOCX file as LibreOffice
// (`programma`) lays it out: the named destinations of its PDF, by their
// names there. LibreOffice runs with a user profile of the run's own (made
// at the first layout, private to the user, reused by the next ones), so an
// instance the user has open is neither used nor disturbed. `attesa` runs
// about ten times a second while it works; when it throws, LibreOffice is
// stopped and the exception goes on. When the program ends (its end, or
// SIGTERM, SIGINT, SIGHUP) LibreOffice is stopped, and at its end the folder
// goes. Raises Errore when LibreOffice fails, takes longer than `limiteMs`
// or leaves no PDF with destinations.
QHash<QByteArray, int> ImpaginaConLibreOffice(const QString& programma, const QString& docx,
                                              const std::function<void()>& attesa, int limiteMs);

// The page (from 1) of each named destination of a PDF, by its name as the
// PDF writes it (escapes "#xx" decoded); empty when the file cannot be read.
QHash<QByteArray, int> PagineDestinazioni(const QByteArray& pdf);

// Page references (PAGEREF fields) of the main text of a DOCX file.
struct RiferimentiPagina {
    int totale = 0;       // references found
    int senzaPagina = 0;  // of which without a page among the destinations
};
// Counts the page references of `docx`, touching nothing.
RiferimentiPagina ContaRiferimentiPagina(const QString& docx);
// Writes into every page reference of `docx` whose bookmark has a page among
// the destinations `pagine` (ImpaginaConLibreOffice) that number, no longer marked to be refreshed, and saves the file
// again (replaced whole: on failure it stays as it was). When every
// reference got its page, the fields holding them (the contents) are no
// longer marked either, and the document stops asking the word processor to
// refresh its fields unless another field still asks for it.
RiferimentiPagina ScriviNumeriPagina(const QString& docx, const QHash<QByteArray, int>& pagine);

} // namespace platform::wordproc
