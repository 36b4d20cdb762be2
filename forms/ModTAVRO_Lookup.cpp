// The thirteen lookup lists.
#include "forms/ModTAVRO_Lookup.h"

#include "core/Globali.h"
#include "core/ModStaTabelle.h"
#include "core/modFunzioni.h"
#include "forms/ModSicurCant_interno.h"

#include <QStringList>
#include <cmath>

namespace ModTAVRO {

QString ChiaveExtra(const QString& multiKey, int indice)
{
    // Empty parts are kept, so positions stay fixed: "5;;7" gives "5", an empty string and "7",
    // and index 3 gives an empty string.
    const QStringList parti = multiKey.split(u';');
    return indice >= 0 && indice < parti.size() ? parti.at(indice) : QString();
}

namespace {

// The key's leading number, 0 when it begins with none.
qint64 NumeroChiave(const QString& chiave)
{
    const double n = ModSicurCant::interno::Val(chiave);
    // Converting a double outside the qint64 range is undefined, so infinities, NaN and huge
    // values become 0 first. The limit also lies below 2^53, where a double still holds every
    // whole number exactly.
    if (!std::isfinite(n) || std::fabs(n) > 9.0e15) return 0;
    // The fraction is cut, not rounded: 12.7 gives 12 and -3.9 gives -3.
    return qint64(std::trunc(n));
}

// The result is a plain whole number whatever the key holds, so it can be joined into a statement
// without quotes.
QString Numero(const QString& chiave) { return QString::number(NumeroChiave(chiave)); }

// An id list as the id-list routines give it, kept to whole numbers only.
QString ElencoId(const QString& ids)
{
    // Each part is parsed and written out again, so nothing but numbers passes: "3, x,7" becomes
    // "3,7".
    QStringList out;
    for (const QString& p : ids.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 v = p.trimmed().toLongLong(&ok);
        if (ok) out << QString::number(v);
    }
    // An empty list becomes "0" because "Not in ()" is not valid SQL.
    return out.isEmpty() ? QStringLiteral("0") : out.join(u',');
}

// Fills in the list it refers to, which must outlive it. Colonne comes first, since it discards
// earlier columns, and Formato and Nascosta index into what it made without a range check.
struct Costruttore {
    ElencoLookUp& e;
    // Sizes the columns and applies the defaults: left, general, visible;
    // column 0 custom "0", right-aligned.
    void Colonne(std::initializer_list<std::pair<const char*, const char*>> colonne)
    {
        e.Colonne.clear();
        for (const auto& [campo, intestazione] : colonne) {
            ColonnaLookUp c;
            c.Campo = QString::fromUtf8(campo);
            // The headers are UTF-8 literals with accented letters, such as "Città", hence
            // fromUtf8.
            c.Intestazione = QString::fromUtf8(intestazione);
            e.Colonne << c;
        }
        if (!e.Colonne.isEmpty()) {
            e.Colonne[0].TipoFormato = 1;
            e.Colonne[0].Formato = QStringLiteral("0");
            e.Colonne[0].Allineamento = 1;
        }
    }
    // Replaces the format and alignment of column i, counted from 0, including the defaults
    // Colonne gave to column 0.
    void Formato(int i, const char* formato, short allineamento)
    {
        e.Colonne[i].TipoFormato = 1;
        e.Colonne[i].Formato = QString::fromUtf8(formato);
        e.Colonne[i].Allineamento = allineamento;
    }
    // The column stays in the list and keeps its index; hiding column 0 therefore does not remove
    // the key.
    void Nascosta(int i) { e.Colonne[i].Visibile = false; }
};

} // namespace

ElencoLookUp DefinisciElencoLookup(const QString& tabella, const QString& multiKey)
{
    // At most one branch below fills this. A branch sets Filtro when the whole table's columns are
    // enough and Statement when a join, an exclusion or an order is needed; Filtro is joined
    // straight onto the table name, so it starts with a space.
    ElencoLookUp e;
    Costruttore c{e};
    const QString k0 = ChiaveExtra(multiKey, 0);
    const QString k1 = ChiaveExtra(multiKey, 1);
    const QString k2 = ChiaveExtra(multiKey, 2);
    // Tests the whole string, not its parts: ";" counts as keys given, and each missing number
    // then becomes 0.
    const bool conChiavi = !multiKey.isEmpty();

    if (tabella == QLatin1String("Aziende")) {
        e.Titolo = QStringLiteral("Elenco Aziende");
        c.Colonne({{"DittaCod", "Codice"}, {"DittaRaso", "Ragione sociale"}, {"DittaInd", "Indirizzo"}, {"DittaCitta", "Città"}});
    } else if (tabella == QLatin1String("Cantieri")) {
        e.Titolo = QStringLiteral("Elenco Cantieri");
        // The two sets differ only in which date fields they read. Both keep the dates at
        // positions 4 and 5, so the formats below serve either one.
        if (ModuloCorrente == 2)
            c.Colonne({{"CantCod", "Codice"}, {"CantRaso", "Denominazione"}, {"CantInd", "Indirizzo"}, {"CantCitta", "Città"}, {"CantDataIniLavDuvri", "Data Inizio Lavori"}, {"CantDataFineLavDuvri", "Data Fine Lavori"}});
        else
            c.Colonne({{"CantCod", "Codice"}, {"CantRaso", "Denominazione"}, {"CantInd", "Indirizzo"}, {"CantCitta", "Città"}, {"CantDataIniLav", "Data Inizio Lavori"}, {"CantDataFineLav", "Data Fine Lavori"}});
        c.Formato(4, "dd/MM/yyyy", 2);
        c.Formato(5, "dd/MM/yyyy", 2);
    } else if (tabella == QLatin1String("Strumenti")) {
        // Any kind other than "R" takes the vibrometer title and columns, even one whose filter
        // below lists no rows.
        const bool fonometro = k0 == QLatin1String("R");
        e.Titolo = fonometro ? QStringLiteral("Elenco Strumenti - Fonometri ")
                             : QStringLiteral("Elenco Strumenti - Vibrometro ");
        if (fonometro)
            c.Colonne({{"StruId", "Codice"}, {"StruFonoMarca", "Marca"}, {"StruFonoModello", "Modello"}, {"StruFonoMatricola", "Matricola"}, {"StruFonoDataTara", "Data taratura"}});
        else
            c.Colonne({{"StruId", "Codice"}, {"StruVibroMarca", "Marca"}, {"StruVibroModello", "Modello"}, {"StruVibroMatricola", "Matricola"}, {"StruVibroDataTara", "Data taratura"}});
        // The extra column must be appended after Colonne, which would clear it, and before
        // Formato, which needs index 5 to exist.
        if (ModuloCorrente == 4) {
            ColonnaLookUp errore;
            errore.Campo = QStringLiteral("StruErrore");
            errore.Intestazione = QStringLiteral("Errore");
            e.Colonne << errore;
            // The format's sections stand for positive, negative and zero values in that order, so
            // only a positive number is written out; the others show a dash.
            c.Formato(5, "#0.0;-;-", 2);
        }
        c.Nascosta(0);
        c.Formato(4, "dd/MM/yyyy", 2);
        // The kind reaches the statement only as one of its two letters;
        // another kind lists nothing.
        if (fonometro || k0 == QLatin1String("V"))
            e.Filtro = QStringLiteral(" Where StruTipo = '") + (fonometro ? u'R' : u'V') + QStringLiteral("' ");
        else
            e.Filtro = QStringLiteral(" Where 1 = 0 ");
    } else if (tabella == QLatin1String("Tipologie_Sorg_Vibra")) {
        e.Titolo = QStringLiteral("Elenco Tipologie sorgenti vibrazioni");
        c.Colonne({{"TiviId", "Codice"}, {"TiviDes", "Descrizione"}});
    } else if (tabella == QLatin1String("SorgentiVibrazioni")) {
        e.Titolo = QStringLiteral("Elenco Sorgenti di vibrazioni ");
        c.Colonne({{"SoviId", "Codice"}, {"TiviDes", "Tipologia"}, {"SoviDes", "Marca - Modello"}, {"SoviAwMb", "A(w)sum"}, {"SoviAwCi", "A(w)max"}, {"SoviAbpMb", "Abp MB"}, {"SoviAbpCi", "Abp CI"}});
        c.Nascosta(0);
        for (int i = 3; i <= 6; ++i) c.Formato(i, "#0.00;-;-", 2);
        // The type's description comes from a joined table, so the statement is written in full.
        // The left join keeps sources whose type has no match.
        e.Statement = QStringLiteral("SELECT SoviId, TiviDes, SoviDes, SoviAwMb, SoviAwCi, SoviAbpMb, SoviAbpCi ") +
                      QStringLiteral(" FROM ") + QStringLiteral("SorgentiVibrazioni") +
                      QStringLiteral(" LEFT JOIN Tipologie_Sorg_Vibra ON SorgentiVibrazioni.SoviTiviId = "
                                     "Tipologie_Sorg_Vibra.TiviId");
        if (conChiavi && k0 == QLatin1String("T")) {
            // Every system: the owner's sources, and with a company code the
            // library's (company 0) as well.
            const QString ditta = Numero(k1);
            // "T;7" gives In (0, 7); "T;0" or "T" alone gives = 0, which avoids naming company 0
            // twice.
            e.Statement += ditta == QLatin1String("0")
                               ? QStringLiteral(" Where SoviDittaCod = 0")
                               : QStringLiteral(" Where SoviDittaCod In (0, ") + ditta + u')';
        } else if (conChiavi) {
            // "M;7" lists the SoviMB sources of company 7; any first key other than "M" or "T"
            // lists the SoviCI ones. Company 0 is not added here, and without keys there is no
            // Where at all.
            e.Statement += QStringLiteral(" Where ") +
                           (k0 == QLatin1String("M") ? QStringLiteral(" SoviMB = True ") : QStringLiteral(" SoviCI = True ")) +
                           QStringLiteral(" And SoviDittaCod = ") + Numero(k1);
        }
    } else if (tabella == QLatin1String("Dispositivi_Attenuazione_Rumore")) {
        e.Titolo = QStringLiteral("Elenco dispositivi di protezione per l'udito ");
        c.Colonne({{"DpiId", "Codice"}, {"DpiDes", "Descrizione"}, {"DpiH", "   H   "}, {"DpiM", "   M   "}, {"DpiL", "   L   "}, {"DpiSNR", "  SNR  "}});
        c.Nascosta(0);
        for (int i = 2; i <= 5; ++i) c.Formato(i, "#0.0;-;-", 2);
    } else if (tabella == QLatin1String("SorgentiRumore")) {
        e.Titolo = QStringLiteral("Elenco Sorgenti di rumore ");
        c.Colonne({{"SoruId", "Codice"}, {"SoruDes", "Descrizione"}, {"SoruLeq", "Leq"}, {"SoruELeq", "Eleq"}, {"SoruLpeak", "Lpeak"}});
        c.Nascosta(0);
        for (int i = 2; i <= 4; ++i) c.Formato(i, "#0.00;-;-", 2);
        // Without keys no filter is set and the sources of every company are listed. The same
        // holds for Postazioni_VDT below.
        if (conChiavi) e.Filtro = QStringLiteral(" Where SoruDittaCod = ") + Numero(k0);
    } else if (tabella == QLatin1String("Postazioni_VDT")) {
        e.Titolo = QStringLiteral("Elenco Postazioni VDT ");
        c.Colonne({{"VdtId", "Codice"}, {"VdtDes", "Descrizione"}, {"VdtAttivita", "Attività"}});
        c.Nascosta(0);
        if (conChiavi) e.Filtro = QStringLiteral(" Where VdtDittaCod = ") + Numero(k0);
    } else if (tabella == QLatin1String("MisurePrevenzioneProtezioneGen")) {
        e.Titolo = QStringLiteral("Elenco Misure di Prevenzione e Protezione ");
        c.Colonne({{"MippId", "Codice"}, {"MippDes", "Testo"}});
        c.Nascosta(0);
        // All three conditions apply together, and a missing key is searched as 0: "2;3" asks for
        // MippModulo 2, MippArea 3 and MippInd 0.
        if (conChiavi)
            e.Filtro = QStringLiteral(" Where MippModulo = ") + Numero(k0) + QStringLiteral(" And MippArea = ") +
                       Numero(k1) + QStringLiteral(" And MippInd = ") + Numero(k2);
    } else if (tabella == QLatin1String("Comuni")) {
        e.Titolo = QStringLiteral("Elenco Comuni");
        c.Colonne({{"ComuCod", "Codice"}, {"ComuDes", "Comune"}, {"ComuProv", "Prov."}, {"ComuPreTel", "Prefisso"}, {"ComuCap", "Cap"}, {"RegiDes", "Regione"}});
        // The code is text ("A001"): searched and handed back as text.
        e.Colonne[0].TipoFormato = 0;
        // Undoes the numeric format Colonne gives to column 0; its right alignment remains.
        e.Colonne[0].Formato.clear();
        // The right join keeps every row of COMUNI, also one whose region is not found; RegiDes is
        // then null.
        e.Statement = QStringLiteral(" Select * From Regioni RIGHT JOIN COMUNI ON Regioni.RegiCod = COMUNI.ComuReg ");
    } else if (tabella == QLatin1String("Attrezzature_Macchinari")) {
        e.Titolo = QStringLiteral("Elenco Macchine ed attrezzature");
        c.Colonne({{"AttrId", "Codice"}, {"AttrDes", "Macchinario"}});
        c.Nascosta(0);
        if (conChiavi) {
            // The ids returned for the three keys are left out of the list. With keys "1;2;7" and
            // ids "3,5" the statement asks for AttrDittaCod = 7 And AttrId Not in (3,5). Without
            // keys Statement stays empty and the whole table is shown.
            const QString ids = ElencoId(ModStaTabelle::ElencoAttrezzatureImpresa(
                long(NumeroChiave(k0)), long(NumeroChiave(k1)), long(NumeroChiave(k2))));
            e.Statement = QStringLiteral("Select AttrId, AttrDes ") + QStringLiteral(" FROM ") +
                          QStringLiteral("Attrezzature_Macchinari") + QStringLiteral(" Where AttrDittaCod = ") +
                          Numero(k2) + QStringLiteral(" And AttrId Not in (") + ids + u')' +
                          QStringLiteral(" Order by AttrId ");
        }
    } else if (tabella == QLatin1String("Lavoratori_Tavro")) {
        e.Titolo = QStringLiteral("Elenco Lavoratori");
        c.Colonne({{"LavoId", "Codice"}, {"LavoRaso", "Anagrafica"}, {"LavoMans", "Mansione"}});
        c.Nascosta(0);
        if (conChiavi) {
            // Same exclusion as for the machinery, on workers: the third key is also the company
            // the rows must belong to, and an empty id list excludes only id 0.
            const QString ids = ElencoId(ModStaTabelle::ElencoLavoratoriImpresa(
                long(NumeroChiave(k0)), long(NumeroChiave(k1)), long(NumeroChiave(k2))));
            e.Statement = QStringLiteral("Select LavoId, LavoRaso, LavoMans") + QStringLiteral(" FROM ") +
                          QStringLiteral("Lavoratori_Tavro") + QStringLiteral(" Where LavoDittaCod = ") + Numero(k2) +
                          QStringLiteral(" And LavoId Not in (") + ids + u')' + QStringLiteral(" Order by LavoId ");
        }
    } else if (tabella == QLatin1String("Fattori_Interferenze")) {
        e.Titolo = QStringLiteral("Elenco Fattori di rischio da interferenze");
        c.Colonne({{"FainId", "Codice"}, {"FainFattore", "Fattore di rischio"}, {"FainMisure", "Misure per eliminare / ridurre rischio"}, {"FainCosto", "Costi"}});
        c.Nascosta(0);
        // Negative and zero costs both show as 0; the trailing spaces keep the right-aligned
        // figures off the column's edge.
        c.Formato(3, "#,##0.00  ;0  ;0  ", 1);
        // Set whatever keys are given: only rows with FainCantCod 0 are listed.
        e.Filtro = QStringLiteral(" Where FainCantCod = 0");
    }
    return e;
}

} // namespace ModTAVRO
