/*
 * Builds and runs the SQL that ties a company's workers and equipment to a site, and works out the
 * site's period from its activities. The two public association routines differ by one flag and
 * share one statement builder: a link row holds the item's id in the worker or the equipment
 * column and 0 in the other. The period routine reads two dates, counts the days, stores them in
 * the site row and then hands the same values to the window, if there is one. No error is caught
 * here, so a failing statement ends the routine before its later steps.
 */
#include "site/dati/ModTAVRO_Cantieri.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/regional/regional.h"
#include "site/dati/ICantiereAperto.h"

#include <QVariant>

namespace ModTAVRO {

namespace {

void Associa(qint32 cantiere, qint32 principale, qint32 impresa, qint32 id, int operazione, bool lavoratore)
{
    const QString n = QString::number(id);
    QString sql;
    if (operazione == AssociaAggiungi) {
        // Worker 7 of company 5 on site 3 under principal 2 gives VALUES (3,2,5,7,0); equipment 7
        // gives (3,2,5,0,7).
        sql = QStringLiteral("INSERT INTO Rel_Lavo_Attr(RelaCodCant, RelaImprPrinc, RelaImprSub, "
                             "RelaLavoId, RelaAttrId )  VALUES (") +
              QString::number(cantiere) + u',' + QString::number(principale) + u',' + QString::number(impresa) +
              (lavoratore ? u',' + n + QStringLiteral(",0) ") : QStringLiteral(",0,") + n + QStringLiteral(") "));
    } else if (operazione == AssociaElimina) {
        sql = QStringLiteral("DELETE * FROM Rel_Lavo_Attr Where RelaCodCant = ") + QString::number(cantiere) +
              QStringLiteral(" And RelaImprPrinc = ") + QString::number(principale) +
              QStringLiteral(" And RelaImprSub = ") + QString::number(impresa);
        // The test for 0 on the other column keeps a worker and a piece of equipment with the same
        // number apart.
        if (id != 0)
            sql += lavoratore ? QStringLiteral(" And RelaLavoId = ") + n + QStringLiteral(" And RelaAttrId = 0 ")
                              : QStringLiteral(" And RelaAttrId  = ") + n + QStringLiteral(" And RelaLavoId = 0 ");
    } else {
        // Leaves before Execute, which would otherwise be given an empty statement.
        return;
    }
    ModClassi::Connessione().Execute(sql);
}

// The first non-empty value of a one-column query, as regional text.
QString PrimaData(const QString& sql)
{
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
    // With no matching activity there is no row to read, so Eof is asked first and the empty text
    // stands for a missing date.
    return rs.Eof() ? QString() : modFunzioni::NullAStringa(rs.Fields(0));
}

} // namespace

void AssociaLavoratoriImpresa(qint32 cantiere, qint32 principale, qint32 impresa, qint32 lavoId, int operazione)
{
    Associa(cantiere, principale, impresa, lavoId, operazione, true);
}

void AssociaAttrezzatureImpresa(qint32 cantiere, qint32 principale, qint32 impresa, qint32 attrId, int operazione)
{
    Associa(cantiere, principale, impresa, attrId, operazione, false);
}

DateCantiere AggiornaDateCantiere(ICantiereAperto* finestra, qint32 cantiere, qint32 principale)
{
    // Undated activities are left out: one activity without a date must not
    // blank the period of all the others.
    const QString filtro = QStringLiteral(" Where AttiCantCod = ") + QString::number(cantiere) +
                           QStringLiteral(" And AttiImprPrinc = ") + QString::number(principale);
    DateCantiere d;
    d.inizio = PrimaData(QStringLiteral("Select Top 1 AttiDataIni FROM Attivita_di_cantiere") + filtro +
                         QStringLiteral(" And AttiDataIni Is Not Null Order by AttiDataIni "));
    d.fine = PrimaData(QStringLiteral("Select Top 1 AttiDatafine FROM Attivita_di_cantiere") + filtro +
                       QStringLiteral(" And AttiDataFine Is Not Null Order by AttiDataFine Desc "));
    const auto ini = platform::regional::TestoAData(d.inizio);
    const auto fine = platform::regional::TestoAData(d.fine);
    // With either date missing the days stay 0. From 1 to 10 March daysTo gives 9, and the + 1
    // counts both ends: 10.
    if (ini && fine) d.giorni = qint32(ini->date().daysTo(fine->date()) + 1);

    // One flag picks the target of all three columns, so the two schedules of a row are not mixed.
    const bool contratto = ModuloCorrente == 2;
    const QString sql =
        QStringLiteral("UPDATE Cantieri SET ") +
        (contratto ? QStringLiteral("CantDataIniLavDuvri = ") : QStringLiteral("CantDataIniLav = ")) +
        modFunzioni::DataSQL(d.inizio) +
        (contratto ? QStringLiteral(", CantDatafineLavDuvri = ") : QStringLiteral(", CantDatafineLav = ")) +
        modFunzioni::DataSQL(d.fine) +
        (contratto ? QStringLiteral(", CantGiorniCantiereDuvri = ") : QStringLiteral(", CantGiorniCantiere = ")) +
        QString::number(d.giorni) + QStringLiteral(" WHERE CantCod = ") + QString::number(cantiere);
    ModClassi::Connessione().Execute(sql);

    // Shown after the update: if that raises, the window does not show a period the table lacks.
    if (finestra) finestra->MostraPeriodo({d.inizio, d.fine, QString::number(d.giorni)});
    return d;
}

} // namespace ModTAVRO
