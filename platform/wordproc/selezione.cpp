// The selection (moves, paste, breaks, deletion, typing, styles, inserted
// files), find and replace across runs, and the layer's own clipboard.
#include "platform/wordproc/interno.h"

#include <QRandomGenerator>
#include <array>
#include <cstring>

namespace platform::wordproc {

using namespace interno;

namespace {

// Relationship type by which CreaFrammento finds the source's numbering part and IncollaFrammento
// finds or makes the destination's.
const char* const TipoRelNumerazione = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";

bool Collassata(const Doc& d)
{
    return d.inizio == d.fine;
}

// Guard that comes before code reading d.inizio.par; Selection::Text skips it and answers with an
// empty string instead.
void RichiediPunto(const Doc& d)
{
    if (!d.inizio.par)
        Errore(ErrComandoNonRiuscito, QStringLiteral("La selezione non è in un testo."));
}

// Deletes the selected content; the selection collapses where it was.
void EliminaSelezione(Doc& d)
{
    // Copies, because d.inizio and d.fine are rewritten below. In a point, `prima` is the node the
    // point stands before; a null `prima` is the end of the paragraph.
    Punto a = d.inizio, b = d.fine;
    if (a.par == b.par) {
        RimuoviContenuto(d, a.prima, b.prima);
        // a.prima may just have been removed, while b.prima lies outside the removed range, so the
        // selection collapses on the latter.
        d.inizio = d.fine = {a.par, b.prima};
        return;
    }
    // Tested before anything is touched, so a refused deletion leaves the document as it was.
    if (a.par.parent() != b.par.parent())
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile eliminare una selezione che attraversa una tabella."));
    // Across paragraphs: the tail of the first goes, then the blocks between, then the head of the
    // last. What is left of the last moves into the first, which keeps its own w:pPr, so the
    // joined paragraph has the first one's format.
    RimuoviContenuto(d, a.prima, Nodo());
    for (Nodo c = a.par.next_sibling(); c && c != b.par;) {
        // Taken before the removal, since a removed node has no next sibling to go on from.
        Nodo succ = c.next_sibling();
        if (c.type() == pugi::node_element)
            RimuoviNodo(d, c);
        c = succ;
    }
    RimuoviContenuto(d, b.par.first_child(), b.prima);
    Nodo primoSpostato = SpostaFigli(b.par, a.par, "w:pPr");
    b.par.parent().remove_child(b.par);
    // The rest of the last paragraph begins at the first node moved, which is where the deleted
    // text was.
    d.inizio = d.fine = {a.par, primoSpostato};
    // The blocks removed in between may have been tables, so the table index has to be built
    // again.
    d.tabelleValide = false;
}

// An element of a paragraph whose runs are part of its text.
bool ContieneRun(Nodo c)
{
    return E(c, "w:hyperlink") || E(c, "w:smartTag") || E(c, "w:ins") || E(c, "w:sdt") || E(c, "w:sdtContent") ||
           E(c, "w:customXml") || E(c, "w:fldSimple");
}

// The next unit of text at or after a point: a character's w:t, a tab, a
// break, a picture; null at the end of the paragraph.
Nodo ProssimaUnita(Nodo da)
{
    // `da` is the `prima` of a point: null gives no unit, which callers read as the end of the
    // paragraph.
    for (Nodo c = da; c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (E(c, "w:r")) {
            for (Nodo u : c.children()) {
                // Formatting, rendered page break hints and field codes are not text a user could
                // delete, so they are stepped over.
                if (u.type() != pugi::node_element || E(u, "w:rPr") || E(u, "w:lastRenderedPageBreak") ||
                    E(u, "w:fldChar") || E(u, "w:instrText"))
                    continue;
                // An empty w:t holds no character; returning it would make EliminaCarattere take
                // the front of an empty string.
                if (E(u, "w:t") && !*u.text().get())
                    continue;
                return u;
            }
        } else if (ContieneRun(c)) {
            if (Nodo u = ProssimaUnita(c.first_child()))
                return u;
        } else if (EContenuto(c)) {
            return c;
        }
    }
    return {};
}

// True for a paragraph like the one ParagrafoInterruzione builds: its first unit is a page break
// and no other unit follows, in the same run or after it.
bool SoloInterruzione(Nodo p)
{
    Nodo u = ProssimaUnita(PrimoFiglioDopoPPr(p));
    if (!E(u, "w:br") || std::string(u.attribute("w:type").value()) != "page")
        return false;
    Nodo r = u.parent();
    Nodo dopo = ProssimaUnita(u.next_sibling());
    if (dopo)
        return false;
    for (Nodo c = r.next_sibling(); c; c = c.next_sibling())
        if (ProssimaUnita(c))
            return false;
    return true;
}

// Deletes forward from the insertion point in three cases: a page break standing alone takes its
// paragraph along, another unit goes by itself, and at the end of the paragraph the next one is
// joined to this one.
void EliminaCarattere(Doc& d)
{
    Punto pt = d.inizio;
    Nodo u = ProssimaUnita(pt.prima);
    if (u) {
        // Taking away just the w:br here would leave an empty paragraph where the page break had
        // been.
        if (E(u, "w:br") && SoloInterruzione(pt.par) && InizioParagrafo(pt)) {
            RimuoviNodo(d, pt.par);
            d.fine = d.inizio;
            return;
        }
        if (E(u, "w:t")) {
            QString s = Q(u.text().get());
            // A character beyond the 16-bit range is two QChars; both go, or half a pair would
            // stay in the text. An emoji loses 2 units, an "a" loses 1. ProssimaUnita gives no
            // empty w:t, so front() has something to read.
            s.remove(0, s.front().isHighSurrogate() && s.size() > 1 ? 2 : 1);
            ImpostaTesto(u, s);
        } else {
            RimuoviNodo(d, u);
        }
        Normalizza(d);
        d.fine = d.inizio;
        return;
    }
    // At the end of the paragraph: its mark goes.
    Nodo succ = ElementoSuccessivo(pt.par);
    // Nothing to join at the end of the container or before the section properties. A paragraph
    // that carries a w:sectPr ends a section, and its mark going would merge two sections.
    if (!succ || E(succ, "w:sectPr") || pt.par.child("w:pPr").child("w:sectPr"))
        return;
    // Tested before the kind of the next block, so an empty paragraph can be deleted in front of a
    // table too. The following block keeps its own format, which a join would replace with that of
    // the empty paragraph.
    if (!ProssimaUnita(PrimoFiglioDopoPPr(pt.par))) {
        RimuoviNodo(d, pt.par); // an empty paragraph goes whole
        d.fine = d.inizio;
        d.tabelleValide = false;
        return;
    }
    // Text cannot be joined to a table: the call leaves both as they are.
    if (!E(succ, "w:p"))
        return;
    // The content of the next paragraph comes over without its w:pPr, so the joined text has this
    // paragraph's format.
    SpostaFigli(succ, pt.par, "w:pPr");
    RimuoviNodo(d, succ);
    Normalizza(d);
    d.fine = d.inizio;
}

// Puts a paragraph holding just a page break before `prima`, which must be a child of
// `contenitore`: pugixml inserts nothing before a node of another parent.
Nodo ParagrafoInterruzione(Nodo contenitore, Nodo prima)
{
    Nodo p = contenitore.insert_child_before("w:p", prima);
    Nodo br = p.append_child("w:r").append_child("w:br");
    br.append_attribute("w:type") = "page";
    return p;
}

} // namespace

// ---- Find --------------------------------------------------------------------

QString Replacement::Text() const
{
    // The search settings live in the document's state, not in these objects: Find and Replacement
    // are handles, and two of them made for one document read and write the same values.
    return Valido(d_).find.sostituzione;
}

void Replacement::SetText(const QString& testo)
{
    Valido(d_).find.sostituzione = testo;
}

QString Find::Text() const
{
    return Valido(d_).find.testo;
}

void Find::SetText(const QString& testo)
{
    Valido(d_).find.testo = testo;
}

// Gives a second handle on the same document, so a text set through it is the one Execute reads.
wordproc::Replacement Find::Replacement() const
{
    Valido(d_);
    return wordproc::Replacement(d_);
}

bool Find::Forward() const
{
    return Valido(d_).find.avanti;
}

void Find::SetForward(bool avanti)
{
    Valido(d_).find.avanti = avanti;
}

int Find::Wrap() const
{
    return Valido(d_).find.wrap;
}

void Find::SetWrap(int wrap)
{
    Valido(d_).find.wrap = wrap;
}

// Decides the comparison in both Execute and ExecuteAll. ExecuteAll uses this setting but takes
// its texts from its argument.
bool Find::MatchCase() const
{
    return Valido(d_).find.maiuscole;
}

void Find::SetMatchCase(bool maiuscole)
{
    Valido(d_).find.maiuscole = maiuscole;
}

namespace {

// A piece of a paragraph's text and the node it comes from. The segments follow one another
// without gaps, in UTF-16 units: "ab", a tab and "c" give (0,2), (2,1), (3,1). This is how a
// position in the joined text leads back to a node.
struct Segmento {
    Nodo nodo; // w:t, or a tab/break
    int inizio, lunghezza;
};

// Appends to `testo` and `seg`, so the recursion into a hyperlink or the like goes on counting
// from the same offset. A text split over several runs is thus found as one string. Run children
// of other kinds, such as a picture, add nothing, so a match can lie on both sides of one.
void Segmenti(Nodo n, QString& testo, std::vector<Segmento>& seg)
{
    for (Nodo c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (E(c, "w:r")) {
            for (Nodo u : c.children()) {
                if (E(u, "w:t")) {
                    QString t = Q(u.text().get());
                    seg.push_back({u, int(testo.size()), int(t.size())});
                    testo += t;
                } else if (E(u, "w:tab")) {
                    seg.push_back({u, int(testo.size()), 1});
                    testo += QLatin1Char('\t');
                } else if (E(u, "w:br") || E(u, "w:cr")) {
                    // Breaks of whatever type, page breaks included, read as '\v'.
                    // EspandiControlli turns that character back into a plain w:br.
                    seg.push_back({u, int(testo.size()), 1});
                    testo += QLatin1Char('\v');
                }
            }
        } else if (ContieneRun(c)) {
            Segmenti(c, testo, seg);
        }
    }
}

// The bytes a match can start with, when every searched text starts with an
// ASCII character that is neither a letter (without MatchCase another case
// would match it) nor a tab or a break (they come from elements, not text):
// a placeholder's "<". False when some text starts otherwise.
bool PrimiByte(const QList<QPair<QString, QString>>& coppie, std::string& primi)
{
    // Empty texts are passed over because they match nothing. With nothing but empty texts the
    // answer is true and `primi` stays empty, which ExecuteAll takes as no paragraph to read.
    for (const auto& c : coppie) {
        if (c.first.isEmpty())
            continue;
        const char16_t u = c.first.front().unicode();
        const bool lettera = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (u == 0 || u >= 0x80 || lettera || u == u'\t' || u == u'\v')
            return false;
        if (primi.find(char(u)) == std::string::npos)
            primi += char(u);
    }
    return true;
}

// Whether a w:t that Segmenti reads in a paragraph holds one of `primi`
// (ASCII bytes, never part of a longer UTF-8 character).
bool HaPrimi(Nodo n, const std::string& primi)
{
    // Has to descend into the same elements as Segmenti: one missed here would make ExecuteAll
    // skip a paragraph that holds a match. It looks at the raw bytes, sparing the conversion to
    // QString.
    for (Nodo c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (E(c, "w:r")) {
            for (Nodo u : c.children("w:t"))
                if (std::strpbrk(u.text().get(), primi.c_str()))
                    return true;
        } else if (ContieneRun(c)) {
            if (HaPrimi(c, primi))
                return true;
        }
    }
    return false;
}

// A tab or line break of a value becomes its own element in the run: as a
// character inside w:t a line break would make the package unreadable.
void EspandiControlli(Nodo t)
{
    if (!std::strpbrk(t.text().get(), "\t\v")) // never bytes of a longer UTF-8 character
        return;
    const QString s = Q(t.text().get());
    Nodo r = t.parent();
    Nodo dopo = t;
    QString pezzo;
    bool primo = true;
    // Writes the piece gathered so far. The first goes into `t` itself even when empty, which
    // clears the old text; later ones get a w:t of their own if they hold something. "a", tab,
    // "b", break becomes w:t "a", w:tab, w:t "b", w:br.
    auto scarica = [&] {
        if (primo) {
            ImpostaTesto(t, pezzo);
            primo = false;
        } else if (!pezzo.isEmpty()) {
            dopo = r.insert_child_after("w:t", dopo);
            ImpostaTesto(dopo, pezzo);
        }
        pezzo.clear();
    };
    for (QChar c : s) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\v')) {
            scarica();
            // `dopo` moves on to the element just added, so what comes next lands after it. All
            // stay in one run and share its formatting.
            dopo = r.insert_child_after(c == QLatin1Char('\t') ? "w:tab" : "w:br", dopo);
        } else {
            pezzo += c;
        }
    }
    scarica();
}

// Replaces [a, b) of a paragraph's text; the first matched run carries the
// formatting of the replacement.
void Sostituisci(Doc& d, const std::vector<Segmento>& seg, int a, int b, const QStringList& righe)
{
    // Finds the segment holding position `a`. The offsets in `seg` date from before any
    // replacement, so callers with several matches in a paragraph go from the last to the first:
    // text ahead of a match is then still where `seg` says.
    size_t i0 = 0;
    while (i0 < seg.size() && seg[i0].inizio + seg[i0].lunghezza <= a)
        ++i0;
    if (i0 >= seg.size())
        return;
    std::vector<Nodo> daTogliere;
    Nodo t0 = seg[i0].nodo;
    // A match that starts on a tab or break has no text to hold the replacement: an empty w:t is
    // put before that element, which is removed below.
    if (!E(t0, "w:t")) {
        Nodo r = t0.parent();
        Nodo t = r.insert_child_before("w:t", t0);
        daTogliere.push_back(t0);
        t0 = t;
    }
    QString testo0 = Q(t0.text().get());
    int off0 = E(seg[i0].nodo, "w:t") ? a - seg[i0].inizio : 0;
    QString prefisso = testo0.left(off0);
    QString suffisso;
    for (size_t i = i0; i < seg.size() && seg[i].inizio < b; ++i) {
        const Segmento& s = seg[i];
        int fine = s.inizio + s.lunghezza;
        if (i == i0) {
            // The match ends within its first segment, so what follows is kept. In "Dear <X>, hi"
            // with the match at [5, 8), the prefix is "Dear " and the suffix ", hi".
            if (fine > b && E(s.nodo, "w:t"))
                suffisso = testo0.mid(b - s.inizio);
            continue;
        }
        if (E(s.nodo, "w:t")) {
            QString t = Q(s.nodo.text().get());
            // Later segments keep what lies past the match. With "<v" at 0 and "v> x" at 2 and a
            // match [0, 4), the second is cut at 4 - 2 = 2 and keeps " x".
            ImpostaTesto(s.nodo, fine > b ? t.mid(b - s.inizio) : QString());
        } else {
            daTogliere.push_back(s.nodo);
        }
    }
    ImpostaTesto(t0, prefisso + righe.front() + suffisso);
    for (Nodo n : daTogliere)
        RimuoviNodo(d, n);
    if (righe.size() == 1) {
        EspandiControlli(t0);
        return;
    }
    // Further lines: new paragraphs with the paragraph's and run's format.
    Nodo run = t0.parent();
    Nodo rpr = run.child("w:rPr");
    // Splits the run behind the first line, so `corrente` starts with what followed the match. The
    // further lines go in before it.
    Nodo corrente = SpezzaRun(t0, int(prefisso.size() + righe.front().size()));
    // A run inside a hyperlink or similar cannot be parted into paragraphs without breaking the
    // element around it, so there the lines are separated by w:br.
    bool inParagrafo = E(run.parent(), "w:p");
    std::vector<Nodo> scritti{t0};
    for (int i = 1; i < righe.size(); ++i) {
        if (inParagrafo) {
            Nodo np = SpezzaParagrafo(corrente.parent(), corrente);
            Nodo r = NuovoRun(corrente, np, rpr);
            scritti.push_back(r.append_child("w:t"));
        } else {
            Nodo r = NuovoRun(corrente, corrente.parent(), rpr);
            r.append_child("w:br");
            scritti.push_back(r.append_child("w:t"));
        }
        ImpostaTesto(scritti.back(), righe[i]);
    }
    // Done last: it spreads a w:t over several elements, while the splits above count positions
    // within a single w:t.
    for (Nodo t : scritti)
        EspandiControlli(t);
}

// Marks where a replacement's lines break while they are written: a
// character no replacement (Pulisci drops it) and no searched paragraph holds.
constexpr char16_t FineRiga = 0xFFFF;

// The lines held by a written w:t (parted by FineRiga): the first stays, each
// further one starts a paragraph (or follows a line break outside a
// paragraph's own runs), as Sostituisci does. The paragraph is split from
// its end, so each split moves one run. Returns the w:t written.
std::vector<Nodo> DividiRighe(Nodo t0)
{
    // The text must hold at least one FineRiga, as SostituisciTutti checks. Without one, k would
    // be 0 and the same piece would be written twice.
    const QStringList pezzi = Q(t0.text().get()).split(QChar(FineRiga));
    const qsizetype k = pezzi.size() - 1;
    Nodo run = t0.parent();
    Nodo rpr = run.child("w:rPr");
    const bool inParagrafo = E(run.parent(), "w:p");
    // First and last piece are joined and then split at the first one's length, so that both runs
    // come from the original. With "|" for FineRiga, "A1|2|3B" becomes "A13B", then "A1" and "3B".
    ImpostaTesto(t0, pezzi[0] + pezzi[k]);
    Nodo corrente = SpezzaRun(t0, int(pezzi[0].size())); // the last line and what followed it
    std::vector<Nodo> scritti{t0, corrente.child("w:t")};
    if (inParagrafo) {
        Nodo par = run.parent();
        SpezzaParagrafo(par, corrente);
        // Middle lines from last to first: each is appended to the original paragraph and split
        // off at once, so it lands right after that paragraph and ahead of the lines already split
        // off.
        for (qsizetype i = k - 1; i >= 1; --i) {
            Nodo r = NuovoRun(Nodo(), par, rpr);
            scritti.push_back(r.append_child("w:t"));
            ImpostaTesto(scritti.back(), pezzi[i]);
            SpezzaParagrafo(par, r);
        }
    } else {
        // Each further line starts with its break: the last one gets it inside `corrente`, the
        // middle ones in runs of their own placed before it, in reading order.
        corrente.insert_child_before("w:br", corrente.child("w:t"));
        for (qsizetype i = 1; i < k; ++i) {
            Nodo r = NuovoRun(corrente, corrente.parent(), rpr);
            r.append_child("w:br");
            scritti.push_back(r.append_child("w:t"));
            ImpostaTesto(scritti.back(), pezzi[i]);
        }
    }
    return scritti;
}

// A match of a paragraph's text and what replaces it: its lines parted by
// FineRiga.
struct Sostituzione {
    int pos, lung;
    // Not owned: it points to a string of the caller, which must outlive the call to
    // SostituisciTutti.
    const QString* nuovo;
};

// Replaces every match of a paragraph (sorted, not overlapping) in one pass
// over its segments (`testo`: their text, as Segmenti read it): the cost
// follows the paragraph's length, not the number of matches times it. The
// result is Sostituisci's, match by match from the last.
void SostituisciTutti(Doc& d, QStringView testo, const std::vector<Segmento>& seg, const std::vector<Sostituzione>& sost)
{
    bool piuRighe = false;
    for (const Sostituzione& x : sost)
        piuRighe = piuRighe || x.nuovo->contains(QChar(FineRiga));
    // Index of the first match not yet wholly behind the current segment. It moves forward alone,
    // which is why the matches must be sorted and must not overlap.
    size_t k = 0;
    std::vector<Nodo> daTogliere, scritti;
    for (const Segmento& s : seg) {
        const int fineSeg = s.inizio + s.lunghezza;
        while (k < sost.size() && sost[k].pos + sost[k].lung <= s.inizio)
            ++k;
        if (k >= sost.size())
            break;
        if (!E(s.nodo, "w:t")) {
            if (sost[k].pos > s.inizio)
                continue;
            // The replacement is written where its match starts. If the match began in an earlier
            // segment, its text is already there and this element simply goes.
            if (sost[k].pos == s.inizio) {
                Nodo t = s.nodo.parent().insert_child_before("w:t", s.nodo);
                ImpostaTesto(t, *sost[k].nuovo);
                scritti.push_back(t);
            }
            daTogliere.push_back(s.nodo);
            continue;
        }
        // No match reaches this segment: its text is not rewritten.
        if (sost[k].pos >= fineSeg)
            continue;
        qsizetype lunghezza = s.lunghezza;
        for (size_t j = k; j < sost.size() && sost[j].pos < fineSeg; ++j)
            lunghezza += sost[j].nuovo->size();
        QString out;
        out.reserve(lunghezza);
        // `c` is the first position of the segment not yet dealt with. Take "x<a>y<b>" cut into
        // "x<" and "a>y<b>", with 1 and 2 as new texts: the first segment becomes "x1". In the
        // second, the first match moves c from 2 to 4, then "y" is copied and "2" written, giving
        // "y2".
        int c = s.inizio;
        for (size_t j = k; j < sost.size() && sost[j].pos < fineSeg; ++j) {
            const int a = sost[j].pos, b = sost[j].pos + sost[j].lung;
            if (a > c)
                out += testo.mid(c, a - c);
            // False for a match that started in an earlier segment, where its replacement was
            // already written; here its remaining characters are just skipped.
            if (a >= s.inizio)
                out += *sost[j].nuovo;
            c = std::max(c, std::min(b, fineSeg));
            // The match runs on into the next segment, so no other can start in this one. `k`
            // still points to it when that segment is read.
            if (b > fineSeg)
                break;
        }
        if (c < fineSeg)
            out += testo.mid(c, fineSeg - c);
        ImpostaTesto(s.nodo, out);
        scritti.push_back(s.nodo);
    }
    // Removed after the walk, so that no segment's node disappears while the loop still uses the
    // list.
    for (Nodo n : daTogliere)
        RimuoviNodo(d, n);
    if (piuRighe) {
        // from the end, so that each paragraph split moves little
        std::vector<Nodo> divisi;
        for (auto it = scritti.rbegin(); it != scritti.rend(); ++it) {
            if (!Q(it->text().get()).contains(QChar(FineRiga)))
                continue;
            for (Nodo t : DividiRighe(*it))
                divisi.push_back(t);
        }
        // After all the splits, because DividiRighe needs a replacement's lines together in one
        // w:t. A node in both lists is handled twice without harm: the second time it holds no tab
        // or break.
        for (Nodo t : divisi)
            EspandiControlli(t);
    }
    for (Nodo t : scritti)
        EspandiControlli(t);
}

} // namespace

// Works in two phases: first it collects the matches of the whole story and checks the resulting
// size, then it replaces, so a refusal for size leaves the text unchanged. With wdReplaceNone it
// answers at the first match and changes nothing.
bool Find::Execute(int Replace)
{
    Doc& d = Valido(d_);
    const QString cercato = d.find.testo;
    if (cercato.isEmpty())
        return false;
    Qt::CaseSensitivity cs = d.find.maiuscole ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QStringList righe = Righe(Valore(d.find.sostituzione));
    std::vector<Nodo> pars;
    // The paragraphs are listed before any replacement, so those a multi-line value adds are not
    // searched.
    for (Nodo radice : d.RadiciStoria())
        Paragrafi(radice, pars);
    bool trovato = false;
    struct Trovati {
        QString testo;
        std::vector<Segmento> seg;
        std::vector<int> posizioni;
        bool marcatore = false; // holds FineRiga: replaced match by match
    };
    std::vector<Trovati> daSostituire;
    // the text as it will be, against the limit of a part, before any change
    unsigned long long lunghezza = 0;
    for (Nodo p : pars) {
        Trovati t;
        QString& testo = t.testo;
        Segmenti(p, testo, t.seg);
        // Goes on behind the match, so matches do not overlap: "aa" is found once in "aaa".
        for (qsizetype i = testo.indexOf(cercato, 0, cs); i >= 0; i = testo.indexOf(cercato, i + cercato.size(), cs)) {
            t.posizioni.push_back(int(i));
            if (Replace == wdReplaceOne || Replace == wdReplaceNone)
                break;
        }
        lunghezza += static_cast<unsigned long long>(testo.size());
        if (t.posizioni.empty())
            continue;
        t.marcatore = testo.contains(QChar(FineRiga));
        trovato = true;
        if (Replace == wdReplaceNone)
            return true;
        qsizetype nuovo = 0;
        // One more per line for its separator: the lines "a" and "bc" count as 2 + 3 = 5.
        for (const QString& r : righe)
            nuovo += r.size() + 1;
        lunghezza += static_cast<unsigned long long>(t.posizioni.size()) * static_cast<unsigned long long>(nuovo);
        // Subtracted after the additions: the paragraph's own length, counted above, covers its
        // matches, so the unsigned total cannot pass below zero.
        lunghezza -= static_cast<unsigned long long>(t.posizioni.size()) * static_cast<unsigned long long>(cercato.size());
        if (lunghezza > MaxParte)
            Errore(ErrComandoNonRiuscito, QStringLiteral("La sostituzione renderebbe il testo più grande della dimensione massima di una parte del documento."));
        daSostituire.push_back(std::move(t));
        if (Replace == wdReplaceOne)
            break;
    }
    const QString nuovo = righe.join(QChar(FineRiga));
    for (const Trovati& t : daSostituire) {
        // A paragraph that already holds FineRiga would be split at that character too. It takes
        // the slower way, match by match from the end, which needs no marker.
        if (!t.marcatore) {
            std::vector<Sostituzione> sost;
            for (int pos : t.posizioni)
                sost.push_back({pos, int(cercato.size()), &nuovo});
            SostituisciTutti(d, t.testo, t.seg, sost);
        } else {
            for (auto it = t.posizioni.rbegin(); it != t.posizioni.rend(); ++it)
                Sostituisci(d, t.seg, *it, *it + int(cercato.size()), righe);
        }
        Normalizza(d);
    }
    return trovato;
}

// Replaces all the pairs in one reading of the text and returns the number of matches replaced.
// Values are not searched again: with "<A>" to "<B>" and "<B>" to "x", a text "<A>" ends as "<B>".
int Find::ExecuteAll(const QList<QPair<QString, QString>>& coppie)
{
    Doc& d = Valido(d_);
    const Qt::CaseSensitivity cs = d.find.maiuscole ? Qt::CaseSensitive : Qt::CaseInsensitive;
    std::vector<QStringList> righe;
    // Filled completely before the replacements start, because each Sostituzione keeps a pointer
    // into it.
    std::vector<QString> nuovi; // the same lines parted by FineRiga
    for (const auto& c : coppie) {
        righe.push_back(Righe(Valore(c.second)));
        nuovi.push_back(righe.back().join(QChar(FineRiga)));
    }
    std::vector<Nodo> pars;
    for (Nodo radice : d.RadiciStoria())
        Paragrafi(radice, pars);
    struct Trovato {
        int pos, lung;
        size_t coppia;
    };
    // A paragraph without any first character of the texts is not read:
    // most of a long document.
    std::string primi;
    const bool filtro = PrimiByte(coppie, primi);
    // PrimiByte lets in characters below 0x80 alone, so each fits this table.
    std::array<bool, 0x80> primo{}; // the same, by character
    for (char c : primi)
        primo[size_t(c)] = true;
    int fatte = 0;
    for (Nodo p : pars) {
        if (filtro && (primi.empty() || !HaPrimi(p, primi)))
            continue;
        QString testo;
        std::vector<Segmento> seg;
        Segmenti(p, testo, seg);
        std::vector<Trovato> trovati;
        for (qsizetype i = 0; i < testo.size();) {
            if (const char16_t u = testo[i].unicode(); filtro && (u >= 0x80 || !primo[u])) {
                ++i; // no text starts here
                continue;
            }
            bool preso = false;
            // The pairs are tried in the caller's order and the first that fits wins: when one
            // text begins with another, the longer must come first to be found.
            for (size_t k = 0; k < size_t(coppie.size()); ++k) {
                const QString& cercato = coppie[qsizetype(k)].first;
                // Near the end of the text the piece comes out shorter than the searched text and
                // does not equal it.
                const QStringView qui = QStringView(testo).mid(i, cercato.size());
                // as written first: the case-blind comparison is the slower
                if (cercato.isEmpty() || (qui != cercato && (cs == Qt::CaseSensitive || qui.compare(cercato, cs) != 0)))
                    continue;
                trovati.push_back({int(i), int(cercato.size()), k});
                // Jumping over the match keeps the list sorted and free of overlaps, as
                // SostituisciTutti requires.
                i += cercato.size();
                preso = true;
                break;
            }
            if (!preso)
                ++i;
        }
        if (trovati.empty())
            continue;
        if (!testo.contains(QChar(FineRiga))) {
            std::vector<Sostituzione> sost;
            for (const Trovato& t : trovati)
                sost.push_back({t.pos, t.lung, &nuovi[t.coppia]});
            SostituisciTutti(d, testo, seg, sost);
        } else {
            // From the end: a replacement leaves the text before it where it was.
            for (auto it = trovati.rbegin(); it != trovati.rend(); ++it)
                Sostituisci(d, seg, it->pos, it->pos + it->lung, righe[it->coppia]);
        }
        Normalizza(d);
        fatte += int(trovati.size());
    }
    return fatte;
}

// ---- Selection ---------------------------------------------------------------

wordproc::Find Selection::Find() const
{
    Valido(d_);
    return wordproc::Find(d_);
}

// Moves by paragraphs: a wdLine counts as one paragraph. The point ends at the start of the
// paragraph reached, stays in the first when there is none above, and with a Count of 0 goes to
// the start of its own.
void Selection::MoveUp(int Unit, int Count, int Extend)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    if (Unit != wdLine && Unit != wdParagraph)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Unità di spostamento %1 non disponibile.").arg(Unit));
    Nodo p = d.inizio.par;
    for (int i = 0; i < Count; ++i)
        if (Nodo q = ParagrafoPrecedente(p))
            p = q;
    d.inizio = InizioDi(p);
    // With another value of Extend the end stays where it was, so the selection grows upwards.
    if (Extend == wdMove)
        d.fine = d.inizio;
}

void Selection::Paste()
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    if (!d.app->appunti)
        Errore(ErrAppuntiVuoti, QStringLiteral("Il metodo o la proprietà non è disponibile perché gli Appunti sono vuoti."));
    if (d.vista != wdSeekMainDocument)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile incollare nell'intestazione o nel piè di pagina."));
    // Deletion comes after the checks, so a refused paste loses no text.
    if (!Collassata(d))
        EliminaSelezione(d);
    // The clipboard is passed as constant and stays filled: the same content can be pasted again.
    IncollaFrammento(d, *d.app->appunti);
}

void Selection::InsertBreak(int Type)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    if (Type != wdPageBreak && Type != wdLineBreak)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Interruzione di tipo %1 non disponibile.").arg(Type));
    if (!Collassata(d))
        EliminaSelezione(d);
    Punto pt = d.inizio;
    // At the start of a paragraph the page break gets a paragraph of its own before it. The
    // selection stays put, now behind the break, and the text keeps its paragraph whole.
    if (Type == wdPageBreak && InizioParagrafo(pt)) {
        ParagrafoInterruzione(pt.par.parent(), pt.par);
        return;
    }
    // Elsewhere the break goes into a new run at the point, with the formatting of reference
    // there. A w:br without a type is a line break.
    Nodo r = NuovoRun(pt.prima, pt.par, RPrDiRiferimento(pt));
    Nodo br = r.append_child("w:br");
    if (Type == wdPageBreak)
        br.append_attribute("w:type") = "page";
}

void Selection::Delete(int Unit, int Count)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    if (Unit != wdCharacter)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Unità di eliminazione %1 non disponibile.").arg(Unit));
    // A selection goes as a whole, whatever Count says; Count applies to an insertion point.
    if (!Collassata(d)) {
        EliminaSelezione(d);
        return;
    }
    for (int i = 0; i < Count && d.inizio.par; ++i)
        EliminaCarattere(d);
}

void Selection::TypeText(const QString& Text)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    if (!Collassata(d))
        EliminaSelezione(d);
    // The point InserisciTesto gives back becomes the new insertion point.
    d.inizio = d.fine = InserisciTesto(d, d.inizio, Text);
}

// Gives the style of the paragraph where the selection starts. A paragraph that names none has the
// default paragraph style; an id missing from the style table is returned as it stands.
QString Selection::Style() const
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    d.IndicizzaStili();
    std::string id = d.inizio.par.child("w:pPr").child("w:pStyle").attribute("w:val").value();
    if (id.empty())
        for (const auto& [sid, st] : d.stili)
            if (std::string(st.attribute("w:type").value()) == "paragraph" &&
                (st.attribute("w:default").as_bool() || std::string(st.attribute("w:default").value()) == "1"))
                id = sid;
    auto it = d.stili.find(id);
    return it == d.stili.end() ? Q(id.c_str()) : Q(it->second.child("w:name").attribute("w:val").value());
}

void Selection::SetStyle(const QString& nomeStile)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    d.IndicizzaStili();
    std::string id;
    // The display name is looked up first, whatever its case; failing that, the text is tried as a
    // style id, exactly as written.
    if (auto it = d.nomiStili.find(Minuscolo(nomeStile)); it != d.nomiStili.end())
        id = it->second;
    else if (d.stili.count(S(nomeStile)))
        id = S(nomeStile);
    if (id.empty())
        Errore(ErrStileInesistente, QStringLiteral("Non esiste alcun elemento con il nome specificato (stile \"%1\").").arg(nomeStile));
    Nodo st = d.stili.at(id);
    std::string tipo = st.attribute("w:type").value();
    if (tipo == "character") {
        // A character style goes on runs between two points of one paragraph: an insertion point
        // or a selection over several paragraphs is left unchanged.
        if (Collassata(d) || d.inizio.par != d.fine.par)
            return;
        for (Nodo c = d.inizio.prima; c && c != d.fine.prima; c = c.next_sibling())
            if (E(c, "w:r")) {
                // Prepended, because the format wants w:rPr first in a run and w:rStyle first in
                // it. The same holds below for w:pPr and w:pStyle.
                Nodo rpr = c.child("w:rPr") ? c.child("w:rPr") : c.prepend_child("w:rPr");
                Nodo rs = rpr.child("w:rStyle") ? rpr.child("w:rStyle") : rpr.prepend_child("w:rStyle");
                if (!rs.attribute("w:val"))
                    rs.append_attribute("w:val");
                rs.attribute("w:val").set_value(id.c_str());
            }
        return;
    }
    if (tipo != "paragraph" && !tipo.empty())
        Errore(ErrComandoNonRiuscito, QStringLiteral("Lo stile \"%1\" non si applica a un paragrafo.").arg(nomeStile));
    // Covers the paragraphs from the first to the last of the selection, taking in those the
    // selection touches only in part. Without an end paragraph just the first is changed.
    for (Nodo p = d.inizio.par; p; p = ParagrafoSuccessivo(p)) {
        Nodo ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        Nodo ps = ppr.child("w:pStyle") ? ppr.child("w:pStyle") : ppr.prepend_child("w:pStyle");
        if (!ps.attribute("w:val"))
            ps.append_attribute("w:val");
        ps.attribute("w:val").set_value(id.c_str());
        if (p == d.fine.par || !d.fine.par)
            break;
    }
}

void Selection::InsertFile(const QString& FileName)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    if (d.vista != wdSeekMainDocument)
        Errore(ErrComandoNonRiuscito, QStringLiteral("Impossibile inserire un file nell'intestazione o nel piè di pagina."));
    QString percorso = TrovaFile(FileName);
    if (percorso.isEmpty())
        Errore(ErrFileInesistente, QStringLiteral("Impossibile trovare il file %1.").arg(FileName));
    Doc altro;
    // Loaded into a document of its own before the selection is deleted: an error raised while
    // reading leaves this one intact. The fragment holds copies, so `altro` can go when the method
    // ends.
    Carica(altro, percorso);
    auto f = CreaFrammento(altro, false);
    if (!Collassata(d))
        EliminaSelezione(d);
    IncollaFrammento(d, *f);
}

void Selection::InsertRowsBelow(int NumRows)
{
    Doc& d = Valido(d_);
    RichiediPunto(d);
    // Climbs to the nearest row: within nested tables this is the row of the innermost one.
    Nodo tr = d.inizio.par;
    while (tr && !E(tr, "w:tr"))
        tr = tr.parent();
    if (!tr)
        Errore(ErrComandoNonRiuscito, QStringLiteral("La selezione non è in una tabella."));
    for (int i = 0; i < NumRows; ++i)
        ClonaRiga(tr, true);
    // The insertion point goes to the row directly below the starting one. With NumRows at 0 or
    // less the selection does not move.
    if (NumRows > 0)
        d.inizio = d.fine = InizioDi(PrimoParagrafo(tr.next_sibling("w:tr")));
}

QString Selection::Text() const
{
    Doc& d = Valido(d_);
    if (!d.inizio.par || Collassata(d))
        return {};
    return Leggibile(TestoTra(d.inizio, d.fine));
}

// ---- clipboard ---------------------------------------------------------------

namespace interno {

namespace {

// What a fragment refers to: styles, numbering instances, relationships.
struct Riferimenti {
    std::set<std::string> stili, numeri, rel;
    std::vector<Nodo> daTogliere;
};

void Raccogli(Nodo radice, Riferimenti& r)
{
    struct W : pugi::xml_tree_walker {
        Riferimenti* r;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() != pugi::node_element)
                return true;
            // Every element of a sheet passes here: its name is looked at once.
            const char* nome = n.name();
            if (nome[0] == 'w' && nome[1] == ':') {
                const char* s = nome + 2;
                auto e = [s](const char* x) { return std::strcmp(s, x) == 0; };
                // The first letter sorts out most elements before any name is compared.
                switch (s[0]) {
                case 'p':
                case 'r':
                case 't':
                    if (e("pStyle") || e("rStyle") || e("tblStyle"))
                        r->stili.insert(n.attribute("w:val").value());
                    break;
                case 'n':
                    if (e("numId"))
                        r->numeri.insert(n.attribute("w:val").value());
                    break;
                case 's':
                case 'c':
                case 'f':
                case 'e':
                    if (e("sectPr") || e("commentRangeStart") || e("commentRangeEnd") || e("commentReference") ||
                        e("footnoteReference") || e("endnoteReference"))
                        r->daTogliere.push_back(n);
                    break;
                default: break;
                }
            }
            // Relationship ids are known by the literal prefix "r:" of the attribute, on whatever
            // element it stands: r:embed on a picture, r:id on a link.
            for (pugi::xml_attribute a : n.attributes())
                if (std::strncmp(a.name(), "r:", 2) == 0)
                    r->rel.insert(a.value());
            return true;
        }
    } w;
    w.r = &r;
    radice.traverse(w);
}

// Gives a root the namespace declarations that pasted content needs. One already there under the
// same name is kept.
void UnisciNamespace(Nodo radice, const Frammento& f)
{
    for (const auto& [nome, uri] : f.namespaces)
        if (!radice.attribute(nome.c_str()))
            radice.append_attribute(nome.c_str()) = uri.c_str();
    if (f.ignorabili.empty())
        return;
    QStringList att = Q(radice.attribute("mc:Ignorable").value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A prefix enters mc:Ignorable only if the root declares it: naming an undeclared one there
    // makes the part invalid.
    for (const QString& p : Q(f.ignorabili.c_str()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!att.contains(p) && radice.attribute(S(QStringLiteral("xmlns:") + p).c_str()))
            att << p;
    if (att.isEmpty() || !radice.attribute("xmlns:mc"))
        return;
    if (!radice.attribute("mc:Ignorable"))
        radice.append_attribute("mc:Ignorable");
    radice.attribute("mc:Ignorable").set_value(S(att.join(QLatin1Char(' '))).c_str());
}

// An eight-digit upper-case hexadecimal number: 6699 would give "00001A2B". A copied list
// definition gets a new one, so that it is not taken for the one it was copied from.
std::string NuovoNsid()
{
    return S(QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')).toUpper());
}

} // namespace

std::unique_ptr<Frammento> CreaFrammento(Doc& src, bool taglia)
{
    auto f = std::make_unique<Frammento>();
    // The names "f", "s" and "n" are private roots, since a tree needs one element on top;
    // IncollaFrammento looks them up by these names.
    Nodo radice = f->blocchi.append_child("f");
    for (Nodo c = src.body.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && !E(c, "w:sectPr"))
            radice.append_copy(c);
    // Section breaks, comments and notes do not travel: their parts stay
    // behind, and what they refer to is collected again without them (a
    // sheet seldom holds any: one walk then does).
    Riferimenti rif;
    Raccogli(radice, rif);
    if (!rif.daTogliere.empty()) {
        // From the last to the first: a node nested in another of the list is removed before the
        // one around it.
        for (auto it = rif.daTogliere.rbegin(); it != rif.daTogliere.rend(); ++it)
            it->parent().remove_child(*it);
        // The ids are collected anew because those found in the removed elements, such as the
        // headers a w:sectPr points to, must not travel.
        rif = Riferimenti{};
        Raccogli(radice, rif);
    }

    Nodo radiceSrc = src.dom->child("w:document");
    // The copied elements use prefixes declared on the source's root, which is not copied itself.
    for (pugi::xml_attribute a : radiceSrc.attributes())
        if (std::strncmp(a.name(), "xmlns:", 6) == 0)
            f->namespaces.emplace_back(a.name(), a.value());
    f->ignorabili = radiceSrc.attribute("mc:Ignorable").value();

    // Styles, with the ones they are based on or linked to.
    src.IndicizzaStili();
    Nodo stili = f->stili.append_child("s");
    std::set<std::string> fatti;
    std::vector<std::string> coda(rif.stili.begin(), rif.stili.end());
    while (!coda.empty()) {
        std::string id = coda.back();
        coda.pop_back();
        // Styles often refer to themselves or to each other (w:next, w:link): without this test
        // the queue would never empty.
        if (!fatti.insert(id).second)
            continue;
        auto it = src.stili.find(id);
        if (it == src.stili.end())
            continue;
        Nodo copia = stili.append_copy(it->second);
        for (const char* legame : {"w:basedOn", "w:link", "w:next"})
            if (Nodo l = copia.child(legame))
                coda.push_back(l.attribute("w:val").value());
        // A style can bring its own list, so the styles must be done before the numbering is
        // copied.
        if (Nodo n = copia.child("w:pPr").child("w:numPr").child("w:numId"))
            rif.numeri.insert(n.attribute("w:val").value());
    }

    // Numbering instances and their abstract definitions.
    Nodo num = f->numerazione.append_child("n");
    std::string parteNum = ParteDiTipo(src, TipoRelNumerazione);
    if (!rif.numeri.empty() && !parteNum.empty())
        if (auto* dom = src.pkg.Dom(parteNum)) {
            Nodo nr = dom->child("w:numbering");
            std::set<std::string> astratti;
            for (Nodo n : nr.children("w:num"))
                if (rif.numeri.count(n.attribute("w:numId").value())) {
                    num.append_copy(n);
                    astratti.insert(n.child("w:abstractNumId").attribute("w:val").value());
                }
            for (Nodo a : nr.children("w:abstractNum"))
                if (astratti.count(a.attribute("w:abstractNumId").value()))
                    num.prepend_copy(a);
        }

    // Relationships: pictures and links travel with their bytes.
    if (auto* rels = src.Relazioni(false))
        for (Nodo r : rels->child("Relationships").children("Relationship")) {
            std::string id = r.attribute("Id").value();
            if (!rif.rel.count(id))
                continue;
            Frammento::Rel rel;
            rel.id = id;
            rel.tipo = r.attribute("Type").value();
            rel.target = r.attribute("Target").value();
            rel.esterna = std::string(r.attribute("TargetMode").value()) == "External";
            if (!rel.esterna) {
                std::string parte = RisolviTarget(src.parteMain, rel.target);
                auto it = src.pkg.parti.find(parte);
                if (it == src.pkg.parti.end())
                    continue;
                // Once a part is parsed, Pacchetto::Dom empties its bytes and the tree alone holds
                // the content, so it has to be serialised.
                rel.dati = it->second.dom ? Serializza(*it->second.dom) : it->second.dati;
                rel.contentType = ContentType(src.pkg, parte);
                auto punto = parte.rfind('.');
                rel.estensione = punto == std::string::npos ? std::string() : parte.substr(punto);
                // A package must give a content type for each of its parts, so one without a type
                // cannot be carried over.
                if (rel.contentType.empty())
                    continue;
            }
            f->rel.push_back(std::move(rel));
        }

    if (taglia) {
        // A cut empties the body down to its closing section properties, then puts in one empty
        // paragraph for the selection to stand in.
        for (Nodo c = src.body.first_child(); c;) {
            Nodo succ = c.next_sibling();
            if (!E(c, "w:sectPr"))
                src.body.remove_child(c);
            c = succ;
        }
        Nodo sect = src.body.child("w:sectPr");
        Nodo p = sect ? src.body.insert_child_before("w:p", sect) : src.body.append_child("w:p");
        // Bookmarks, table index and both selections pointed into the removed nodes, so they are
        // reset together.
        src.AzzeraSegnalibri();
        src.tabelleValide = false;
        src.inizio = src.fine = InizioDi(p);
        src.salvatoInizio = src.salvatoFine = {};
        src.vista = wdSeekMainDocument;
        src.storiaAlternativa.clear();
    }
    return f;
}

void IncollaFrammento(Doc& d, const Frammento& f)
{
    Punto pt = d.inizio;
    Nodo rif;
    // At the start of a paragraph the blocks go before it. Elsewhere the paragraph is split and
    // they go between the halves. Either way they land before `rif`, and the selection stays
    // behind them.
    if (InizioParagrafo(pt)) {
        rif = pt.par;
    } else {
        rif = SpezzaParagrafo(pt.par, pt.prima);
        d.inizio = d.fine = {rif, pt.prima ? pt.prima : PrimoFiglioDopoPPr(rif)};
    }
    Nodo contenitore = rif.parent();
    Nodo radiceDoc = d.dom->child("w:document");
    // Numbering and relationships have to come before the blocks, which are rewritten with the
    // maps from old to new ids made here.
    UnisciNamespace(radiceDoc, f);

    // Numbering: fresh instances, so that every pasted list counts anew.
    std::map<std::string, std::string> mappaNum;
    Nodo nf = f.numerazione.child("n");
    if (nf.first_child()) {
        auto* dom = AssicuraParte(d, TipoRelNumerazione, "numbering.xml", "w:numbering",
                                  "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
        Nodo nr = dom->child("w:numbering");
        UnisciNamespace(nr, f);
        // A negative maximum means the numbering part was not scanned yet. After the first paste
        // the values are kept and updated here, sparing a scan per paste.
        if (d.maxNum < 0) {
            d.maxNum = d.maxAbstractNum = 0;
            for (Nodo n : nr.children("w:num"))
                d.maxNum = std::max<long>(d.maxNum, long(n.attribute("w:numId").as_llong()));
            for (Nodo a : nr.children("w:abstractNum"))
                d.maxAbstractNum = std::max<long>(d.maxAbstractNum, long(a.attribute("w:abstractNumId").as_llong()));
            // Kept as insertion marks: the format orders the part as w:abstractNum, then w:num,
            // then w:numIdMacAtCleanup.
            d.primoNum = nr.child("w:num");
            d.puliziaNum = nr.child("w:numIdMacAtCleanup");
        }
        std::map<std::string, std::string> mappaAstratti;
        for (Nodo a : nf.children("w:abstractNum")) {
            Nodo copia = d.primoNum ? nr.insert_copy_before(a, d.primoNum) : nr.append_copy(a);
            // With a highest id of 4, the fragment's definition "0" becomes "5", and the map takes
            // the references of its instances along.
            std::string nuovo = std::to_string(++d.maxAbstractNum);
            mappaAstratti[a.attribute("w:abstractNumId").value()] = nuovo;
            copia.attribute("w:abstractNumId").set_value(nuovo.c_str());
            if (Nodo ns = copia.child("w:nsid"))
                ns.attribute("w:val").set_value(NuovoNsid().c_str());
        }
        for (Nodo n : nf.children("w:num")) {
            Nodo copia = d.puliziaNum ? nr.insert_copy_before(n, d.puliziaNum) : nr.append_copy(n);
            if (!d.primoNum)
                d.primoNum = copia;
            std::string nuovo = std::to_string(++d.maxNum);
            mappaNum[n.attribute("w:numId").value()] = nuovo;
            copia.attribute("w:numId").set_value(nuovo.c_str());
            Nodo an = copia.child("w:abstractNumId");
            an.attribute("w:val").set_value(mappaAstratti[an.attribute("w:val").value()].c_str());
        }
    }

    // Styles: the document's own win; missing ones are added.
    Nodo sf = f.stili.child("s");
    if (sf.first_child()) {
        d.IndicizzaStili();
        Nodo radiceStili = d.Stili(true)->child("w:styles");
        UnisciNamespace(radiceStili, f);
        for (Nodo st : sf.children("w:style")) {
            std::string id = st.attribute("w:styleId").value();
            // A style id the document already has keeps its definition, so pasted text takes on
            // the document's look.
            if (d.stili.count(id))
                continue;
            Nodo copia = radiceStili.append_copy(st);
            if (Nodo n = copia.child("w:pPr").child("w:numPr").child("w:numId"))
                if (auto it = mappaNum.find(n.attribute("w:val").value()); it != mappaNum.end())
                    n.attribute("w:val").set_value(it->second.c_str());
            // The indexes are updated along with the tree, so that the next paste or SetStyle
            // finds the style without a new scan.
            d.stili.emplace(id, copia);
            d.nomiStili.emplace(Minuscolo(Q(copia.child("w:name").attribute("w:val").value())), id);
        }
    }

    // Relationships: parts copied under new names.
    std::map<std::string, std::string> mappaRel;
    for (const auto& r : f.rel) {
        if (r.esterna) {
            mappaRel[r.id] = d.AggiungiRelazione(r.tipo, r.target, true);
            continue;
        }
        std::string nome;
        // Counts up to a name no part has: Aggiungi would overwrite an existing one. The
        // relationship gets the name relative to the main part, the package the resolved one, such
        // as media/tavro3.png and word/media/tavro3.png.
        do {
            nome = "media/tavro" + std::to_string(d.prossimoMedia++) + r.estensione;
        } while (d.pkg.Esiste(RisolviTarget(d.parteMain, nome)));
        std::string parte = RisolviTarget(d.parteMain, nome);
        d.pkg.Aggiungi(parte, r.dati);
        AssicuraContentType(d.pkg, parte, r.contentType);
        mappaRel[r.id] = d.AggiungiRelazione(r.tipo, nome, false);
    }

    // Drawing ids must be unique in the document: the highest in the body is looked for once, then
    // counted on.
    if (d.maxDocPr < 0) {
        d.maxDocPr = 0;
        struct W : pugi::xml_tree_walker {
            long* m;
            bool for_each(pugi::xml_node& n) override
            {
                if (E(n, "wp:docPr"))
                    *m = std::max(*m, long(n.attribute("id").as_llong()));
                return true;
            }
        } w;
        w.m = &d.maxDocPr;
        d.body.traverse(w);
    }

    // Blocks, with ids renumbered and bookmarks renamed when they clash.
    struct Rimappa : pugi::xml_tree_walker {
        Doc* d;
        const std::map<std::string, std::string>* num;
        const std::map<std::string, std::string>* rel;
        // From old to new bookmark id. One walker serves all the blocks, so a bookmark may start
        // in one and end in another.
        std::map<long, long> segni;
        std::vector<Nodo> orfani;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() != pugi::node_element)
                return true;
            // These ids must be unique in a document and are optional, so copies drop them.
            n.remove_attribute("w14:paraId");
            n.remove_attribute("w14:textId");
            for (pugi::xml_attribute a : n.attributes())
                if (std::strncmp(a.name(), "r:", 2) == 0)
                    if (auto it = rel->find(a.value()); it != rel->end())
                        a.set_value(it->second.c_str());
            if (E(n, "w:numId")) {
                // An id missing from the map stays as it is, such as 0, which means no list.
                if (auto it = num->find(n.attribute("w:val").value()); it != num->end())
                    n.attribute("w:val").set_value(it->second.c_str());
            } else if (E(n, "w:bookmarkStart")) {
                long nuovo = ++d->maxIdSegnalibro;
                segni[n.attribute("w:id").as_llong()] = nuovo;
                n.attribute("w:id").set_value(nuovo);
                // The free name is registered at once, so a later bookmark with the same name, in
                // this paste or the next, gets another.
                const QString libero = d->SegnalibroLibero(Q(n.attribute("w:name").value()));
                n.attribute("w:name").set_value(S(libero).c_str());
                d->segnalibri.emplace(Minuscolo(libero), n);
            } else if (E(n, "w:bookmarkEnd")) {
                auto it = segni.find(n.attribute("w:id").as_llong());
                if (it == segni.end()) {
                    // Its start did not travel with the fragment. It is set aside, since removing
                    // it here would break the walk in progress.
                    orfani.push_back(n);
                } else {
                    n.attribute("w:id").set_value(it->second);
                    d->fineSegnalibri[it->second] = n;
                }
            } else if (E(n, "wp:docPr")) {
                n.attribute("id").set_value(++d->maxDocPr);
            }
            return true;
        }
    } w;
    w.d = &d;
    w.num = &mappaNum;
    w.rel = &mappaRel;
    for (Nodo b : f.blocchi.child("f").children()) {
        if (b.type() != pugi::node_element)
            continue;
        Nodo copia = contenitore.insert_copy_before(b, rif);
        Nodo radice = copia;
        // pugixml's traverse visits the descendants but not the node it is called on, so the block
        // itself is handled first.
        w.for_each(radice);
        copia.traverse(w);
    }
    for (Nodo o : w.orfani)
        o.parent().remove_child(o);
    // The pasted blocks may hold tables.
    d.tabelleValide = false;
}

} // namespace interno

} // namespace platform::wordproc
