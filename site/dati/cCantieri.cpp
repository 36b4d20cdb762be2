/*
 * Ties the fields of a site record to the columns of table Cantieri and keeps the site's revision
 * rows in step with the row. The constructor pairs fields and columns for the base class, which
 * does the reading and writing. A load takes the principal from the row just read and then fetches
 * the matching revisions; save and delete hand the base class the revision statements to run with
 * the row's own. Salva chooses between insert and update by the state of the record.
 */
#include "site/dati/cCantieri.h"

#include "company/dati/Revisioni.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"

#include <QDate>
#include <limits>
#include <optional>

cCantieri::cCantieri()
    : cRecord(QStringLiteral("Cantieri"), {QStringLiteral("Cantiere inesistente"),
                                           QStringLiteral("Confermi la creazione del cantiere?"),
                                           QStringLiteral("Confermi la cancellazione del cantiere selezionato?")})
{
    Chiave(CantCod, "CantCod");
    Colonna(CantRaso, "CantRaso");
    Colonna(CantInd, "CantInd");
    Colonna(CantComuCod, "CantComuCod");
    Colonna(CantCap, "CantCap");
    Colonna(CantCitta, "CantCitta");
    Colonna(CantProv, "CantProv");
    Colonna(CantCommitt, "CantCommitt");
    Colonna(CantDesAttivita, "CantDesAttivita");
    Colonna(CantDirLavori, "CantDirLavori");
    Colonna(CantRespLav, "CantRespLav");
    Colonna(CantCoordProg, "CantCoordProg");
    Colonna(CantCoordEsec, "CantCoordEsec");
    Colonna(CantMaxLavPresunti, "CantMaxLavPresunti");
    Colonna(CantImpLavori, "CantImpLavori");
    Colonna(CantImpLavoriSic, "CantImpLavoriSic");
    Colonna(CantEntUomoGiorni, "CantEntUomoGiorni");
    // Tipo::Data marks the four columns whose text fields hold a date; the other text fields are
    // plain text.
    Colonna(CantDataIniLav, "CantDataIniLav", Tipo::Data);
    Colonna(CantDataFineLav, "CantDataFineLav", Tipo::Data);
    Colonna(CantGiorniCantiere, "CantGiorniCantiere");
    Colonna(CantDesColl, "CantDesColl");
    Colonna(CantDesArea, "CantDesArea");
    Colonna(CantDesOpere, "CantDesOpere");
    Colonna(CantDesRischi, "CantDesRischi");
    Colonna(CantDesRelaInte, "CantDesRelaInte");
    Colonna(CantDesLavAppalto, "CantDesLavAppalto");
    Colonna(CantImprPrinc, "CantImprPrinc");
    Colonna(CantDataIniLavDuvri, "CantDataIniLavDuvri", Tipo::Data);
    Colonna(CantDataFineLavDuvri, "CantDataFineLavDuvri", Tipo::Data);
    Colonna(CantGiorniCantiereDuvri, "CantGiorniCantiereDuvri");
}

void cCantieri::CaricaCampi(platform::db::Recordset& rs)
{
    cRecord::CaricaCampi(rs); // no row: the columns cleared
    // Without a row the principal and the revisions already held are left as they are.
    if (rs.Eof()) return;
    // Must come before LeggiRevisioni: RigheRevisioni builds its key from ReviImprPrinc, and the
    // old value would point at another principal's set.
    ReviImprPrinc = CantImprPrinc;
    LeggiRevisioni();
}

cCantieri::ChiaveRevisioni cCantieri::RigheRevisioni() const
{
    // One set is told from another by these three values together, so the same site has separate
    // revisions in module 2 and in module 10.
    return {QStringLiteral("Revisioni"),
            {{QStringLiteral("ReviModulo"), ReviModulo},
             {QStringLiteral("ReviCantCod"), CantCod},
             {QStringLiteral("ReviImprPrinc"), ReviImprPrinc}}};
}

// The delete goes first, so that the rows written next stay; the same pair of statements serves a
// set already stored and one with no row yet.
void cCantieri::Inserisci() { InserisciConRighe(SqlEliminaRevisioni() + SqlInserisciRevisioni()); }

void cCantieri::Aggiorna(const QString& chiave, const QString& utente)
{
    AggiornaConRighe(chiave, utente, SqlEliminaRevisioni() + SqlInserisciRevisioni());
}

void cCantieri::EliminaRecord(const QString& chiave, const QString& utente, int conferma)
{
    EliminaConRighe(chiave, utente, conferma, SqlEliminaRevisioni());
}

void cCantieri::Salva(const QString& chiave, const QString& utente)
{
    // A record found in the table is updated; one in another state is inserted.
    if (TipoOper == ModClassi::tipoTrovato)
        Aggiorna(chiave, utente);
    else
        Inserisci();
}

void cCantieri::Pulisci() { cRecord::Pulisci(); }

bool cCantieri::ControllaDati() { return ControllaDatiDocumento(CantRaso, MotivoDiSpazi::Ammesso); }

qint32 cCantieri::NuovoCodice()
{
    const QString sql =
        QStringLiteral("Select TOP 1 CantCod From ") + NomeTabella() + QStringLiteral(" Order by CantCod Desc ");
    try {
        if (!ModClassi::ConnessioneAperta()) return 0;
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        if (rs.Eof()) return 1;
        // The sum is made in 64 bits: a highest code of 41 gives 42, while 2147483647 gives
        // 2147483648, which no longer fits qint32 and is answered with 0. Gaps below the highest
        // code are not filled.
        const qint64 n = qint64(modFunzioni::ValoreVal(rs.Fields(0))) + 1;
        return n > std::numeric_limits<qint32>::max() ? 0 : qint32(n);
    } catch (const platform::Errore&) {
        return 0;
    }
}
