/*
 * Ties a worker's members, including the exposure summaries kept on his row, to their columns and
 * sets the rules for copying him. The constructor makes every binding, and the base class uses
 * them to read and write the row. Copia names the four tables whose rows follow the worker and
 * leaves the copying to the base. CopiaImpossibile refuses when the base does or when the worker's
 * company is gone.
 */
#include "company/dati/cLavoratori.h"

#include "core/ModClassi.h"

namespace {
// Yes is written as 255: the database keeps any non-zero number as yes.
constexpr int Si = 255;
} // namespace

cLavoratori::cLavoratori()
    : cRecord(QStringLiteral("Lavoratori_Tavro"),
              {QStringLiteral("Lavoratore inesistente"), QStringLiteral("Confermi la creazione del lavoratore?"),
               QStringLiteral("Confermi la cancellazione del lavoratore selezionato?")})
{
    // Rileggi asks for the new autonumber to be read back after an insert, so that LavoId then
    // names the row just created.
    Chiave(LavoId, "LavoId", AutoNumero::Rileggi);
    Colonna(LavoDittaCod, "LavoDittaCod");
    Colonna(LavoAmbiId, "LavoAmbiId");
    Colonna(LavoRaso, "LavoRaso");
    Colonna(LavoMans, "LavoMans");
    Colonna(LavoNote, "LavoNote");
    // Flags are bound with the number that stands for yes; the numeric and text columns take no
    // such argument.
    Colonna(LavoPrimoSoccorso, "LavoPrimoSoccorso", Si);
    Colonna(LavoPrevIncendi, "LavoPrevIncendi", Si);
    Colonna(LavoMinTotMB, "LavoMinTotMB");
    Colonna(LavoA8MB, "LavoA8MB");
    Colonna(LavoMinTotCI, "LavoMinTotCI");
    Colonna(LavoA8CI, "LavoA8CI");
    // Flag and description of each further factor alternate in the table.
    // (Names are written out: a worker is built for every recomputation.)
    static constexpr const char* intFattore[] = {"LavoIntFattore1", "LavoIntFattore2", "LavoIntFattore3"};
    static constexpr const char* desFattore[] = {"LavoDesFattore1", "LavoDesFattore2", "LavoDesFattore3"};
    // Elemento counts from 0 although the member's own index runs from 1 to 3: i = 0 binds the
    // first flag to LavoIntFattore1 and the first text to LavoDesFattore1. The name arrays must
    // keep that order, or a flag would go with another factor's description.
    for (int i = 0; i < 3; ++i) {
        Colonna(LavoIntFattore.Elemento(i), intFattore[i], Si);
        Colonna(LavoDesFattore.Elemento(i), desFattore[i]);
    }
    Colonna(LavoRischioChimico, "LavoRischioChimico");
    Colonna(LavoValRumore, "LavoValRumore");
    // Minutes, level and uncertainty of each day stand together.
    static constexpr const char* minTot[] = {"LavoMinTot1", "LavoMinTot2", "LavoMinTot3", "LavoMinTot4",
                                             "LavoMinTot5", "LavoMinTot6", "LavoMinTot7"};
    static constexpr const char* lexD[] = {"LavoLexD1", "LavoLexD2", "LavoLexD3", "LavoLexD4",
                                           "LavoLexD5", "LavoLexD6", "LavoLexD7"};
    static constexpr const char* eLexD[] = {"LavoELexD1", "LavoELexD2", "LavoELexD3", "LavoELexD4",
                                            "LavoELexD5", "LavoELexD6", "LavoELexD7"};
    // Same shift as above: i = 6 binds the last elements to LavoMinTot7, LavoLexD7 and LavoELexD7.
    // The three arrays need seven names each, since the loop reads all of them with one index.
    for (int i = 0; i < 7; ++i) {
        Colonna(LavoMinTot.Elemento(i), minTot[i]);
        Colonna(LavoLexD.Elemento(i), lexD[i]);
        Colonna(LavoELexD.Elemento(i), eLexD[i]);
    }
    Colonna(LavoLpeakMax, "LavoLpeakMax");
    Colonna(LavoLexw, "LavoLexw");
    Colonna(LavoELexw, "LavoELexw");
    Colonna(LavoRumoVibra, "LavoRumoVibra", Si);
    Colonna(LavoDesRumoVibra, "LavoDesRumoVibra");
    Colonna(LavoRumoOto, "LavoRumoOto", Si);
    Colonna(LavoDesRumoOto, "LavoDesRumoOto");
    Colonna(LavoSegnali, "LavoSegnali", Si);
    Colonna(LavoDesSegnali, "LavoDesSegnali");
    Colonna(LavoDpiId, "LavoDpiId");
    Colonna(LavoDpiLex, "LavoDpiLex");
    // The column spells LPeak with a capital P, unlike the member.
    Colonna(LavoDpiLpeak, "LavoDpiLPeak");
    Colonna(LavoTempoVdt, "LavoTempoVdt");
    Colonna(LavoRischioVdt, "LavoRischioVdt");
    Colonna(LavoAbpMB, "LavoAbpMB");
    Colonna(LavoAbpCI, "LavoAbpCI");
    Colonna(LavoPonteggio, "LavoPonteggio", Si);
    Colonna(LavoDemolizione, "LavoDemolizione", Si);
    // Marks the name as the record's description, the text that gets "Copia di " in front when the
    // worker is copied.
    Descrizione(LavoRaso);
}

void cLavoratori::Copia(const QString&, long& nuovaChiave)
{
    // Each entry gives a linked table, its column holding the worker's key and its own key column.
    // A new table with rows per worker must be added here, or copies will lack those rows.
    nuovaChiave = CopiaConCollegate({
        {"Lavoratori_Sostanze", "LasoLavoId", "LasoId"},
        {"Lavoratori_Rumori", "SolaLavoId", "SolaId"},
        {"Lavoratori_Vibrazioni", "LaviLavoId", "LaviId"},
        {"Lavoratori_Postazioni_VDT", "LapvLavoId", "LapvId"},
    });
}

QString cLavoratori::CopiaImpossibile(qint32 sorgente) const
{
    // The base's reason, when there is one, ends the check before the company is queried.
    const QString motivo = cRecord::CopiaImpossibile(sorgente);
    if (!motivo.isEmpty()) return motivo;
    // Uses the company code held in the object, so the worker must be loaded first. The code is a
    // number and needs no quotes in the statement. A count of 0 means that the company has been
    // deleted.
    if (ModClassi::Connessione().Execute(QStringLiteral("SELECT Count(*) FROM Aziende WHERE DittaCod = ") +
                                         QString::number(LavoDittaCod))
            .Fields(0)
            .toLongLong() == 0)
        return QStringLiteral("L'azienda del lavoratore non esiste più: la copia non è stata fatta");
    return QString();
}
