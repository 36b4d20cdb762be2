/*
 * Maps a worker's evaluation onto the 81 columns of Lavoratori_MMC and adapts the general record
 * to a key that the caller supplies. The constructor's column order matters twice: the insert
 * follows it, and TestoUpdate picks columns by their position in it. Aggiorna and TestoUpdate work
 * together through two private members that carry the row's own id past the base update. Loading,
 * clearing and copying share AzzeraCampi, which gives the unset choices -1 instead of 0.
 */
#include "ergonomics/dati/cMMCLavoratori.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"

// Only assignment rounds; a loaded row reaches the whole number directly through Valore(), the
// member registered as the column.
DurataOcra& DurataOcra::operator=(double v)
{
    valore_ = modFunzioni::Intero<qint16>(v);
    return *this;
}

cMMCLavoratori::cMMCLavoratori()
    : cRecord(QStringLiteral("Lavoratori_MMC"), {QStringLiteral("Valutazione MMC inesistente"),
                                                 QStringLiteral("Confermi la creazione della valutazione MMC?"),
                                                 QStringLiteral("Confermi la cancellazione della valutazione MMC?")})
{
    // Table order, which is the order of the insert.
    Chiave(LammLavoId, "LammLavoId");
    Colonna(LammDittaCod, "LammDittaCod");
    Colonna(LammSessoEta, "LammSessoEta");
    Colonna(LammAltezza, "LammAltezza");
    Colonna(LammDislocaVert, "LammDislocaVert");
    Colonna(LammDistOrizz, "LammDistOrizz");
    Colonna(LammAngolo, "LammAngolo");
    Colonna(LammGiudizio, "LammGiudizio");
    Colonna(LammNumGesti, "LammNumGesti");
    Colonna(LammFreqDurata, "LammFreqDurata");
    Colonna(LammFattPeso, "LammFattPeso");
    Colonna(LammFattAltezza, "LammFattAltezza");
    Colonna(LammFattDislocaVert, "LammFattDislocaVert");
    Colonna(LammFattDistOrizz, "LammFattDistOrizz");
    Colonna(LammFattAngolo, "LammFattAngolo");
    Colonna(LammFattGiudizio, "LammFattGiudizio");
    Colonna(LammFattFrequenza, "LammFattFrequenza");
    Colonna(LammPesoSollevato, "LammPesoSollevato");
    Colonna(LammPesoRaccNiosh, "LammPesoRaccNiosh");
    Colonna(LammIndiceNiosh, "LammIndiceNiosh");
    // One action after the other: its three choices, then (pushing and
    // pulling only) its six forces.
    static const char* const suffissi[] = {"S", "T", "P"};
    // Adds 21 columns: nine for pushing, nine for pulling and three for carrying. Elemento counts
    // from 0 while the action counts from 1, so i = 2 takes element 1 and the suffix T, as in
    // "LammDistanzaT".
    for (int i = 1; i <= 3; ++i) {
        const QByteArray s(suffissi[i - 1]);
        auto nome = [&](const char* base) { return QByteArray(base) + s; };
        Colonna(LammSessoMani.Elemento(i - 1), nome("LammSessoMani").constData());
        Colonna(LammDistanza.Elemento(i - 1), nome("LammDistanza").constData());
        Colonna(LammFrequenza.Elemento(i - 1), nome("LammFrequenza").constData());
        // Carrying stops here, as the force members have just two elements.
        if (i > 2) continue;
        Colonna(LammFiApplicata.Elemento(i - 1), nome("LammFiApplicata").constData());
        Colonna(LammFmApplicata.Elemento(i - 1), nome("LammFmApplicata").constData());
        Colonna(LammFiRaccomandata.Elemento(i - 1), nome("LammFiRaccomandata").constData());
        Colonna(LammFmRaccomandata.Elemento(i - 1), nome("LammFmRaccomandata").constData());
        Colonna(LammFiIndRischio.Elemento(i - 1), nome("LammFiIndRischio").constData());
        Colonna(LammFmIndRischio.Elemento(i - 1), nome("LammFmIndRischio").constData());
    }
    Colonna(LammPesoTrasportato, "LammPesoTrasportato");
    Colonna(LammPesoRaccomandato, "LammPesoRaccomandato");
    Colonna(LammPesoIndRischio, "LammPesoIndRischio");
    Colonna(LammIndiceMaxSnook, "LammIndiceMaxSnook");
    Colonna(LammAreaNiosh, "LammAreaNiosh");
    Colonna(LammAreaSnook, "LammAreaSnook");
    Colonna(LammAreaOcra, "LammAreaOcra");
    Colonna(LammOcraValore, "LammOcraValore");
    Colonna(LammOcraDurataLavori.Valore(), "LammOcraDurataLavori");
    Colonna(LammOcraFattMoltiplica, "LammOcraFattMoltiplica");
    Colonna(LammIndiceOcra, "LammIndiceOcra");
    Colonna(LammOcraAttivita, "LammOcraAttivita");
    // The names pair with the elements by position: the first belongs to LammIndSchede(1), the
    // last to LammIndSchede(16). Swapping two names would swap the stored answers.
    Colonne(LammIndSchede,
            {"LammOcraRecupero", "LammOcraFrequenza", "LammOcraForzaA", "LammOcraForzaB", "LammOcraForzaC",
             "LammOcraPosturaA", "LammOcraPosturaB", "LammOcraPosturaC", "LammOcraPosturaD", "LammOcraPosturaE",
             "LammOcraComplementA", "LammOcraComplementB", "LammOcraIndForzaA", "LammOcraIndForzaB",
             "LammOcraIndForzaC", "LammOcraIndPostura"});
    Colonne(LammValSchede,
            {"LammOcraValRecupero", "LammOcraValFrequenza", "LammOcraValForzaA", "LammOcraValForzaB",
             "LammOcraValForzaC", "LammOcraValPosturaA", "LammOcraValPosturaB", "LammOcraValPosturaC",
             "LammOcraValPosturaD", "LammOcraValPosturaE", "LammOcraValComplementA", "LammOcraValComplementB"});
    // 20 up to the lifting index, 21 by action, 7 for carrying and areas, 5 totals, 16 answers and
    // 12 scores. A column added or removed also shifts the positions used in TestoUpdate.
    Q_ASSERT(Colonne().size() == 81);
}

void cMMCLavoratori::Aggiorna(const QString& chiave, const QString& utente)
{
    // Saved before the base update puts the key in LammLavoId. With key "12" and a member of 15,
    // the row found under 12 is written with id 15.
    idPrimaDiAggiorna_ = LammLavoId;
    inAggiorna_ = true;
    cRecord::Aggiorna(chiave, utente);
    inAggiorna_ = false;
}

void cMMCLavoratori::EliminaRecord(const QString& chiave, const QString& utente, int conferma)
{
    // Without a confirmation to ask, a missing row is concluded as a successful deletion. With
    // confirmation 1 the base class handles the missing row itself.
    if (conferma != 1 && !RecordTrovato(chiave)) {
        ConcludiOperazione(ModClassi::tipoCancellato, ModClassi::statoOk);
        return;
    }
    cRecord::EliminaRecord(chiave, utente, conferma);
}

QString cMMCLavoratori::TestoUpdate(const QString& where) const
{
    // Positions in the column list (table order), in the order of the update:
    // company, key, lifting (3-20), push/pull/carry (21-41), carrying and
    // areas (42-48), answers and scores (54-81), check-list totals (49-53).
    static const std::vector<int> ordine = [] {
        // Positions count from 0 here, one less than in the description above: {1, 0} puts the
        // company before the key. The list is built once and must name each of the 81 columns a
        // single time.
        std::vector<int> o{1, 0};
        for (int i = 2; i <= 47; ++i) o.push_back(i);
        for (int i = 53; i <= 80; ++i) o.push_back(i);
        for (int i = 48; i <= 52; ++i) o.push_back(i);
        return o;
    }();
    const auto& colonne = Colonne();
    QStringList set;
    for (int i : ordine) {
        const Col& c = colonne[size_t(i)];
        // Only the key needs this choice: during Aggiorna the member may already hold the key of
        // the where clause, so the saved id is written instead.
        const QString valore =
            i == 0 ? QString::number(inAggiorna_ ? idPrimaDiAggiorna_ : LammLavoId) : ValoreSQL(c);
        set << c.nome + QStringLiteral(" = ") + valore;
    }
    return QStringLiteral("UPDATE ") + NomeTabella() + QStringLiteral(" SET ") + set.join(QStringLiteral(", ")) +
           where;
}

void cMMCLavoratori::CaricaCampi(platform::db::Recordset& rs)
{
    if (rs.Eof()) {
        AzzeraCampi();
        CopiaStato();
        return;
    }
    // The base load comes first, since the duration read after it replaces the value it stored.
    cRecord::CaricaCampi(rs);
    // Whole minutes, read as the number the text begins with.
    LammFreqDurata = modFunzioni::ValoreVal(rs.Fields(QStringLiteral("LammFreqDurata")));
    CopiaStato();
}

void cMMCLavoratori::Reimposta()
{
    LammLavoId = 0;
    AzzeraCampi();
    // No operation is pending on the cleared record, so an earlier "found" does not survive.
    TipoOper = ModClassi::tipoNessuna;
}

void cMMCLavoratori::AzzeraCampi()
{
    // Numbers 0 and texts empty, then the values that mean "no choice".
    for (const Col& c : Colonne()) std::visit([](auto* p) { *p = {}; }, c.p);
    LammSessoEta = -1;
    LammGiudizio = -1;
    for (int i = 1; i <= 3; ++i) {
        LammSessoMani(i) = -1;
        LammDistanza(i) = -1;
        LammFrequenza(i) = -1;
    }
    LammOcraAttivita = QStringLiteral("0");
}

int cMMCLavoratori::CopiaValutazione(const qint32& lavoIdOrigine, const qint32& lavoIdDestinazione)
{
    // Nothing to copy: a cleared row would pass for an evaluation.
    if (!Leggi(QString::number(lavoIdOrigine), 0)) return StatoOper();
    // Only the key changes; the other columns, the company code included, go to the new row as
    // read from the source.
    LammLavoId = lavoIdDestinazione;
    Inserisci();
    return StatoOper();
}
