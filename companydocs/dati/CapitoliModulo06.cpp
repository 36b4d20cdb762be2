// Module 6 (manual lifting): the synoptic table of the lifting indexes and
// one lifting sheet per evaluated worker; and the areas chapter that closes
// the three manual-handling documents (modules 6, 19, 20).
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "core/modFunzioni.h"

#include <cmath>

namespace wp = platform::wordproc;

namespace companydocs {

namespace {

const QString AreaNonEsposto = QStringLiteral("Non Esposto");
const QString Trattini = QStringLiteral("---");

// The grip judgement's text; empty for a code not listed (the template's
// cell then stays as it is).
QString TestoGiudizio(int codice)
{
    static const char* const testi[] = {"Buono", "Discreto", "Scarso"};
    return codice >= 0 && codice < 3 ? QString::fromLatin1(testi[codice]) : QString();
}

// The area column of each manual-handling module.
QString ColonnaArea(int modulo)
{
    switch (modulo) {
    case 6:
        return QStringLiteral("LammAreaNiosh");
    case 19:
        return QStringLiteral("LammAreaSnook");
    case 20:
        return QStringLiteral("LammAreaOcra");
    default:
        throw platform::Errore(wp::ErrMembroInesistente,
                               QStringLiteral("Il modulo %1 non ha aree di movimentazione manuale.").arg(modulo));
    }
}

} // namespace

int CodiceScelta(const QVariant& valore)
{
    if (valore.isNull() || !valore.isValid())
        return -1;
    const double x = modFunzioni::ValoreDouble(valore);
    return x == std::floor(x) && std::abs(x) < 32768 ? int(x) : -1;
}

QString TestoSessoEta(int codice)
{
    static const char* const testi[] = {"Maschi > 18 anni", "Maschi 15 - 18 anni", "Femmine > 18 anni",
                                        "Femmine 15 - 18 anni"};
    return codice >= 0 && codice < 4 ? QString::fromLatin1(testi[codice]) : QString();
}

// Every worker of the company, evaluated or not: index ("---" for none)
// and area ("Non Esposto" for none).
void CompilaSinotticoNiosh(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione quadro sinottico di esposizione ....."));
    platform::db::Recordset rs = doc.Leggi(
        QStringLiteral("SELECT LavoRaso, LavoMans, LammIndiceNiosh, LammAreaNiosh FROM Lavoratori_Tavro LEFT JOIN "
                       "Lavoratori_MMC ON Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId WHERE LavoDittaCod = ? "
                       "ORDER BY LavoId"),
        {doc.Ditta()});
    Elenco elenco(doc, tabelle::m06_princn::sinottico, 2);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant indice = rs.Fields(QStringLiteral("LammIndiceNiosh"));
        const QString area = T(rs, "LammAreaNiosh");
        elenco.Riga({T(rs, "LavoRaso"), T(rs, "LavoMans"),
                     modFunzioni::ValoreDouble(indice) == 0 ? Trattini : Documento::Testo(indice),
                     area.isEmpty() ? AreaNonEsposto : area});
    }
}

std::optional<platform::db::Recordset> LavoratoriMMC(Documento& doc, const QString& modello)
{
    doc.ScriviLog(QStringLiteral(" Compilazione valutazione del rischio MMC ....."));
    if (!doc.EsisteModello(modello))
        return std::nullopt;
    return doc.Leggi(
        QStringLiteral("SELECT LavoRaso, LavoMans, Lavoratori_MMC.* FROM Lavoratori_Tavro INNER JOIN Lavoratori_MMC ON "
                       "Lavoratori_Tavro.LavoId = Lavoratori_MMC.LammLavoId WHERE LavoDittaCod = ? ORDER BY LavoId"),
        {doc.Ditta()});
}

bool ApriSchedaLavoratore(Documento& doc, const QString& modello, NomeTabella scheda, const platform::db::Recordset& rs)
{
    if (!doc.ApriScheda(modello))
        return false;
    doc.ScriviLog(QString(20, u' ') + QStringLiteral(" Lavoratore : ") + T(rs, "LavoRaso"));
    doc.ScriviCella(scheda, 1, 2, T(rs, "LavoRaso"));
    doc.ScriviCella(scheda, 2, 2, T(rs, "LavoMans"));
    return true;
}

// One sheet per worker with a manual-handling row, one after the other
// above "book_TabNiosh" without a page break between them.
void CompilaTabelleNiosh(Documento& doc)
{
    const QString modello = QStringLiteral("tabn.dat");
    using Scheda = tabelle::m06_tabn;
    auto lavoratori = LavoratoriMMC(doc, modello);
    if (!lavoratori)
        return;
    platform::db::Recordset& rs = *lavoratori;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!ApriSchedaLavoratore(doc, modello, Scheda::scheda, rs))
            return;
        // rows 3-10: the datum in column 3, its factor in column 4
        static const struct {
            const char *dato, *fattore;
        } righe[] = {
            {nullptr, "LammFattPeso"},                 {"LammAltezza", "LammFattAltezza"},
            {"LammDislocaVert", "LammFattDislocaVert"}, {"LammDistOrizz", "LammFattDistOrizz"},
            {"LammAngolo", "LammFattAngolo"},           {nullptr, "LammFattGiudizio"},
            {"LammNumGesti", "LammFattFrequenza"},      {"LammFreqDurata", nullptr},
        };
        for (int i = 0; i < 8; ++i) {
            if (righe[i].dato)
                doc.ScriviCella(Scheda::scheda, 3 + i, 3, T(rs, righe[i].dato));
            if (righe[i].fattore)
                doc.ScriviCella(Scheda::scheda, 3 + i, 4, T(rs, righe[i].fattore));
        }
        doc.ScriviCella(Scheda::scheda, 3, 3, TestoSessoEta(CodiceScelta(rs.Fields(QStringLiteral("LammSessoEta")))));
        const QString giudizio = TestoGiudizio(CodiceScelta(rs.Fields(QStringLiteral("LammGiudizio"))));
        if (!giudizio.isEmpty())
            doc.ScriviCella(Scheda::scheda, 8, 3, giudizio);
        doc.ScriviCella(Scheda::scheda, 11, 4, T(rs, "LammPesoRaccNiosh"));
        doc.ScriviCella(Scheda::scheda, 12, 4, T(rs, "LammPesoSollevato"));
        doc.ScriviCella(Scheda::scheda, 13, 4, T(rs, "LammIndiceNiosh"));
        // The sheet takes the place of the line above the bookmark, whose
        // next sheet comes above the bookmark again.
        doc.InserisciScheda(QStringLiteral("book_TabNiosh"), Costruttore::RigaSopra);
        doc.Selezione().Delete();
        doc.Eventi();
    }
}

// At "book_fasce": the red measures sheet, the yellow one, then the green
// measures typed, for the groups of areas that occur among the company's
// workers and have a measures row of the module; a page break when none.
void CompilaAreeMMC(Documento& doc, NomeTabella schedaRossa, NomeTabella schedaGialla)
{
    const QString riga = QStringLiteral(" Compilazione schede Misure di prevenzione .....");
    doc.ScriviLog(riga);
    const QString colonna = ColonnaArea(doc.Modulo());
    // Every stored area, not DISTINCT: the column ignores case, so a
    // DISTINCT could return a lower-case spelling in place of the real one.
    platform::db::Recordset rs = doc.Leggi(QStringLiteral("SELECT ") + colonna + QStringLiteral(" AS Area FROM Lavoratori_MMC WHERE ") +
                                               colonna + QStringLiteral(" <> '' AND LammDittaCod = ?"),
                                           {doc.Ditta()});
    bool rossa = false, gialla = false, verde = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString area = T(rs, "Area").trimmed();
        rossa = rossa || area == QLatin1String("Area Rossa") || area == QLatin1String("Area Nera");
        gialla = gialla || area == QLatin1String("Area Gialla");
        verde = verde || area == QLatin1String("Area Verde");
        doc.Eventi();
    }
    doc.ScriviLog(riga);

    const QString segnalibro = QStringLiteral("book_fasce");
    bool scritto = false;
    // The first measures row of the module of that type.
    auto misure = [&](int tipo) {
        return doc.Leggi(QStringLiteral("SELECT MiprDes1, MiprDes2, MiprDes3 FROM MisurePrevenzione WHERE MiprDittaCod "
                                        "= ? AND MiprModulo = ? AND MiprTipo = ? ORDER BY MiprId"),
                         {doc.Ditta(), doc.Modulo(), tipo});
    };
    const struct {
        int tipo;
        const char* modello;
        NomeTabella scheda;
    } schede[] = {{2, "ar.dat", schedaRossa}, {1, "ag.dat", schedaGialla}};
    for (const auto& s : schede) {
        if (!(s.tipo == 2 ? rossa : gialla))
            continue;
        platform::db::Recordset m = misure(s.tipo);
        if (m.Eof())
            continue;
        scritto = true;
        if (!doc.ApriScheda(QString::fromLatin1(s.modello)))
            return;
        for (int i = 1; i <= 3; ++i)
            doc.ScriviCella(s.scheda, i, 2, T(m, i == 1 ? "MiprDes1" : i == 2 ? "MiprDes2"
                                                                              : "MiprDes3"));
        doc.InserisciScheda(segnalibro, 0);
    }
    if (verde) {
        platform::db::Recordset m = misure(0);
        if (!m.Eof()) {
            scritto = true;
            doc.Principale().Bookmarks(segnalibro).Select();
            doc.ScriviParagrafo(QStringLiteral("a titolo 3"), QStringLiteral("Area Verde"));
            doc.ScriviParagrafo(QStringLiteral("a"), T(m, "MiprDes1"));
        }
    }
    if (!scritto) {
        doc.Principale().Bookmarks(segnalibro).Select();
        doc.Selezione().InsertBreak();
    }
}

} // namespace companydocs
