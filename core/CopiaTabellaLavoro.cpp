/*
 * Copies rows inside one table with a single INSERT ... SELECT, whose column list is read from the
 * table itself, so that columns the caller does not name are carried over unchanged. Composta
 * builds the statement for all three forms of copy: bound values for one owner, literal text
 * assignments, and a whole map of old to new keys. Since placeholders are matched by position, it
 * also reports the order in which the new values appear, and callers must bind in that order. The
 * writes all end in Scrivi, which returns the row count.
 */
#include "core/CopiaTabellaLavoro.h"

namespace ModClassi {

using platform::db::Connection;

namespace {

QString Quadre(const QString& nome) { return u'[' + nome + u']'; }

// The columns of a table, in its order (a read with no row).
QStringList ColonneDi(Connection& cn, const QString& tabella)
{
    const QString sql = QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0");
    const platform::db::Recordset rs = cn.Execute(sql);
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

// "INSERT INTO T (...) SELECT ... ", the columns of `nuove` given the
// expressions `valori` in the select list and the others named with
// `prefisso`; `ordine` receives the positions in `nuove` in the order the
// select list names them. The caller adds the FROM clause.
QString Composta(Connection& cn, const QString& tabella, const QStringList& nuove, const QStringList& valori,
                 const QString& chiave, const QString& prefisso = QString(), QList<qsizetype>* ordine = nullptr)
{
    const QStringList colonne = ColonneDi(cn, tabella);
    // Names match without regard to case, and an unknown one throws here, before any row is
    // written.
    auto indice = [&](const QString& nome) {
        for (qsizetype i = 0; i < colonne.size(); ++i)
            if (colonne[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
        throw CampoInesistente(tabella, nome);
    };
    // Without a key column k is -1, which equals no position, so the loop below skips nothing.
    const qsizetype k = chiave.isEmpty() ? -1 : indice(chiave);
    QList<qsizetype> nuova(colonne.size(), -1);
    // Inverts `nuove` into a lookup by table position. For columns ID, A, B, C with key ID and
    // `nuove` = C, A, `nuova` becomes -1, 1, -1, 0; the select list is then valori[1], [B],
    // valori[0] and `ordine` is 1, 0. A column named twice keeps its last value, and the earlier
    // one never reaches `ordine`.
    for (qsizetype i = 0; i < nuove.size(); ++i) nuova[indice(nuove[i])] = i;
    QStringList nomi;
    QStringList scelte;
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        if (i == k) continue;
        nomi << Quadre(colonne[i]);
        if (nuova[i] < 0) {
            scelte << prefisso + Quadre(colonne[i]);
        } else {
            scelte << valori[nuova[i]];
            if (ordine) *ordine << nuova[i];
        }
    }
    return QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + nomi.join(QStringLiteral(", ")) +
           QStringLiteral(") SELECT ") + scelte.join(QStringLiteral(", "));
}

QString Da(const QString& tabella, const QString& filtro)
{
    return QStringLiteral(" FROM ") + tabella + QStringLiteral(" WHERE ") + filtro;
}

// Puts the caller's values in placeholder order: with `ordine` 1, 0 the values x, y are bound as
// y, x.
QVariantList InOrdine(const QList<qsizetype>& ordine, const QVariantList& valori)
{
    QVariantList v;
    v.reserve(ordine.size());
    for (const qsizetype i : ordine) v << valori.at(i);
    return v;
}

// "C = v, D = w" split at the commas outside quoted text.
QList<std::pair<QString, QString>> Assegnazioni(const QString& testo)
{
    QStringList parti;
    QString parte;
    bool inApici = false;
    for (const QChar ch : testo) {
        // A doubled quote inside a text flips the flag twice, so the text stays open: "A = 'x, y',
        // B = 3" gives two parts, not three.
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
        // The first equals sign divides name from value, so a value may contain others. A part
        // without one, such as the single empty part of an empty text, is dropped.
        const qsizetype uguale = p.indexOf(u'=');
        if (uguale < 0) continue;
        a.append({p.left(uguale).trimmed(), p.mid(uguale + 1).trimmed()});
    }
    return a;
}

// Every statement that writes a copy: the rows it wrote.
long Scrivi(Connection& cn, const QString& sql, const QVariantList& parametri)
{
    long righe = 0;
    cn.Execute(sql, parametri, &righe);
    return righe;
}

} // namespace

// Composta fills `ordine_` while `sql_` is being initialized, so `ordine_` must stay declared
// before `sql_` in the class; otherwise it would be written before its construction.
CopiaRighe::CopiaRighe(Connection& cn, const QString& tabella, const QString& filtro, const QStringList& nuove,
                       const QString& colonnaChiave)
    : cn_(cn),
      sql_(Composta(cn, tabella, nuove, QStringList(nuove.size(), QStringLiteral("?")), colonnaChiave, QString(),
                    &ordine_) +
           Da(tabella, filtro))
{
}

long CopiaRighe::Esegui(const QVariantList& valori, const QVariantList& parametri)
{
    // The select list precedes the WHERE clause in the statement, so the new values are bound
    // ahead of the filter's.
    return Scrivi(cn_, sql_, InOrdine(ordine_, valori) + parametri);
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
        EseguiPassoCopia(cn, Composta(cn, tabella, nuove, valori, colonnaChiave) + Da(tabella, filtro));
    } catch (const platform::Errore& e) {
        if (!ignora || !ignora(e)) throw;
    }
}

long CopiaPerMappa(Connection& cn, const QString& tabella, const QString& colonna,
                   const QList<std::pair<qint32, qint32>>& mappa, const QStringList& nuove, const QVariantList& valori,
                   const QString& colonnaChiave, const QString& filtro, const QVariantList& parametriFiltro)
{
    if (mappa.isEmpty()) return 0;
    // The map as one bound JSON object, old key -> [position, new key]: the
    // old keys select the rows (a list SQLite makes once), each row finds
    // its new key and its owner's position by its old key.
    QString json;
    json.reserve(mappa.size() * 24 + 2);
    json += u'{';
    // The pairs (7, 101) and (9, 102) become {"7":[0,101],"9":[1,102]}. A row whose old key is 9
    // then takes 102 as its new key through voce(1) and sorts at position 1 through voce(0).
    for (qsizetype i = 0; i < mappa.size(); ++i) {
        if (i > 0) json += u',';
        json += u'"' + QString::number(mappa[i].first) + QStringLiteral("\":[") + QString::number(i) + u',' +
                QString::number(mappa[i].second) + u']';
    }
    json += u'}';
    const QString vecchia = tabella + u'.' + Quadre(colonna);
    auto voce = [&](int i) {
        return QStringLiteral("json_extract(?, '$.\"' || ") + vecchia + QStringLiteral(" || '\"[%1]')").arg(i);
    };
    QList<qsizetype> ordine;
    // `colonna` is appended after the caller's columns, so its index in `nuove` order is
    // nuove.size(); its value is an expression with a placeholder of its own, not a plain one.
    const QString sql = Composta(cn, tabella, QStringList(nuove) << colonna,
                                 QStringList(nuove.size(), QStringLiteral("?")) << voce(1), colonnaChiave,
                                 tabella + u'.', &ordine) +
                        Da(tabella, vecchia + QStringLiteral(" IN (SELECT key FROM json_each(?))")) +
                        (filtro.isEmpty() ? QString() : QStringLiteral(" AND (") + filtro + u')') +
                        QStringLiteral(" ORDER BY ") + voce(0) + QStringLiteral(", ") + tabella +
                        QStringLiteral(".rowid");
    QVariantList parametri;
    // An index past the caller's values marks the key expression, which needs the JSON text. The
    // remaining placeholders follow the statement: JSON for the IN list, the filter's values, then
    // JSON again for ORDER BY.
    for (const qsizetype i : ordine) parametri << (i < nuove.size() ? valori.at(i) : QVariant(json));
    parametri << json << parametriFiltro << json;
    return Scrivi(cn, sql, parametri);
}

void EseguiPassoCopia(Connection& cn, const QString& sql, const QVariantList& parametri)
{
    Scrivi(cn, sql, parametri);
}

} // namespace ModClassi
