/*
 * Drives a word-processor layer through one document build. Costruisci sweeps leftovers, checks
 * the main template, starts the layer, opens the template, runs the caller's chapters, then saves
 * a temporary copy and has its index paginated. The editing calls mostly act on whichever document
 * is active, so opening, filling and pasting a sheet must follow in that order. Failures travel as
 * exceptions up to Costruisci, which reports them and returns null. The finished file passes to
 * DocumentoCostruito, which needs only that file and no longer the layer.
 */
#include "documents/dati/Costruttore.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "documents/dati/Impaginazione.h"
#include "platform/errore.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace wp = platform::wordproc;

namespace documents {

namespace {

// A file error as the program numbers it (path/file access).
constexpr long ErrAccessoFile = 75;

// The built document waits in the temporary folder under this name (with
// the process id) until it is saved or dropped.
const QString PrefissoTemporaneo = QStringLiteral("tavro_documento_");
// Prefix and suffix serve both to create the file and to sweep orphans in Costruisci, so both uses
// must keep the same pair.
const QString SuffissoTemporaneo = QStringLiteral(".docx");

} // namespace

// Codes 1 and 2 ignore the number and description; a code not listed gets the same text as 999.
QString TestoErrore(int codice, long numero, const QString& descrizione)
{
    const QString dettaglio = QStringLiteral("\r\r") + QString::number(numero) + u' ' + descrizione;
    switch (codice) {
    case ErrModelloPrincipale:
        return QStringLiteral("Il documento non potrà essere generato, impossibile trovare il modello principale o "
                              "secondario.");
    case ErrModelloSecondario:
        return QStringLiteral("Il documento non verrà generato interamente, impossibile trovare il modello secondario.");
    case ErrInizializzazione:
        return QStringLiteral("Il documento non potrà essere generato, errore in fase di inizializzazione.") + dettaglio;
    default:
        return QStringLiteral("Errore in fase di compilazione/stampa documento.") + dettaglio;
    }
}

// DirDati must end with a separator, since "../Bin" is appended as it stands: "C:/App/Dati/"
// becomes "C:/App/Bin" once cleanPath has resolved the "..".
QString CartellaBin() { return QDir::cleanPath(DirDati + QStringLiteral("../Bin")); }

QString CartellaModelli(const QString& cartellaBin, int modulo)
{
    // Module 4 gives "04/" and 12 gives "12/". The final slash is required because the builder
    // joins folder and file name by plain concatenation.
    return QDir(cartellaBin).filePath(QStringLiteral("%1").arg(modulo, 2, 10, QChar(u'0'))) + u'/';
}

// ---- Costruttore -------------------------------------------------------------

Costruttore::Costruttore(const QString& cartellaModelli, const QString& nomeModello, Rapporto& rapporto,
                         const TabelleModelli* tabelle)
    : rapporto_(rapporto), cartella_(cartellaModelli), nomeModello_(nomeModello), tabelle_(tabelle)
{
}

Costruttore::~Costruttore()
{
    // Null when Avvia never ran or threw, for instance after a missing main template; there is
    // nothing to quit then.
    if (word_)
        word_->Quit(wp::wdDoNotSaveChanges);
}

void Costruttore::Avvia() { word_ = std::make_unique<wp::Application>(); }

// The document keeps its file name, by which Principale finds it again while a sheet is active.
void Costruttore::ApriModello() { word_->Documents().Open(cartella_ + nomeModello_, true); }

void Costruttore::Eventi()
{
    // Throwing spares each chapter from checking a result. Annullamento has no base class, so a
    // handler for std::exception does not catch it.
    if (rapporto_.Annullato())
        throw Annullamento{};
}

bool Costruttore::EsisteModello(const QString& nome, bool secondario)
{
    if (modFunzioni::EsisteFile(cartella_ + nome))
        return true;
    // The text comes straight from TestoErrore, so a derived builder's MessaggioErrore does not
    // reword codes 1 and 2 here.
    const int codice = secondario ? ErrModelloSecondario : ErrModelloPrincipale;
    rapporto_.MostraErrore(codice, TestoErrore(codice));
    return false;
}

platform::db::Recordset Costruttore::Leggi(const QString& sql, const QVariantList& parametri) const
{
    if (!ModClassi::ConnessioneAperta())
        throw platform::Errore(platform::db::ErrOggettoChiuso, QStringLiteral("Il database non è aperto."));
    return ModClassi::Connessione().Execute(sql, parametri);
}

QString Costruttore::Testo(const QVariant& valore) { return modFunzioni::NullAStringa(valore); }

wp::Document Costruttore::Attivo() const { return word_->ActiveDocument(); }
wp::Document Costruttore::Principale() const { return word_->Documents(nomeModello_); }
wp::Selection Costruttore::Selezione() const { return word_->Selection(); }

void Costruttore::SostituisciVariabili(const Sostituzioni& coppie)
{
    wp::Find trova = word_->Selection().Find();
    trova.ClearFormatting();
    trova.SetForward(true);
    // The search goes on from the beginning after reaching the end, so placeholders before the
    // selection are replaced too.
    trova.SetWrap(wp::wdFindContinue);
    trova.ExecuteAll(coppie);
}

int Costruttore::PosizioneTabella(NomeTabella nome) const
{
    const QString file = Attivo().Name();
    const QString testo = QString::fromLatin1(nome.nome);
    // With a folder ending in "Bin/04/", dirName gives "04", which joins the active file's name
    // and the table's name as the search key. A builder without a table list gets 0, and so the
    // same error as an undeclared name.
    const int n = tabelle_ ? IndiceTabella(*tabelle_, QDir(cartella_).dirName(), file, testo) : 0;
    if (n == 0)
        throw platform::Errore(wp::ErrMembroInesistente,
                               QStringLiteral("La tabella \"%1\" non è nel manifesto di %2.").arg(testo, file));
    return n;
}

// The position is looked up at each call, so it follows a change of active document; Elenco
// instead keeps the one found at its construction.
wp::Table Costruttore::Tabella(NomeTabella nome) const { return Attivo().Tables(PosizioneTabella(nome)); }

void Costruttore::ScriviCella(NomeTabella tabella, int riga, int colonna, const QString& testo)
{
    Tabella(tabella).Cell(riga, colonna).Range().SetText(testo);
}

void Costruttore::TestoDopoSegnalibro(const QString& segnalibro, const QString& testo)
{
    Attivo().Bookmarks(segnalibro).Range().InsertAfter(testo);
}

void Costruttore::ScriviParagrafo(const QString& stile, const QString& testo)
{
    wp::Selection sel = word_->Selection();
    sel.SetStyle(stile);
    sel.TypeText(testo + QStringLiteral("\r\n"));
}

bool Costruttore::ApriScheda(const QString& nome)
{
    if (!EsisteModello(nome, true))
        return false;
    // The template on disk stays unchanged, since TogliScheda closes the sheet without saving.
    word_->Documents().Open(cartella_ + nome);
    return true;
}

void Costruttore::TogliScheda()
{
    wp::Document scheda = word_->ActiveDocument();
    // With no sheet open the active document is the main one, and the cut below would empty it and
    // then close it.
    if (scheda.Name().compare(nomeModello_, Qt::CaseInsensitive) == 0)
        throw platform::Errore(wp::ErrComandoNonRiuscito, QStringLiteral("Nessuna scheda aperta da inserire."));
    // The content travels by the clipboard, so the caller must paste before anything else is cut
    // or copied.
    scheda.Range().Cut();
    scheda.Close(wp::wdDoNotSaveChanges);
    Principale().Activate();
}

void Costruttore::InserisciScheda(const QString& segnalibro, int modo)
{
    TogliScheda();
    Principale().Bookmarks(segnalibro).Select();
    wp::Selection sel = word_->Selection();
    // The default 3 sets both bits. 1 pastes above without a break, 2 pastes at the bookmark with
    // a break, 0 pastes there with none.
    if (modo & RigaSopra)
        sel.MoveUp(wp::wdLine, 1, wp::wdMove);
    sel.Paste();
    if (modo & InterruzionePagina)
        sel.InsertBreak();
}

void Costruttore::InserisciSchedaQui()
{
    TogliScheda();
    word_->Selection().Paste();
}

bool Costruttore::InserisciFile(const QString& nome)
{
    if (!EsisteModello(nome, true))
        return false;
    // This is the active document's selection: an open sheet must be pasted first, or the file
    // lands in the sheet.
    word_->Selection().InsertFile(cartella_ + nome);
    return true;
}

void Costruttore::AggiornaIndice() { Principale().TablesOfContents(1).Update(); }

void Costruttore::SostituisciInIntestazione(const QString& segnalibro, const Sostituzioni& coppie)
{
    wp::Document principale = Principale();
    principale.Bookmarks(segnalibro).Select();
    wp::View vista = principale.ActiveWindow().View();
    // The header reached is that of the page holding the selection, hence the bookmark is selected
    // first. The replacement then uses the active document's selection, so the main document must
    // be active.
    vista.SetSeekView(wp::wdSeekCurrentPageHeader);
    SostituisciVariabili(coppie);
    // Without this, later replacements and typing would stay in the header.
    vista.SetSeekView(wp::wdSeekMainDocument);
}

void Costruttore::SalvaCopia(const QString& file) { Principale().SaveAs(file); }

// ---- Elenco ------------------------------------------------------------------

void Elenco::Riga(const QStringList& celle)
{
    ++righe_;
    // Fetched by position from the active document, so the document that was active at
    // construction must be active again here.
    wp::Table t = doc_.Attivo().Tables(tabella_);
    // With one header row the first record fills row 2, the empty one, and the second is appended
    // as row 3.
    if (righe_ == 1)
        t.SetRowTexts(intestazioni_ + 1, celle);
    else
        t.AddRowWithTexts(celle);
    doc_.Eventi();
}

// ---- SerieSchede --------------------------------------------------------------

void SerieSchede::Inserisci()
{
    doc_.InserisciScheda(segnalibro_);
    // Counted only once the paste has succeeded, because Chiudi relies on it to decide whether to
    // delete.
    ++inserite_;
    doc_.Eventi();
}

void SerieSchede::Chiudi(int cancellazioni)
{
    // The deletion starts where the last paste left the selection, so nothing may move it between
    // the last Inserisci and this call.
    if (inserite_ > 0)
        doc_.Selezione().Delete(wp::wdCharacter, cancellazioni);
}

// ---- DocumentoCostruito ------------------------------------------------------

DocumentoCostruito::DocumentoCostruito(std::unique_ptr<QTemporaryFile> file) : file_(std::move(file)) {}
// Defined here because the header only forward-declares QTemporaryFile, and unique_ptr needs the
// complete type to delete it.
DocumentoCostruito::~DocumentoCostruito() = default;

QString DocumentoCostruito::Percorso() const { return file_->fileName(); }

void DocumentoCostruito::SalvaCome(const QString& file) const
{
    // Read afresh by name, since the layer and the pagination wrote the file by its path and not
    // through file_.
    QFile origine(file_->fileName());
    if (!origine.open(QIODevice::ReadOnly))
        throw platform::Errore(ErrAccessoFile, QStringLiteral("Impossibile leggere la copia temporanea del documento %1 (%2).")
                                                   .arg(QDir::toNativeSeparators(origine.fileName()), origine.errorString()));
    // An empty answer means success; otherwise it is the reason shown to the user.
    const QString motivo = platform::shell::ScriviIntero(file, origine.readAll());
    if (!motivo.isEmpty())
        throw platform::Errore(ErrAccessoFile, QStringLiteral("Impossibile scrivere il file %1 (%2).")
                                                   .arg(QDir::toNativeSeparators(file), motivo));
}

// ---- the build ---------------------------------------------------------------

namespace {

// The main template checked and the word-processor layer started; false,
// the reason shown, when the build cannot start.
bool InizializzaDocumento(Costruttore& doc, Rapporto& r)
{
    if (!doc.EsisteModello(doc.NomeModello(), false))
        return false;
    r.ScriviLog(QStringLiteral(" Fase di inizializzazione documento ....."), true);
    // A try of its own lets a failed start report code 3 instead of the 999 used for the rest of
    // the build.
    try {
        doc.Avvia();
    } catch (const platform::Errore& e) {
        r.MostraErrore(ErrInizializzazione, doc.MessaggioErrore(ErrInizializzazione, e.Number(), e.Description()));
        return false;
    } catch (const std::exception& e) {
        r.MostraErrore(ErrInizializzazione, doc.MessaggioErrore(ErrInizializzazione, 0, QString::fromLocal8Bit(e.what())));
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<DocumentoCostruito> Costruisci(Costruttore& doc, int massimo, const std::function<void()>& capitoli)
{
    Rapporto& r = doc.rapporto_;
    // what builds killed midway left behind
    platform::shell::RimuoviTemporaneiOrfani(QDir::tempPath(), PrefissoTemporaneo, SuffissoTemporaneo);
    platform::shell::RimuoviCartelleTemporaneeOrfane(QDir::tempPath(), wp::PrefissoImpaginazione);
    // Set before initialisation, whose log line already advances the bar.
    r.ImpostaMassimo(massimo);
    if (!InizializzaDocumento(doc, r))
        return nullptr;
    try {
        r.ScriviLog(doc.RigaApertura(), true);
        doc.ApriModello();
        // The two log lines so far each asked for one step; setting 2 outright gives the chapters
        // a known starting point.
        r.ImpostaAvanzamento(2);
        capitoli();
        auto file = std::make_unique<QTemporaryFile>(
            platform::shell::ModelloTemporaneo(QDir::tempPath(), PrefissoTemporaneo, SuffissoTemporaneo));
        if (!file->open())
            throw platform::Errore(ErrAccessoFile,
                                   QStringLiteral("Impossibile creare il file temporaneo del documento nella cartella "
                                                  "%1 (%2).")
                                       .arg(QDir::toNativeSeparators(QDir::tempPath()), file->errorString()));
        // Opening created the file and reserved its name; closing releases the handle so that the
        // layer can write to that path.
        file->close();
        doc.SalvaCopia(file->fileName());
        // Runs on the saved copy, so it must follow SalvaCopia. A cancellation here still discards
        // the whole document.
        ImpaginaIndice(file->fileName(), r, massimo, [&doc] { doc.Eventi(); });
        r.ScriviLog(QStringLiteral(" .....Compilazione terminata"), true);
        return std::make_unique<DocumentoCostruito>(std::move(file));
    } catch (const Annullamento&) {
        // Unwinding has already destroyed the temporary file object, if there was one, and with it
        // the file on disk.
        return nullptr;
    } catch (const platform::Errore& e) {
        r.MostraErrore(ErrCompilazione, doc.MessaggioErrore(ErrCompilazione, e.Number(), e.Description()));
    } catch (const std::exception& e) {
        r.MostraErrore(ErrCompilazione, doc.MessaggioErrore(ErrCompilazione, 0, QString::fromLocal8Bit(e.what())));
    }
    return nullptr;
}

} // namespace documents
