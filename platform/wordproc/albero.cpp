// Tree helpers shared by the operations: paragraphs in reading order, points,
// splitting runs and paragraphs, text insertion keeping the formatting.
#include "platform/wordproc/interno.h"

#include <cstring>

namespace platform::wordproc::interno {

namespace {

// Paragraph children that mark a place or carry properties. EContenuto answers false for them, so
// RimuoviContenuto leaves them where they are when the text around them goes.
const char* const NonContenuto[] = {
    "w:pPr",
    "w:bookmarkStart",
    "w:bookmarkEnd",
    "w:proofErr",
    "w:commentRangeStart",
    "w:commentRangeEnd",
    "w:permStart",
    "w:permEnd",
    "w:moveFromRangeStart",
    "w:moveFromRangeEnd",
    "w:moveToRangeStart",
    "w:moveToRangeEnd",
};

// Wrappers that may stand between a paragraph and its runs; text is read through them. w:del is
// not among them, so TestoParagrafo leaves deleted text out.
const char* const Contenitori[] = {
    "w:hyperlink",
    "w:smartTag",
    "w:ins",
    "w:sdt",
    "w:sdtContent",
    "w:customXml",
    "w:fldSimple",
    "w:dir",
    "w:bdo",
};

bool UnoDi(Nodo n, const char* const* nomi, size_t quanti)
{
    for (size_t i = 0; i < quanti; ++i)
        if (std::strcmp(n.name(), nomi[i]) == 0)
            return true;
    return false;
}

bool Contenitore(Nodo n)
{
    return UnoDi(n, Contenitori, std::size(Contenitori));
}

// Appends the text of the runs under n in document order. A run with "a", w:tab, "b", w:br gives
// a, tab, b, vertical tab: the mapping InserisciTesto makes the other way round.
void TestoRicorsivo(Nodo n, QString& out)
{
    for (Nodo c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (E(c, "w:r")) {
            for (Nodo u = c.first_child(); u; u = u.next_sibling()) {
                if (E(u, "w:t"))
                    out += Q(u.text().get());
                else if (E(u, "w:tab"))
                    out += QLatin1Char('\t');
                else if (E(u, "w:br") || E(u, "w:cr"))
                    out += QLatin1Char('\v');
            }
        } else if (Contenitore(c)) {
            TestoRicorsivo(c, out);
        }
    }
}

// A run counts as soon as it has a child other than its properties, a rendered page break or an
// empty w:t, so a lone tab or drawing is enough. A wrapper counts when something inside it does.
bool HaTestoImpl(Nodo n)
{
    if (E(n, "w:r")) {
        for (Nodo u = n.first_child(); u; u = u.next_sibling()) {
            if (u.type() != pugi::node_element || E(u, "w:rPr") || E(u, "w:lastRenderedPageBreak"))
                continue;
            if (E(u, "w:t") && !*u.text().get())
                continue;
            return true;
        }
        return false;
    }
    if (Contenitore(n)) {
        for (Nodo c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && HaTestoImpl(c))
                return true;
        return false;
    }
    // Other elements, w:del included, count unless they are on the list of markers.
    return EContenuto(n);
}

// Climbs from the point through its ancestors. A point at a paragraph's end has a null prima, so
// the climb then starts at the paragraph itself.
bool Dentro(const Punto& pt, Nodo n)
{
    for (Nodo x = pt.prima ? pt.prima : pt.par; x; x = x.parent())
        if (x == n)
            return true;
    return false;
}

Nodo ElementoPrecedente(Nodo n)
{
    Nodo p = n.previous_sibling();
    while (p && p.type() != pugi::node_element)
        p = p.previous_sibling();
    return p;
}

bool ContieneParagrafi(Nodo b)
{
    return E(b, "w:tbl") || E(b, "w:tr") || E(b, "w:tc") || E(b, "w:sdt") || E(b, "w:sdtContent") ||
           E(b, "w:customXml") || E(b, "w:body") || E(b, "w:hdr") || E(b, "w:ftr");
}

// Where reading order goes on once the siblings of n are done: out of a
// content control, or from a cell to its table; null at the story's edge.
Nodo Risali(Nodo n)
{
    Nodo padre = n.parent();
    if (E(padre, "w:sdtContent"))
        return padre.parent();
    if (E(padre, "w:customXml"))
        return padre;
    // Callers go on with the siblings of the node returned. From the last paragraph of a cell the
    // search therefore continues after the whole table, without visiting the neighbouring cells.
    if (E(padre, "w:tc"))
        return padre.parent().parent(); // the table: the line above or below it
    return {};
}

} // namespace

Nodo ElementoSuccessivo(Nodo n)
{
    Nodo p = n.next_sibling();
    while (p && p.type() != pugi::node_element)
        p = p.next_sibling();
    return p;
}

bool E(Nodo n, const char* nome)
{
    // A null node has its own type and gives false, so the result of a lookup can be passed here
    // unchecked.
    return n.type() == pugi::node_element && std::strcmp(n.name(), nome) == 0;
}

bool HaTesto(Nodo n)
{
    return HaTestoImpl(n);
}

bool EContenuto(Nodo n)
{
    return n.type() == pugi::node_element && !UnoDi(n, NonContenuto, std::size(NonContenuto));
}

QString TestoParagrafo(Nodo p)
{
    QString out;
    TestoRicorsivo(p, out);
    return out;
}

// Properties and bookmark marks before the point do not count: a point just after a
// w:bookmarkStart can still be at the start.
bool InizioParagrafo(const Punto& pt)
{
    Nodo c = pt.par.first_child();
    for (; c && c != pt.prima; c = c.next_sibling())
        if (c.type() == pugi::node_element && HaTestoImpl(c))
            return false;
    return true;
}

// Searches depth first. A paragraph gives itself; a block that holds none, such as w:sectPr, gives
// null.
Nodo PrimoParagrafo(Nodo b)
{
    if (E(b, "w:p"))
        return b;
    if (ContieneParagrafi(b))
        for (Nodo c = b.first_child(); c; c = c.next_sibling())
            if (Nodo p = PrimoParagrafo(c))
                return p;
    return {};
}

Nodo UltimoParagrafo(Nodo b)
{
    if (E(b, "w:p"))
        return b;
    if (ContieneParagrafi(b))
        for (Nodo c = b.last_child(); c; c = c.previous_sibling())
            if (Nodo p = UltimoParagrafo(c))
                return p;
    return {};
}

// Tries the nearest sibling first and takes its last paragraph, then climbs a level with Risali. p
// may be another kind of node: Ricolloca and PuntoPrimaNodo rely on that.
Nodo ParagrafoPrecedente(Nodo p)
{
    for (Nodo n = p; n; n = Risali(n))
        for (Nodo s = ElementoPrecedente(n); s; s = ElementoPrecedente(s))
            if (Nodo q = UltimoParagrafo(s))
                return q;
    return {};
}

Nodo ParagrafoSuccessivo(Nodo p)
{
    for (Nodo n = p; n; n = Risali(n))
        for (Nodo s = ElementoSuccessivo(n); s; s = ElementoSuccessivo(s))
            if (Nodo q = PrimoParagrafo(s))
                return q;
    return {};
}

// Null when nothing follows the properties. As the prima of a Punto, null means the end of the
// paragraph, so the result fits there as it is.
Nodo PrimoFiglioDopoPPr(Nodo p)
{
    Nodo c = p.first_child();
    while (c && (c.type() != pugi::node_element || E(c, "w:pPr")))
        c = c.next_sibling();
    return c;
}

Punto InizioDi(Nodo p)
{
    return {p, PrimoFiglioDopoPPr(p)};
}

// Moves prima and all that follows it into a new paragraph right after p. A null prima moves
// nothing and gives an empty paragraph with the same properties.
Nodo SpezzaParagrafo(Nodo p, Nodo prima)
{
    Nodo nuovo = p.parent().insert_child_after("w:p", p);
    if (Nodo ppr = p.child("w:pPr")) {
        Nodo copia = nuovo.append_copy(ppr);
        // A section break stays at the end of the split text.
        if (Nodo sect = ppr.child("w:sectPr"))
            ppr.remove_child(sect);
        (void)copia;
    }
    while (prima) {
        // Read before the move, which takes prima out of this list of siblings.
        Nodo dopo = prima.next_sibling();
        nuovo.append_move(prima);
        prima = dopo;
    }
    return nuovo;
}

// Splits the run that holds t. "Tavolo" at offset 3 leaves "Tav" in t and puts "olo" in a new run
// after it, with the same properties; the children after t follow into the new run. t must be a
// child of a w:r.
Nodo SpezzaRun(Nodo t, int offset)
{
    Nodo r = t.parent();
    QString testo = Q(t.text().get());
    Nodo r2 = r.parent().insert_child_after("w:r", r);
    if (Nodo rpr = r.child("w:rPr"))
        r2.append_copy(rpr);
    Nodo t2 = r2.append_child("w:t");
    ImpostaTesto(t2, testo.mid(offset));
    ImpostaTesto(t, testo.left(offset));
    for (Nodo c = t.next_sibling(); c;) {
        Nodo dopo = c.next_sibling();
        r2.append_move(c);
        c = dopo;
    }
    return r2;
}

Nodo NuovoRun(Nodo prima, Nodo par, Nodo modello)
{
    Nodo r = prima ? par.insert_child_before("w:r", prima) : par.append_child("w:r");
    if (modello) {
        Nodo rpr = r.append_copy(modello);
        rpr.set_name("w:rPr");
        // The model can be the w:rPr of a paragraph mark, which may carry revision marks. Copied
        // along, they would make the new text look like a tracked change.
        for (const char* via : {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"})
            while (Nodo x = rpr.child(via))
                rpr.remove_child(x);
    }
    return r;
}

// Chooses the look of text inserted at pt: the nearest run before it that has properties, else the
// nearest after it, else the paragraph mark. Only direct children are tried, so a run inside a
// w:hyperlink does not lend its look. The result may be null.
Nodo RPrDiRiferimento(const Punto& pt)
{
    Nodo c = pt.prima ? pt.prima.previous_sibling() : pt.par.last_child();
    for (; c; c = c.previous_sibling())
        if (E(c, "w:r") && c.child("w:rPr"))
            return c.child("w:rPr");
    for (c = pt.prima; c; c = c.next_sibling())
        if (E(c, "w:r") && c.child("w:rPr"))
            return c.child("w:rPr");
    return pt.par.child("w:pPr").child("w:rPr");
}

void ImpostaTesto(Nodo t, const QString& testo)
{
    QByteArray u = testo.toUtf8();
    t.text().set(u.constData());
    // Without xml:space="preserve" Word drops the spaces at the ends of a w:t. The attribute is
    // added when needed and stays when a later text has no such spaces.
    bool spazi = !testo.isEmpty() && (testo.front().isSpace() || testo.back().isSpace());
    Nodo tn = t;
    if (spazi && !tn.attribute("xml:space"))
        tn.append_attribute("xml:space") = "preserve";
}

// Drops what XML cannot hold: control characters, U+FFFE, U+FFFF and halves of surrogate pairs.
// The vertical tab is kept all the same, because InserisciTesto turns it into a w:br.
QString Pulisci(const QString& testo)
{
    QString out;
    out.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        QChar c = testo[i];
        ushort u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\v')
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        if (c.isHighSurrogate()) {
            // A whole pair is copied at once and the index steps over its second half; a lone half
            // is dropped.
            if (i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) {
                out += c;
                out += testo[++i];
            }
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        out += c;
    }
    return out;
}

// Stores "<" as MinoreTenuto. A MinoreTenuto or FugaTenuta already in the text gets a FugaTenuta
// in front, so that Leggibile can tell it from a stored "<".
QString Valore(const QString& testo)
{
    const QString pulito = Pulisci(testo);
    QString out;
    out.reserve(pulito.size());
    for (QChar c : pulito) {
        if (c == u'<') {
            out += QChar(MinoreTenuto);
            continue;
        }
        if (c == QChar(MinoreTenuto) || c == QChar(FugaTenuta))
            out += QChar(FugaTenuta);
        out += c;
    }
    return out;
}

QString Leggibile(const QString& testo)
{
    if (!testo.contains(QChar(MinoreTenuto)) && !testo.contains(QChar(FugaTenuta)))
        return testo;
    QString out;
    out.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        // After a FugaTenuta the next mark is literal: the pair gives its second character. A
        // FugaTenuta followed by anything else, or at the end, is kept as it is.
        if (c == QChar(FugaTenuta) && i + 1 < testo.size() &&
            (testo[i + 1] == QChar(MinoreTenuto) || testo[i + 1] == QChar(FugaTenuta)))
            out += testo[++i];
        else
            out += c == QChar(MinoreTenuto) ? QChar(u'<') : c;
    }
    return out;
}

// Puts U+E000 before each U+E000 or U+E03C that the tree already holds in text or attribute
// values. RestituisciValori takes it off again; without it a U+E03C of the document's own would be
// written as "&lt;".
void TieniCaratteriPrivati(pugi::xml_document& dom)
{
    auto tieni = [](const char* v) -> std::string {
        const std::string s = v;
        if (s.find("\xEE\x80\x80") == std::string::npos && s.find("\xEE\x80\xBC") == std::string::npos)
            return {};
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s.compare(i, 3, "\xEE\x80\x80") == 0 || s.compare(i, 3, "\xEE\x80\xBC") == 0)
                out += "\xEE\x80\x80";
            out += s[i];
        }
        return out;
    };
    struct Visita : pugi::xml_tree_walker {
        decltype(tieni)& f;
        explicit Visita(decltype(tieni)& f) : f(f) {}
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
                // An empty result means there is nothing to escape, so the node is left untouched.
                if (std::string t = f(n.value()); !t.empty())
                    n.set_value(t.c_str());
            }
            for (pugi::xml_attribute a : n.attributes())
                if (std::string t = f(a.value()); !t.empty())
                    a.set_value(t.c_str());
            return true;
        }
    } v(tieni);
    dom.traverse(v);
}

void RestituisciValori(std::string& xml)
{
    // U+E000 and U+E03C in UTF-8; nothing else starts with these bytes.
    static const std::string fuga = "\xEE\x80\x80", minore = "\xEE\x80\xBC";
    size_t i = xml.find(fuga.substr(0, 2));
    if (i == std::string::npos)
        return;
    std::string out = xml.substr(0, i);
    out.reserve(xml.size() + 64);
    while (i < xml.size()) {
        // A bare U+E03C stands for "<". An escaped one is met at its U+E000 and taken whole, six
        // bytes, by the next branch, so its second half never reaches this test.
        if (xml.compare(i, 3, minore) == 0) {
            out += "&lt;";
            i += 3;
        } else if (xml.compare(i, 3, fuga) == 0 &&
                   (xml.compare(i + 3, 3, fuga) == 0 || xml.compare(i + 3, 3, minore) == 0)) {
            out.append(xml, i + 3, 3);
            i += 6;
        } else {
            out += xml[i++];
        }
    }
    xml = std::move(out);
}

QStringList Righe(const QString& testo)
{
    QString t = testo;
    // CR LF must be joined first, or its CR would become a line end of its own and add an empty
    // line. An empty text gives one empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Finds the child or creates it where the schema wants it: dopo names the elements that must
// precede it, and it goes after the last one present, or first when there is none. With
// {"w:cnfStyle", "w:tcW"} a new w:gridSpan follows w:tcW.
Nodo FiglioOrdinato(Nodo padre, const char* nome, const std::vector<const char*>& dopo)
{
    if (Nodo c = padre.child(nome))
        return c;
    Nodo ultimo;
    for (Nodo c = padre.first_child(); c; c = c.next_sibling())
        for (const char* d : dopo)
            if (E(c, d))
                ultimo = c;
    return ultimo ? padre.insert_child_after(nome, ultimo) : padre.prepend_child(nome);
}

void RimuoviIdParagrafo(Nodo radice)
{
    struct W : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_element) {
                n.remove_attribute("w14:paraId");
                n.remove_attribute("w14:textId");
            }
            return true;
        }
    } w;
    // traverse visits the descendants but not the node it starts from, so radice is handled apart.
    // The ids must be unique in a document, and a copied row would repeat them.
    radice.remove_attribute("w14:paraId");
    radice.remove_attribute("w14:textId");
    radice.traverse(w);
}

// Must run while rimosso is still in the tree. Selection points inside it, current or saved, move
// just after it when it sits in a paragraph; otherwise to the start of the next paragraph, else to
// the end of the previous one, else they become empty.
void Ricolloca(Doc& d, Nodo rimosso)
{
    for (Punto* pt : {&d.inizio, &d.fine, &d.salvatoInizio, &d.salvatoFine}) {
        if (!pt->par || !Dentro(*pt, rimosso))
            continue;
        Nodo padre = rimosso.parent();
        if (E(padre, "w:p") && rimosso != pt->par) {
            *pt = {padre, rimosso.next_sibling()};
            continue;
        }
        Nodo ultimo = UltimoParagrafo(rimosso);
        Nodo q = ParagrafoSuccessivo(ultimo ? ultimo : rimosso);
        if (q) {
            *pt = InizioDi(q);
        } else if (Nodo prec = ParagrafoPrecedente(PrimoParagrafo(rimosso) ? PrimoParagrafo(rimosso) : rimosso)) {
            *pt = {prec, Nodo()};
        } else {
            *pt = {};
        }
    }
}

// Removes n but keeps the bookmark marks inside it: they go before n, or to the start of the next
// paragraph when n is a block and one follows. The walk skips n itself, so a mark passed as n
// really goes.
void RimuoviNodo(Doc& d, Nodo n)
{
    // The marks are gathered first, since moving nodes during the walk would upset it.
    std::vector<Nodo> segni;
    struct W : pugi::xml_tree_walker {
        std::vector<Nodo>* s;
        bool for_each(pugi::xml_node& x) override
        {
            if (E(x, "w:bookmarkStart") || E(x, "w:bookmarkEnd"))
                s->push_back(x);
            return true;
        }
    } w;
    w.s = &segni;
    n.traverse(w);
    Nodo padre = n.parent();
    if (!segni.empty()) {
        Nodo q;
        if (!E(padre, "w:p")) {
            Nodo ultimo = UltimoParagrafo(n);
            q = ParagrafoSuccessivo(ultimo ? ultimo : n);
        }
        for (Nodo s : segni) {
            if (q)
                PrimoFiglioDopoPPr(q) ? q.insert_move_before(s, PrimoFiglioDopoPPr(q)) : q.append_move(s);
            else
                padre.insert_move_before(s, n);
        }
    }
    Ricolloca(d, n);
    padre.remove_child(n);
}

// Copies tr beside itself and empties the copy: each cell keeps its w:tcPr and one paragraph with
// the old formatting. The header flag goes, so that the row does not repeat on every page, and
// w:vMerge goes, so that it joins no merged area.
Nodo ClonaRiga(Nodo tr, bool dopo)
{
    Nodo nuova = dopo ? tr.parent().insert_copy_after(tr, tr) : tr.parent().insert_copy_before(tr, tr);
    if (Nodo trpr = nuova.child("w:trPr"))
        while (Nodo h = trpr.child("w:tblHeader"))
            trpr.remove_child(h);
    for (Nodo tc : nuova.children("w:tc")) {
        if (Nodo tcpr = tc.child("w:tcPr"))
            while (Nodo v = tcpr.child("w:vMerge"))
                tcpr.remove_child(v);
        // Built before the old content is deleted, because it copies from the cell's first
        // paragraph.
        Nodo p = ParagrafoModelloCella(tc, Nodo());
        for (Nodo c = tc.first_child(); c;) {
            Nodo succ = c.next_sibling();
            if (c != p && !E(c, "w:tcPr"))
                tc.remove_child(c);
            c = succ;
        }
    }
    RimuoviIdParagrafo(nuova);
    return nuova;
}

// A split moves nodes to another paragraph; par then follows the parent of prima. A point with a
// null prima stays at the end of its paragraph.
void Normalizza(Doc& d)
{
    for (Punto* pt : {&d.inizio, &d.fine, &d.salvatoInizio, &d.salvatoFine})
        if (pt->prima && pt->prima.parent() != pt->par)
            pt->par = pt->prima.parent();
}

// Inserts testo before pt.prima and returns the point just after it. "A\rB" between x and y leaves
// "xA" in the paragraph and "By" in a new one. An empty line adds no run.
Punto InserisciTesto(Doc&, Punto pt, const QString& testo, Nodo modello)
{
    QStringList righe = Righe(Valore(testo));
    // Chosen before the first split, so that all the lines get the same look.
    Nodo rpr = modello ? modello : RPrDiRiferimento(pt);
    for (int i = 0; i < righe.size(); ++i) {
        if (i > 0) {
            Nodo nuovo = SpezzaParagrafo(pt.par, pt.prima);
            pt = {nuovo, PrimoFiglioDopoPPr(nuovo)};
        }
        const QString& riga = righe[i];
        if (riga.isEmpty())
            continue;
        Nodo r = NuovoRun(pt.prima, pt.par, rpr);
        QString pezzo;
        // Closes the text gathered so far, so that tabs and breaks keep their place: "a\tb" gives
        // w:t, w:tab, w:t.
        auto scarica = [&] {
            if (!pezzo.isEmpty()) {
                ImpostaTesto(r.append_child("w:t"), pezzo);
                pezzo.clear();
            }
        };
        for (QChar c : riga) {
            if (c == QLatin1Char('\t')) {
                scarica();
                r.append_child("w:tab");
            } else if (c == QLatin1Char('\v')) {
                scarica();
                r.append_child("w:br");
            } else {
                pezzo += c;
            }
        }
        scarica();
    }
    return pt;
}

// a must not come after b. Within a paragraph the nodes between the points are copied to a scratch
// paragraph and read there; longer stretches are joined with "\r" between paragraphs.
QString TestoTra(const Punto& a, const Punto& b)
{
    if (a.par == b.par) {
        pugi::xml_document doc;
        Nodo p = doc.append_child("w:p");
        for (Nodo c = a.prima; c && c != b.prima; c = c.next_sibling())
            p.append_copy(c);
        return TestoParagrafo(p);
    }
    QString out = TestoTra(a, {a.par, Nodo()});
    for (Nodo p = ParagrafoSuccessivo(a.par); p && p != b.par; p = ParagrafoSuccessivo(p))
        out += QLatin1Char('\r') + TestoParagrafo(p);
    out += QLatin1Char('\r') + TestoTra(InizioDi(b.par), b);
    return out;
}

// Removes from da up to fino, which stays; a null fino means the end of the paragraph. Bookmarks
// and other markers remain.
void RimuoviContenuto(Doc& d, Nodo da, Nodo fino)
{
    for (Nodo c = da; c && c != fino;) {
        Nodo succ = c.next_sibling();
        if (EContenuto(c))
            RimuoviNodo(d, c);
        c = succ;
    }
}

Nodo SpostaFigli(Nodo da, Nodo a, const char* tranne)
{
    Nodo primo;
    for (Nodo c = da.first_child(); c;) {
        Nodo succ = c.next_sibling();
        if (c.type() == pugi::node_element && !E(c, tranne)) {
            a.append_move(c);
            if (!primo)
                primo = c;
        }
        c = succ;
    }
    return primo;
}

// Makes a paragraph with the properties of the cell's first one and an empty run carrying its
// first run formatting. SvuotaCella uses that run as the model for new text.
Nodo ParagrafoModelloCella(Nodo tc, Nodo prima)
{
    Nodo p0 = tc.child("w:p");
    Nodo rpr;
    for (Nodo r : p0.children("w:r"))
        if ((rpr = r.child("w:rPr")))
            break;
    Nodo p = prima ? tc.insert_child_before("w:p", prima) : tc.append_child("w:p");
    if (Nodo ppr = p0.child("w:pPr"))
        p.append_copy(ppr);
    if (rpr)
        p.append_child("w:r").append_copy(rpr);
    return p;
}

Nodo RunTesto(Nodo par, const QString& testo)
{
    Nodo r = par.append_child("w:r");
    ImpostaTesto(r.append_child("w:t"), testo);
    return r;
}

Nodo RunCampo(Nodo par, const char* tipo, bool sporco)
{
    Nodo r = par.append_child("w:r");
    Nodo f = r.append_child("w:fldChar");
    f.append_attribute("w:fldCharType") = tipo;
    // Tells Word that the stored result is stale.
    if (sporco)
        f.append_attribute("w:dirty") = "true";
    return r;
}

Nodo RunCodice(Nodo par, const QString& codice)
{
    Nodo r = par.append_child("w:r");
    Nodo t = r.append_child("w:instrText");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(S(codice).c_str());
    return r;
}

} // namespace platform::wordproc::interno
