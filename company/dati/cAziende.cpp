/*
 * Keeps a company and the revisions of one of its modules together: they are loaded, saved and
 * deleted in the same operations. The base class handles the company row, while the statements for
 * the revision rows come from RevisioniDocumento and are handed to it as extra SQL. RigheRevisioni
 * links the two by giving the key of those rows, DittaCod with ReviModulo. The caller must
 * therefore set ReviModulo before loading or saving.
 */
#include "company/dati/cAziende.h"

#include "company/dati/Revisioni.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"

#include <QDate>
#include <limits>
#include <optional>

cAziende::cAziende()
    : cRecord(QStringLiteral("Aziende"), {QStringLiteral("Azienda inesistente"),
                                          QStringLiteral("Confermi la creazione dell'azienda?"),
                                          QStringLiteral("Confermi la cancellazione dell'azienda selezionata?")})
{
    // Bound without an AutoNumero mode: the code must be in DittaCod before Inserisci, and
    // NuovoCodice supplies one.
    Chiave(DittaCod, "DittaCod");
    Colonna(DittaRaso, "DittaRaso");
    Colonna(DittaInd, "DittaInd");
    Colonna(DittaComuCod, "DittaComuCod");
    Colonna(DittaCap, "DittaCap");
    Colonna(DittaCitta, "DittaCitta");
    Colonna(DittaProv, "DittaProv");
    Colonna(DittaPiva, "DittaPiva");
    Colonna(DittaIndOper, "DittaIndOper");
    Colonna(DittaComuCodOper, "DittaComuCodOper");
    Colonna(DittaCapOper, "DittaCapOper");
    Colonna(DittaCittaOper, "DittaCittaOper");
    Colonna(DittaProvOper, "DittaProvOper");
    Colonna(DittaCofi, "DittaCofi");
    Colonna(DittaRapprLegale, "DittaRapprLegale");
    Colonna(DittaAttivita, "DittaAttivita");
    Colonna(DittaDesAttivita, "DittaDesAttivita");
    Colonna(DittaRespServPrev, "DittaRespServPrev");
    Colonna(DittaMedico, "DittaMedico");
    Colonna(DittaRespLavSic, "DittaRespLavSic");
    Colonna(DittaStruIdRu, "DittaStruIdRu");
    Colonna(DittaPersQualifRu, "DittaPersQualifRu");
    Colonna(DittaLuogoMisureRu, "DittaLuogoMisureRu");
    Colonna(DittaDataMisureRu, "DittaDataMisureRu", Tipo::Data);
    Colonna(DittaErrStruRu, "DittaErrStruRu");
    Colonna(DittaStruIdVi, "DittaStruIdVi");
    Colonna(DittaPersQualifVi, "DittaPersQualifVi");
    Colonna(DittaLuogoMisureVi, "DittaLuogoMisureVi");
    Colonna(DittaDataMisureVi, "DittaDataMisureVi", Tipo::Data);
    Colonna(DittaTelFax, "DittaTelFax");
    Colonna(DittaDirTecnico, "DittaDirTecnico");
    Colonna(DittaCapocantiere, "DittaCapocantiere");
}

void cAziende::CaricaCampi(platform::db::Recordset& rs)
{
    if (rs.Eof()) {
        // A new company starts from no revisions of any module.
        AzzeraCampi();
        // The module is zeroed here as well, so after a load that found no row the caller must set
        // it again before saving revisions.
        ReviModulo = 0;
        SvuotaRevisioni();
        return;
    }
    cRecord::CaricaCampi(rs);
    // Must follow the base's load: the revisions are looked up by DittaCod, which has only now
    // been filled from the row.
    LeggiRevisioni();
}

cAziende::ChiaveRevisioni cAziende::RigheRevisioni() const
{
    return {QStringLiteral("Revisioni_Tavro"),
            {{QStringLiteral("ReviDittaCod"), DittaCod}, {QStringLiteral("ReviModulo"), ReviModulo}}};
}

// Deletion comes first in the joined statements, so the slots held in memory replace the stored
// ones; in the opposite order the rows just inserted would be deleted. Aggiorna relies on the same
// order.
void cAziende::Inserisci() { InserisciConRighe(SqlEliminaRevisioni() + SqlInserisciRevisioni()); }

void cAziende::Aggiorna(const QString& chiave, const QString& utente)
{
    AggiornaConRighe(chiave, utente, SqlEliminaRevisioni() + SqlInserisciRevisioni());
}

void cAziende::EliminaRecord(const QString& chiave, const QString& utente, int conferma)
{
    EliminaConRighe(chiave, utente, conferma, SqlEliminaRevisioni());
}

void cAziende::Salva(const QString& chiave, const QString& utente)
{
    // Any state other than tipoTrovato leads to an insert, so the object must still carry the
    // outcome of its load when it is saved.
    if (TipoOper == ModClassi::tipoTrovato)
        Aggiorna(chiave, utente);
    else
        Inserisci();
}

void cAziende::Pulisci()
{
    cRecord::Pulisci();
    // The module and the revisions are not bound with Colonna, so they are cleared here by hand.
    ReviModulo = 0;
    SvuotaRevisioni();
}

bool cAziende::ControllaDati() { return ControllaDatiDocumento(DittaRaso, MotivoDiSpazi::Rifiutato); }

qint32 cAziende::NuovoCodice()
{
    const QString sql = QStringLiteral("Select TOP 1 DittaCod From ") + NomeTabella() + QStringLiteral(" Order by DittaCod Desc ");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        if (rs.Eof()) return 1;
        // Added in 64 bits so that the highest code cannot overflow: 41 gives 42, while 2147483647
        // gives 2147483648, which does not fit and becomes 0. Callers must take 0 as "no code",
        // the same answer as for a database error. The number is not reserved until the company is
        // inserted.
        const qint64 n = qint64(modFunzioni::ValoreVal(rs.Fields(0))) + 1;
        return n > std::numeric_limits<qint32>::max() ? 0 : qint32(n);
    } catch (const platform::Errore&) {
        return 0;
    }
}
