/*
 * Ties the fields of a worker record to the columns of Lavoratori_Tavro and leaves the database
 * work to cRecord. The constructor registers the key, the columns and the descriptive field,
 * together with the texts shown for a missing record, a creation and a deletion. Copia duplicates
 * the worker along with the rows linked to it in four other tables.
 */
#include "company/cLavoratori.h"


namespace {
// Yes is written as 255: the database keeps any non-zero number as yes.
constexpr int Si = 255;
} // namespace

cLavoratori::cLavoratori()
    : cRecord(QStringLiteral("Lavoratori_Tavro"),
              {QStringLiteral("Lavoratore inesistente"), QStringLiteral("Confermi la creazione del lavoratore?"),
               QStringLiteral("Confermi la cancellazione del lavoratore selezionato?")})
{
    Chiave(LavoId, "LavoId", AutoNumero::Rileggi);
    Colonna(LavoDittaCod, "LavoDittaCod");
    Colonna(LavoAmbiId, "LavoAmbiId");
    Colonna(LavoRaso, "LavoRaso");
    Colonna(LavoMans, "LavoMans");
    Colonna(LavoNote, "LavoNote");
    // The extra argument Si marks a yes/no column and gives the number to write for yes; columns
    // without it hold ordinary values.
    Colonna(LavoPrimoSoccorso, "LavoPrimoSoccorso", Si);
    Colonna(LavoPrevIncendi, "LavoPrevIncendi", Si);
    Colonna(LavoMinTotMB, "LavoMinTotMB");
    Colonna(LavoA8MB, "LavoA8MB");
    Colonna(LavoMinTotCI, "LavoMinTotCI");
    Colonna(LavoA8CI, "LavoA8CI");
    // Flag and description of each further factor alternate in the table.
    for (int i = 1; i <= 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Elements count from 0 and column names from 1: i = 2 ties element 1 to LavoIntFattore2.
        // The joined name is a temporary that ends with the statement, so its pointer is valid
        // just for the call.
        Colonna(LavoIntFattore.Elemento(i - 1), ("LavoIntFattore" + n).constData(), Si);
        Colonna(LavoDesFattore.Elemento(i - 1), ("LavoDesFattore" + n).constData());
    }
    Colonna(LavoRischioChimico, "LavoRischioChimico");
    Colonna(LavoValRumore, "LavoValRumore");
    // Minutes, level and uncertainty of each day stand together.
    for (int i = 1; i <= 7; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The same shift applies to the seven days: i = 7 ties element 6 to LavoMinTot7, LavoLexD7
        // and LavoELexD7.
        Colonna(LavoMinTot.Elemento(i - 1), ("LavoMinTot" + n).constData());
        Colonna(LavoLexD.Elemento(i - 1), ("LavoLexD" + n).constData());
        Colonna(LavoELexD.Elemento(i - 1), ("LavoELexD" + n).constData());
    }
    Colonna(LavoLpeakMax.Valore(), "LavoLpeakMax");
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
    // The column is spelt with a capital P, unlike the field.
    Colonna(LavoDpiLpeak, "LavoDpiLPeak");
    Colonna(LavoTempoVdt, "LavoTempoVdt");
    Colonna(LavoRischioVdt, "LavoRischioVdt");
    Colonna(LavoAbpMB, "LavoAbpMB");
    Colonna(LavoAbpCI, "LavoAbpCI");
    Colonna(LavoPonteggio, "LavoPonteggio", Si);
    Colonna(LavoDemolizione, "LavoDemolizione", Si);
    Descrizione(LavoRaso);
}

void cLavoratori::Copia(const QString&, long& nuovaChiave)
{
    // Each entry gives a linked table, its column that names the worker, and its own key column,
    // in that order. All three are plain strings, so a swap would compile.
    nuovaChiave = CopiaConCollegate({
        {"Lavoratori_Sostanze", "LasoLavoId", "LasoId"},
        {"Lavoratori_Rumori", "SolaLavoId", "SolaId"},
        {"Lavoratori_Vibrazioni", "LaviLavoId", "LaviId"},
        {"Lavoratori_Postazioni_VDT", "LapvLavoId", "LapvId"},
    });
}
