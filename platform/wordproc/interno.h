#pragma once
// Inside the word-processor layer: the package, the open document's tree and
// indexes, the clipboard fragment, and the tree helpers the operations share.
#include "platform/wordproc/wordproc.h"

#include <QByteArray>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::wordproc::interno {

using Nodo = pugi::xml_node;

inline constexpr const char* NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// ---- package ---------------------------------------------------------------

// Size limits of a package: a part (as text) and the whole, read or written.
inline constexpr unsigned long long MaxParte = 256ull * 1024 * 1024;
inline constexpr unsigned long long MaxTotale = 1024ull * 1024 * 1024;

struct Parte {
    std::string dati;                        // bytes as read (or last written)
    std::unique_ptr<pugi::xml_document> dom; // parsed once, serialised on save
};

struct Pacchetto {
    QString file; // read from (its name opens the message of a damaged part)
    std::vector<std::string> ordine;
    std::map<std::string, Parte> parti;

    bool Esiste(const std::string& nome) const { return parti.count(nome) > 0; }
    // The parsed tree of an XML part; nullptr when missing. A part that does
    // not parse raises ErrFileDanneggiato.
    pugi::xml_document* Dom(const std::string& nome);
    pugi::xml_document* NuovoDom(const std::string& nome); // empty tree, new part
    void Aggiungi(const std::string& nome, std::string dati);
    void Rimuovi(const std::string& nome);
};

// The trees' memory (memoria.cpp: it sets the XML library's memory
// functions at start-up, linked in by the save, which uses its blocks). A block of the trees' memory for what lives as long as a tree (up to
// MaxBloccoAlberi bytes, reused by a later build as a tree page is).
inline constexpr size_t MaxBloccoAlberi = 192u << 10;
void* AllocaBlocco(size_t dimensione);
void LiberaBlocco(void* p);
// From now on every block comes from malloc, as under AddressSanitizer (a
// build measured against the regions); blocks given before go back where
// they came from.
void BlocchiDaMalloc();
size_t MemoriaRegioni(); // bytes of the regions taken from the system

Pacchetto LeggiPacchetto(const QString& file);
void ScriviPacchetto(Pacchetto& p, const QString& file);
std::string Serializza(const pugi::xml_document& dom);
struct ScrittoreStringa : pugi::xml_writer {
    std::string* out;
    void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
};
constexpr unsigned OpzioniParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Relationship files.
std::string ParteRelazioni(const std::string& parte); // word/document.xml -> word/_rels/document.xml.rels
std::string RisolviTarget(const std::string& parte, const std::string& target);
void AssicuraContentType(Pacchetto& p, const std::string& parte, const std::string& tipo);
std::string ContentType(Pacchetto& p, const std::string& parte);

// ---- open document ---------------------------------------------------------

struct Punto {
    Nodo par;   // the paragraph
    Nodo prima; // the child of par the point stands before; null: end of par
    bool operator==(const Punto& o) const { return par == o.par && prima == o.prima; }
};

struct StatoFind {
    QString testo, sostituzione;
    bool avanti = true, maiuscole = false;
    int wrap = wdFindStop;
};

struct App;

struct Doc {
    App* app = nullptr;
    bool chiuso = false;
    QString percorso; // current full name (SaveAs changes it)
    QString origine;  // file it was opened from
    bool solaLettura = false;

    Pacchetto pkg;
    std::string parteMain, relsMain;
    pugi::xml_document* dom = nullptr;
    Nodo body;

    // Bookmarks of the main text: lower-case name -> start, id -> end.
    std::unordered_map<std::string, Nodo> segnalibri;
    std::unordered_map<long, Nodo> fineSegnalibri;
    long maxIdSegnalibro = 0;
    // A pasted bookmark whose name is taken gets name_k, the first k free:
    // by lower-case name, the k below which every name_k is taken (valid
    // while no bookmark goes, so that a thousand pasted sheets do not try
    // a thousand names each).
    std::unordered_map<std::string, int> suffissiSegnalibri;

    // Styles: ids and lower-case names -> id.
    bool stiliIndicizzati = false;
    std::unordered_map<std::string, Nodo> stili;
    std::unordered_map<std::string, std::string> nomiStili;

    // Relationships of the main part.
    bool relIndicizzate = false;
    std::set<std::string> idRel;
    int prossimoRel = 1;
    int prossimoMedia = 1;
    long maxDocPr = -1;
    long maxAbstractNum = -1, maxNum = -1;
    // Where a paste puts the numbering's new abstractNum (before the first
    // w:num) and w:num (before w:numIdMacAtCleanup), found with maxNum: only
    // a paste changes the numbering, and it grows by a sheet at a time.
    Nodo primoNum, puliziaNum;

    // Tables of the main text in order; rebuilt after a structural change.
    std::vector<Nodo> tabelle;
    bool tabelleValide = false;

    // Selection.
    Punto inizio, fine;
    int vista = wdSeekMainDocument;
    std::vector<Nodo> storiaAlternativa; // header/footer roots while SeekView != 0
    Punto salvatoInizio, salvatoFine;

    StatoFind find;

    void Verifica() const; // raises when closed
    pugi::xml_document* Stili(bool crea);
    void IndicizzaStili();
    void IndicizzaRelazioni();
    pugi::xml_document* Relazioni(bool crea);
    std::string AggiungiRelazione(const std::string& tipo, const std::string& target, bool esterna);
    void IndicizzaSegnalibri();
    void AzzeraSegnalibri(); // no bookmark indexed
    // nome, or the first name_k not taken when it is (at most 40 characters).
    QString SegnalibroLibero(const QString& nome);
    Nodo Tabella(int indice);
    Nodo Riga(int tab, int riga);
    Nodo CellaNodo(int tab, int riga, int col);
    void ImpostaAggiornaCampi();
    std::vector<Nodo> RadiciStoria() const; // body, or the header roots
};

// The document behind a handle, open, its points normalised; raises otherwise.
Doc& Valido(const DocPtr& d);
// The part the main part relates to with a type, or nullptr.
pugi::xml_document* ParteCollegata(Doc& d, const char* tipo);
// The same, made when missing: word/<nome> with an empty root element radice.
pugi::xml_document* AssicuraParte(Doc& d, const char* tipo, const char* nome, const char* radice,
                                  const char* contentType);

// The layer's clipboard: a fragment of blocks with what it refers to.
struct Frammento {
    pugi::xml_document blocchi;                                  // <f> with w:p / w:tbl children
    pugi::xml_document stili;                                    // <s> with w:style copies
    pugi::xml_document numerazione;                              // <n> with w:abstractNum and w:num copies
    std::vector<std::pair<std::string, std::string>> namespaces; // root xmlns of the source
    std::string ignorabili;                                      // mc:Ignorable of the source
    struct Rel {
        std::string id, tipo, target;
        bool esterna = false;
        std::string dati, contentType, estensione;
    };
    std::vector<Rel> rel;
};

struct App {
    std::vector<DocPtr> documenti;          // in opening order
    std::vector<interno::Doc*> attivazioni; // most recent last
    std::unique_ptr<Frammento> appunti;
    // The package of a file as read from disk; a file read before by this
    // instance, unchanged since (size and time), is not read again: a sheet
    // template opened once a record reads its file once. (letti.cpp)
    Pacchetto Leggi(const QString& file);
    struct Letto {
        qint64 dimensione = 0, modifica = 0;
        Pacchetto pkg;
    };
    std::map<QString, Letto> letti;
    Doc* Attivo() const;
    void Attiva(Doc* d);
    void Chiudi(Doc* d);
    DocPtr Trova(const QString& nome) const;
};

// ---- tree helpers ----------------------------------------------------------

bool E(Nodo n, const char* nome); // element named
bool EContenuto(Nodo n);          // a child of a paragraph that may hold text
bool HaTesto(Nodo n);             // it does hold some
QString TestoParagrafo(Nodo p);
bool InizioParagrafo(const Punto& pt); // nothing of content before the point
Nodo PrimoParagrafo(Nodo blocco);      // first paragraph in or at a block
Nodo UltimoParagrafo(Nodo blocco);
Nodo ParagrafoPrecedente(Nodo p); // in reading order, or null
Nodo ParagrafoSuccessivo(Nodo p);
Nodo ElementoSuccessivo(Nodo n);                  // next element sibling, or null
QString TestoTra(const Punto& a, const Punto& b); // paragraphs joined by CR
Nodo PrimoFiglioDopoPPr(Nodo p);
Punto InizioDi(Nodo p);
Nodo SpezzaParagrafo(Nodo p, Nodo prima);          // returns the new paragraph after p
Nodo SpezzaRun(Nodo t, int offset);                // returns the run after the split point
Nodo NuovoRun(Nodo prima, Nodo par, Nodo modello); // empty run with modello's rPr
Nodo RPrDiRiferimento(const Punto& pt);
void ImpostaTesto(Nodo t, const QString& testo);
QString Pulisci(const QString& testo);   // drops characters XML cannot hold
// A value written into a document (text, cell, replacement): cleaned, and
// its "<" (the first character of every placeholder) held as a private
// character, so that no later search finds a placeholder inside a value.
// Serializza writes the value back as it came; Leggibile does it for a text
// read back. The private characters themselves are escaped in a value.
inline constexpr char16_t MinoreTenuto = 0xE03C;
inline constexpr char16_t FugaTenuta = 0xE000;
QString Valore(const QString& testo);
QString Leggibile(const QString& testo);
void RestituisciValori(std::string& xml); // the same in serialised UTF-8
// On reading a part: its own private characters (text and attributes) are
// escaped as in a value, so that RestituisciValori gives them back as read.
void TieniCaratteriPrivati(pugi::xml_document& dom);
QStringList Righe(const QString& testo); // split at CR LF, CR, LF
Nodo FiglioOrdinato(Nodo padre, const char* nome, const std::vector<const char*>& dopo);
void RimuoviIdParagrafo(Nodo radice); // w14:paraId/textId of copies
// A copy of a row beside it, cells emptied keeping their first paragraph's
// and run's format; never a header row, never part of a vertical merge.
Nodo ClonaRiga(Nodo tr, bool dopo);
// An empty paragraph of a cell before prima (null: at the end), with the format
// of the cell's first paragraph and the run format of its first formatted run.
Nodo ParagrafoModelloCella(Nodo tc, Nodo prima);
void RimuoviContenuto(Doc& d, Nodo da, Nodo fino); // content children in [da, fino)
// Moves the element children of da but tranne to the end of a; returns the first moved.
Nodo SpostaFigli(Nodo da, Nodo a, const char* tranne);
// Runs of a field or plain text, appended to par.
Nodo RunTesto(Nodo par, const QString& testo);
Nodo RunCampo(Nodo par, const char* tipo, bool sporco = false);
Nodo RunCodice(Nodo par, const QString& codice);
void Ricolloca(Doc& d, Nodo rimosso); // moves selection points out of a node about to go
// Inserts text at a point (formatting of the run before it, or of modello);
// returns the point after it.
Punto InserisciTesto(Doc& d, Punto pt, const QString& testo, Nodo modello = Nodo());
void Normalizza(Doc& d);          // points follow nodes moved by splits
void RimuoviNodo(Doc& d, Nodo n); // bookmarks inside kept at the same place

// Loading: the file as named, or a file of that name in another case;
// empty when missing.
QString TrovaFile(const QString& nome);
void Carica(Doc& d, const QString& percorso);
// Every paragraph of a story in reading order (tables and content controls
// included, text boxes not).
void Paragrafi(Nodo n, std::vector<Nodo>& out);
// An element between a story and its paragraphs (table, row, cell, content
// control).
bool ContieneParagrafiIntermedi(Nodo n);
// The same paragraphs handed to `f` one by one, without collecting them,
// until `f` answers false; false when it did.
template <class F>
bool OgniParagrafo(Nodo n, F&& f)
{
    for (Nodo c = n.first_child(); c; c = c.next_sibling()) {
        if (E(c, "w:p")) {
            if (!f(c))
                return false;
        } else if (ContieneParagrafiIntermedi(c) && !OgniParagrafo(c, f)) {
            return false;
        }
    }
    return true;
}
// The target part of the main part's relationship of a type, or "".
std::string ParteDiTipo(Doc& d, const char* tipo);

// Clipboard.
std::unique_ptr<Frammento> CreaFrammento(Doc& src, bool taglia);
void IncollaFrammento(Doc& d, const Frammento& f);

inline QString Q(const char* s) { return QString::fromUtf8(s); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }
std::string Minuscolo(const QString& s);

[[noreturn]] void Errore(long numero, const QString& descrizione);

} // namespace platform::wordproc::interno
