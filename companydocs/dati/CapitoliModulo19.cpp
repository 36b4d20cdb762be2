// Module 19 (pushing, pulling and carrying): the three synoptic tables of
// the indexes per action and one sheet per worker with an evaluated action.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "core/modFunzioni.h"
#include "ergonomics/dati/CalcoliMMC.h"

#include <algorithm>

namespace companydocs {

namespace {

// The actions in the order the chapters handle them: code, column suffix,
// synoptic table, sheet table (1-3) and the sheet row of its distance.
struct Azione {
    // The code equals the entry's position in Azioni. It is also the action number given to
    // TestoFrequenzaSnook and TestoAltezzaSnook, and 2 selects the unsuffixed weight columns, so
    // it cannot be renumbered alone.
    int codice;
    // Appended to a column's base name: "LammDistanza" with "T" reads LammDistanzaT.
    const char* lettera;
    NomeTabella sinottico; // its table in the main template
    NomeTabella tabella;   // and in the sheet
    // The action's other values follow in the rows below. Pulling starts at 4 because its table
    // also holds the worker's name and job in rows 1 and 2.
    int riga;
};
using Principale = tabelle::m19_princs;
using Scheda = tabelle::m19_tabs;
// The order must follow the codes: the synoptic chapter pairs Azioni[i] with its i-th list.
constexpr Azione Azioni[] = {{0, "T", Principale::sinottico_traino, Scheda::scheda, 4},
                             {1, "S", Principale::sinottico_spinta, Scheda::spinta, 2},
                             {2, "P", Principale::sinottico_trasporto, Scheda::trasporto, 2}};

const QString Trattini = QStringLiteral("---");

// The suffix may be left out for columns that have none, such as LammPesoIndRischio.
QVariant Campo(const platform::db::Recordset& rs, const char* nome, const char* lettera = "")
{
    return rs.Fields(QString::fromLatin1(nome) + QString::fromLatin1(lettera));
}
// The suffix has no default here, so two-argument calls such as T(rs, "LavoRaso") below go to the
// shared T.
QString T(const platform::db::Recordset& rs, const char* nome, const char* lettera)
{
    return Documento::Testo(Campo(rs, nome, lettera));
}
// The code-to-text functions give empty text for a code not listed, which the sheet shows as
// dashes.
QString OTrattini(const QString& testo) { return testo.isEmpty() ? Trattini : testo; }
// A stored number as text: "0" as "---", a null as an empty cell.
QString Numero(const platform::db::Recordset& rs, const char* nome, const char* lettera = "")
{
    // The test is on the text, so only a value printed exactly as "0" turns into dashes.
    const QString t = T(rs, nome, lettera);
    return t == QLatin1String("0") ? Trattini : t;
}

// The index that stands for the whole action: carrying has a single one, pushing and pulling have
// two and the higher counts. With 0.8 and 1.2 stored the result is 1.2.
double Indice(const platform::db::Recordset& rs, const Azione& a)
{
    if (a.codice == 2)
        return modFunzioni::ValoreDouble(Campo(rs, "LammPesoIndRischio"));
    return std::max(modFunzioni::ValoreDouble(Campo(rs, "LammFiIndRischio", a.lettera)),
                    modFunzioni::ValoreDouble(Campo(rs, "LammFmIndRischio", a.lettera)));
}

} // namespace

// Zero is answered before AreaIndice is asked, so a worker without an index gets no coloured area.
QString TestoArea(double indice)
{
    if (indice == 0)
        return QStringLiteral("Non esposto");
    // AreaIndice takes a colour variable besides the index; only its text is used here.
    long colore = 0;
    return CalcoliMMC::AreaIndice(indice, colore);
}

// Code 1 gives "7,5 metri"; -1, which CodiceScelta returns for a null, gives empty text.
QString TestoDistanzaSnook(int codice)
{
    static const char* const testi[] = {"2 metri", "7,5 metri", "15 metri", "60 metri"};
    return codice >= 0 && codice < 4 ? QString::fromLatin1(testi[codice]) : QString();
}

// Codes 0 and 1 depend on the action, codes 2 to 6 are common to the three. Action 1 with code 0
// gives "6 secondi"; code 4 gives comuni[2], "5 minuto", whatever the action.
QString TestoFrequenzaSnook(int azione, int codice)
{
    static const char* const primi[3][2] = {
        {"15 secondi", "22 secondi"}, {"6 secondi", "12 secondi"}, {"18 secondi", "24 secondi"}};
    static const char* const comuni[] = {"1 minuto", "2 minuto", "5 minuto", "30 minuto", "8 ore"};
    if (codice >= 2 && codice <= 6)
        return QString::fromLatin1(comuni[codice - 2]);
    if ((codice == 0 || codice == 1) && azione >= 0 && azione <= 2)
        return QString::fromLatin1(primi[azione][codice]);
    return QString();
}

// Sex and hand height come from one stored code and are returned joined by a semicolon, which
// CompilaTabelleSnook splits into two rows. Action 0 with code 3 gives "Femmine;135 cm", action 2
// with the same code "Femmine;70 cm". A code not listed gives ";", so that both halves are empty.
QString TestoAltezzaSnook(int azione, int codice)
{
    static const char* const spintaTraino[] = {"Maschi;145 cm",  "Maschi;95 cm",  "Maschi;65 cm",
                                               "Femmine;135 cm", "Femmine;90 cm", "Femmine;60 cm"};
    static const char* const trasporto[] = {"Maschi;110 cm", "Maschi;65 cm", "Femmine;100 cm", "Femmine;70 cm"};
    if ((azione == 0 || azione == 1) && codice >= 0 && codice < 6)
        return QString::fromLatin1(spintaTraino[codice]);
    if (azione == 2 && codice >= 0 && codice < 4)
        return QString::fromLatin1(trasporto[codice]);
    return QStringLiteral(";");
}

// Every worker of the company in each of the three tables: index with one
// decimal ("---" for 0) and its area.
void CompilaSinotticoSnook(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione quadro sinottico di esposizione ....."));
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT LavoRaso, LavoMans, LammFiIndRischioS, LammFmIndRischioS, LammFiIndRischioT, "
                       "LammFmIndRischioT, LammPesoIndRischio FROM Lavoratori_Tavro LEFT JOIN Lavoratori_MMC ON "
                       "Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId WHERE LavoDittaCod = ? ORDER BY LavoId"),
        {doc.Ditta()});
    // The three lists are filled side by side in one pass over the workers, so the recordset is
    // read once.
    Elenco elenchi[] = {Elenco(doc, Azioni[0].sinottico, 2), Elenco(doc, Azioni[1].sinottico, 2),
                        Elenco(doc, Azioni[2].sinottico, 2)};
    for (; !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < 3; ++i) {
            const double indice = Indice(rs, Azioni[i]);
            elenchi[i].Riga({T(rs, "LavoRaso"), T(rs, "LavoMans"), CalcoliMMC::FormattaValore(indice, 2),
                             TestoArea(indice)});
        }
}

// One sheet per worker with at least one action evaluated (a distance
// chosen), above "book_TabTiroSpinta", each followed by a page break.
void CompilaTabelleSnook(Documento& doc)
{
    const QString modello = QStringLiteral("tabs.dat");
    auto lavoratori = LavoratoriMMC(doc, modello);
    if (!lavoratori)
        return;
    platform::db::Recordset& rs = *lavoratori;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Distance code 0 is a real choice ("2 metri"), so the test is against -1 and not against
        // zero.
        const bool valutato = std::any_of(std::begin(Azioni), std::end(Azioni), [&](const Azione& a) {
            return CodiceScelta(Campo(rs, "LammDistanza", a.lettera)) != -1;
        });
        if (!valutato) {
            doc.Eventi();
            continue;
        }
        if (!ApriSchedaLavoratore(doc, modello, Scheda::scheda, rs))
            return;
        // Values are gathered in the order of the sheet's rows, then written downwards in column
        // 3. Pulling and pushing have ten values (rows 4-13 and 2-11), carrying has seven (rows
        // 2-8). Adding or moving a value shifts those after it.
        for (const Azione& a : Azioni) {
            QStringList valori{
                OTrattini(TestoDistanzaSnook(CodiceScelta(Campo(rs, "LammDistanza", a.lettera)))),
                OTrattini(TestoFrequenzaSnook(a.codice, CodiceScelta(Campo(rs, "LammFrequenza", a.lettera)))),
            };
            const QString sessoAltezza = TestoAltezzaSnook(a.codice, CodiceScelta(Campo(rs, "LammSessoMani", a.lettera)));
            valori << OTrattini(sessoAltezza.section(u';', 0, 0)) << OTrattini(sessoAltezza.section(u';', 1));
            if (a.codice == 2)
                valori << Numero(rs, "LammPesoRaccomandato") << Numero(rs, "LammPesoTrasportato")
                       << Numero(rs, "LammPesoIndRischio");
            else
                for (const char* c : {"LammFiRaccomandata", "LammFmRaccomandata", "LammFiApplicata", "LammFmApplicata",
                                      "LammFiIndRischio", "LammFmIndRischio"})
                    valori << Numero(rs, c, a.lettera);
            for (int i = 0; i < valori.size(); ++i)
                doc.ScriviCella(a.tabella, a.riga + i, 3, valori[i]);
        }
        // The three tables belong to one sheet, so it is inserted once, after the last action is
        // written.
        doc.InserisciScheda(QStringLiteral("book_TabTiroSpinta"));
        doc.Eventi();
    }
}

} // namespace companydocs
