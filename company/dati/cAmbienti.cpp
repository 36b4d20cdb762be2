/*
 * Ties the members of an environment to their columns and sets the rules for copying one. The
 * constructor makes the bindings through which the base class works on the row, and Copia leaves
 * the work to the base, naming the table whose rows must follow the environment. CopiaImpossibile
 * adds the check on the company to the base's own.
 */
#include "company/dati/cAmbienti.h"

#include "core/ModClassi.h"

namespace {
constexpr int Si = 255; // any non-zero number is kept as yes
} // namespace

cAmbienti::cAmbienti()
    : cRecord(QStringLiteral("Ambienti"), {QStringLiteral("Ambiente inesistente"),
                                           QStringLiteral("Confermi la creazione dell'ambiente?"),
                                           QStringLiteral("Confermi la cancellazione dell'ambiente selezionato?")})
{
    Chiave(AmbiId, "AmbiId", AutoNumero::Rileggi);
    Colonna(AmbiDittaCod, "AmbiDittaCod");
    Colonna(AmbiDes, "AmbiDes");
    Colonna(AmbiAtt, "AmbiAtt");
    // The order of the names fixes the index: AmbiRischio position 3 is AmbiIncendio, as
    // cFattoriRischio::DesRischio(3) is the fire entry. Moving a name would put a flag under
    // another risk type.
    Colonne(AmbiRischio,
            {"AmbiStruttura", "AmbiMacchine", "AmbiImpElet", "AmbiIncendio", "AmbiAgenChim", "AmbiAgenFisi",
             "AmbiAgenBiol", "AmbiAgenCanc", "AmbiOrgaLavo", "AmbiFattPsic", "AmbiFattErgo"},
            Si);
    Colonna(AmbiInfiamma, "AmbiInfiamma");
    Colonna(AmbiSvilInc, "AmbiSvilInc");
    Colonna(AmbiPropInc, "AmbiPropInc");
    Colonna(AmbiLivRisInc, "AmbiLivRisInc");
    Descrizione(AmbiDes);
}

qint16 cAmbienti::IndLivRischio(const QString& testo)
{
    int v = 0;
    // Only the first character counts: "2 - ..." gives v = 2 and the answer 1. Empty text, a
    // letter or "0" leaves v at 0, hence -1, and "7" fails v < 4, hence -1 too.
    if (!testo.isEmpty() && testo.at(0) >= u'0' && testo.at(0) <= u'9') v = testo.at(0).unicode() - u'0';
    return qint16(v < 4 ? v - 1 : -1);
}

void cAmbienti::Copia(const QString&, long& nuovaChiave)
{
    // Linked table, its column holding the environment's key, and its own key column.
    nuovaChiave = CopiaConCollegate({{"Fattori_Rischio", "FariAmbiId", "FariId"}});
}

QString cAmbienti::CopiaImpossibile(qint32 sorgente) const
{
    // The base's reason comes first and is passed on unchanged; an empty string means that the
    // copy may go ahead.
    const QString motivo = cRecord::CopiaImpossibile(sorgente);
    if (!motivo.isEmpty()) return motivo;
    if (ModClassi::Connessione().Execute(QStringLiteral("SELECT Count(*) FROM Aziende WHERE DittaCod = ") +
                                         QString::number(AmbiDittaCod))
            .Fields(0)
            .toLongLong() == 0)
        return QStringLiteral("L'azienda del ambiente non esiste più: la copia non è stata fatta");
    return QString();
}
