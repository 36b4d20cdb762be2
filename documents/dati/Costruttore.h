#pragma once
// The document builder every generated document uses: read this first.
//
// A document is a main template (a DOCX file of a template folder, opened
// read-only) filled by chapters. A chapter is a short routine over one
// Costruttore, which holds what every chapter shares (template folder, main
// template, the log and the error codes, the word-processor layer) and the
// document conventions:
//
//   - placeholders: SostituisciVariabili, one pass and literal, in the story
//     where the active document's selection stands (main text, or the page
//     header after SeekView 9); no value the builder writes (placeholder
//     values, cells, text after bookmarks, rows, typed paragraphs, in the
//     main document or a sheet) is ever searched again, so a user's text
//     holding a placeholder's text is printed as typed;
//   - tables by name: a chapter names a table as the manifest of its
//     template folder does ("table 7 name=sorgenti" under "[princ.dat]"),
//     by the type the build writes for that template
//     (tabelle::m04_princ::sorgenti, TabelleModelli.h), and the builder finds
//     its position in the active document's template; a name the active
//     template's manifest lacks is a failure;
//   - list tables: an Elenco fills a table that has its header rows and one
//     empty row; the first record fills that row, each further one appends
//     a row first;
//   - cells of fixed tables: ScriviCella;
//   - text after a bookmark: TestoDopoSegnalibro;
//   - sheets: ApriScheda opens a sub-template of the folder as the active
//     document (false, after the code-2 message, when it is missing: the
//     chapter then returns at once, keeping what it wrote), the chapter fills
//     it with the same calls, and InserisciScheda moves its whole content
//     into the main document on the line above a bookmark with a page break
//     after it, so that sheets follow one another in query order; a
//     SerieSchede does both for a run of sheets and deletes the anchor line
//     after the last one only when it pasted some; InserisciSchedaQui moves
//     a sheet to the main selection instead (sheets written one after
//     another where a chapter is typing);
//     InserisciFile puts a whole template file at the main selection;
//   - typed text: ScriviParagrafo types a paragraph of a named style of the
//     main template at the selection;
//   - data: Leggi runs one statement with bound parameters; Testo turns a
//     field into text (null: empty);
//   - Eventi, once per record: lets the window's cancel button act (a
//     confirmed cancellation throws Annullamento, which ends the build with
//     no message).
//
// Anything that fails (a missing table, bookmark or cell, a database error)
// raises platform::Errore and ends the whole build with code 999; a missing
// sub-template is not a failure (code 2: the chapter ends, the build goes on).
//
// Costruisci runs a build without any window and leaves the document in a
// temporary file (DocumentoCostruito); whoever runs it passes a Rapporto for
// the log and the messages. Each kind of document derives its own builder
// from Costruttore and gives Costruisci its own chapters: the company
// documents (companydocs/dati/DocumentoAzienda.h) and the site documents
// (sitedocs/dati/DocumentoCantiere.h). The window that runs a build is
// documents/finestre/FinestraGenerazione.h.
#include "documents/dati/TabelleModelli.h"
#include "platform/db/db.h"
#include "platform/wordproc/wordproc.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QTemporaryFile;

namespace documents {

// The program's Bin folder (beside the data folder), which holds the template
// folders.
QString CartellaBin();
// The template folder of a module: <bin>/NN/ (module in two digits), ending
// with a separator.
QString CartellaModelli(const QString& cartellaBin, int modulo);

// Error codes of a build and their messages.
enum CodiceErrore : int {
    ErrModelloPrincipale = 1, // main template missing: no build
    ErrModelloSecondario = 2, // a sub-template missing: that chapter ends
    ErrInizializzazione = 3,  // the word-processor layer did not start
    ErrCompilazione = 999,    // anything else: the build ends
};
// The message of a code; codes 3 and 999 add the error's number and text.
QString TestoErrore(int codice, long numero = 0, const QString& descrizione = QString());

// What a build tells the one who runs it.
class Rapporto {
public:
    virtual ~Rapporto() = default;
    // A line of the progress log; `avanza`: the progress bar moves one step.
    virtual void ScriviLog(const QString& riga, bool avanza) = 0;
    // The progress bar's maximum (at the start; 0 while a step of unknown
    // length runs: the bar shows it is busy) and a position set outright.
    virtual void ImpostaMassimo(int) {}
    virtual void ImpostaAvanzamento(int) {}
    // An error code with its message (already composed).
    virtual void MostraErrore(int codice, const QString& messaggio) = 0;
    // Called between records and chapters: pending events run here; true
    // once the user has confirmed the cancellation.
    virtual bool Annullato() { return false; }
};

// Thrown by Costruttore::Eventi after a confirmed cancellation.
struct Annullamento {};

using Sostituzioni = QList<QPair<QString, QString>>;

class Costruttore;
class DocumentoCostruito;
std::unique_ptr<DocumentoCostruito> Costruisci(Costruttore& doc, int massimo, const std::function<void()>& capitoli);

class Costruttore {
public:
    // `cartellaModelli` ends with a separator; nothing is opened yet.
    // `tabelle`: the named tables of the kind's templates (none: no table
    // is addressed by name).
    Costruttore(const QString& cartellaModelli, const QString& nomeModello, Rapporto& rapporto,
                const TabelleModelli* tabelle = nullptr);
    virtual ~Costruttore();
    Costruttore(const Costruttore&) = delete;
    Costruttore& operator=(const Costruttore&) = delete;

    const QString& CartellaModelli() const { return cartella_; }
    const QString& NomeModello() const { return nomeModello_; }
    // A kind of document may word two things of the build its own way: the
    // log line of the template's opening, and the message of a code with
    // the error's number and text (TestoErrore by default).
    virtual QString RigaApertura() const { return QStringLiteral(" Apertura del modello ....."); }
    virtual QString MessaggioErrore(int codice, long numero, const QString& descrizione) const
    {
        return TestoErrore(codice, numero, descrizione);
    }

    // Starts the word-processor layer, then opens the main template read-only
    // as the active document (Costruisci calls both). The layer quits,
    // discarding every open document, with this object.
    void Avvia();
    void ApriModello();

    void ScriviLog(const QString& riga, bool avanza = true) { rapporto_.ScriviLog(riga, avanza); }
    // Pending events once; throws Annullamento after a confirmed cancellation.
    void Eventi();
    // True when the file exists in the template folder; otherwise shows code
    // 2 (secondario) or 1 and answers false.
    bool EsisteModello(const QString& nome, bool secondario = true);

    // ---- data
    platform::db::Recordset Leggi(const QString& sql, const QVariantList& parametri = {}) const;
    static QString Testo(const QVariant& valore); // null: empty text

    // ---- the active document (the main one, or the sheet being filled)
    platform::wordproc::Document Attivo() const;
    platform::wordproc::Document Principale() const;
    platform::wordproc::Selection Selezione() const;
    void SostituisciVariabili(const Sostituzioni& coppie);
    // One placeholder: every occurrence in the active document replaced.
    void SostituisciVariabile(const QString& segnaposto, const QString& valore)
    {
        SostituisciVariabili({{segnaposto, valore}});
    }
    void InserisciVariabileWord(const QString& segnaposto, const QString& valore)
    {
        SostituisciVariabile(segnaposto, valore);
    }
    // The table the manifest names `nome` in the active document's template
    // (a name of a template's type in <namespace>::tabelle, TabelleModelli.h):
    // its position, and the table itself.
    int PosizioneTabella(NomeTabella nome) const;
    platform::wordproc::Table Tabella(NomeTabella nome) const;
    void ScriviCella(NomeTabella tabella, int riga, int colonna, const QString& testo);
    void TestoDopoSegnalibro(const QString& segnalibro, const QString& testo);
    // Types the text and a paragraph end at the selection, the paragraph in
    // the named style (a style the document lacks is an error); the
    // paragraph after it keeps that style until the next call sets another.
    void ScriviParagrafo(const QString& stile, const QString& testo);

    // ---- sheets
    // Opens the sub-template as the active document; false (code 2 shown)
    // when it is missing.
    bool ApriScheda(const QString& nome);
    enum Inserimento { RigaSopra = 1,
                       InterruzionePagina = 2,
                       RigaSopraConInterruzione = 3 };
    // Moves the open sheet's whole content into the main document at the
    // bookmark (RigaSopra: on the line above it; InterruzionePagina: a page
    // break after it) and closes the sheet; the main document is active again.
    void InserisciScheda(const QString& segnalibro, int modo = RigaSopraConInterruzione);
    // Moves the open sheet's whole content to the main document's insertion
    // point, which stays after it; no page break.
    void InserisciSchedaQui();
    // Inserts a whole template file at the main document's selection; false
    // (code 2 shown) when it is missing.
    bool InserisciFile(const QString& nome);

    // ---- end of the build
    // Rebuilds the first table of contents of the main document.
    void AggiornaIndice();
    // Replaces placeholders in the page header of the section where the
    // bookmark stands, then goes back to the main text.
    void SostituisciInIntestazione(const QString& segnalibro, const Sostituzioni& coppie);
    // Saves the main document into `file` (a DOCX whatever the extension).
    void SalvaCopia(const QString& file);

private:
    friend std::unique_ptr<DocumentoCostruito> Costruisci(Costruttore&, int, const std::function<void()>&);
    // Cuts the open sheet, closes it and activates the main document.
    void TogliScheda();
    Rapporto& rapporto_;
    QString cartella_, nomeModello_;
    const TabelleModelli* tabelle_;
    std::unique_ptr<platform::wordproc::Application> word_;
};

// A list table of the active document: header rows, then one empty row.
class Elenco {
public:
    // `tabella`: the name of a table of the active document (Costruttore::Tabella).
    Elenco(Costruttore& doc, NomeTabella tabella, int intestazioni = 1)
        : doc_(doc), tabella_(doc.PosizioneTabella(tabella)), intestazioni_(intestazioni)
    {
    }
    // The next record: column i + 1 takes celle[i]; from the second record
    // on a row is appended first. Pending events run after it.
    void Riga(const QStringList& celle);
    int Righe() const { return righe_; }

private:
    Costruttore& doc_;
    int tabella_, intestazioni_;
    qint32 righe_ = 0;
};

// Sheets of one sub-template pasted one after another above one bookmark,
// each followed by a page break, in the order they are inserted. The clean-
// up after the last one (deleting the anchor line the sheets were pasted on)
// runs only when a sheet was pasted: with none the selection stands wherever
// an earlier chapter left it, and a deletion there would eat its text.
class SerieSchede {
public:
    SerieSchede(Costruttore& doc, const QString& modello, const QString& segnalibro)
        : doc_(doc), modello_(modello), segnalibro_(segnalibro)
    {
    }
    // Opens the next sheet as the active document; false (code 2 shown)
    // when the sub-template is missing.
    bool Apri() { return doc_.ApriScheda(modello_); }
    // Pastes the open sheet above the bookmark; pending events run after it.
    void Inserisci();
    // After the last sheet: `cancellazioni` deletions at the selection, when
    // a sheet was pasted.
    void Chiudi(int cancellazioni = 1);
    int Inserite() const { return inserite_; }

private:
    Costruttore& doc_;
    QString modello_, segnalibro_;
    qint32 inserite_ = 0;
};

// The built document, kept in a temporary file of the user's until this
// object goes ("tavro_documento_<process id>-XXXXXX.docx" in the temporary
// folder: a build killed midway leaves one, which the next build removes);
// it can be saved again after a failed or cancelled save.
class DocumentoCostruito {
public:
    explicit DocumentoCostruito(std::unique_ptr<QTemporaryFile> file);
    ~DocumentoCostruito();
    QString Percorso() const;
    // Writes the document whole into `file` (replacing it, through a
    // temporary file of this process beside it); raises platform::Errore
    // ("Impossibile scrivere il file ... (the system's reason).") when it
    // cannot be written, leaving `file` as it was.
    void SalvaCome(const QString& file) const;

private:
    std::unique_ptr<QTemporaryFile> file_;
};

// Runs a build: the main template is checked (code 1), the layer started
// (code 3), the template opened, `capitoli` run, the document saved into a
// temporary file. Returns it, or nullptr when the build did not complete (an
// error reported through the Rapporto, or a cancellation).
std::unique_ptr<DocumentoCostruito> Costruisci(Costruttore& doc, int massimo, const std::function<void()>& capitoli);

} // namespace documents
