// Module 20 (repetitive movements, check list): the synoptic table of the
// check-list indexes and one check-list sheet per evaluated worker, which
// repeats each answer with its score as the document words them.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "core/modFunzioni.h"
#include "ergonomics/dati/CalcoliMMC.h"

#include <initializer_list>

namespace companydocs {

namespace {

// Testo joins the two parts with a semicolon and the sheet splits them at the first one, so a text
// must not contain a semicolon. The score is printed as written here and is never used in a
// calculation.
struct Voce {
    const char* testo;
    const char* punteggio; // nullptr: the answer has no score
};
using Sezione = std::initializer_list<Voce>;

// Answers 1.. of a section, in order.
const Sezione Recupero = {
    {"Esiste un'interruzione del lavoro ripetitivo di almeno 5 minuti ogni ora (compresa eventuale pausa mensa)", "0"},
    {"Esistono due interruzioni di mattino e due di pomeriggio ( oltre alla pausa mensa) di almeno 8-10 minuti in "
     "turno di 7-8 ore o comunque 4 interruzioni oltre la pausa mensa in turno di 7-8 ore o 4 interruzioni di 8-10 "
     "minuti in turno di 6 ore.",
     "1"},
    {"Esistono 2 pause di almeno 8-10 minuti l'una in turno di 6 ore circa (senza pausa mensa) o 3 pause oltre la "
     "pausa mensa in turno di 7-8 ore.",
     "3"},
    {"Esistono 2 interruzioni oltre alla pausa mensa di almeno 8-10 minuti in turno di 7-8 ore (o 3 interruzioni "
     "senza) o in turno di 6 ore, una pausa di almeno 8-10 minuti.",
     "4"},
    {"In un turno di 7 ore circa senza pausa mensa e' presente una sola pausa di almeno 10 minuti o in un turno di 8 "
     "ore è presente solo la pausa mensa (mensa non conteggiata nell'orario di lavoro).",
     "6"},
    {"Non esistono, di fatto, interruzioni se non di pochi minuti (meno di 5) in turno di 7-8 ore.", "10"},
};
// The position in the list is the stored answer, so entries cannot be reordered or removed without
// changing what saved check lists print. Each section must stay a named variable initialised
// directly from its braces: the list only refers to its elements, which live as long as that
// variable.
const Sezione Frequenza = {
    {"I movimenti delle braccia sono lenti con possibilità di frequenti interruzioni (20 azioni/minuto).", "0"},
    {"I movimenti delle braccia non sono troppo veloci (30 az/min o un'azione ogni 2 secondi) con possibilità di brevi "
     "interruzioni.",
     "1"},
    {"I movimenti delle braccia sono più rapidi (circa 40 az/min) ma con possibilità di brevi interruzioni.", "3"},
    {"I movimenti delle braccia sono abbastanza rapidi (circa 40 az/min), la possibilità di interruzioni è più scarsa "
     "e non regolare.",
     "4"},
    {"I movimenti delle braccia sono rapidi e costanti (circa 50 az/min) sono possibili solo occasionali e brevi pause.",
     "6"},
    {"I movimenti delle braccia sono molto rapidi e costanti. La carenza di interruzioni del lavoro rende difficile "
     "tenere il ritmo (60 az/min o una volta al sec.).",
     "8"},
    {"Frequenze elevatissime (70 e oltre al minuto), non sono possibili interruzioni.", "10"},
};
// Kinds of action of a force group: answers from 0.
const Sezione TipiForza = {
    {"Tirare o spingere leve", nullptr},
    {"Schiacciare pulsanti", nullptr},
    {"Chiudere o aprire", nullptr},
    {"Premere o maneggiare componenti", nullptr},
    {"Uso attrezzi", nullptr},
    {"Vengono maneggiati o sollevati oggetti", nullptr},
    {"Si usa il peso del corpo per compiere un'azione lavorativa o se parti dell'arto superiore devono essere usate "
     "come attrezzi per dare ad esempio dei colpi",
     nullptr},
};
// One numbering serves posture columns A, B, C and E: 1-4 arms, 5-7 wrist, 8-10 elbow, 11-13
// grips, 14-15 repeated gestures. The grips have no score but must keep their places, or 14 and 15
// would shift. Column D also uses 11-13, but reads them from TempiPresa as shares of time.
const Sezione Postura = {
    {"Il braccio/Le braccia non sono appoggiate sul piano di lavoro ma sono sollevate di poco per più della metà del "
     "tempo",
     "1"},
    {"Le braccia sono mantenute senza appoggio quasi ad altezza spalle per circa 1/3 del tempo", "2"},
    {"Le braccia sono mantenute senza appoggio quasi ad altezza spalle per più della metà del tempo", "4"},
    {"Le braccia sono mantenute senza appoggio quasi ad altezza spalle per circa tutto del tempo", "8"},
    {"Il polso deve fare piegamenti estremi o assumere posizioni fastidiose (ampie flessioni, ampie estensioni, ampie "
     "deviazioni laterali)",
     "2"},
    {"Il polso deve fare piegamenti estremi o assumere posizioni fastidiose per più della metà del tempo", "4"},
    {"Il polso deve fare piegamenti estremi per circa tutto il tempo", "8"},
    {"Il gomito deve eseguire movimento bruschi (movimenti a scatto o dare colpi) per circa 1/3 del tempo", "2"},
    {"Il gomito deve eseguire movimento bruschi (movimenti a scatto o dare colpi) per più di metà del tempo", "4"},
    {"Il gomito deve eseguire movimento bruschi (movimenti a scatto o dare colpi) per circa tutto il tempo", "8"},
    {"A dita strette", nullptr},
    {"A mano quasi completamente allargata", nullptr},
    {"Tenendo le dita a forma di uncino", nullptr},
    {"Presenza di gesti lavorativi della spalla e/o del gomito e/o del polso e/o mani identici, ripetuti quasi tutto "
     "il tempo (o tempo di ciclo inf. o uguale a 8 sec.)",
     "3"},
    {"presenza di gesti lavorativi della spalla e/o del gomito e/o del polso e/o mani identici,ripetuti per oltre metà "
     "del tempo ( o tempo di ciclo tra 8 e15 sec.)",
     "1.5"},
};
// Columns A and B both index this list with the same numbering from 1 to 8.
const Sezione Complementari = {
    {"Vengono usati per buona parte del tempo (più della metà) guanti inadeguati al lavoro da svolgere (fastidiosi, "
     "troppo spessi, di taglia sbagliata)",
     "2"},
    {"Vengono usati strumenti vibranti per buona parte del tempo (più della metà)", "2"},
    {"Vengono usate attrezzi che provocano compressioni sulla pelle (arrossamenti, calli, bolle, etc.)", "2"},
    {"Vengono fatti lavorio di precisione per più della metà del tempo (lavori in aree inferiori ai 2 - 3 mm)", "2"},
    {"Sono presenti più fattori complementari che complessivamente occupano più della metà del tempo", "2"},
    {"Sono presenti uno o più fattori complementari che occupano tutto il tempo", "3"},
    {"I ritmi di lavoro sono determinati dalla macchina ma esistono zone polmone per cui si può accelerare/decelerare "
     "il ritmo di lavoro",
     "1"},
    {"I ritmi di lavoro sono completamente determinati dalla macchina", "2"},
};
// Share of time of the force groups' answers, numbered through: 1-4 group
// A, 5-8 group B, 9-12 group C.
const Sezione TempiForza = {
    {"2 secondi ogni 10 minuti", "6"},  {"1% del tempo", "12"}, {"5% del tempo", "24"},
    {"oltre il 10% del tempo (*)", "32"}, {"2 secondi ogni 10 minuti", "4"}, {"1% del tempo", "8"},
    {"5% del tempo", "16"},             {"oltre il 10% del tempo (*)", "24"}, {"1/3 del tempo", "2"},
    {"Circa metà del tempo", "4"},      {"Più della metà del tempo", "6"}, {"Pressoché tutto il tempo", "8"},
};
// Counted from 0, unlike the answers of most sections: position 2 is "181 - 240" with "0,75".
const Sezione Durate = {
    {"60 - 120", "0,5"},  {"121 - 180", "0,65"}, {"181 - 240", "0,75"}, {"241 - 300", "0,85"},
    {"301 - 360", "0,925"}, {"361 - 420", "0,95"}, {"421 - 480", "1"},    {"Superiore a 480", "1,5"},
};
// The grip of posture group D (0-2), and its share of time (answers 11-13).
const Sezione Prese = {{"A mano quasi completamente allargata", nullptr},
                       {"Tenendo le dita a forma di uncino", nullptr},
                       {"A dita strette", nullptr}};
// The first entry is answer 11, so the caller passes 11 as `primo`: 12 gives "Più della metà del
// tempo;4".
const Sezione TempiPresa = {{"Per circa 1/3 del tempo", "2"}, {"Più della metà del tempo", "4"},
                            {"Per circa tutto il tempo", "8"}};

// Answer `n` of a section whose first answer is `primo`: "text;score", the
// text alone without a score, ";" for an answer not listed.
QString Testo(const Sezione& s, int n, int primo = 1)
{
    // CodiceScelta's -1 for a missing answer stays negative after the subtraction for each start
    // used here (0, 1 and 11), so it ends up as not listed.
    const int i = n - primo;
    if (i < 0 || i >= int(s.size()))
        return QStringLiteral(";");
    // An initializer_list has no index operator, hence the step through its begin pointer.
    const Voce& v = s.begin()[i];
    // The texts contain accented letters and are decoded as UTF-8, so this source must be saved in
    // that encoding. The scores are plain digits and marks.
    QString t = QString::fromUtf8(v.testo);
    // Without a score no separator is added. The later split then finds an empty second part,
    // while the text still differs from the ";" of an answer not listed.
    if (v.punteggio)
        t += u';' + QString::fromLatin1(v.punteggio);
    return t;
}

// -1 for a null or for a value that is not a whole number, which the lookups treat as not listed.
int Codice(const platform::db::Recordset& rs, const char* campo)
{
    return CodiceScelta(rs.Fields(QString::fromLatin1(campo)));
}

} // namespace

// Joins a section number to its list and to the number its answers start from. Section 3 starts
// from 0, the others from 1: (1, 3) gives the third rest text with score 3, while (3, 0) gives
// "Tirare o spingere leve" without a semicolon. An unknown section gives ";", the same as an
// unknown answer.
QString TestoChecklistOcra(int sezione, int risposta)
{
    switch (sezione) {
    case 1:
        return Testo(Recupero, risposta);
    case 2:
        return Testo(Frequenza, risposta);
    case 3:
        return Testo(TipiForza, risposta, 0);
    case 4:
        return Testo(Postura, risposta);
    case 5:
        return Testo(Complementari, risposta);
    default:
        return QStringLiteral(";");
    }
}

// Only the force section has separate shares of time. The answer number also carries the group, so
// equal texts can score differently: 2 gives "1% del tempo;12" for group A, 6 gives "1% del
// tempo;8" for group B.
QString TestoTempiOcra(int sezione, int risposta)
{
    return sezione == 3 ? Testo(TempiForza, risposta) : QStringLiteral(";");
}

QString TestoDurataOcra(int posizione) { return Testo(Durate, posizione, 0); }

// Every worker of the company: activity, index with one decimal ("---" for
// 0) and area as stored.
void CompilaSinotticoOcra(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione quadro sinottico di esposizione ....."));
    // The LEFT JOIN keeps workers without a manual-handling row in the table. The area is read
    // from its column and not worked out from the index, as module 19 does.
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT LavoRaso, LavoMans, LammOcraAttivita, LammIndiceOcra, LammAreaOcra FROM Lavoratori_Tavro "
                       "LEFT JOIN Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId WHERE "
                       "LavoDittaCod = ? ORDER BY LavoId"),
        {doc.Ditta()});
    Elenco elenco(doc, tabelle::m20_princo::sinottico, 2);
    for (; !rs.Eof(); rs.MoveNext())
        elenco.Riga({T(rs, "LavoRaso"), T(rs, "LavoMans"), T(rs, "LammOcraAttivita"),
                     CalcoliMMC::FormattaValore(modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("LammIndiceOcra"))), 2),
                     T(rs, "LammAreaOcra")});
}

// One sheet per worker with a manual-handling row, above "book_TabOcra",
// each followed by a page break. Text and score of an answer go into two
// cells; an answer not listed (or none) leaves both empty.
void CompilaTabelleOcra(Documento& doc)
{
    const QString modello = QStringLiteral("tabo.dat");
    using Scheda = tabelle::m20_tabo;
    // No value means that the template does not exist, and the chapter is left out. The query
    // behind it uses an INNER JOIN, so workers without a manual-handling row do not reach the
    // loop.
    auto lavoratori = LavoratoriMMC(doc, modello);
    if (!lavoratori)
        return;
    // The reference points into `lavoratori`, which must stay alive and unassigned during the
    // loop.
    platform::db::Recordset& rs = *lavoratori;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Opens a fresh sheet and fills rows 1 and 2 with name and job; a failure ends the chapter
        // for the remaining workers too.
        if (!ApriSchedaLavoratore(doc, modello, Scheda::scheda, rs))
            return;
        // text into (riga, colonna), the score into the next cell unless
        // `conPunteggio` is false
        auto scrivi = [&](int riga, int colonna, const QString& voce, bool conPunteggio = true) {
            // For ";" both parts are empty, so the cells are written blank and any template text
            // in them is replaced.
            doc.ScriviCella(Scheda::scheda, riga, colonna, voce.section(u';', 0, 0));
            if (conPunteggio)
                doc.ScriviCella(Scheda::scheda, riga, colonna + 1, voce.section(u';', 1));
        };
        doc.ScriviCella(Scheda::scheda, 3, 2, T(rs, "LammOcraAttivita"));
        // The index is printed as stored, not rounded to one decimal as in the synoptic table.
        doc.ScriviCella(Scheda::scheda, 4, 2, T(rs, "LammIndiceOcra"));
        doc.ScriviCella(Scheda::scheda, 5, 2, T(rs, "LammAreaOcra"));
        scrivi(7, 1, TestoChecklistOcra(1, Codice(rs, "LammOcraRecupero")));
        scrivi(9, 1, TestoChecklistOcra(2, Codice(rs, "LammOcraFrequenza")));
        // Each force group has two stored answers: the kind of action, counted from 0, and its
        // share of time, in the numbering that runs through the three groups.
        static const struct {
            int riga;
            const char *tipo, *tempo;
        } forze[] = {{12, "LammOcraIndForzaA", "LammOcraForzaA"},
                     {14, "LammOcraIndForzaB", "LammOcraForzaB"},
                     {16, "LammOcraIndForzaC", "LammOcraForzaC"}};
        for (const auto& f : forze) {
            // Kinds of action have no score; without `false` the empty second part would be
            // written over column 2.
            scrivi(f.riga, 1, TestoChecklistOcra(3, Codice(rs, f.tipo)), false);
            // Share of time in column 3, score in column 4. An answer of 7 in group B writes "5%
            // del tempo" and "16" in row 14.
            scrivi(f.riga, 3, TestoTempiOcra(3, Codice(rs, f.tempo)));
        }
        // The row's first column is left to the template: text goes to column 2, score to column
        // 3. The three groups look up the same list, and nothing here checks that an answer
        // belongs to its own group.
        scrivi(19, 2, TestoChecklistOcra(4, Codice(rs, "LammOcraPosturaA")));
        scrivi(20, 2, TestoChecklistOcra(4, Codice(rs, "LammOcraPosturaB")));
        scrivi(21, 2, TestoChecklistOcra(4, Codice(rs, "LammOcraPosturaC")));
        // Group D: a grip or a share of time not listed leaves the
        // template's cells.
        const QString presa = Testo(Prese, Codice(rs, "LammOcraIndPostura"), 0);
        // Compared before writing because ";" passed to `scrivi` would blank the cell instead of
        // leaving it.
        if (presa != QLatin1String(";"))
            scrivi(23, 3, presa, false);
        // Answer 13 writes "Per circa tutto il tempo" in column 5 and "8" in column 6, on the same
        // row as the grip.
        const QString tempoPresa = Testo(TempiPresa, Codice(rs, "LammOcraPosturaD"), 11);
        if (tempoPresa != QLatin1String(";"))
            scrivi(23, 5, tempoPresa);
        // Group E goes back to the common posture list; answer 14 prints score 3 and answer 15
        // prints 1.5.
        scrivi(24, 2, TestoChecklistOcra(4, Codice(rs, "LammOcraPosturaE")));
        scrivi(26, 2, TestoChecklistOcra(5, Codice(rs, "LammOcraComplementA")));
        scrivi(27, 2, TestoChecklistOcra(5, Codice(rs, "LammOcraComplementB")));
        // The stored duration counts from 0, so 0 is the band "60 - 120" and not a missing answer.
        scrivi(29, 2, TestoDurataOcra(Codice(rs, "LammOcraDurataLavori")));
        // The sheet is inserted only after its last cell is written; the next worker starts from a
        // newly opened one.
        doc.InserisciScheda(QStringLiteral("book_TabOcra"));
        doc.Eventi();
    }
}

} // namespace companydocs
