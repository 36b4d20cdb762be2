// The sheets per environment of the fire-risk document (module 8) and of the
// emergency plan (module 9): characteristics (both) and preventive measures
// (module 8), with the texts the company keeps for the document's module.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

namespace companydocs {

namespace {

// A kind of environment sheet. Row 1 of its table takes "n - name"; the
// characteristics add the activities in row 2; then rows take the texts
// MiprDes<primoTesto>... in order.
struct SchedaAmbiente {
    const char* log;
    const char* modello;
    const char* segnalibro;
    bool attivita;
    int primoTesto, testi;
};
constexpr SchedaAmbiente Caratteristiche{" Compilazione caratteristiche degli ambienti .....", "amca.dat",
                                         "tab_ambicaratter", true, 1, 8};
constexpr SchedaAmbiente MisurePreventive{" Compilazione misure preventive .....", "mis.dat", "book_Misure", false, 9, 6};

// One sheet per environment in key order, numbered from 1, above the
// bookmark, in the sheet template's table `scheda`. An environment without
// texts for this module keeps the template's rows, which say that nothing
// was entered; so does a text left empty.
void SchedeAmbienti(Documento& doc, const SchedaAmbiente& tipo, NomeTabella scheda)
{
    doc.ScriviLog(QString::fromUtf8(tipo.log));
    const QString modello = QString::fromLatin1(tipo.modello);
    if (!doc.EsisteModello(modello))
        return;
    platform::db::Recordset ambienti = doc.Leggi(
        QStringLiteral("SELECT AmbiId, AmbiDes, AmbiAtt FROM Ambienti WHERE AmbiDittaCod = ? ORDER BY AmbiId"),
        {doc.Ditta()});
    SerieSchede schede(doc, modello, QString::fromLatin1(tipo.segnalibro));
    for (int n = 1; !ambienti.Eof(); ambienti.MoveNext(), ++n) {
        if (!schede.Apri())
            return;
        doc.ScriviCella(scheda, 1, 2, QString::number(n) + QStringLiteral(" - ") + T(ambienti, "AmbiDes"));
        int riga = 2;
        if (tipo.attivita)
            doc.ScriviCella(scheda, riga++, 2, T(ambienti, "AmbiAtt"));
        // The first row of texts kept for this environment and module.
        platform::db::Recordset testi =
            doc.Leggi(QStringLiteral("SELECT * FROM MisurePrevenzione WHERE MiprModulo = ? AND MiprDittaCod = ? AND "
                                     "MiprAmbiId = ? ORDER BY MiprId"),
                      {doc.Modulo(), doc.Ditta(), ambienti.Fields(QStringLiteral("AmbiId"))});
        if (!testi.Eof())
            for (int k = 0; k < tipo.testi; ++k)
                doc.ScriviCella(scheda, riga + k, 2,
                                DatoInserito(T(testi, QStringLiteral("MiprDes%1").arg(tipo.primoTesto + k))));
        schede.Inserisci();
    }
    schede.Chiudi();
}

} // namespace

void CompilaCaratteristicheAmbienti(Documento& doc, NomeTabella scheda) { SchedeAmbienti(doc, Caratteristiche, scheda); }

void CompilaMisurePreventive(Documento& doc) { SchedeAmbienti(doc, MisurePreventive, tabelle::m08_mis::scheda); }

} // namespace companydocs
