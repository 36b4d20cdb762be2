// Application, documents, tables, bookmarks, contents, fields and views.
#include "platform/wordproc/interno.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

namespace platform::wordproc {

using namespace interno;

namespace {

const char* const TipoRelStili = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const TipoRelSettings = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";

[[noreturn]] void Inesistente(const QString& cosa)
{
    Errore(ErrMembroInesistente, QStringLiteral("Il membro dell'insieme richiesto non esiste (%1).").arg(cosa));
}

bool EndsWith(const char* s, const char* fine)
{
    size_t a = std::strlen(s), b = std::strlen(fine);
    return a >= b && std::strcmp(s + a - b, fine) == 0;
}

// Gives the name of the part that a relationship id of the main part points at; empty when the id
// is unknown.
std::string TargetDiRel(Doc& d, const char* id)
{
    auto* rels = d.Relazioni(false);
    if (!rels)
        return {};
    for (Nodo r : rels->child("Relationships").children("Relationship"))
        if (std::strcmp(r.attribute("Id").value(), id) == 0)
            return RisolviTarget(d.parteMain, r.attribute("Target").value());
    return {};
}

// Run-level field characters of a paragraph, in order, descending into
// hyperlinks and similar containers.
void FldChars(Nodo n, std::vector<Nodo>& out)
{
    for (Nodo c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (E(c, "w:r")) {
            for (Nodo u : c.children())
                if (E(u, "w:fldChar") || E(u, "w:instrText"))
                    out.push_back(u);
        } else if (E(c, "w:hyperlink") || E(c, "w:smartTag") || E(c, "w:ins") || E(c, "w:sdt") ||
                   E(c, "w:sdtContent") || E(c, "w:customXml")) {
            FldChars(c, out);
        }
    }
}

// For a simple field inizio is the w:fldSimple element itself, and codice comes from its w:instr
// attribute.
struct CampoComplesso {
    Nodo inizio; // the w:fldChar begin
    QString codice;
};

// Takes complex fields only, since Update rewrites what lies between a begin and its end. Case and
// leading spaces do not matter: " toc \o" counts.
bool ETOC(const CampoComplesso& c)
{
    return E(c.inizio, "w:fldChar") && c.codice.trimmed().startsWith(QLatin1String("TOC"), Qt::CaseInsensitive);
}

// Complex fields of the main text, outermost and nested, in order. With
// `sommari` above 0 the walk ends once that many tables of contents are
// known whole: at the end of a paragraph where no field is open (every code
// read so far is complete); the table of contents is near the top of a
// document, and the rest of it need not be read.
std::vector<CampoComplesso> Campi(Doc& d, size_t sommari = 0)
{
    // aperti holds the open fields as indexes into campi, which may move in memory as it grows.
    // inCodice runs in step with it and tells whether each open field is still before its
    // "separate", that is, still in its code.
    std::vector<CampoComplesso> campi;
    std::vector<size_t> aperti;
    std::vector<bool> inCodice;
    size_t vagliati = 0, trovati = 0;
    std::vector<Nodo> fc;
    OgniParagrafo(d.body, [&](Nodo p) {
        fc.clear();
        FldChars(p, fc);
        for (Nodo u : fc) {
            if (E(u, "w:fldChar")) {
                std::string tipo = u.attribute("w:fldCharType").value();
                if (tipo == "begin") {
                    aperti.push_back(campi.size());
                    inCodice.push_back(true);
                    campi.push_back({u, {}});
                } else if (tipo == "separate" && !inCodice.empty()) {
                    inCodice.back() = false;
                } else if (tipo == "end" && !aperti.empty()) {
                    aperti.pop_back();
                    inCodice.pop_back();
                }
            } else if (!aperti.empty() && inCodice.back()) {
                // The text goes to the innermost open field. The PAGEREF codes inside the result
                // of a table of contents therefore stay out of the code of the TOC field.
                campi[aperti.back()].codice += Q(u.text().get());
            }
        }
        for (Nodo s : p.children("w:fldSimple"))
            campi.push_back({s, Q(s.attribute("w:instr").value())});
        if (sommari == 0 || !aperti.empty())
            return true;
        // vagliati remembers how far the list has been examined, so each field is tested once over
        // the whole walk.
        for (; vagliati < campi.size(); ++vagliati)
            trovati += ETOC(campi[vagliati]) ? 1 : 0;
        return trovati < sommari;
    });
    return campi;
}

// The tables of contents of the main text in order; with `almeno` above 0,
// the first ones only, as many as that when the document has them.
std::vector<CampoComplesso> Sommari(Doc& d, size_t almeno = 0)
{
    auto campi = Campi(d, almeno);
    std::vector<CampoComplesso> out;
    std::copy_if(campi.begin(), campi.end(), std::back_inserter(out), ETOC);
    return out;
}

// Turns backslashes into slashes, makes the path absolute and resolves "." and "..": "a\..\b.docx"
// becomes b.docx in the current folder.
QString NormalizzaPercorso(const QString& nome)
{
    QString p = nome;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QFileInfo(p).absoluteFilePath());
}

} // namespace

// ---- interno ---------------------------------------------------------------

namespace interno {

bool ContieneParagrafiIntermedi(Nodo c)
{
    return E(c, "w:tbl") || E(c, "w:tr") || E(c, "w:tc") || E(c, "w:sdt") || E(c, "w:sdtContent") ||
           E(c, "w:customXml");
}

// Every paragraph of a story in reading order (tables and content controls
// included, text boxes not).
void Paragrafi(Nodo n, std::vector<Nodo>& out)
{
    OgniParagrafo(n, [&out](Nodo p) {
        out.push_back(p);
        return true;
    });
}

// Takes the first relationship of the type without a TargetMode; an external one names something
// outside the package. The result is empty when there is none.
std::string ParteDiTipo(Doc& d, const char* tipo)
{
    auto* rels = d.Relazioni(false);
    if (!rels)
        return {};
    for (Nodo r : rels->child("Relationships").children("Relationship"))
        if (std::strcmp(r.attribute("Type").value(), tipo) == 0 && !r.attribute("TargetMode"))
            return RisolviTarget(d.parteMain, r.attribute("Target").value());
    return {};
}

DocPtr Accesso(const Document& d)
{
    return d.d_;
}

// Entry check of the operations on a document. It refuses an empty handle and a closed document,
// then lets the selection points follow nodes that earlier edits moved to another paragraph.
Doc& Valido(const DocPtr& d)
{
    if (!d)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Nessun documento."));
    d->Verifica();
    Normalizza(*d);
    return *d;
}

// Null both when no relationship of the type exists and when it points at a part the package does
// not have; AssicuraParte then creates the part.
pugi::xml_document* ParteCollegata(Doc& d, const char* tipo)
{
    std::string parte = ParteDiTipo(d, tipo);
    return !parte.empty() && d.pkg.Esiste(parte) ? d.pkg.Dom(parte) : nullptr;
}

// Returns the part of the given type or creates it with its relationship and content type. If
// word/styles.xml exists but nothing relates to it, the new part is word/styles1.xml, then
// styles2.xml and so on.
pugi::xml_document* AssicuraParte(Doc& d, const char* tipo, const char* nome, const char* radice,
                                  const char* contentType)
{
    if (auto* dom = ParteCollegata(d, tipo))
        return dom;
    // A new part beside the main part, under a name no part has: another
    // part's tree (the main one included) may be in use and must stay.
    auto barra = d.parteMain.rfind('/');
    const std::string cartella = barra == std::string::npos ? std::string() : d.parteMain.substr(0, barra + 1);
    std::string base = nome, estensione;
    if (auto punto = base.rfind('.'); punto != std::string::npos) {
        estensione = base.substr(punto);
        base.resize(punto);
    }
    std::string target = nome;
    for (int n = 1; d.pkg.Esiste(cartella + target); ++n)
        target = base + std::to_string(n) + estensione;
    const std::string parte = cartella + target;
    auto* dom = d.pkg.NuovoDom(parte);
    dom->append_child(radice).append_attribute("xmlns:w") = NsW;
    // A relationship of the type whose part is missing now points at the new part.
    Nodo rotta;
    if (auto* rels = d.Relazioni(false))
        for (Nodo r : rels->child("Relationships").children("Relationship"))
            if (std::strcmp(r.attribute("Type").value(), tipo) == 0 && !r.attribute("TargetMode")) {
                rotta = r;
                break;
            }
    // A second relationship beside the broken one would not do: ParteDiTipo takes the first of the
    // type and would keep finding the missing part.
    if (rotta)
        rotta.attribute("Target").set_value(target.c_str());
    else
        d.AggiungiRelazione(tipo, target, false);
    AssicuraContentType(d.pkg, parte, contentType);
    return dom;
}

void Doc::Verifica() const
{
    if (chiuso)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Il documento è stato chiuso."));
}

// Without crea the result is null when the main part has no relationships, so callers that only
// read must test it.
pugi::xml_document* Doc::Relazioni(bool crea)
{
    auto* r = pkg.Dom(relsMain);
    if (!r && crea) {
        r = pkg.NuovoDom(relsMain);
        r->append_child("Relationships").append_attribute("xmlns") =
            "http://schemas.openxmlformats.org/package/2006/relationships";
    }
    return r;
}

// Collects the ids in use once; from then on AggiungiRelazione keeps the set up to date by itself.
void Doc::IndicizzaRelazioni()
{
    if (relIndicizzate)
        return;
    relIndicizzate = true;
    if (auto* r = Relazioni(false))
        for (Nodo x : r->child("Relationships").children("Relationship"))
            idRel.insert(x.attribute("Id").value());
}

std::string Doc::AggiungiRelazione(const std::string& tipo, const std::string& target, bool esterna)
{
    IndicizzaRelazioni();
    std::string id;
    // The counter skips ids that the document already uses, so an existing reference cannot end up
    // pointing at the new relationship.
    do {
        id = "rIdT" + std::to_string(prossimoRel++);
    } while (idRel.count(id));
    idRel.insert(id);
    Nodo r = Relazioni(true)->child("Relationships").append_child("Relationship");
    r.append_attribute("Id") = id.c_str();
    r.append_attribute("Type") = tipo.c_str();
    r.append_attribute("Target") = target.c_str();
    if (esterna)
        r.append_attribute("TargetMode") = "External";
    return id;
}

pugi::xml_document* Doc::Stili(bool crea)
{
    if (!crea)
        return ParteCollegata(*this, TipoRelStili);
    return AssicuraParte(*this, TipoRelStili, "styles.xml", "w:styles",
                         "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
}

// Fills the maps from id to style and from lower-case name to id. The flag is set even when there
// is no styles part, so a style added later must be entered in both maps by hand, as StileSommario
// does. Of two equal ids or names the first is kept.
void Doc::IndicizzaStili()
{
    if (stiliIndicizzati)
        return;
    stiliIndicizzati = true;
    if (auto* s = Stili(false))
        for (Nodo st : s->child("w:styles").children("w:style")) {
            std::string id = st.attribute("w:styleId").value();
            stili.emplace(id, st);
            nomiStili.emplace(Minuscolo(Q(st.child("w:name").attribute("w:val").value())), id);
        }
}

void Doc::AzzeraSegnalibri()
{
    segnalibri.clear();
    fineSegnalibri.clear();
    suffissiSegnalibri.clear();
}

// Gives nome back when it is free, else adds _1, _2 and so on, cutting nome so that the whole
// stays within 40 characters, Word's limit: a taken name of 40 characters keeps its first 38
// before "_1". The name is not registered here.
QString Doc::SegnalibroLibero(const QString& nome)
{
    const std::string chiave = Minuscolo(nome);
    if (!segnalibri.count(chiave))
        return nome;
    // Keeps the next number to try for each name, so that a long series of copies of one bookmark
    // does not start again from 1 every time.
    int& k = suffissiSegnalibri[chiave];
    for (k = std::max(k, 1);; ++k) {
        const QString coda = QStringLiteral("_%1").arg(k);
        const QString libero = nome.left(40 - coda.size()) + coda;
        if (!segnalibri.count(Minuscolo(libero))) {
            ++k;
            return libero;
        }
    }
}

// Rebuilds the maps from the body only. Names are stored in lower case, so lookups ignore case,
// and of two equal names the first is kept. maxIdSegnalibro ends at or above every id met, so a
// new bookmark can take the next number.
void Doc::IndicizzaSegnalibri()
{
    AzzeraSegnalibri();
    struct W : pugi::xml_tree_walker {
        Doc* d;
        bool for_each(pugi::xml_node& n) override
        {
            if (E(n, "w:bookmarkStart")) {
                d->segnalibri.emplace(Minuscolo(Q(n.attribute("w:name").value())), n);
                d->maxIdSegnalibro = std::max<long>(d->maxIdSegnalibro, long(n.attribute("w:id").as_llong()));
            } else if (E(n, "w:bookmarkEnd")) {
                d->fineSegnalibri.emplace(n.attribute("w:id").as_llong(), n);
                d->maxIdSegnalibro = std::max<long>(d->maxIdSegnalibro, long(n.attribute("w:id").as_llong()));
            }
            return true;
        }
    } w;
    w.d = this;
    body.traverse(w);
}

// indice starts at 1. The list takes in tables inside content controls but not those nested in
// cells, since the scan does not enter a w:tbl. It is kept until an edit clears tabelleValide.
Nodo Doc::Tabella(int indice)
{
    if (!tabelleValide) {
        tabelle.clear();
        std::function<void(Nodo)> scan = [&](Nodo n) {
            for (Nodo c = n.first_child(); c; c = c.next_sibling()) {
                if (E(c, "w:tbl"))
                    tabelle.push_back(c);
                else if (E(c, "w:sdt") || E(c, "w:sdtContent") || E(c, "w:customXml"))
                    scan(c);
            }
        };
        scan(body);
        tabelleValide = true;
    }
    if (indice < 1 || indice > int(tabelle.size()))
        Inesistente(QStringLiteral("tabella %1").arg(indice));
    return tabelle[indice - 1];
}

Nodo Doc::Riga(int tab, int riga)
{
    Nodo t = Tabella(tab);
    int i = 0;
    for (Nodo r : t.children("w:tr"))
        if (++i == riga)
            return r;
    // Inesistente does not return, so the method needs no value at its end.
    Inesistente(QStringLiteral("tabella %1, riga %2").arg(tab).arg(riga));
}

// col counts the cells of the row, not the grid columns: if the first cell spans two columns, cell
// 2 starts in the third one.
Nodo Doc::CellaNodo(int tab, int riga, int col)
{
    Nodo r = Riga(tab, riga);
    int i = 0;
    for (Nodo c : r.children("w:tc"))
        if (++i == col)
            return c;
    Inesistente(QStringLiteral("tabella %1, cella %2,%3").arg(tab).arg(riga).arg(col));
}

// Sets w:updateFields in the settings part, which makes Word refresh the fields when it opens the
// file. The methods that mark a field dirty call this too, so that the marks take effect.
void Doc::ImpostaAggiornaCampi()
{
    auto* dom = AssicuraParte(*this, TipoRelSettings, "settings.xml", "w:settings",
                              "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    Nodo s = dom->child("w:settings");
    Nodo u = s.child("w:updateFields");
    if (!u) {
        // Schema order: updateFields comes before these.
        static const char* const dopo[] = {
            "w:hdrShapeDefaults", "w:footnotePr", "w:endnotePr", "w:compat", "w:docVars", "w:rsids", "m:mathPr",
            "w:attachedSchema", "w:themeFontLang", "w:clrSchemeMapping", "w:doNotIncludeSubdocsInStats",
            "w:doNotAutoCompressPictures", "w:forceUpgrade", "w:captions", "w:readModeInkLockDown",
            "w:smartTagType", "sl:schemaLibrary", "w:shapeDefaults", "w:doNotEmbedSmartTags", "w:decimalSymbol",
            "w:listSeparator"};
        Nodo prima;
        // The new element goes before the first child found in the list, because the schema fixes
        // the order of the settings; with none of them present it goes last.
        for (Nodo c = s.first_child(); c && !prima; c = c.next_sibling())
            for (const char* n : dopo)
                if (E(c, n)) {
                    prima = c;
                    break;
                }
        u = prima ? s.insert_child_before("w:updateFields", prima) : s.append_child("w:updateFields");
    }
    if (!u.attribute("w:val"))
        u.append_attribute("w:val");
    u.attribute("w:val").set_value("true");
}

std::vector<Nodo> Doc::RadiciStoria() const
{
    if (vista == wdSeekMainDocument)
        return {body};
    return storiaAlternativa;
}

Doc* App::Attivo() const
{
    return attivazioni.empty() ? nullptr : attivazioni.back();
}

// attivazioni is in order of activation, the latest last, with each document once. When the active
// document closes, the one used before it becomes active again.
void App::Attiva(Doc* d)
{
    std::erase(attivazioni, d);
    attivazioni.push_back(d);
}

// Closes d for good. A handle may still hold the Doc afterwards, so chiuso stays set for Verifica
// to refuse it.
void App::Chiudi(Doc* d)
{
    std::erase(attivazioni, d);
    d->chiuso = true;
    // Replacing the package frees its trees. The nodes, maps and points emptied below would
    // otherwise refer to freed memory.
    d->pkg = Pacchetto();
    d->dom = nullptr;
    d->body = Nodo();
    d->AzzeraSegnalibri();
    d->stili.clear();
    d->tabelle.clear();
    d->storiaAlternativa.clear();
    d->inizio = d->fine = d->salvatoInizio = d->salvatoFine = {};
    // Must come last: this may drop the last owner of d and destroy it.
    std::erase_if(documenti, [d](const DocPtr& p) { return p.get() == d; });
}

// With a folder in nome the full paths are compared, otherwise the file names alone; case is
// ignored and the first match wins. percorso changes with SaveAs, so a saved document is found
// under its new name.
DocPtr App::Trova(const QString& nome) const
{
    bool conCartella = nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'));
    QString cercato = conCartella ? NormalizzaPercorso(nome) : nome;
    for (const auto& d : documenti) {
        QString confronto = conCartella ? d->percorso : QFileInfo(d->percorso).fileName();
        if (QString::compare(confronto, cercato, Qt::CaseInsensitive) == 0)
            return d;
    }
    return {};
}

// Tries the exact name, then looks through the folder for one that differs only in case, so names
// written for Windows also work on a file system that tells case apart. Empty when nothing
// matches.
QString TrovaFile(const QString& nome)
{
    QString p = NormalizzaPercorso(nome);
    QFileInfo fi(p);
    if (fi.isFile())
        return p;
    QDir dir = fi.absoluteDir();
    if (dir.exists())
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
            if (QString::compare(f, fi.fileName(), Qt::CaseInsensitive) == 0)
                return dir.filePath(f);
    return {};
}

// Reads the package, finds the main part, checks it, then indexes the bookmarks and puts the
// selection at the start of the text. It raises an error if the package is not a text document.
void Carica(Doc& d, const QString& percorso)
{
    auto danneggiato = [&](const QString& perche) {
        Errore(ErrFileDanneggiato, QStringLiteral("Il file non è un documento valido o è danneggiato (%1): %2.")
                                       .arg(QFileInfo(percorso).fileName(), perche));
    };
    d.pkg = d.app ? d.app->Leggi(percorso) : LeggiPacchetto(percorso);
    auto* rels = d.pkg.Dom("_rels/.rels");
    if (!rels || !d.pkg.Dom("[Content_Types].xml"))
        danneggiato(QStringLiteral("non è un pacchetto di documento"));
    for (Nodo r : rels->child("Relationships").children("Relationship"))
        if (EndsWith(r.attribute("Type").value(), "/officeDocument"))
            d.parteMain = RisolviTarget("", r.attribute("Target").value());
    std::string ct = ContentType(d.pkg, d.parteMain);
    // The declared content type decides, not the file's extension: documents and templates are
    // accepted, with or without macros.
    bool testo = ct.find("wordprocessingml.document.main") != std::string::npos ||
                 ct.find("wordprocessingml.template.main") != std::string::npos ||
                 ct.find("ms-word.document.macroEnabled.main") != std::string::npos ||
                 ct.find("ms-word.template.macroEnabledTemplate.main") != std::string::npos;
    if (d.parteMain.empty() || !testo || !d.pkg.Esiste(d.parteMain))
        danneggiato(QStringLiteral("non è un documento di testo"));
    d.dom = d.pkg.Dom(d.parteMain);
    d.body = d.dom->child("w:document").child("w:body");
    if (!d.body)
        danneggiato(QStringLiteral("manca il testo del documento"));
    d.relsMain = ParteRelazioni(d.parteMain);
    // Selection points need a paragraph, so a body without one gets an empty one. It goes before
    // w:sectPr, which must stay the last child of the body.
    if (!PrimoParagrafo(d.body)) {
        Nodo sect = d.body.child("w:sectPr");
        sect ? d.body.insert_child_before("w:p", sect) : d.body.append_child("w:p");
    }
    d.IndicizzaSegnalibri();
    d.inizio = d.fine = InizioDi(PrimoParagrafo(d.body));
}

} // namespace interno

// ---- Application, Documents, Document ---------------------------------------

Application::Application() : a_(std::make_unique<App>()) {}

Application::~Application()
{
    Quit();
}

wordproc::Documents Application::Documents()
{
    return wordproc::Documents(a_.get());
}

Document Application::Documents(const QString& nome)
{
    return wordproc::Documents(a_.get()).Item(nome);
}

Document Application::ActiveDocument() const
{
    Doc* d = a_->Attivo();
    if (!d)
        Errore(4248, QStringLiteral("Comando non disponibile perché non ci sono documenti aperti."));
    // Attivo gives a bare pointer; the loop finds the shared pointer that owns it, which a
    // Document needs.
    for (const auto& p : a_->documenti)
        if (p.get() == d)
            return Document(p);
    Errore(4248, QStringLiteral("Comando non disponibile perché non ci sono documenti aperti."));
}

wordproc::Selection Application::Selection() const
{
    return wordproc::Selection(ActiveDocument().d_);
}

void Application::Quit(int)
{
    // Each Chiudi takes one document out of the list, which ends the loop. The argument is
    // ignored: nothing is saved here.
    while (!a_->documenti.empty())
        a_->Chiudi(a_->documenti.back().get());
    a_->appunti.reset();
}

// A file already open is made active and returned with its edits, and ReadOnly then has no effect.
// The comparison uses origine, the path it was read from, so a document saved elsewhere is still
// found by its first file.
Document Documents::Open(const QString& FileName, bool ReadOnly)
{
    QString percorso = TrovaFile(FileName);
    if (percorso.isEmpty())
        Errore(ErrFileInesistente, QStringLiteral("Impossibile trovare il file %1.").arg(FileName));
    for (const auto& d : a_->documenti)
        if (d->origine == percorso) {
            a_->Attiva(d.get());
            return Document(d);
        }
    auto d = std::make_shared<Doc>();
    d->app = a_;
    d->percorso = d->origine = percorso;
    d->solaLettura = ReadOnly;
    Carica(*d, percorso);
    // Registered only after Carica has succeeded, so a file that cannot be read leaves nothing
    // behind in the lists.
    a_->documenti.push_back(d);
    a_->Attiva(d.get());
    return Document(d);
}

int Documents::Count() const
{
    return int(a_->documenti.size());
}

Document Documents::Item(const QString& nome) const
{
    DocPtr d = a_->Trova(nome);
    if (!d)
        Errore(ErrNomeFileNonValido, QStringLiteral("Nome di file non valido: il documento %1 non è aperto.").arg(nome));
    return Document(d);
}

Document Documents::Item(int indice) const
{
    if (indice < 1 || indice > Count())
        Inesistente(QStringLiteral("documento %1").arg(indice));
    return Document(a_->documenti[indice - 1]);
}

QString Document::Name() const
{
    return QFileInfo(Valido(d_).percorso).fileName();
}

QString Document::FullName() const
{
    return Valido(d_).percorso;
}

bool Document::ReadOnly() const
{
    return Valido(d_).solaLettura;
}

void Document::Activate()
{
    Doc& d = Valido(d_);
    d.app->Attiva(&d);
}

// Accepts only wdDoNotSaveChanges. With any other value it raises an error and the document stays
// open, so changes are not lost silently.
void Document::Close(int SaveChanges)
{
    Doc& d = Valido(d_);
    if (SaveChanges != wdDoNotSaveChanges)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Il documento %1 non viene salvato alla chiusura: usare SaveAs.")
                                          .arg(QFileInfo(d.percorso).fileName()));
    d.app->Chiudi(&d);
}

// Refuses to overwrite a file that an open document was read from, this one included. Afterwards
// percorso names the new file while origine stays, so the source remains protected.
void Document::SaveAs(const QString& FileName)
{
    Doc& d = Valido(d_);
    QString destinazione = NormalizzaPercorso(FileName);
    for (const auto& altro : d.app->documenti)
        if (QString::compare(altro->origine, destinazione, Qt::CaseSensitive) == 0 ||
            QFileInfo(altro->origine) == QFileInfo(destinazione))
            Errore(ErrComandoNonRiuscito,
                   QStringLiteral("Il file %1 è aperto come modello e non può essere sovrascritto.").arg(destinazione));
    // Always a plain document: no macro project travels with it.
    if (auto* rels = d.Relazioni(false)) {
        Nodo radice = rels->child("Relationships");
        for (Nodo r = radice.first_child(); r;) {
            Nodo dopo = r.next_sibling();
            if (EndsWith(r.attribute("Type").value(), "/vbaProject")) {
                d.pkg.Rimuovi(RisolviTarget(d.parteMain, r.attribute("Target").value()));
                radice.remove_child(r);
            }
            r = dopo;
        }
    }
    // These hang from the macro project and not from the main part, so the loop over the main
    // part's relationships does not reach them.
    for (const char* p : {"word/vbaData.xml", "word/_rels/vbaProject.bin.rels"})
        d.pkg.Rimuovi(p);
    // A template or macro document changes type here; otherwise the file would still declare
    // itself as one.
    AssicuraContentType(d.pkg, d.parteMain, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    ScriviPacchetto(d.pkg, destinazione);
    d.percorso = destinazione;
    d.solaLettura = false;
}

wordproc::Range Document::Range() const
{
    Valido(d_);
    return wordproc::Range(d_, wordproc::Range::Tipo::Documento);
}

wordproc::Tables Document::Tables() const
{
    Valido(d_);
    return wordproc::Tables(d_);
}

wordproc::Table Document::Tables(int indice) const
{
    return Tables().Item(indice);
}

wordproc::Bookmarks Document::Bookmarks() const
{
    Valido(d_);
    return wordproc::Bookmarks(d_);
}

wordproc::Bookmark Document::Bookmarks(const QString& nome) const
{
    return Bookmarks().Item(nome);
}

wordproc::TablesOfContents Document::TablesOfContents() const
{
    Valido(d_);
    return wordproc::TablesOfContents(d_);
}

wordproc::TableOfContents Document::TablesOfContents(int indice) const
{
    return TablesOfContents().Item(indice);
}

wordproc::Fields Document::Fields() const
{
    Valido(d_);
    return wordproc::Fields(d_);
}

wordproc::Field Document::Fields(int indice) const
{
    return Fields().Item(indice);
}

wordproc::Window Document::ActiveWindow() const
{
    Valido(d_);
    return wordproc::Window(d_);
}

// ---- tables ----------------------------------------------------------------

int Tables::Count() const
{
    Doc& d = Valido(d_);
    // Asking for table 1 makes Tabella rebuild the list. The error it raises in a document without
    // tables is dropped, and the count is then 0.
    try {
        d.Tabella(1);
    } catch (const platform::Errore&) {
    }
    return int(d.tabelle.size());
}

Table Tables::Item(int indice) const
{
    // Only checks the number. The Table keeps the number, not the node, and looks it up at each
    // use: it survives edits, but then names whichever table has that number.
    Valido(d_).Tabella(indice);
    return Table(d_, indice);
}

wordproc::Cell Table::Cell(int Row, int Column) const
{
    Valido(d_).CellaNodo(tab_, Row, Column);
    return wordproc::Cell(d_, tab_, Row, Column);
}

wordproc::Rows Table::Rows() const
{
    Valido(d_).Tabella(tab_);
    return wordproc::Rows(d_, tab_);
}

wordproc::Row Table::Rows(int indice) const
{
    return Rows().Item(indice);
}

namespace {

// Replaces the content of the cell with testo, keeping the look of its first paragraph and first
// formatted run. The new paragraph goes in front of the old blocks, which are removed before the
// text is written.
void SvuotaCella(Doc& d, Nodo tc, const QString& testo)
{
    Nodo primo;
    for (Nodo c = tc.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && !E(c, "w:tcPr")) {
            primo = c;
            break;
        }
    Nodo p = ParagrafoModelloCella(tc, primo);
    Nodo modello = p.child("w:r");
    for (Nodo c = p.next_sibling(); c;) {
        Nodo succ = c.next_sibling();
        RimuoviNodo(d, c);
        c = succ;
    }
    // Bookmarks that RimuoviNodo could not place elsewhere stay before p; move
    // them into it so that the cell holds only paragraphs.
    for (Nodo c = tc.first_child(); c && c != p;) {
        Nodo succ = c.next_sibling();
        if (E(c, "w:bookmarkStart") || E(c, "w:bookmarkEnd"))
            p.insert_move_before(c, PrimoFiglioDopoPPr(p) ? PrimoFiglioDopoPPr(p) : Nodo());
        c = succ;
    }
    // The text goes in before the empty model run. When testo has several lines, each split
    // carries that run on to the next paragraph.
    InserisciTesto(d, {p, modello}, testo, modello ? modello.child("w:rPr") : Nodo());
    d.tabelleValide = false;
}

// A missing w:gridSpan, or a value below 1, counts as one column.
int Span(Nodo tc)
{
    int s = tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1);
    return s < 1 ? 1 : s;
}

// Grid column where the cell starts, from 0, as the sum of the spans before it: after cells that
// span 2 and 1 columns the third cell starts at 3.
int ColonnaGriglia(Nodo tc)
{
    int g = 0;
    for (Nodo c = tc.parent().child("w:tc"); c && c != tc; c = c.next_sibling("w:tc"))
        g += Span(c);
    return g;
}

Nodo TcPr(Nodo tc)
{
    Nodo p = tc.child("w:tcPr");
    // w:tcPr must be the first child of its cell, hence the prepend.
    return p ? p : tc.prepend_child("w:tcPr");
}

bool CellaVuota(Nodo tc)
{
    for (Nodo p : tc.children("w:p"))
        if (!TestoParagrafo(p).isEmpty())
            return false;
    return !tc.child("w:tbl");
}

// Moves the blocks of da to the end of a. If a is empty, its blank paragraphs go first, so that
// the joined text does not start with an empty line. da receives a new paragraph, because a cell
// must hold at least one.
void SpostaContenuto(Doc& d, Nodo da, Nodo a)
{
    if (CellaVuota(da))
        return;
    if (CellaVuota(a))
        for (Nodo c = a.first_child(); c;) {
            Nodo succ = c.next_sibling();
            if (E(c, "w:p"))
                RimuoviNodo(d, c);
            c = succ;
        }
    SpostaFigli(da, a, "w:tcPr");
    da.append_child("w:p");
}

} // namespace

Row Rows::Add()
{
    Doc& d = Valido(d_);
    Nodo t = d.Tabella(tab_);
    Nodo ultima = t.last_child();
    // Other elements, such as a bookmark mark, may follow the last row, so the search goes back to
    // the nearest w:tr.
    while (ultima && !E(ultima, "w:tr"))
        ultima = ultima.previous_sibling();
    if (!ultima)
        Inesistente(QStringLiteral("tabella %1, righe").arg(tab_));
    ClonaRiga(ultima, true);
    return Row(d_, tab_, Count());
}

namespace {

// riga serves only the error message; -1 stands for a row just added. With fewer texts than cells
// the remaining cells are untouched. With more, the error comes after the existing cells have been
// written.
void ScriviRiga(Doc& d, Nodo tr, int tab, int riga, const QStringList& testi)
{
    Nodo c = tr.child("w:tc");
    for (int i = 0; i < testi.size(); ++i, c = c.next_sibling("w:tc")) {
        if (!c)
            Inesistente(riga > 0 ? QStringLiteral("tabella %1, cella %2,%3").arg(tab).arg(riga).arg(i + 1)
                                 : QStringLiteral("tabella %1, ultima riga, cella %2").arg(tab).arg(i + 1));
        SvuotaCella(d, c, testi[i]);
    }
}

} // namespace

void Table::SetRowTexts(int Row, const QStringList& testi) const
{
    Doc& d = Valido(d_);
    ScriviRiga(d, d.Riga(tab_, Row), tab_, Row, testi);
}

void Table::AddRowWithTexts(const QStringList& testi) const
{
    Doc& d = Valido(d_);
    Nodo t = d.Tabella(tab_);
    Nodo ultima = t.last_child();
    while (ultima && !E(ultima, "w:tr"))
        ultima = ultima.previous_sibling();
    if (!ultima)
        Inesistente(QStringLiteral("tabella %1, righe").arg(tab_));
    // Writes straight into the node ClonaRiga returns, so the rows need not be counted to find the
    // new one.
    Nodo nuova = ClonaRiga(ultima, true);
    ScriviRiga(d, nuova, tab_, -1, testi);
}

Row Rows::Add(const Row& BeforeRow)
{
    Doc& d = Valido(d_);
    // The new row takes the number of BeforeRow. As Row handles keep numbers, BeforeRow then names
    // the new row and its old row is one further down.
    ClonaRiga(d.Riga(tab_, BeforeRow.riga_), false);
    return Row(d_, tab_, BeforeRow.riga_);
}

int Rows::Count() const
{
    Doc& d = Valido(d_);
    int n = 0;
    for (Nodo r : d.Tabella(tab_).children("w:tr")) {
        (void)r;
        ++n;
    }
    return n;
}

Row Rows::Item(int indice) const
{
    Valido(d_).Riga(tab_, indice);
    return Row(d_, tab_, indice);
}

void Row::Select()
{
    Doc& d = Valido(d_);
    Nodo tr = d.Riga(tab_, riga_);
    d.vista = wdSeekMainDocument;
    d.inizio = InizioDi(PrimoParagrafo(tr));
    // A null prima marks the end of the paragraph, so the selection takes in the whole of the last
    // cell.
    d.fine = {UltimoParagrafo(tr), Nodo()};
}

wordproc::Range Cell::Range() const
{
    Valido(d_).CellaNodo(tab_, riga_, col_);
    return wordproc::Range(d_, wordproc::Range::Tipo::Cella, {}, tab_, riga_, col_);
}

void Cell::Select()
{
    Doc& d = Valido(d_);
    Nodo tc = d.CellaNodo(tab_, riga_, col_);
    d.vista = wdSeekMainDocument;
    d.inizio = InizioDi(PrimoParagrafo(tc));
    d.fine = {UltimoParagrafo(tc), Nodo()};
}

// Joins two cells given in either order. In the same row the left one grows through w:gridSpan and
// the cells up to the other are removed. In different rows they must start in the same grid
// column: the cells stay, emptied and linked by w:vMerge.
void Cell::Merge(const Cell& MergeTo)
{
    Doc& d = Valido(d_);
    Nodo a = d.CellaNodo(tab_, riga_, col_);
    Nodo b = d.CellaNodo(MergeTo.tab_, MergeTo.riga_, MergeTo.col_);
    if (MergeTo.tab_ != tab_ || a == b)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile unire le celle."));
    if (riga_ == MergeTo.riga_) {
        Nodo prima = col_ < MergeTo.col_ ? a : b;
        Nodo ultima = col_ < MergeTo.col_ ? b : a;
        // Added up before any cell goes: cells spanning 1, 2 and 1 columns become one that spans
        // 4.
        int span = 0;
        for (Nodo c = prima; c; c = c.next_sibling("w:tc")) {
            span += Span(c);
            if (c == ultima)
                break;
        }
        for (Nodo c = prima.next_sibling("w:tc"); c;) {
            // Read first, since c is removed below; its content has to move before that.
            Nodo succ = c.next_sibling("w:tc");
            SpostaContenuto(d, c, prima);
            RimuoviNodo(d, c);
            if (c == ultima)
                break;
            c = succ;
        }
        Nodo tcpr = TcPr(prima);
        Nodo gs = FiglioOrdinato(tcpr, "w:gridSpan", {"w:cnfStyle", "w:tcW"});
        if (!gs.attribute("w:val"))
            gs.append_attribute("w:val");
        gs.attribute("w:val").set_value(span);
        // Only a width in absolute units is recomputed. With g0 = 1 and span = 2 it becomes the
        // sum of grid columns 1 and 2, counted from 0. A grid without widths leaves the old value.
        if (Nodo w = tcpr.child("w:tcW"); w && std::string(w.attribute("w:type").value()) == "dxa") {
            // The width of the merged cell is the sum; recomputed from the grid.
            long tot = 0;
            int g0 = ColonnaGriglia(prima), i = 0;
            for (Nodo gc : prima.parent().parent().child("w:tblGrid").children("w:gridCol")) {
                if (i >= g0 && i < g0 + span)
                    tot += gc.attribute("w:w").as_llong();
                ++i;
            }
            if (tot > 0)
                w.attribute("w:w").set_value(tot);
        }
    } else {
        // Checked before anything is changed, so a refused merge leaves the table as it was.
        if (ColonnaGriglia(a) != ColonnaGriglia(b))
            Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile unire le celle."));
        Nodo sopra = riga_ < MergeTo.riga_ ? a : b;
        Nodo sotto = riga_ < MergeTo.riga_ ? b : a;
        int g = ColonnaGriglia(sopra);
        Nodo vm = FiglioOrdinato(TcPr(sopra), "w:vMerge", {"w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge"});
        // "restart" opens a vertical merge. A cell that already has a value keeps it.
        if (!vm.attribute("w:val"))
            vm.append_attribute("w:val") = "restart";
        for (Nodo tr = sopra.parent().next_sibling("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
            // In each row down to that of sotto, the cell that starts at the same grid column
            // gives its content to the top cell. A row with no cell starting there is passed over.
            for (Nodo tc : tr.children("w:tc"))
                if (ColonnaGriglia(tc) == g) {
                    SpostaContenuto(d, tc, sopra);
                    Nodo v = FiglioOrdinato(TcPr(tc), "w:vMerge", {"w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge"});
                    // A w:vMerge without a value continues the merge from the cell above.
                    v.remove_attribute("w:val");
                    break;
                }
            if (tr == sotto.parent())
                break;
        }
    }
    Normalizza(d);
}

// ---- ranges ------------------------------------------------------------------

namespace {

struct Estremi {
    Punto a, b;
};

// The first place for text after n: in the same paragraph when n lies in one, else the start of
// the next paragraph. The point is empty when nothing follows.
Punto PuntoDopoNodo(Nodo n)
{
    if (E(n.parent(), "w:p"))
        return {n.parent(), n.next_sibling()};
    for (Nodo s = n.next_sibling(); s; s = s.next_sibling())
        if (Nodo p = PrimoParagrafo(s))
            return InizioDi(p);
    Nodo q = ParagrafoSuccessivo(n);
    return q ? InizioDi(q) : Punto{};
}

// The counterpart for the place before n: outside a paragraph it gives the end of the previous
// one.
Punto PuntoPrimaNodo(Nodo n)
{
    if (E(n.parent(), "w:p"))
        return {n.parent(), n};
    for (Nodo s = n.previous_sibling(); s; s = s.previous_sibling())
        if (Nodo p = UltimoParagrafo(s))
            return {p, Nodo()};
    Nodo q = ParagrafoPrecedente(n);
    return q ? Punto{q, Nodo()} : Punto{};
}

// Points in different paragraphs never count as empty, even when no text lies between them, since
// the paragraph break itself is content.
bool Vuoto(const Punto& a, const Punto& b)
{
    if (a.par != b.par)
        return false;
    for (Nodo c = a.prima; c && c != b.prima; c = c.next_sibling())
        if (c.type() == pugi::node_element && HaTesto(c))
            return false;
    return true;
}

// Start and end marks are paired by w:id. The end is null when no mark has that id, so callers
// must test it; an unknown name raises an error.
std::pair<Nodo, Nodo> NodiSegnalibro(Doc& d, const QString& nome)
{
    auto it = d.segnalibri.find(Minuscolo(nome));
    if (it == d.segnalibri.end())
        Inesistente(QStringLiteral("segnalibro %1").arg(nome));
    Nodo s = it->second;
    auto f = d.fineSegnalibri.find(s.attribute("w:id").as_llong());
    Nodo e = f == d.fineSegnalibri.end() ? Nodo() : f->second;
    return {s, e};
}

Estremi EstremiSegnalibro(Doc& d, const QString& nome)
{
    auto [s, e] = NodiSegnalibro(d, nome);
    Punto a = PuntoDopoNodo(s);
    Punto b = e ? PuntoPrimaNodo(e) : a;
    // A bookmark with nothing visible inside, or without an end mark, collapses to one point. Text
    // and Empty recognise it by its two equal ends.
    if (!a.par || !b.par || Vuoto(a, b)) {
        Punto qui = E(s.parent(), "w:p") ? Punto{s.parent(), s} : a;
        return {qui, qui};
    }
    return {a, b};
}

QString TestoBlocchi(Nodo contenitore)
{
    std::vector<Nodo> pars;
    Paragrafi(contenitore, pars);
    QStringList righe;
    for (Nodo p : pars)
        righe << TestoParagrafo(p);
    // The separator stands between paragraphs and not after the last: three paragraphs give two
    // "\r".
    return righe.join(QLatin1Char('\r'));
}

} // namespace

// Nothing is stored in the Range: the text is read from the tree at each call. Leggibile then
// turns the marks set by Valore back into the characters the caller wrote.
QString Range::Text() const
{
    Doc& d = Valido(d_);
    switch (tipo_) {
    case Tipo::Documento:
        return Leggibile(TestoBlocchi(d.body));
    case Tipo::Cella:
        return Leggibile(TestoBlocchi(d.CellaNodo(tab_, riga_, col_)));
    case Tipo::Segnalibro: {
        auto e = EstremiSegnalibro(d, nome_);
        return e.a == e.b ? QString() : Leggibile(TestoTra(e.a, e.b));
    }
    }
    return {};
}

void Range::SetText(const QString& testo)
{
    Doc& d = Valido(d_);
    switch (tipo_) {
    case Tipo::Cella:
        SvuotaCella(d, d.CellaNodo(tab_, riga_, col_), testo);
        return;
    case Tipo::Segnalibro: {
        auto [s, e] = NodiSegnalibro(d, nome_);
        auto est = EstremiSegnalibro(d, nome_);
        // Checked before any change: the replacement works on the children of one paragraph only.
        if (est.a.par != est.b.par)
            Errore(ErrComandoNonRiuscito, QStringLiteral("Il segnalibro %1 copre più paragrafi.").arg(nome_));
        RimuoviContenuto(d, est.a.prima, est.b.prima);
        // The point is worked out again from the marks, because the nodes in est may have just
        // been removed. Right before the end mark the new text falls inside the bookmark, so Text
        // will return it.
        Punto pt = e && E(e.parent(), "w:p") ? Punto{e.parent(), e} : PuntoDopoNodo(s);
        InserisciTesto(d, pt, testo);
        return;
    }
    case Tipo::Documento: {
        for (Nodo c = d.body.first_child(); c;) {
            Nodo succ = c.next_sibling();
            // Section properties and the first paragraph stay. PrimoParagrafo is asked again at
            // each step, because removing a table that held the first paragraph makes another one
            // first.
            if (c.type() == pugi::node_element && !E(c, "w:sectPr") && c != PrimoParagrafo(d.body))
                RimuoviNodo(d, c);
            c = succ;
        }
        Nodo p = PrimoParagrafo(d.body);
        RimuoviContenuto(d, PrimoFiglioDopoPPr(p), Nodo());
        InserisciTesto(d, {p, Nodo()}, testo);
        d.tabelleValide = false;
        d.inizio = d.fine = InizioDi(p);
        return;
    }
    }
}

// Adds text without touching what is there. After a bookmark it goes beyond the end mark, so the
// bookmark does not grow; in a cell it continues the last paragraph.
void Range::InsertAfter(const QString& testo)
{
    Doc& d = Valido(d_);
    switch (tipo_) {
    case Tipo::Segnalibro: {
        auto [s, e] = NodiSegnalibro(d, nome_);
        Punto pt = PuntoDopoNodo(e ? e : s);
        if (!pt.par)
            Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile inserire dopo il segnalibro %1.").arg(nome_));
        InserisciTesto(d, pt, testo);
        break;
    }
    case Tipo::Cella:
        InserisciTesto(d, {UltimoParagrafo(d.CellaNodo(tab_, riga_, col_)), Nodo()}, testo);
        break;
    case Tipo::Documento:
        // The leading "\r" makes an empty first line for InserisciTesto, so testo starts in a new
        // paragraph after the last one.
        InserisciTesto(d, {UltimoParagrafo(d.body), Nodo()}, QStringLiteral("\r") + testo);
        break;
    }
    Normalizza(d);
}

void Range::Cut()
{
    Doc& d = Valido(d_);
    if (tipo_ != Tipo::Documento)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Taglia è disponibile solo sull'intero documento."));
    // The fragment belongs to the App, so it can outlive the document it came from; Quit drops it.
    d.app->appunti = CreaFrammento(d, true);
}

void Range::Copy()
{
    Doc& d = Valido(d_);
    if (tipo_ != Tipo::Documento)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Copia è disponibile solo sull'intero documento."));
    d.app->appunti = CreaFrammento(d, false);
}

// ---- bookmarks ---------------------------------------------------------------

void Bookmark::Select()
{
    Doc& d = Valido(d_);
    auto e = EstremiSegnalibro(d, nome_);
    // Goes back to the main text without SetSeekView: the selection saved there is not restored,
    // since the bookmark takes its place.
    d.vista = wdSeekMainDocument;
    d.storiaAlternativa.clear();
    d.inizio = e.a;
    d.fine = e.b;
}

wordproc::Range Bookmark::Range() const
{
    NodiSegnalibro(Valido(d_), nome_);
    return wordproc::Range(d_, wordproc::Range::Tipo::Segnalibro, nome_);
}

void Bookmark::Delete()
{
    Doc& d = Valido(d_);
    // Both nodes are fetched before the entries that lead to them are erased from the maps.
    auto [s, e] = NodiSegnalibro(d, nome_);
    d.segnalibri.erase(Minuscolo(nome_));
    d.suffissiSegnalibri.clear(); // its name is free again
    if (e) {
        d.fineSegnalibri.erase(e.attribute("w:id").as_llong());
        // RimuoviNodo also moves selection points off the mark, so none is left on a removed node.
        RimuoviNodo(d, e);
    }
    RimuoviNodo(d, s);
}

bool Bookmark::Empty() const
{
    Doc& d = Valido(d_);
    auto e = EstremiSegnalibro(d, nome_);
    return e.a == e.b;
}

int Bookmarks::Count() const
{
    return int(Valido(d_).segnalibri.size());
}

bool Bookmarks::Exists(const QString& nome) const
{
    return Valido(d_).segnalibri.count(Minuscolo(nome)) > 0;
}

Bookmark Bookmarks::Item(const QString& nome) const
{
    NodiSegnalibro(Valido(d_), nome);
    return Bookmark(d_, nome);
}

// ---- fields and contents -----------------------------------------------------

int Fields::Count() const
{
    return int(Campi(Valido(d_)).size());
}

Field Fields::Item(int indice) const
{
    auto campi = Campi(Valido(d_));
    if (indice < 1 || indice > int(campi.size()))
        Inesistente(QStringLiteral("campo %1").arg(indice));
    // A Field keeps its number in the list of Campi and reads that list again at each use, so a
    // field inserted before it shifts what it refers to.
    return Field(d_, indice);
}

QString Field::Code() const
{
    auto campi = Campi(Valido(d_));
    if (i_ < 1 || i_ > int(campi.size()))
        Inesistente(QStringLiteral("campo %1").arg(i_));
    return campi[i_ - 1].codice;
}

namespace {

// Marks the field as stale. Its stored result stays as it is until Word recalculates it.
void SegnaDaAggiornare(Nodo n)
{
    if (!n.attribute("w:dirty"))
        n.append_attribute("w:dirty");
    n.attribute("w:dirty").set_value("true");
}

} // namespace

void Field::Update()
{
    Doc& d = Valido(d_);
    auto campi = Campi(d);
    if (i_ < 1 || i_ > int(campi.size()))
        Inesistente(QStringLiteral("campo %1").arg(i_));
    SegnaDaAggiornare(campi[i_ - 1].inizio);
    d.ImpostaAggiornaCampi();
}

// Marks the matching fields in one walk of the document, where Item, Code and Update would each
// walk it again for every field. The comparison is case-sensitive. The settings are touched only
// if something matched.
int Fields::UpdateWhereCodeContains(const QString& testo)
{
    Doc& d = Valido(d_);
    int segnati = 0;
    for (const CampoComplesso& c : Campi(d))
        if (c.codice.contains(testo)) {
            SegnaDaAggiornare(c.inizio);
            ++segnati;
        }
    if (segnati > 0)
        d.ImpostaAggiornaCampi();
    return segnati;
}

int TablesOfContents::Count() const
{
    return int(Sommari(Valido(d_)).size());
}

TableOfContents TablesOfContents::Item(int indice) const
{
    // The index lets the walk stop early. An index below 1 passes 0, because a negative number
    // turned into size_t would be huge; the check below then refuses it.
    auto s = Sommari(Valido(d_), indice < 1 ? 0 : size_t(indice));
    if (indice < 1 || indice > int(s.size()))
        Inesistente(QStringLiteral("sommario %1").arg(indice));
    return TableOfContents(d_, indice);
}

namespace {

// One line of the table of contents: heading level, its text, the bookmark it links to and the
// estimated page.
struct Voce {
    int livello;
    QString testo;
    std::string segnalibro;
    int pagina;
};

// Outline level (1-9) of a style, following its parents; 0 when none.
int LivelloStile(Doc& d, const std::string& id, int profondita = 0)
{
    auto it = d.stili.find(id);
    // The depth limit ends the search when styles are based on each other in a circle.
    if (it == d.stili.end() || profondita > 20)
        return 0;
    Nodo st = it->second;
    // Levels are stored from 0, so 0 gives 1 and 8 gives 9; the value 9 means body text and gives
    // 0. A level set on the style ends the search. Otherwise its name decides, then its parent: a
    // style based on "heading 2" with no level of its own gives 2.
    if (Nodo ol = st.child("w:pPr").child("w:outlineLvl"))
        return ol.attribute("w:val").as_int(9) < 9 ? ol.attribute("w:val").as_int() + 1 : 0;
    QString nome = Q(st.child("w:name").attribute("w:val").value()).toLower();
    static const QRegularExpression heading(QStringLiteral("^heading ([1-9])$"));
    if (auto m = heading.match(nome); m.hasMatch())
        return m.captured(1).toInt();
    return LivelloStile(d, st.child("w:basedOn").attribute("w:val").value(), profondita + 1);
}

// Looks the style up by its name, such as "toc 2", because ids can differ between documents. A
// missing one is created and entered in both maps, so that the next entry finds it. The left
// indent is (livello - 1) * 240: 480 for level 3. IndicizzaStili must have run before.
std::string StileSommario(Doc& d, int livello)
{
    std::string nome = "toc " + std::to_string(livello);
    auto it = d.nomiStili.find(nome);
    if (it != d.nomiStili.end())
        return it->second;
    std::string id = "TOC" + std::to_string(livello);
    while (d.stili.count(id))
        id += "T";
    Nodo st = d.Stili(true)->child("w:styles").append_child("w:style");
    st.append_attribute("w:type") = "paragraph";
    st.append_attribute("w:styleId") = id.c_str();
    st.append_child("w:name").append_attribute("w:val") = nome.c_str();
    st.append_child("w:uiPriority").append_attribute("w:val") = "39";
    Nodo ppr = st.append_child("w:pPr");
    Nodo sp = ppr.append_child("w:spacing");
    sp.append_attribute("w:after") = "60";
    Nodo ind = ppr.append_child("w:ind");
    ind.append_attribute("w:left") = std::to_string((livello - 1) * 240).c_str();
    d.stili.emplace(id, st);
    d.nomiStili.emplace(nome, id);
    return id;
}

// Hard page breaks of a paragraph (page-break characters and page break
// before), an estimate of where a heading falls without a layout engine.
int InterruzioniPagina(Nodo p)
{
    int n = 0;
    // The bare element means yes; only "0" and "false" switch it off.
    if (Nodo pb = p.child("w:pPr").child("w:pageBreakBefore"); pb && std::string(pb.attribute("w:val").value()) != "0" &&
                                                               std::string(pb.attribute("w:val").value()) != "false")
        ++n;
    struct W : pugi::xml_tree_walker {
        int* n;
        bool for_each(pugi::xml_node& x) override
        {
            if (E(x, "w:br") && std::string(x.attribute("w:type").value()) == "page")
                ++*n;
            return true;
        }
    } w;
    w.n = &n;
    p.traverse(w);
    return n;
}

} // namespace

// Rebuilds a table of contents in four steps: find the paragraphs of the field, read the switches
// in its code, collect the headings with a bookmark and a page each, then write new paragraphs and
// remove the old. The pages are estimates, so the fields are left marked for Word to refresh.
void TableOfContents::Update()
{
    Doc& d = Valido(d_);
    auto sommari = Sommari(d, i_ < 1 ? 0 : size_t(i_));
    if (i_ < 1 || i_ > int(sommari.size()))
        Inesistente(QStringLiteral("sommario %1").arg(i_));
    const auto& toc = sommari[i_ - 1];
    d.IndicizzaStili();

    // The paragraphs of the field, from its begin to its end.
    Nodo pInizio = toc.inizio.parent();
    // The begin mark can lie inside a wrapper, so the climb goes on to the paragraph itself.
    while (pInizio && !E(pInizio, "w:p"))
        pInizio = pInizio.parent();
    std::vector<Nodo> parCampo;
    int profondita = 0;
    bool finito = false;
    // Follows the field to its own end by depth: the TOC begin gives 1, a nested PAGEREF goes to 2
    // and back to 1, and the TOC end gives 0.
    for (Nodo p = pInizio; p && !finito; p = ParagrafoSuccessivo(p)) {
        parCampo.push_back(p);
        std::vector<Nodo> fc;
        FldChars(p, fc);
        bool dopoInizio = p != pInizio;
        for (Nodo u : fc) {
            // In the first paragraph, marks before the field's own begin belong to other fields
            // and are skipped; that begin is then the first one counted.
            if (!dopoInizio) {
                dopoInizio = u == toc.inizio;
                if (!dopoInizio)
                    continue;
            }
            if (!E(u, "w:fldChar"))
                continue;
            std::string tipo = u.attribute("w:fldCharType").value();
            if (tipo == "begin")
                ++profondita;
            else if (tipo == "end" && --profondita == 0) {
                finito = true;
                break;
            }
        }
    }
    // The new entries go into a single container, so the first and last paragraph of the field
    // must share a parent.
    if (!finito || parCampo.front().parent() != parCampo.back().parent())
        Errore(ErrComandoNonRiuscito, QStringLiteral("Il sommario del documento è danneggiato."));

    // Switches: \o "1-3", \t "style,level,...", \u, \h.
    QString codice = toc.codice;
    int da = 1, a = 9;
    bool conO = false;
    static const QRegularExpression reO(QStringLiteral("\\\\o\\s+\"(\\d)-(\\d)\""));
    if (auto m = reO.match(codice); m.hasMatch()) {
        conO = true;
        da = m.captured(1).toInt();
        a = m.captured(2).toInt();
    }
    std::map<std::string, int> stiliT;
    static const QRegularExpression reT(QStringLiteral("\\\\t\\s+\"([^\"]*)\""));
    if (auto m = reT.match(codice); m.hasMatch()) {
        // Pairs of style and level, "Titolo A,1,Titolo B,2". Semicolons are accepted too, since
        // Word uses the list separator of the regional settings. A last name without a level is
        // dropped.
        QStringList parti = m.captured(1).split(QRegularExpression(QStringLiteral("[,;]")));
        for (int i = 0; i + 1 < parti.size(); i += 2)
            stiliT[Minuscolo(parti[i].trimmed())] = parti[i + 1].trimmed().toInt();
    }
    bool conU = codice.contains(QLatin1String("\\u"));
    bool conH = codice.contains(QLatin1String("\\h"));
    // With neither switch, heading levels 1 to 9 are used.
    if (!conO && stiliT.empty())
        conO = true;

    // The old entries are recognised by the address of their node, so the table does not list
    // itself. Their page breaks still count.
    std::set<pugi::xml_node_struct*> nelCampo;
    for (Nodo p : parCampo)
        nelCampo.insert(p.internal_object());
    // Reading order of paragraphs, headings collected with a page estimate.
    std::vector<Nodo> pars;
    Paragrafi(d.body, pars);
    std::vector<Voce> voci;
    int pagina = 1;
    for (Nodo p : pars) {
        int interruzioni = InterruzioniPagina(p);
        if (nelCampo.count(p.internal_object())) {
            pagina += interruzioni;
            continue;
        }
        Nodo ppr = p.child("w:pPr");
        std::string idStile = ppr.child("w:pStyle").attribute("w:val").value();
        int livello = 0;
        // A style named by \t decides the level; outline levels are tried only when it gives none.
        if (!stiliT.empty()) {
            auto it = d.stili.find(idStile);
            if (it != d.stili.end()) {
                auto t = stiliT.find(Minuscolo(Q(it->second.child("w:name").attribute("w:val").value())));
                if (t != stiliT.end())
                    livello = t->second;
            }
        }
        if (!livello && conO) {
            int l = 0;
            if (conU && ppr.child("w:outlineLvl"))
                l = ppr.child("w:outlineLvl").attribute("w:val").as_int(9) + 1;
            else
                l = LivelloStile(d, idStile);
            if (l >= da && l <= a && l <= 9)
                livello = l;
        }
        // Page break before moves the heading itself to the next page; other breaks are counted
        // after it. On page 4, a heading with both is listed on page 5 and the following text
        // starts on 6.
        bool primaDelTesto = ppr.child("w:pageBreakBefore") && interruzioni > 0;
        if (primaDelTesto)
            pagina += 1, --interruzioni;
        if (livello == 0) {
            pagina += interruzioni;
            continue;
        }
        // Line breaks and tabs become single spaces, so the entry stays on one line. A heading
        // without text gets no entry.
        QString testo = TestoParagrafo(p).simplified();
        if (!testo.isEmpty()) {
            std::string nome;
            // An existing _Toc bookmark is reused, so links that already point at it stay valid
            // and repeated updates do not pile up new ones.
            for (Nodo b : p.children("w:bookmarkStart"))
                if (std::string(b.attribute("w:name").value()).rfind("_Toc", 0) == 0) {
                    nome = b.attribute("w:name").value();
                    break;
                }
            if (nome.empty()) {
                long id = ++d.maxIdSegnalibro;
                do {
                    // Nine random digits, drawn again while the name is taken.
                    nome = "_Toc" + std::to_string(100000000 + QRandomGenerator::global()->bounded(900000000));
                } while (d.segnalibri.count(Minuscolo(Q(nome.c_str()))));
                Nodo primo = PrimoFiglioDopoPPr(p);
                Nodo bs = primo ? p.insert_child_before("w:bookmarkStart", primo) : p.append_child("w:bookmarkStart");
                bs.append_attribute("w:id") = id;
                bs.append_attribute("w:name") = nome.c_str();
                Nodo be = p.append_child("w:bookmarkEnd");
                be.append_attribute("w:id") = id;
                // Entered in the maps at once, so the indexes stay right without another walk of
                // the body.
                d.segnalibri.emplace(Minuscolo(Q(nome.c_str())), bs);
                d.fineSegnalibri.emplace(id, be);
            }
            voci.push_back({livello, testo, nome, pagina});
        }
        pagina += interruzioni;
    }

    // The new field result, in place of the old paragraphs.
    Nodo contenitore = parCampo.front().parent();
    // The new paragraphs go before this node, that is, after the old ones. The old ones must stay
    // until the end, since their first properties may still be copied.
    Nodo dopo = parCampo.back().next_sibling();
    Nodo pprVecchio = parCampo.front().child("w:pPr");
    std::vector<Nodo> nuovi;
    auto nuovoPar = [&]() {
        Nodo p = dopo ? contenitore.insert_child_before("w:p", dopo) : contenitore.append_child("w:p");
        nuovi.push_back(p);
        return p;
    };
    // The right tab of the entries at the text's right edge.
    long destra = 9638;
    if (Nodo sect = d.body.child("w:sectPr")) {
        long w = sect.child("w:pgSz").attribute("w:w").as_llong(0);
        long l = sect.child("w:pgMar").attribute("w:left").as_llong(0);
        long r = sect.child("w:pgMar").attribute("w:right").as_llong(0);
        // Missing or implausible measures keep the preset width. A page 11906 wide with margins of
        // 1134 on both sides gives 9638, and the tab stands at 9628.
        if (w > l + r + 1000)
            destra = w - l - r;
    }
    const std::string posTab = std::to_string(destra - 10);
    // Opens the field with its original code. The first entry carries this opening and the last
    // one the end, so a single field spans all the entries.
    auto apri = [&](Nodo p) {
        RunCampo(p, "begin", true);
        RunCodice(p, codice);
        RunCampo(p, "separate");
    };
    // Without headings the field is still written whole around the message, so a later update
    // finds it again.
    if (voci.empty()) {
        Nodo p = nuovoPar();
        if (pprVecchio)
            p.append_copy(pprVecchio);
        apri(p);
        RunTesto(p, QStringLiteral("Impossibile trovare voci di sommario."));
        RunCampo(p, "end");
    }
    for (size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        Nodo p = nuovoPar();
        Nodo ppr = p.append_child("w:pPr");
        ppr.append_child("w:pStyle").append_attribute("w:val") = StileSommario(d, v.livello).c_str();
        Nodo tabs = ppr.append_child("w:tabs");
        Nodo tab = tabs.append_child("w:tab");
        tab.append_attribute("w:val") = "right";
        tab.append_attribute("w:leader") = "dot";
        tab.append_attribute("w:pos") = posTab.c_str();
        if (i == 0)
            apri(p);
        Nodo dove = p;
        // With \h the text and the page number go inside a link to the heading's bookmark.
        if (conH) {
            dove = p.append_child("w:hyperlink");
            dove.append_attribute("w:anchor") = v.segnalibro.c_str();
            dove.append_attribute("w:history") = "1";
        }
        RunTesto(dove, v.testo);
        dove.append_child("w:r").append_child("w:tab");
        // A nested field for the page: it shows the estimate until Word works out the real number.
        RunCampo(dove, "begin", true);
        RunCodice(dove, QStringLiteral(" PAGEREF %1 \\h ").arg(Q(v.segnalibro.c_str())));
        RunCampo(dove, "separate");
        RunTesto(dove, QString::number(v.pagina));
        RunCampo(dove, "end");
        // Closes the outer field in the paragraph itself, outside the hyperlink. With one entry,
        // the opening and the end share the same paragraph.
        if (i + 1 == voci.size())
            RunCampo(p, "end");
    }
    // Only now that the new entries stand after the old ones: RimuoviNodo moves bookmarks and
    // selection points to the next paragraph, which can be a new entry.
    for (Nodo p : parCampo)
        RimuoviNodo(d, p);
    d.ImpostaAggiornaCampi();
}

// ---- views -------------------------------------------------------------------

int View::SeekView() const
{
    return Valido(d_).vista;
}

// Switches the selection between the main text and the headers or footers of the current section.
// The main selection is saved on leaving and put back on return.
void View::SetSeekView(int vista)
{
    Doc& d = Valido(d_);
    if (vista == d.vista)
        return;
    if (vista == wdSeekMainDocument) {
        d.vista = vista;
        d.storiaAlternativa.clear();
        d.inizio = d.salvatoInizio;
        d.fine = d.salvatoFine;
        d.salvatoInizio = d.salvatoFine = {};
        return;
    }
    if (vista != wdSeekCurrentPageHeader && vista != wdSeekCurrentPageFooter)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Vista %1 non disponibile.").arg(vista));
    // From header to footer the way leads through the main text, so that the points saved below
    // are those of the main text and not of the header.
    if (d.vista != wdSeekMainDocument)
        View(d_).SetSeekView(wdSeekMainDocument);

    // The section of the selection: the first section break at or after it.
    Nodo blocco = d.inizio.par;
    // Climbs to the direct child of the body that holds the selection, as section breaks are
    // sought at that level.
    while (blocco && blocco.parent() != d.body)
        blocco = blocco.parent();
    std::vector<Nodo> sezioni;
    size_t mia = 0;
    bool trovata = false;
    for (Nodo c = d.body.first_child(); c; c = c.next_sibling()) {
        if (c == blocco)
            trovata = true;
        // The last section has its properties directly in the body; the others keep them in the
        // paragraph that ends the section.
        Nodo s = E(c, "w:sectPr") ? c : c.child("w:pPr").child("w:sectPr");
        if (s) {
            // mia counts from 1, with 0 for not yet found. With breaks at blocks 5 and 12, a
            // selection in block 7 belongs to section 2.
            if (trovata && !mia)
                mia = sezioni.size() + 1;
            sezioni.push_back(s);
        }
    }
    if (!mia)
        mia = sezioni.size();
    const char* elemento = vista == wdSeekCurrentPageHeader ? "w:headerReference" : "w:footerReference";
    std::vector<Nodo> radici;
    for (const char* tipo : {"default", "first", "even"}) {
        // A section without a reference of its own inherits that of the section before, so the
        // search goes back to the nearest one that has it. With no sections mia is 0 and the loop
        // does not run.
        for (size_t k = mia; k >= 1; --k) {
            Nodo rif;
            for (Nodo r : sezioni[k - 1].children(elemento))
                if (std::string(r.attribute("w:type").value()) == tipo)
                    rif = r;
            if (!rif)
                continue;
            std::string parte = TargetDiRel(d, rif.attribute("r:id").value());
            if (auto* dom = d.pkg.Dom(parte))
                if (Nodo radice = dom->first_element_by_path(vista == wdSeekCurrentPageHeader ? "w:hdr" : "w:ftr"))
                    if (std::find(radici.begin(), radici.end(), radice) == radici.end())
                        radici.push_back(radice);
            break;
        }
    }
    d.salvatoInizio = d.inizio;
    d.salvatoFine = d.fine;
    d.vista = vista;
    d.storiaAlternativa = radici;
    Nodo p = radici.empty() ? Nodo() : PrimoParagrafo(radici.front());
    // Without a header or footer the points are empty, so code that works on the selection must
    // allow for a null par.
    d.inizio = d.fine = p ? InizioDi(p) : Punto{};
}

wordproc::View Window::View() const
{
    Valido(d_);
    return wordproc::View(d_);
}

wordproc::Selection Window::Selection() const
{
    Valido(d_);
    return wordproc::Selection(d_);
}

} // namespace platform::wordproc
