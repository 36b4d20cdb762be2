#include "core/CopiaTabellaLavoro.h"

#include "core/Globali.h"

namespace ModClassi {

using platform::db::Connection;

namespace {

QString Quadre(const QString& nome) { return u'[' + nome + u']'; }

// The columns of a table, in its order (a read with no row).
QStringList ColonneDi(Connection& cn, const QString& tabella)
{
    TestoSQL = QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0");
    const platform::db::Recordset rs = cn.Execute(TestoSQL);
    QStringList c;
    c.reserve(rs.FieldCount());
    for (int i = 0; i < rs.FieldCount(); ++i) c << rs.FieldInfo(i).Name;
    return c;
}

platform::Errore CampoInesistente(const QString& tabella, const QString& colonna)
{
    return platform::Errore(platform::db::ErrCampoInesistente,
                            QStringLiteral("La colonna %1 non esiste nella tabella %2").arg(colonna, tabella));
}

// "INSERT INTO T (...) SELECT ... FROM T WHERE filtro", the columns of
// `nuove` given the expressions `valori` in the select list; `ordine`
// receives the positions in `nuove` in the order the select list names them.
QString Composta(Connection& cn, const QString& tabella, const QString& filtro, const QStringList& nuove,
                 const QStringList& valori, const QString& chiave, QList<qsizetype>* ordine = nullptr)
{
    const QStringList colonne = ColonneDi(cn, tabella);
    auto indice = [&](const QString& nome) {
        for (qsizetype i = 0; i < colonne.size(); ++i)
            if (colonne[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
        throw CampoInesistente(tabella, nome);
    };
    const qsizetype k = chiave.isEmpty() ? -1 : indice(chiave);
    QList<qsizetype> nuova(colonne.size(), -1);
    for (qsizetype i = 0; i < nuove.size(); ++i) nuova[indice(nuove[i])] = i;
    QStringList nomi;
    QStringList scelte;
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        if (i == k) continue;
        nomi << Quadre(colonne[i]);
        if (nuova[i] < 0) {
            scelte << Quadre(colonne[i]);
        } else {
            scelte << valori[nuova[i]];
            if (ordine) *ordine << nuova[i];
        }
    }
    return QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + nomi.join(QStringLiteral(", ")) +
           QStringLiteral(") SELECT ") + scelte.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabella +
           QStringLiteral(" WHERE ") + filtro;
}

// "C = v, D = w" split at the commas outside quoted text.
QList<std::pair<QString, QString>> Assegnazioni(const QString& testo)
{
    QStringList parti;
    QString parte;
    bool inApici = false;
    for (const QChar ch : testo) {
        if (ch == u'\'') inApici = !inApici;
        if (ch == u',' && !inApici) {
            parti << parte;
            parte.clear();
        } else {
            parte += ch;
        }
    }
    parti << parte;
    QList<std::pair<QString, QString>> a;
    for (const QString& p : parti) {
        const qsizetype uguale = p.indexOf(u'=');
        if (uguale < 0) continue;
        a.append({p.left(uguale).trimmed(), p.mid(uguale + 1).trimmed()});
    }
    return a;
}

} // namespace

CopiaRighe::CopiaRighe(Connection& cn, const QString& tabella, const QString& filtro, const QStringList& nuove,
                       const QString& colonnaChiave)
    : cn_(cn),
      sql_(Composta(cn, tabella, filtro, nuove, QStringList(nuove.size(), QStringLiteral("?")), colonnaChiave, &ordine_))
{
}

long CopiaRighe::Esegui(const QVariantList& valori, const QVariantList& parametri)
{
    TestoSQL = sql_;
    if (PassoCopia) PassoCopia(sql_);
    long righe = 0;
    QVariantList tutti;
    tutti.reserve(valori.size() + parametri.size());
    for (const qsizetype i : ordine_) tutti << valori.at(i);
    cn_.Execute(sql_, tutti + parametri, &righe);
    return righe;
}

void CopiaTabellaLavoro(Connection& cn, const QString& tabella, const QString& filtro, const QString& assegnazioni,
                        const QString& colonnaChiave, const std::function<bool(const platform::Errore&)>& ignora)
{
    try {
        QStringList nuove, valori;
        for (const auto& [colonna, valore] : Assegnazioni(assegnazioni)) {
            nuove << colonna;
            valori << valore;
        }
        EseguiPassoCopia(cn, Composta(cn, tabella, filtro, nuove, valori, colonnaChiave));
    } catch (const platform::Errore& e) {
        if (!ignora || !ignora(e)) throw;
    }
}

void EseguiPassoCopia(Connection& cn, const QString& sql, const QVariantList& parametri)
{
    TestoSQL = sql;
    if (PassoCopia) PassoCopia(sql);
    cn.Execute(sql, parametri);
}

} // namespace ModClassi
