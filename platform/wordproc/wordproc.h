#pragma once
// The word-processor layer: the automation object model the document builders
// drive (Application, Documents, Document, Selection, Find, Tables, Cell, Rows,
// Bookmarks, TablesOfContents, Fields, ActiveWindow.View.SeekView), over DOCX
// packages read and written with libzip and pugixml.
//
// A document is parsed once when opened and kept as an XML tree; operations
// change the tree in place and SaveAs serialises it. Objects returned by the
// collections are light handles: a handle of a closed document raises an
// error instead of touching freed memory. Tables, rows and cells are resolved
// by index each time they are used, as the program addresses them.
//
// Failures raise platform::Errore with the numbers below, so that the error
// traps of the builders show a number and a description. Nothing read from a
// document or passed as a value is ever run: no macros, no fields evaluated,
// values written as plain text. A value once written (SetText, InsertAfter,
// TypeText, row texts, a replacement) is never found again by Find: a
// placeholder's text inside a value stays as written, whatever is replaced
// after it; Text() and the saved file give the value as it came.
#include "platform/errore.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

namespace pugi {
struct xml_node_struct;
}

namespace platform::wordproc {

// Error numbers, as the word processor numbers them.
constexpr long ErrNomeFileNonValido = 4160;  // a document that is not open
constexpr long ErrComandoNonRiuscito = 4198; // an operation that cannot be done
constexpr long ErrAppuntiVuoti = 4605;       // Paste with nothing cut
constexpr long ErrFileInesistente = 5174;    // Open/InsertFile of a missing file
constexpr long ErrFileDanneggiato = 5792;    // not a DOCX package, or damaged
constexpr long ErrStileInesistente = 5834;   // Style of a name the document lacks
constexpr long ErrMembroInesistente = 5941;  // table, row, cell, bookmark, contents

// Constants of the object model.
enum WdFindWrap : int { wdFindStop = 0,
                        wdFindContinue = 1,
                        wdFindAsk = 2 };
enum WdReplace : int { wdReplaceNone = 0,
                       wdReplaceOne = 1,
                       wdReplaceAll = 2 };
enum WdUnits : int { wdCharacter = 1,
                     wdParagraph = 4,
                     wdLine = 5 };
enum WdMovementType : int { wdMove = 0,
                            wdExtend = 1 };
enum WdSeekView : int { wdSeekMainDocument = 0,
                        wdSeekCurrentPageHeader = 9,
                        wdSeekCurrentPageFooter = 10 };
enum WdSaveOptions : int { wdDoNotSaveChanges = 0,
                           wdSaveChanges = -1,
                           wdPromptToSaveChanges = -2 };
enum WdBreakType : int { wdLineBreak = 6,
                         wdPageBreak = 7 };

class Document;
namespace interno {
struct Doc;
struct App;
} // namespace interno
using DocPtr = std::shared_ptr<interno::Doc>;
namespace interno {
DocPtr Accesso(const Document& d); // for the layer's own tools
}

class Range;
class Table;
class Row;
class Rows;
class Cell;
class Bookmark;
class Bookmarks;
class Tables;
class TableOfContents;
class TablesOfContents;
class Field;
class Fields;
class Window;
class View;
class Find;
class Replacement;
class Selection;
class Document;
class Documents;

// Part of a document: its whole main text (Document::Range), a bookmark's
// range or a table cell's range.
class Range {
public:
    // Paragraphs joined by "\r"; a cell's text without its end-of-cell mark.
    QString Text() const;
    // Replaces the content, keeping the formatting of its first paragraph and
    // run. "\r\n", "\r" and "\n" start a new paragraph, "\v" a line break.
    void SetText(const QString& testo);
    // Inserts the text right after the range (any length, same line rules).
    void InsertAfter(const QString& testo);
    // The whole document only: moves (Cut) or copies (Copy) its content to the
    // layer's own clipboard with styles, numbering, images and bookmarks.
    void Cut();
    void Copy();

private:
    friend class Document;
    friend class Bookmark;
    friend class Cell;
    enum class Tipo { Documento,
                      Segnalibro,
                      Cella };
    Range(DocPtr d, Tipo t, QString nome = {}, int tab = 0, int riga = 0, int col = 0)
        : d_(std::move(d)), tipo_(t), nome_(std::move(nome)), tab_(tab), riga_(riga), col_(col) {}
    DocPtr d_;
    Tipo tipo_;
    QString nome_;
    int tab_, riga_, col_;
};

class Cell {
public:
    wordproc::Range Range() const;
    // Merges this cell with MergeTo (same row, or same column in the rows
    // below): the first keeps the content of both.
    void Merge(const Cell& MergeTo);
    void Select();
    int RowIndex() const { return riga_; }
    int ColumnIndex() const { return col_; }

private:
    friend class Table;
    Cell(DocPtr d, int tab, int riga, int col) : d_(std::move(d)), tab_(tab), riga_(riga), col_(col) {}
    DocPtr d_;
    int tab_, riga_, col_;
};

class Row {
public:
    void Select();
    int Index() const { return riga_; }

private:
    friend class Rows;
    friend class Table;
    Row(DocPtr d, int tab, int riga) : d_(std::move(d)), tab_(tab), riga_(riga) {}
    DocPtr d_;
    int tab_, riga_;
};

class Rows {
public:
    // Appends a row formatted as the last one (cells emptied).
    Row Add();
    // Inserts a row formatted as BeforeRow, above it.
    Row Add(const Row& BeforeRow);
    int Count() const;
    Row Item(int indice) const;
    Row operator()(int indice) const { return Item(indice); }

private:
    friend class Table;
    Rows(DocPtr d, int tab) : d_(std::move(d)), tab_(tab) {}
    DocPtr d_;
    int tab_;
};

class Table {
public:
    // 1-based row and cell position in that row; a missing one is an error.
    wordproc::Cell Cell(int Row, int Column) const;
    wordproc::Rows Rows() const;
    wordproc::Row Rows(int indice) const;
    // The texts into the cells of one row from the first, as Cell(Row, i)
    // .Range().SetText would write them, finding the row once: a list
    // filled row by row costs as many steps as it has rows.
    void SetRowTexts(int Row, const QStringList& testi) const;
    // Rows().Add() and then SetRowTexts on the new last row.
    void AddRowWithTexts(const QStringList& testi) const;

private:
    friend class Tables;
    Table(DocPtr d, int tab) : d_(std::move(d)), tab_(tab) {}
    DocPtr d_;
    int tab_;
};

// The tables of the main text in document order, counted when called.
class Tables {
public:
    int Count() const;
    Table Item(int indice) const;
    Table operator()(int indice) const { return Item(indice); }

private:
    friend class Document;
    explicit Tables(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class Bookmark {
public:
    // The selection becomes the bookmark's range (collapsed when empty).
    void Select();
    wordproc::Range Range() const;
    // Removes the mark only; its text stays.
    void Delete();
    QString Name() const { return nome_; }
    bool Empty() const;

private:
    friend class Bookmarks;
    Bookmark(DocPtr d, QString nome) : d_(std::move(d)), nome_(std::move(nome)) {}
    DocPtr d_;
    QString nome_;
};

// Bookmark names compare without case, as the word processor's do.
class Bookmarks {
public:
    int Count() const;
    bool Exists(const QString& nome) const;
    Bookmark Item(const QString& nome) const;
    Bookmark operator()(const QString& nome) const { return Item(nome); }

private:
    friend class Document;
    explicit Bookmarks(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class TableOfContents {
public:
    // Rebuilds the entries from the heading paragraphs of the main text (the
    // \o levels and \t styles of the field). Without a layout engine the page
    // numbers count the hard page breaks before each heading; the document is
    // marked (updateFields) so that a word processor that refreshes fields on
    // opening puts the laid-out numbers.
    void Update();

private:
    friend class TablesOfContents;
    TableOfContents(DocPtr d, int i) : d_(std::move(d)), i_(i) {}
    DocPtr d_;
    int i_;
};

class TablesOfContents {
public:
    int Count() const;
    TableOfContents Item(int indice) const;
    TableOfContents operator()(int indice) const { return Item(indice); }

private:
    friend class Document;
    explicit TablesOfContents(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class Field {
public:
    QString Code() const;
    // Marks the field to be refreshed by the word processor that opens the
    // document; nothing is evaluated here.
    void Update();

private:
    friend class Fields;
    Field(DocPtr d, int i) : d_(std::move(d)), i_(i) {}
    DocPtr d_;
    int i_;
};

class Fields {
public:
    int Count() const;
    Field Item(int indice) const;
    Field operator()(int indice) const { return Item(indice); }
    // Field::Update of every field whose code contains `testo` (exact case),
    // in one walk of the document (an Item each walks it again); answers how
    // many were marked.
    int UpdateWhereCodeContains(const QString& testo);

private:
    friend class Document;
    explicit Fields(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class Replacement {
public:
    QString Text() const;
    void SetText(const QString& testo);
    void ClearFormatting() {}

private:
    friend class Find;
    explicit Replacement(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

// Literal search in the story where the selection stands (the main text with
// its tables, or the header after SeekView 9), matching across runs, in the
// text the document came with (never inside a value written into it). As the
// word processor's defaults, case is ignored unless MatchCase is set.
class Find {
public:
    QString Text() const;
    void SetText(const QString& testo);
    void ClearFormatting() {}
    wordproc::Replacement Replacement() const;
    bool Forward() const;
    void SetForward(bool avanti);
    int Wrap() const;
    void SetWrap(int wrap);
    bool MatchCase() const;
    void SetMatchCase(bool maiuscole);
    // wdReplaceAll replaces every occurrence, wdReplaceOne the first; each
    // replacement keeps the formatting of the text it replaces, and "\r\n" in
    // it starts a new paragraph. True when the text was found.
    bool Execute(int Replace = wdReplaceNone);
    // Replaces every occurrence of each text of `coppie` by its value in one
    // pass over the story (case as MatchCase says): at each position the
    // first text of the list that matches is replaced, and a value once
    // written is never searched again, so a value holding another text of
    // the list stays as written. Returns the number of replacements.
    int ExecuteAll(const QList<QPair<QString, QString>>& coppie);

private:
    friend class Selection;
    explicit Find(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

// The insertion point or selected range of a document. A line is a paragraph.
class Selection {
public:
    wordproc::Find Find() const;
    void MoveUp(int Unit = wdLine, int Count = 1, int Extend = wdMove);
    // Inserts the clipboard's content; the insertion point follows it.
    void Paste();
    void InsertBreak(int Type = wdPageBreak);
    // Deletes the selection, or the next character when it is collapsed (an
    // empty paragraph, or one holding only a page break, counting as one).
    void Delete(int Unit = wdCharacter, int Count = 1);
    void TypeText(const QString& Text);
    QString Style() const;
    void SetStyle(const QString& nomeStile);
    // Inserts the whole content of another document.
    void InsertFile(const QString& FileName);
    // Inserts rows below the row where the selection stands.
    void InsertRowsBelow(int NumRows = 1);
    QString Text() const;

private:
    friend class Application;
    friend class Window;
    explicit Selection(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class View {
public:
    int SeekView() const;
    // 9: the selection moves into the header of its section, 10: the footer,
    // 0: back to the main text where it was.
    void SetSeekView(int vista);

private:
    friend class Window;
    explicit View(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class Window {
public:
    wordproc::View View() const;
    wordproc::Selection Selection() const;

private:
    friend class Document;
    explicit Window(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class Document {
public:
    QString Name() const;     // file name without folder
    QString FullName() const; // full path
    bool ReadOnly() const;
    void Activate();
    // Closes the document; it is never saved on close (SaveChanges other
    // than 0 is refused), so a template is never written.
    void Close(int SaveChanges = wdDoNotSaveChanges);
    // Writes the document as a DOCX package whatever the extension; refuses
    // the file of any open document (the templates are never overwritten).
    void SaveAs(const QString& FileName);
    wordproc::Range Range() const;
    wordproc::Tables Tables() const;
    wordproc::Table Tables(int indice) const;
    wordproc::Bookmarks Bookmarks() const;
    wordproc::Bookmark Bookmarks(const QString& nome) const;
    wordproc::TablesOfContents TablesOfContents() const;
    wordproc::TableOfContents TablesOfContents(int indice) const;
    wordproc::Fields Fields() const;
    wordproc::Field Fields(int indice) const;
    wordproc::Window ActiveWindow() const;

private:
    friend class Documents;
    friend class Application;
    friend DocPtr interno::Accesso(const Document& d);
    explicit Document(DocPtr d) : d_(std::move(d)) {}
    DocPtr d_;
};

class Documents {
public:
    // Opens a DOCX package under any name; it becomes the active document
    // with the selection at the start of its main text. A file already open
    // is activated again.
    Document Open(const QString& FileName, bool ReadOnly = false);
    int Count() const;
    // By file name (without case, with or without folder) or 1-based index.
    Document Item(const QString& nome) const;
    Document Item(int indice) const;
    Document operator()(const QString& nome) const { return Item(nome); }

private:
    friend class Application;
    explicit Documents(interno::App* a) : a_(a) {}
    interno::App* a_;
};

// One instance per build; it is never visible. Quit (or the destructor)
// discards every open document.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    wordproc::Documents Documents();
    Document Documents(const QString& nome);
    Document ActiveDocument() const;
    wordproc::Selection Selection() const;
    void Quit(int SaveChanges = wdDoNotSaveChanges);
    bool Visible() const { return visibile_; }
    void SetVisible(bool v) { visibile_ = v; }

private:
    std::unique_ptr<interno::App> a_;
    bool visibile_ = false;
};

} // namespace platform::wordproc

// Page layout of a built document by LibreOffice, when installed.
#include "platform/wordproc/impaginazione.h"
