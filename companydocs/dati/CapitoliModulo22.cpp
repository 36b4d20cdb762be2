// Module 22 (work-related stress): one results sheet and one prevention
// measures sheet per stress group, in key order.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "core/modFunzioni.h"
#include "forms/modTextEditBox_Formati.h"
#include "platform/regional/regional.h"

namespace companydocs {

namespace {

constexpr int Domande = 19;

platform::db::Recordset Gruppi(Documento& doc)
{
    return doc.Leggi(QStringLiteral("SELECT * FROM Gruppi_Stress WHERE GrupDittaCod = ? ORDER BY GrupID"),
                     {doc.Ditta()});
}

// A number as the program shows it: regional separator, up to 15
// significant digits.
QString Numero(double valore) { return platform::regional::NumeroATesto(valore); }

QString N(const platform::db::Recordset& rs, const char* campo)
{
    return Numero(modFunzioni::ValoreVal(rs.Fields(QString::fromLatin1(campo))));
}

// After the last sheet the anchor line and the bookmark's line go; the last
// sheet's page break stays before what follows.
constexpr int CancellazioniFinali = 2;

// The share of "No" answers, "0.00" with the regional separator; none
// without questionnaires.
QString QuotaRisposte(int negative, int questionari)
{
    if (questionari <= 0)
        return QString();
    return modTextEditBox::FormattaNumero(double(negative) / questionari * 100, QStringLiteral("0.00"));
}

} // namespace

// The group's summary as stored when its questionnaires were last saved.
void CompilaRisultatiStress(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione presentazione risultati ....."));
    const QString modello = QStringLiteral("pres.dat");
    using Scheda = tabelle::m22_pres;
    if (!doc.EsisteModello(modello))
        return;
    platform::db::Recordset gruppi = Gruppi(doc);
    SerieSchede schede(doc, modello, QStringLiteral("bookPresentazioneRisultati"));
    for (; !gruppi.Eof(); gruppi.MoveNext()) {
        if (!schede.Apri())
            return;
        doc.ScriviCella(Scheda::scheda, 1, 2, Documento::Testo(gruppi.Fields(QStringLiteral("GrupDes"))));
        doc.ScriviCella(Scheda::scheda, 2, 3, N(gruppi, "GrupTotQuest"));
        doc.ScriviCella(Scheda::scheda, 3, 3, N(gruppi, "GrupRispNegA"));
        doc.ScriviCella(Scheda::scheda, 4, 3, N(gruppi, "GrupRispNegB"));
        doc.ScriviCella(Scheda::scheda, 5, 3, N(gruppi, "GrupRispNegC"));
        doc.ScriviCella(Scheda::scheda, 6, 3,
                        Numero(modFunzioni::ValoreDouble(gruppi.Fields(QStringLiteral("GrupIndStress")))) +
                            QStringLiteral("\r\n") +
                            Documento::Testo(gruppi.Fields(QStringLiteral("GrupLivelloStress"))));
        schede.Inserisci();
    }
    schede.Chiudi(CancellazioniFinali);
}

// Per question, the "No" answers of the group's questionnaires and their
// share. Both are counted afresh from the questionnaires, so the share
// never rests on a stale stored total.
void CompilaMisureStress(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione misure di prevenzione ....."));
    const QString modello = QStringLiteral("misp.dat");
    using Scheda = tabelle::m22_misp;
    if (!doc.EsisteModello(modello))
        return;
    QString campi;
    for (int i = 1; i <= Domande; ++i)
        campi += (i > 1 ? QStringLiteral(", ") : QString()) + QStringLiteral("QuestRisposta%1").arg(i);
    platform::db::Recordset gruppi = Gruppi(doc);
    SerieSchede schede(doc, modello, QStringLiteral("bookMisurePrevenzione"));
    for (; !gruppi.Eof(); gruppi.MoveNext()) {
        if (!schede.Apri())
            return;
        doc.ScriviCella(Scheda::scheda, 1, 2, Documento::Testo(gruppi.Fields(QStringLiteral("GrupDes"))));
        int negative[Domande] = {};
        int questionari = 0;
        platform::db::Recordset risposte =
            doc.Leggi(QStringLiteral("SELECT ") + campi +
                          QStringLiteral(" FROM Questionari WHERE QuestDittaCod = ? AND QuestGrupId = ?"),
                      {doc.Ditta(), gruppi.Fields(QStringLiteral("GrupId"))});
        for (; !risposte.Eof(); risposte.MoveNext(), ++questionari)
            for (int i = 0; i < Domande; ++i)
                if (modFunzioni::ValoreVal(risposte.Fields(i)) == 0) // "No" is stored as 0
                    ++negative[i];
        for (int i = 0; i < Domande; ++i) {
            doc.ScriviCella(Scheda::scheda, i + 3, 2, QString::number(negative[i]));
            if (negative[i] > 0)
                doc.ScriviCella(Scheda::scheda, i + 3, 3, QuotaRisposte(negative[i], questionari));
        }
        schede.Inserisci();
    }
    schede.Chiudi(CancellazioniFinali);
}

} // namespace companydocs
