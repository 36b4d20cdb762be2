#pragma once
// The company document builder: read this first.
//
// A module's document is the module's main template (Bin/NN/<main>) filled by
// its chapters, in the order of the module -> chapters table
// (CapitoliModulo.cpp). Each chapter is a short routine over one Documento,
// which holds the state every chapter shares (template folder and names,
// company, module, log, error codes) and the document conventions:
//
//   - placeholders: SostituisciVariabili (one pass, literal; a value is never
//     searched again) in the story where the active document's selection is;
//   - list tables: an Elenco fills a table that has its header rows and one
//     empty row; the first record fills that row, each further one first
//     appends a row (NumRiga of the old program lives inside the Elenco);
//   - cells of fixed tables: ScriviCella;
//   - text after a bookmark: TestoDopoSegnalibro;
//   - sheets: ApriScheda opens a sub-template of the folder as the active
//     document (false, after the code-2 message, when it is missing: the
//     chapter then returns at once), the chapter fills it with the same calls,
//     and InserisciScheda moves its whole content into the main document on
//     the line above a bookmark (page break after it), so that the sheets
//     follow one another in query order;
//   - data: Leggi runs one statement with bound parameters; Testo turns a
//     field into text (null: empty);
//   - Eventi, once per record: lets the window's cancel button act (a
//     confirmed cancellation throws Annullamento, which ends the build with
//     no message).
//
// Anything that fails (a missing table, bookmark, cell, a database error)
// raises platform::Errore and ends the whole build with code 999; a missing
// sub-template is not a failure (code 2, the chapter ends, the build goes on).
//
// GeneraDocumento builds a module's document for a company without any
// window: the document window, the tests and the benchmark call it with their
// own Rapporto. The site documents reuse Documento with their own table of
// chapters.
#include "platform/db/db.h"
#include "platform/wordproc/wordproc.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class cAziende;
class QTemporaryFile;

namespace companydocs {

// Error codes of the build and their messages.
enum CodiceErrore : int {
    ErrModelloPrincipale = 1, // main template missing: no build
    ErrModelloSecondario = 2, // a sub-template missing: that chapter ends
    ErrInizializzazione = 3,  // the word-processor layer did not start
    ErrCompilazione = 999,    // anything else: the build ends
};
// The message of a code; codes 3 and 999 add the error's number and text.
QString TestoErrore(int codice, long numero = 0, const QString& descrizione = QString());

// One row of the per-module table.
struct ModelloModulo {
    int modulo;
    const char* nomeModello;  // main template in Bin/NN/
    const char* prefissoFile; // proposed output name: prefix + company code in five digits
    int massimo;              // progress maximum
};
// The module's row, nullptr for a module without a document.
const ModelloModulo* ImpostaModello(int modulo);
// The template folder of a module: <bin>/NN/ (module in two digits).
QString CartellaModelli(const QString& cartellaBin, int modulo);
// The program's Bin folder (beside the data folder).
QString CartellaBin();
// Proposed file name of the saved document ("Rischio_Master_00012.docx").
QString NomeProposto(int modulo, qint32 dittaCod);

// What a build tells the one who runs it.
class Rapporto {
public:
    virtual ~Rapporto() = default;
    // A line of the progress log; `avanza`: the progress bar moves one step.
    virtual void ScriviLog(const QString& riga, bool avanza) = 0;
    // The progress bar's maximum (at the start) and a position set outright.
    virtual void ImpostaMassimo(int) {}
    virtual void ImpostaAvanzamento(int) {}
    // An error code with its message (already composed).
    virtual void MostraErrore(int codice, const QString& messaggio) = 0;
    // Called once per record: pending events run here; true once the user
    // has confirmed the cancellation.
    virtual bool Annullato() { return false; }
};

// Thrown by Documento::Eventi after a confirmed cancellation.
struct Annullamento {};

using Sostituzioni = QList<QPair<QString, QString>>;

class Documento {
public:
    // Starts the word-processor layer; the module's main template (a row of
    // ImpostaModello) is opened by ApriModello, read-only, as the active
    // document. The layer quits, discarding every open document, with this.
    Documento(const cAziende& azienda, int modulo, const QString& cartellaModelli, Rapporto& rapporto);
    ~Documento();
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;

    const cAziende& Azienda() const { return azienda_; }
    qint32 Ditta() const;
    int Modulo() const { return modulo_; }
    const QString& CartellaModelli() const { return cartella_; }
    const QString& NomeModello() const { return nomeModello_; }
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
    void SostituisciVariabile(const QString& segnaposto, const QString& valore)
    {
        SostituisciVariabili({{segnaposto, valore}});
    }
    void ScriviCella(int tabella, int riga, int colonna, const QString& testo);
    void TestoDopoSegnalibro(const QString& segnalibro, const QString& testo);

    // ---- sheets
    // Opens the sub-template as the active document; false (code 2 shown)
    // when it is missing.
    bool ApriScheda(const QString& nome);
    enum Inserimento { RigaSopra = 1,
                       InterruzionePagina = 2,
                       RigaSopraConInterruzione = 3 };
    // Moves the open sheet's whole content into the main document at the
    // bookmark (RigaSopra: on the line above it) and closes the sheet; the
    // main document is active again. Returns normally, or raises.
    void InserisciScheda(const QString& segnalibro, int modo = RigaSopraConInterruzione);
    // Inserts a whole template file at the main document's selection; false
    // (code 2 shown) when it is missing.
    bool InserisciFile(const QString& nome);

    // ---- end of the build
    // Contents, then the page header (company name, latest revision).
    void AggiornaIndice();
    void CompilaIntestazione();
    // Saves the main document into `file` (a DOCX whatever the extension).
    void SalvaCopia(const QString& file);

private:
    const cAziende& azienda_;
    int modulo_;
    QString cartella_, nomeModello_;
    Rapporto& rapporto_;
    std::unique_ptr<platform::wordproc::Application> word_;
};

// A list table of the active document: header rows, then one empty row.
class Elenco {
public:
    Elenco(Documento& doc, int tabella, int intestazioni = 1) : doc_(doc), tabella_(tabella), intestazioni_(intestazioni) {}
    // The next record: column i + 1 takes celle[i]; from the second record
    // on a row is appended first. Pending events run after it.
    void Riga(const QStringList& celle);
    int Righe() const { return righe_; }

private:
    Documento& doc_;
    int tabella_, intestazioni_;
    qint32 righe_ = 0;
};

// The built document, kept in a temporary file of the user's until this
// object goes; it can be saved again after a failed or cancelled save.
class DocumentoCostruito {
public:
    explicit DocumentoCostruito(std::unique_ptr<QTemporaryFile> file);
    ~DocumentoCostruito();
    QString Percorso() const;
    // Writes the document whole into `file` (replacing it); raises
    // platform::Errore when it cannot be written, leaving `file` as it was.
    void SalvaCome(const QString& file) const;

private:
    std::unique_ptr<QTemporaryFile> file_;
};

// Builds the document of `modulo` for the company from the templates of
// `cartellaBin`/NN. Returns the document, or nullptr when the build did not
// complete (the error was reported, or the user cancelled).
std::unique_ptr<DocumentoCostruito> GeneraDocumento(const cAziende& azienda, int modulo, const QString& cartellaBin,
                                                    Rapporto& rapporto);

} // namespace companydocs
