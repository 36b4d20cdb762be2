// Template text to DOCX, and the manifest checker.
#include "platform/wordproc/modelli.h"

#include "platform/wordproc/interno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::wordproc {

using namespace interno;

namespace {

// Namespace of the r: prefix, bound on both the document and the header root. The headerReference
// written by Compila needs it for its r:id attribute.
const char* const NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const NsRel = "http://schemas.openxmlformats.org/package/2006/relationships";
// Start of a relationship type. CompilaModello appends the kind to it, as in RelBase + "styles",
// so the closing slash must stay.
const char* const RelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const int LarghezzaTesto = 9638; // A4 less 2 cm margins, in twentieths of a point

// Marked noreturn because callers rely on it not coming back: IdStile ends with this call and has
// no return after it.
[[noreturn]] void ErroreRiga(int riga, const QString& cosa)
{
    Errore(ErrComandoNonRiuscito, QStringLiteral("Modello, riga %1: %2").arg(riga).arg(cosa));
}

// Appends without looking for an attribute of the same name, so calling it twice with one name on
// one element would write that attribute twice and make the XML invalid.
void Attr(Nodo n, const char* nome, const std::string& valore)
{
    n.append_attribute(nome) = valore.c_str();
}

// With val left null the element gets no attribute, which is the form of on/off properties such as
// w:b or w:keepNext. The new element goes last, so the order of calls is the order in the XML, and
// WordprocessingML prescribes that order inside most property elements.
Nodo Figlio(Nodo n, const char* nome, const char* val = nullptr)
{
    Nodo c = n.append_child(nome);
    if (val)
        c.append_attribute("w:val") = val;
    return c;
}

// A style declared with .style. A base left empty means Normal, and zero in outline or size means
// not set, so Stili leaves out the matching element. The outline counts from 1, and size is in
// half-points: size=24 gives 12 pt.
struct StileUtente {
    std::string id, nome, base;
    int outline = 0, size = 0;
    bool bold = false;
};

// Turns the template text into two XML trees, the body and the header, in one pass over the lines.
// Compila drives it: commands append to the part that corrente points at, and styles are collected
// on the way, so Stili gives the full list only after Compila has run. The nodes are handles into
// doc and hdr and are valid only as long as this object lives.
struct Compilatore {
    pugi::xml_document doc, hdr;
    Nodo body, header;
    Nodo corrente; // body or header
    std::vector<StileUtente> stili;
    // One counter for both parts, so that bookmark ids stay unique over body and header together.
    long idSegnalibro = 0;
    bool haElenco = false;
    // Current line counted from 1, used in error messages. It is a member because the table loop
    // moves it forward too and because IdStile and Tabella report errors with it.
    int riga = 0;
    // Zero means none is pending, which works because line numbers start at 1. Keeping the line
    // rather than a flag lets the error point at the .newpage itself instead of the place where
    // its absence of a paragraph was noticed.
    int nuovaPagina = 0; // the line of a .newpage whose paragraph is still to come

    // Looks up a style id without regard to case: first by built-in name, then by built-in id,
    // then among the styles declared so far. "Heading 1" matches the map key at once, while
    // "Heading1" matches in the second pass. The ids in the map must exist in the fixed XML of
    // Stili. An unknown name raises an error.
    std::string IdStile(const QString& nome)
    {
        static const std::map<std::string, std::string> standard = {
            {"normal", "Normal"}, {"title", "Title"}, {"heading 1", "Heading1"}, {"heading 2", "Heading2"}, {"heading 3", "Heading3"}, {"header", "Header"}, {"list paragraph", "ListParagraph"}};
        std::string chiave = Minuscolo(nome);
        if (auto it = standard.find(chiave); it != standard.end())
            return it->second;
        // Accepting the id as a name gives a spelling without spaces. The based= option needs it,
        // because style options are split at spaces: based=Heading1 works where "heading 1" would
        // be cut in two.
        for (const auto& [nome, id] : standard)
            if (Minuscolo(Q(id.c_str())) == chiave)
                return id;
        for (const auto& s : stili)
            if (Minuscolo(Q(s.nome.c_str())) == chiave)
                return s.id;
        ErroreRiga(riga, QStringLiteral("stile \"%1\" non dichiarato").arg(nome));
    }

    // Inline markup into runs of a paragraph.
    void Testo(Nodo p, const QString& testo, bool grassettoBase = false)
    {
        static const QRegularExpression token(QStringLiteral("\\*\\*|\\[\\[([^\\]|]+)(?:\\|([^\\]]*))?\\]\\]|\\{\\|\\}"));
        bool grassetto = grassettoBase;
        qsizetype pos = 0;
        // Skipping empty text avoids empty runs between adjacent marks. It also means that an
        // empty text leaves the paragraph with no run at all, which Tabella tests for.
        auto run = [&](const QString& t) {
            if (t.isEmpty())
                return;
            Nodo r = p.append_child("w:r");
            if (grassetto)
                Figlio(r.append_child("w:rPr"), "w:b");
            ImpostaTesto(r.append_child("w:t"), t);
        };
        auto it = token.globalMatch(testo);
        while (it.hasNext()) {
            auto m = it.next();
            // The text before the mark must be written before the mark takes effect, or it would
            // get the new bold state. This flush is also all that {|} needs: "ab{|}cd" becomes one
            // run for ab and another for cd.
            run(testo.mid(pos, m.capturedStart() - pos));
            pos = m.capturedEnd();
            QString t = m.captured(0);
            if (t == QLatin1String("**")) {
                grassetto = !grassetto;
            } else if (t == QLatin1String("{|}")) {
                // a run boundary: the next text starts a new run
            } else {
                // The start and end elements are paired by this id, not by name. The text inside
                // is written as it stands, in the current bold state, so a ** within it is not
                // read as a mark. [[name]] without text gives an empty bookmark, which marks a
                // position.
                long id = ++idSegnalibro;
                Nodo s = p.append_child("w:bookmarkStart");
                Attr(s, "w:id", std::to_string(id));
                Attr(s, "w:name", S(m.captured(1).trimmed()));
                run(m.captured(2));
                Attr(p.append_child("w:bookmarkEnd"), "w:id", std::to_string(id));
            }
        }
        run(testo.mid(pos));
    }

    // Adds a paragraph to the current part and settles a pending .newpage on it. Commands that
    // build their content without this method must call SenzaNuovaPagina first, or the page break
    // would slip to some later paragraph.
    Nodo Paragrafo(const char* stile = nullptr)
    {
        Nodo p = corrente.append_child("w:p");
        if (stile)
            Figlio(p.append_child("w:pPr"), "w:pStyle", stile);
        if (nuovaPagina) {
            // Reuses the properties element when a style has already created it, since a paragraph
            // may have only one. Without a style it is created here, while the paragraph is still
            // empty, because w:pPr has to come before the runs.
            Nodo ppr = p.child("w:pPr") ? p.child("w:pPr") : p.append_child("w:pPr");
            Figlio(ppr, "w:pageBreakBefore");
            nuovaPagina = 0;
        }
        return p;
    }

    // A .newpage must be followed by a paragraph of the same part.
    void SenzaNuovaPagina()
    {
        if (nuovaPagina)
            ErroreRiga(nuovaPagina, QStringLiteral(".newpage senza un paragrafo dopo"));
    }

    void Sommario(const QString& titolo)
    {
        Nodo sdt = corrente.append_child("w:sdt");
        Nodo obj = sdt.append_child("w:sdtPr").append_child("w:docPartObj");
        Figlio(obj, "w:docPartGallery", "Table of Contents");
        Figlio(obj, "w:docPartUnique");
        Nodo c = sdt.append_child("w:sdtContent");
        Nodo pt = c.append_child("w:p");
        Figlio(pt.append_child("w:pPr"), "w:pStyle", "TOCHeading");
        Testo(pt, titolo);
        Nodo p = c.append_child("w:p");
        RunCampo(p, "begin", true);
        RunCodice(p, QStringLiteral(" TOC \\o \"1-3\" \\h \\z \\u "));
        RunCampo(p, "separate");
        Testo(p, QStringLiteral("Aggiornare il sommario."));
        RunCampo(p, "end");
    }

    // Builds the table in two passes. The first strips the {N} prefixes and finds the grid width,
    // since the number of columns must be known before a short row can be stretched. The second
    // writes the rows. Here intestazione is the number of leading rows that are bold and repeat on
    // each page. Callers must have no .newpage pending, because none of the paragraphs here pass
    // through Paragrafo.
    void Tabella(const std::vector<QStringList>& righe, int intestazione, const QList<int>& larghezzeMm,
                 bool unita = false)
    {
        // A cell "{N}text" spans N columns of the grid; the grid is as wide
        // as the widest row.
        static const QRegularExpression reCampata(QStringLiteral("^\\{(\\d+)\\}"));
        std::vector<std::vector<int>> campate(righe.size());
        std::vector<QStringList> testi(righe.size());
        int colonne = 0;
        for (size_t i = 0; i < righe.size(); ++i) {
            int somma = 0;
            for (const QString& cella : righe[i]) {
                const auto m = reCampata.match(cella);
                // A span of {0} is raised to 1, so that a cell always takes up at least one column
                // of the grid.
                const int n = m.hasMatch() ? std::max(1, m.captured(1).toInt()) : 1;
                campate[i].push_back(n);
                testi[i] << (m.hasMatch() ? cella.mid(m.capturedLength()).trimmed() : cella);
                somma += n;
            }
            colonne = std::max(colonne, somma);
        }
        if (colonne == 0)
            ErroreRiga(riga, QStringLiteral("tabella vuota"));
        std::vector<int> larghezze;
        // Millimetres become twentieths of a point at 56.7 to the millimetre, with the fraction
        // dropped: 25 mm gives 1417. A column without a width gets an equal share of the whole
        // text width, so with four columns 9638 / 4 = 2409. Widths beyond the last column are
        // ignored.
        for (int i = 0; i < colonne; ++i)
            larghezze.push_back(i < larghezzeMm.size() ? int(larghezzeMm[i] * 56.7) : LarghezzaTesto / colonne);
        // A table kept whole: its paragraphs but the last row's keep with
        // the next and no row splits, so that word processors move it to the
        // next page whole, with the title paragraph just above it.
        if (unita)
            if (Nodo titolo = corrente.last_child(); E(titolo, "w:p") && titolo.child("w:r")) {
                // If the title has no properties yet, they are put in front of its runs with
                // prepend_child, because w:pPr must be the first child of the paragraph.
                Nodo ppr = titolo.child("w:pPr") ? titolo.child("w:pPr") : titolo.prepend_child("w:pPr");
                Figlio(ppr, "w:keepNext");
            }
        Nodo t = corrente.append_child("w:tbl");
        Nodo pr = t.append_child("w:tblPr");
        Figlio(pr, "w:tblStyle", "TableGrid");
        Nodo w = pr.append_child("w:tblW");
        Attr(w, "w:w", "0");
        Attr(w, "w:type", "auto");
        Nodo look = pr.append_child("w:tblLook");
        Attr(look, "w:val", "04A0");
        Nodo grid = t.append_child("w:tblGrid");
        for (int l : larghezze)
            Attr(grid.append_child("w:gridCol"), "w:w", std::to_string(l));
        for (size_t i = 0; i < righe.size(); ++i) {
            Nodo tr = t.append_child("w:tr");
            bool testa = int(i) < intestazione;
            if (testa || unita) {
                Nodo trpr = tr.append_child("w:trPr");
                if (unita)
                    trpr.append_child("w:cantSplit");
                if (testa)
                    trpr.append_child("w:tblHeader");
            }
            // False on the last row, otherwise the table would also be tied to whatever follows
            // it.
            const bool conSeguente = unita && i + 1 < righe.size();
            const int n = int(righe[i].size());
            for (int c = 0, colonna = 0; c < n; ++c) {
                // A short row's last cell spans the columns left.
                const int span = c == n - 1 ? colonne - colonna : campate[i][c];
                int larghezza = 0;
                for (int k = colonna; k < colonna + span; ++k)
                    larghezza += larghezze[k];
                colonna += span;
                Nodo tc = tr.append_child("w:tc");
                Nodo tcpr = tc.append_child("w:tcPr");
                Nodo tw = tcpr.append_child("w:tcW");
                Attr(tw, "w:w", std::to_string(larghezza));
                Attr(tw, "w:type", "dxa");
                if (span > 1)
                    Attr(tcpr.append_child("w:gridSpan"), "w:val", std::to_string(span));
                Nodo p = tc.append_child("w:p");
                if (conSeguente)
                    Figlio(p.append_child("w:pPr"), "w:keepNext");
                Testo(p, testi[i][c], testa);
                // No run means that the cell text was empty. The empty run added here carries bold
                // in a heading row, so text filled in later looks like its neighbours.
                if (!p.child("w:r")) {
                    // An empty cell keeps the run format its text will take.
                    Nodo r = p.append_child("w:r");
                    if (testa)
                        Figlio(r.append_child("w:rPr"), "w:b");
                }
            }
        }
        // A paragraph between tables keeps them apart.
        corrente.append_child("w:p");
    }

    // Reads the template line by line and appends to the body or the header. Blank lines and lines
    // starting with ; are skipped. Lines are matched against the commands in turn, anything else
    // starting with a dot is an error, and the rest becomes a plain paragraph. The page setup is
    // written last, once it is known whether the header has content.
    void Compila(const QString& testo)
    {
        Nodo d = doc.append_child("w:document");
        Attr(d, "xmlns:w", NsW);
        Attr(d, "xmlns:r", NsR);
        body = d.append_child("w:body");
        Nodo h = hdr.append_child("w:hdr");
        Attr(h, "xmlns:w", NsW);
        Attr(h, "xmlns:r", NsR);
        header = h;
        corrente = body;
        QStringList righe = testo.split(QLatin1Char('\n'));
        static const QRegularExpression reStile(QStringLiteral("^\\.style\\s+\"([^\"]+)\"(.*)$"));
        static const QRegularExpression rePara(QStringLiteral("^\\.para\\s+\"([^\"]+)\"\\s?(.*)$"));
        static const QRegularExpression reToc(QStringLiteral("^\\.toc(?:\\s+\"([^\"]*)\")?\\s*$"));
        for (riga = 1; riga <= righe.size(); ++riga) {
            QString l = righe[riga - 1];
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
            // Trimming also decides how a command without text is read: ".title " loses its space,
            // no longer matches the command and ends as an unknown command, while a lone "#" or
            // "-" becomes an ordinary paragraph.
            QString t = l.trimmed();
            if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
                continue;
            if (auto m = reStile.match(t); m.hasMatch()) {
                StileUtente s;
                s.nome = S(m.captured(1));
                // Ids follow the order of declaration: Tavro1, Tavro2 and so on. A .para finds
                // only styles declared above it, because its name is looked up at once. A based=
                // is looked up in Stili after the whole text is read, so it may name a style
                // declared further down.
                s.id = "Tavro" + std::to_string(stili.size() + 1);
                for (const QString& o : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    if (o.startsWith(QLatin1String("based=")))
                        s.base = S(o.mid(6));
                    else if (o.startsWith(QLatin1String("outline=")))
                        s.outline = o.mid(8).toInt();
                    else if (o.startsWith(QLatin1String("size=")))
                        s.size = o.mid(5).toInt();
                    else if (o == QLatin1String("bold"))
                        s.bold = true;
                    else
                        ErroreRiga(riga, QStringLiteral("opzione di stile sconosciuta: %1").arg(o));
                }
                stili.push_back(s);
            } else if (t == QLatin1String(".header")) {
                // The pending break has to be checked before the part changes, or a .newpage in
                // the body would land on a header paragraph. Switching back and forth is allowed,
                // and each part goes on where it stopped.
                SenzaNuovaPagina();
                corrente = header;
            } else if (t == QLatin1String(".body")) {
                SenzaNuovaPagina();
                corrente = body;
            } else if (t.startsWith(QLatin1String(".title "))) {
                Testo(Paragrafo("Title"), t.mid(7));
            } else if (t.startsWith(QLatin1String("### "))) {
                Testo(Paragrafo("Heading3"), t.mid(4));
            } else if (t.startsWith(QLatin1String("## "))) {
                Testo(Paragrafo("Heading2"), t.mid(3));
            } else if (t.startsWith(QLatin1String("# "))) {
                Testo(Paragrafo("Heading1"), t.mid(2));
            } else if (auto m = rePara.match(t); m.hasMatch()) {
                std::string id = IdStile(m.captured(1));
                Testo(Paragrafo(id.c_str()), m.captured(2));
            } else if (auto m = reToc.match(t); m.hasMatch()) {
                SenzaNuovaPagina();
                // A null capture means no title was given, so the default applies. An explicit
                // .toc "" is empty but not null and gives a title paragraph without text.
                Sommario(m.captured(1).isNull() ? QStringLiteral("Indice") : m.captured(1));
            } else if (t == QLatin1String(".empty")) {
                Paragrafo();
            } else if (t.startsWith(QLatin1String(".bookmark "))) {
                Testo(Paragrafo(), QStringLiteral("[[%1]]").arg(t.mid(10).trimmed()));
            } else if (t == QLatin1String(".newpage")) {
                // The check comes before the assignment so that a second .newpage in a row is
                // reported at the line of the first, not silently merged with it.
                SenzaNuovaPagina();
                nuovaPagina = riga;
            } else if (t == QLatin1String(".pagebreak")) {
                // Here the break sits in a run of its own paragraph, unlike .newpage, which puts a
                // property on the next paragraph and adds none.
                Attr(Paragrafo().append_child("w:r").append_child("w:br"), "w:type", "page");
            } else if (t.startsWith(QLatin1String("- "))) {
                haElenco = true;
                Nodo p = Paragrafo("ListParagraph");
                // The w:pPr is sure to exist because Paragrafo was given a style. The numId of 1
                // points at the single list defined in Numbering.
                Nodo np = p.child("w:pPr").append_child("w:numPr");
                Figlio(np, "w:ilvl", "0");
                Figlio(np, "w:numId", "1");
                Testo(p, t.mid(2));
            } else if (t.startsWith(QLatin1String(".table"))) {
                // Options are split at spaces, so widths=30,50,90 must be written without any. A
                // number that cannot be read counts as 0, which for header= means no heading rows.
                int intestazione = 0;
                bool unita = false;
                QList<int> larghezze;
                for (const QString& o : t.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    if (o == QLatin1String("keep"))
                        unita = true;
                    else if (o.startsWith(QLatin1String("header=")))
                        intestazione = o.mid(7).toInt();
                    else if (o.startsWith(QLatin1String("widths=")))
                        for (const QString& w : o.mid(7).split(QLatin1Char(',')))
                            larghezze << w.toInt();
                    else
                        ErroreRiga(riga, QStringLiteral("opzione di tabella sconosciuta: %1").arg(o));
                }
                std::vector<QStringList> celle;
                int inizio = riga;
                // Moves the shared riga forward, so the outer loop goes on after .end and errors
                // inside the table name the right line. Lines in here are not read as commands,
                // though blank ones and ; comments are still skipped.
                for (++riga; riga <= righe.size(); ++riga) {
                    QString r = righe[riga - 1].trimmed();
                    if (r == QLatin1String(".end"))
                        break;
                    if (r.isEmpty() || r.startsWith(QLatin1Char(';')))
                        continue;
                    // The length test refuses a lone |, which both starts and ends with the bar.
                    // The shortest row, ||, gives one empty cell. Since the row is then split at
                    // each bar, a cell's text cannot contain one.
                    if (!r.startsWith(QLatin1Char('|')) || !r.endsWith(QLatin1Char('|')) || r.size() < 2)
                        ErroreRiga(riga, QStringLiteral("riga di tabella attesa (| cella | cella |)"));
                    QStringList c = r.mid(1, r.size() - 2).split(QLatin1Char('|'));
                    for (QString& x : c)
                        x = x.trimmed();
                    celle.push_back(c);
                }
                // The loop got past the last line without meeting .end. The error names the line
                // of the .table, as the end of the file would say little about where the mistake
                // is.
                if (riga > righe.size())
                    ErroreRiga(inizio, QStringLiteral(".table senza .end"));
                SenzaNuovaPagina();
                Tabella(celle, intestazione, larghezze, unita);
            } else if (t.startsWith(QLatin1Char('.'))) {
                ErroreRiga(riga, QStringLiteral("comando sconosciuto: %1").arg(t.section(QLatin1Char(' '), 0, 0)));
            } else {
                Testo(Paragrafo(), t);
            }
        }
        SenzaNuovaPagina();
        // Appended after all the content because w:sectPr has to be the last child of the body.
        Nodo sect = body.append_child("w:sectPr");
        if (header.first_child()) {
            Nodo hr = sect.append_child("w:headerReference");
            Attr(hr, "w:type", "default");
            // Must match the relationship id that CompilaModello writes for header1.xml.
            Attr(hr, "r:id", "rId10");
        } else {
            // The header part goes into the package in any case, and it needs at least one
            // paragraph to be well formed for a word processor. Without the reference above it is
            // not shown.
            header.append_child("w:p");
        }
        // A4 in twentieths of a point. The width 11906 less two margins of 1134 gives 9638, the
        // value of LarghezzaTesto and of the right tab in the Header style, so a change of paper
        // or margins has to touch all of them.
        Nodo pg = sect.append_child("w:pgSz");
        Attr(pg, "w:w", "11906");
        Attr(pg, "w:h", "16838");
        Nodo mar = sect.append_child("w:pgMar");
        for (const char* a : {"w:top", "w:right", "w:bottom", "w:left"})
            Attr(mar, a, "1134");
        Attr(mar, "w:header", "567");
        Attr(mar, "w:footer", "567");
        Attr(mar, "w:gutter", "0");
    }

    // Joins the fixed styles with the declared ones. The fixed part has to define the ids used
    // elsewhere here: those returned by IdStile, TOCHeading from Sommario and TableGrid from
    // Tabella. TOC1 to TOC3 format the entries once the contents field is updated. An unknown base
    // style raises its error here, after the text has been read.
    std::string Stili() const
    {
        std::string s = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Liberation Sans" w:hAnsi="Liberation Sans" w:eastAsia="Liberation Sans" w:cs="Liberation Sans"/><w:sz w:val="21"/><w:szCs w:val="21"/><w:lang w:val="it-IT"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="120" w:line="264" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:semiHidden/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:spacing w:after="360"/><w:jc w:val="center"/></w:pPr><w:rPr><w:b/><w:sz w:val="40"/><w:szCs w:val="40"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="360" w:after="120"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="120"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:sz w:val="26"/><w:szCs w:val="26"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading3"><w:name w:val="heading 3"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="200" w:after="80"/><w:outlineLvl w:val="2"/></w:pPr><w:rPr><w:b/><w:i/><w:sz w:val="23"/><w:szCs w:val="23"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="TOCHeading"><w:name w:val="TOC Heading"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:spacing w:before="240" w:after="240"/></w:pPr><w:rPr><w:b/><w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="TOC1"><w:name w:val="toc 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="39"/><w:pPr><w:tabs><w:tab w:val="right" w:leader="dot" w:pos="9628"/></w:tabs><w:spacing w:after="60"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="TOC2"><w:name w:val="toc 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="39"/><w:pPr><w:tabs><w:tab w:val="right" w:leader="dot" w:pos="9628"/></w:tabs><w:spacing w:after="60"/><w:ind w:left="240"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="TOC3"><w:name w:val="toc 3"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="39"/><w:pPr><w:tabs><w:tab w:val="right" w:leader="dot" w:pos="9628"/></w:tabs><w:spacing w:after="60"/><w:ind w:left="480"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Header"><w:name w:val="header"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs><w:tab w:val="center" w:pos="4819"/><w:tab w:val="right" w:pos="9638"/></w:tabs><w:spacing w:after="0"/></w:pPr><w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="ListParagraph"><w:name w:val="List Paragraph"/><w:basedOn w:val="Normal"/><w:qFormat/><w:pPr><w:ind w:left="720"/></w:pPr></w:style>
<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/><w:basedOn w:val="TableNormal"/><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders></w:tblPr></w:style>
)";
        for (const auto& st : stili) {
            pugi::xml_document d;
            Nodo x = d.append_child("w:style");
            Attr(x, "w:type", "paragraph");
            Attr(x, "w:customStyle", "1");
            Attr(x, "w:styleId", st.id);
            Figlio(x, "w:name", st.nome.c_str());
            std::string base = st.base.empty() ? "Normal" : const_cast<Compilatore*>(this)->IdStile(Q(st.base.c_str()));
            Figlio(x, "w:basedOn", base.c_str());
            Figlio(x, "w:qFormat");
            // The template counts outline levels from 1 and the format from 0, so outline=1
            // becomes w:outlineLvl 0, the same as Heading1. The paragraph properties must be
            // written before the run properties that follow.
            if (st.outline > 0)
                Figlio(x.append_child("w:pPr"), "w:outlineLvl", std::to_string(st.outline - 1).c_str());
            if (st.bold || st.size) {
                Nodo rpr = x.append_child("w:rPr");
                if (st.bold)
                    Figlio(rpr, "w:b");
                // Both sizes are written, w:sz for ordinary text and w:szCs for complex scripts,
                // as the built-in styles do.
                if (st.size) {
                    Figlio(rpr, "w:sz", std::to_string(st.size).c_str());
                    Figlio(rpr, "w:szCs", std::to_string(st.size).c_str());
                }
            }
            std::string out;
            ScrittoreStringa w;
            w.out = &out;
            // Saved without a declaration because the fragment lands in the middle of the styles
            // part. Its w: prefix is bound by the w:styles root there, so the fragment is not
            // valid XML by itself.
            d.save(w, "", pugi::format_raw | pugi::format_no_declaration);
            s += out + "\n";
        }
        return s + "</w:styles>";
    }
};

// Lists by path the parts that CompilaModello adds. A new part under word/ needs its own Override,
// or it would count as plain XML. The header type given here is also what Voce searches for when
// it collects headers.
const char* const ContentTypes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/><Default Extension="jpeg" ContentType="image/jpeg"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/><Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/><Override PartName="/word/numbering.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"/><Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/></Types>)";

const char* const Settings = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:defaultTabStop w:val="709"/><w:characterSpacingControl w:val="doNotCompress"/><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat></w:settings>)";

// The w:num with id 1, which list lines refer to, points at abstract list 0. That has one level,
// ilvl 0, with a bullet, so deeper levels would need a definition here first.
const char* const Numbering = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:abstractNum w:abstractNumId="0"><w:nsid w:val="5A1C3E01"/><w:multiLevelType w:val="hybridMultilevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:lvlText w:val="&#8226;"/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num></w:numbering>)";

} // namespace

// Compiles the text and then assembles the package in memory. The file is written by the last
// call, so an error in the template or in a style's base leaves the destination untouched. Compila
// has to come before the two trees are serialized and before Stili is called.
void CompilaModello(const QString& testo, const QString& fileDocx)
{
    Compilatore c;
    c.Compila(testo);
    Pacchetto p;
    p.Aggiungi("[Content_Types].xml", ContentTypes);
    p.Aggiungi("_rels/.rels", std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns=")") + NsRel +
                                  R"("><Relationship Id="rId1" Type=")" + RelBase +
                                  R"(officeDocument" Target="word/document.xml"/></Relationships>)");
    p.Aggiungi("word/document.xml", Serializza(c.doc));
    p.Aggiungi("word/styles.xml", c.Stili());
    p.Aggiungi("word/settings.xml", Settings);
    p.Aggiungi("word/numbering.xml", Numbering);
    p.Aggiungi("word/header1.xml", Serializza(c.hdr));
    std::string rels = std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns=")") +
                       NsRel + R"(">)";
    // These targets are relative to the word folder, unlike the one in _rels/.rels above, which
    // starts at the package root.
    rels += std::string(R"(<Relationship Id="rId1" Type=")") + RelBase + R"(styles" Target="styles.xml"/>)";
    rels += std::string(R"(<Relationship Id="rId2" Type=")") + RelBase + R"(settings" Target="settings.xml"/>)";
    rels += std::string(R"(<Relationship Id="rId3" Type=")") + RelBase + R"(numbering" Target="numbering.xml"/>)";
    rels += std::string(R"(<Relationship Id="rId10" Type=")") + RelBase + R"(header" Target="header1.xml"/>)";
    rels += "</Relationships>";
    p.Aggiungi("word/_rels/document.xml.rels", rels);
    ScriviPacchetto(p, fileDocx);
}

// Compiles the .tmpl files directly inside the folder, in name order, and returns the paths
// written. The first failure ends the run with an exception, and the files already written stay.
QStringList CompilaCartella(const QString& sorgenti, const QString& destinazione)
{
    QDir().mkpath(destinazione);
    QStringList scritti;
    for (const QFileInfo& fi : QDir(sorgenti).entryInfoList({QStringLiteral("*.tmpl")}, QDir::Files, QDir::Name)) {
        QFile f(fi.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            Errore(ErrFileInesistente, QStringLiteral("Impossibile leggere %1.").arg(fi.absoluteFilePath()));
        // Drops just the last suffix, so the template name carries the output extension:
        // lettera.docx.tmpl produces lettera.docx.
        QString uscita = QDir(destinazione).filePath(fi.completeBaseName());
        try {
            CompilaModello(QString::fromUtf8(f.readAll()), uscita);
        } catch (const platform::Errore& e) {
            // Raised again with the same number and the file name in front, because the message
            // from the compiler knows the line but not which template it belongs to.
            Errore(e.Number(), fi.fileName() + QStringLiteral(": ") + e.Description());
        }
        scritti << uscita;
    }
    return scritti;
}

// ---- manifest checker --------------------------------------------------------

namespace {

// True if a paragraph at any depth below one of the roots contains the text, ignoring case. Table
// cells are therefore searched as well. The comparison goes paragraph by paragraph, so a text
// spread over two of them is not found.
bool ContieneNelleRadici(const std::vector<Nodo>& radici, const QString& testo)
{
    for (Nodo r : radici) {
        std::vector<Nodo> pars;
        // A local struct cannot use the variables of the function around it, hence the pointer to
        // the list. Returning true from for_each keeps the walk going, while false would stop it
        // at that node.
        struct W : pugi::xml_tree_walker {
            std::vector<Nodo>* p;
            bool for_each(pugi::xml_node& n) override
            {
                if (E(n, "w:p"))
                    p->push_back(n);
                return true;
            }
        } w;
        w.p = &pars;
        r.traverse(w);
        for (Nodo p : pars)
            if (TestoParagrafo(p).contains(testo, Qt::CaseInsensitive))
                return true;
    }
    return false;
}

bool ParagrafoVuoto(Nodo p)
{
    return InizioParagrafo({p, Nodo()});
}

// Opens one template and checks it against its rules, returning a message for each problem instead
// of stopping at the first. A platform error raised by a rule also becomes a message, and the next
// rule still runs. An error from opening the file lies outside that try and goes to the caller.
QStringList Voce(Application& app, const QString& file, const QStringList& regole)
{
    QStringList problemi;
    auto problema = [&](const QString& p) { problemi << QFileInfo(file).fileName() + QStringLiteral(": ") + p; };
    Document doc = app.Documents().Open(file, true);
    DocPtr d = Accesso(doc);
    static const QRegularExpression reVirgolette(QStringLiteral("\"([^\"]*)\""));
    QStringList nomiTabelle;
    for (const QString& regola : regole) {
        QStringList parole = regola.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString cosa = parole.value(0);
        // Taken from the whole rule rather than from parole, since a quoted text may contain
        // spaces and would be split there.
        QString citato = reVirgolette.match(regola).captured(1);
        try {
            if (cosa == QLatin1String("placeholder")) {
                if (!ContieneNelleRadici({d->body}, citato))
                    problema(QStringLiteral("manca il segnaposto %1 nel testo").arg(citato));
            } else if (cosa == QLatin1String("header-placeholder")) {
                // Collects header parts by content type and not by name, so a template whose
                // headers are not called header1.xml is checked as well. The text needs to be in
                // just one of them.
                std::vector<Nodo> radici;
                for (auto& [nome, parte] : d->pkg.parti)
                    if (ContentType(d->pkg, nome).find("wordprocessingml.header+xml") != std::string::npos)
                        if (auto* dom = d->pkg.Dom(nome))
                            radici.push_back(dom->child("w:hdr"));
                if (!ContieneNelleRadici(radici, citato))
                    problema(QStringLiteral("manca il segnaposto %1 nell'intestazione").arg(citato));
            } else if (cosa == QLatin1String("bookmark")) {
                QString nome = parole.value(1);
                if (!doc.Bookmarks().Exists(nome)) {
                    problema(QStringLiteral("manca il segnalibro %1").arg(nome));
                    continue;
                }
                if (parole.contains(QLatin1String("line-above"))) {
                    // The Exists test above has to come first: at() on a missing key would raise a
                    // standard exception, which the catch below does not handle.
                    Nodo s = d->segnalibri.at(Minuscolo(nome));
                    Nodo p = s.parent();
                    // A bookmark may also sit between paragraphs, in which case its parent is not
                    // a w:p and the rule fails. Comparing the parents makes sure that the line
                    // above belongs to the same container, not for instance to a table cell.
                    Nodo sopra = E(p, "w:p") ? ParagrafoPrecedente(p) : Nodo();
                    if (!E(p, "w:p") || !ParagrafoVuoto(p) || !sopra || !ParagrafoVuoto(sopra) ||
                        sopra.parent() != p.parent())
                        problema(QStringLiteral("il segnalibro %1 deve stare da solo su una riga sotto una riga vuota").arg(nome));
                }
            } else if (cosa == QLatin1String("table")) {
                // A rule looks like: table 2 header=1 rows=3 cells=4 cells@2-3=5 name=righe.
                // Tables count from 1. Without options, the table must have at least one row, and
                // rows after the heading at least one cell.
                int n = parole.value(1).toInt();
                int intestazione = 0, righe = 1, celle = 1;
                bool lista = false;
                // An inclusive range of rows, counted from 1, with the cells it needs. The single
                // form cells@3=2 is stored as rows 3 to 3.
                struct CelleRighe {
                    int da, a, celle;
                };
                QList<CelleRighe> celleRighe; // cells@R=C, cells@R1-R2=C
                static const QRegularExpression reCelleRighe(QStringLiteral("^cells@(\\d+)(?:-(\\d+))?=(\\d+)$"));
                for (const QString& p : parole.mid(2)) {
                    if (p.startsWith(QLatin1String("header=")))
                        intestazione = p.mid(7).toInt();
                    else if (p.startsWith(QLatin1String("rows=")))
                        righe = p.mid(5).toInt();
                    else if (p.startsWith(QLatin1String("cells=")))
                        celle = p.mid(6).toInt();
                    else if (auto m = reCelleRighe.match(p); m.hasMatch())
                        celleRighe << CelleRighe{m.captured(1).toInt(),
                                                 m.captured(2).isEmpty() ? m.captured(1).toInt() : m.captured(2).toInt(),
                                                 m.captured(3).toInt()};
                    else if (p == QLatin1String("list"))
                        lista = true;
                    else if (!p.startsWith(QLatin1String("name=")))
                        problema(QStringLiteral("regola sconosciuta: %1").arg(regola));
                }
                if (const QString nome = NomeTabella(regola); !nome.isEmpty()) {
                    if (nomiTabelle.contains(nome))
                        problema(QStringLiteral("il nome di tabella %1 è ripetuto").arg(nome));
                    nomiTabelle << nome;
                }
                // A number that cannot be read gives 0 and ends up here too. Without the table,
                // the rest of the rule has nothing to look at.
                if (n < 1 || n > doc.Tables().Count()) {
                    problema(QStringLiteral("manca la tabella %1").arg(n));
                    continue;
                }
                Table t = doc.Tables(n);
                int contate = t.Rows().Count();
                // Naming a row implies that it exists, so cells@5-7=3 raises the minimum to 7 rows
                // even when rows= asks for fewer.
                for (const CelleRighe& cr : celleRighe)
                    righe = std::max(righe, cr.a);
                if (contate < righe)
                    problema(QStringLiteral("la tabella %1 ha %2 righe, ne servono almeno %3").arg(n).arg(contate).arg(righe));
                // With list, the template holds exactly one row after the heading: header=1 asks
                // for 2 rows in all, no more and no fewer.
                if (lista && contate != intestazione + 1)
                    problema(QStringLiteral("la tabella %1 deve avere una sola riga di dati dopo l'intestazione").arg(n));
                for (int r = 1; r <= contate; ++r) {
                    Nodo tr = d->Riga(n, r);
                    int quante = 0;
                    QString testoRiga;
                    // Counts the cells actually present, not the columns of the grid: a cell
                    // spanning three columns counts as one. The text comes from paragraphs
                    // directly in the cells, so a table nested in a cell adds nothing.
                    for (Nodo tc : tr.children("w:tc")) {
                        ++quante;
                        for (Nodo p : tc.children("w:p"))
                            testoRiga += TestoParagrafo(p);
                    }
                    if (r <= intestazione && testoRiga.trimmed().isEmpty())
                        problema(QStringLiteral("la riga d'intestazione %1 della tabella %2 è vuota").arg(r).arg(n));
                    // Heading rows need no minimum unless a cells@ range names them. Ranges can
                    // raise the need but not lower it: with cells=2 and cells@3=4, row 3 needs 4
                    // cells and the other data rows 2.
                    int servono = r > intestazione ? celle : 0;
                    for (const CelleRighe& cr : celleRighe)
                        if (r >= cr.da && r <= cr.a)
                            servono = std::max(servono, cr.celle);
                    if (quante < servono)
                        problema(QStringLiteral("la riga %1 della tabella %2 ha %3 celle, ne servono %4").arg(r).arg(n).arg(quante).arg(servono));
                    // Not trimmed, unlike the heading test above, so a single space already counts
                    // as content in a row that must be empty.
                    if (lista && r == intestazione + 1 && !testoRiga.isEmpty())
                        problema(QStringLiteral("la riga di dati della tabella %1 deve essere vuota").arg(n));
                }
            } else if (cosa == QLatin1String("toc")) {
                if (doc.TablesOfContents().Count() < 1)
                    problema(QStringLiteral("manca il sommario"));
            } else if (cosa == QLatin1String("style")) {
                d->IndicizzaStili();
                auto it = d->nomiStili.find(Minuscolo(citato));
                // Finding the name is not enough, since a character or table style may bear it
                // too. The type must be paragraph.
                if (it == d->nomiStili.end() ||
                    std::string(d->stili.at(it->second).attribute("w:type").value()) != "paragraph")
                    problema(QStringLiteral("manca lo stile di paragrafo \"%1\"").arg(citato));
            } else {
                problema(QStringLiteral("regola sconosciuta: %1").arg(regola));
            }
        } catch (const platform::Errore& e) {
            problema(e.Description());
        }
    }
    doc.Close(wdDoNotSaveChanges);
    return problemi;
}

} // namespace

// Returns the value of the first name= option of a table rule, or a null string if the rule is of
// another kind or has none. The search starts after the word table and its number. Since rules are
// split at spaces, a name cannot contain any.
QString NomeTabella(const QString& regola)
{
    const QStringList parole = regola.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parole.value(0) != QLatin1String("table"))
        return {};
    for (const QString& p : parole.mid(2))
        if (p.startsWith(QLatin1String("name=")))
            return p.mid(5);
    return {};
}

// Splits the manifest into entries. A line like [lettera.docx] opens one, and the lines after it
// are its rules, kept as text for Voce to interpret. Entries stay in file order, and one without
// rules is kept. A missing file raises an error, while a rule before the first entry is merely
// added to problemi.
std::vector<VoceManifesto> LeggiManifesto(const QString& manifesto, QStringList& problemi)
{
    QFile f(manifesto);
    if (!f.open(QIODevice::ReadOnly))
        Errore(ErrFileInesistente, QStringLiteral("manca il manifesto %1").arg(manifesto));
    std::vector<VoceManifesto> voci;
    for (QString riga : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        riga = riga.trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char(';')))
            continue;
        if (riga.startsWith(QLatin1Char('[')) && riga.endsWith(QLatin1Char(']')))
            voci.push_back({riga.mid(1, riga.size() - 2), QStringList()});
        else if (voci.empty())
            problemi << QStringLiteral("manifesto: regola fuori da una voce: %1").arg(riga);
        else
            voci.back().regole << riga;
    }
    return voci;
}

// Checks the manifest against the sources and the built templates, and returns all the problems
// found. An empty list means that everything passed. An unreadable manifest gives a list with that
// one message.
QStringList VerificaManifesto(const QString& manifesto, const QString& cartellaModelli)
{
    QStringList problemi;
    std::vector<VoceManifesto> voci;
    try {
        voci = LeggiManifesto(manifesto, problemi);
    } catch (const platform::Errore& e) {
        return {e.Description()};
    }
    // Every template built from the folder has its entry.
    QDir sorgenti = QFileInfo(manifesto).absoluteDir();
    for (const QFileInfo& fi : sorgenti.entryInfoList({QStringLiteral("*.tmpl")}, QDir::Files))
        if (std::none_of(voci.begin(), voci.end(), [&](const auto& v) { return v.file == fi.completeBaseName(); }))
            problemi << QStringLiteral("%1: modello senza voce nel manifesto").arg(fi.completeBaseName());
    // One application serves all the entries, and Voce opens and closes each document in it.
    Application app;
    for (const auto& [nome, regole] : voci) {
        QString file = QDir(cartellaModelli).filePath(nome);
        if (!QFileInfo(file).isFile()) {
            problemi << QStringLiteral("%1: il modello non c'è").arg(nome);
            continue;
        }
        try {
            problemi << Voce(app, file, regole);
        } catch (const platform::Errore& e) {
            // Reached when a document cannot be opened, for example. The entry gets one message
            // and the remaining ones are still checked.
            problemi << nome + QStringLiteral(": ") + e.Description();
        }
    }
    return problemi;
}

} // namespace platform::wordproc
