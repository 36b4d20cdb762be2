#pragma once
// The statements of the connection as tests watch them (Connection::
// PrimaDiOgniIstruzione): the steps of a copy, counted or made to fail, and
// a fault between two steps of a cascade.
#include "platform/db/db.h"
#include "platform/errori.h"

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <memory>

namespace tavro::test {

// A step of a copy: rows written from rows (INSERT ... SELECT), or rows
// changed or removed by bound values (UPDATE, DELETE with '?'). What a record
// writes from its own values (INSERT ... VALUES, the batch that rewrites its
// rows with the values in the text) is not one.
inline bool PassoDiCopia(const QString& sql)
{
    static const QRegularExpression passo(
        QStringLiteral("^\\s*(INSERT\\b.*\\bSELECT\\b|(UPDATE|DELETE)\\b.*\\?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return passo.match(sql).hasMatch();
}

// The steps of a copy (PassoDiCopia) handed to `passo` before each runs; a
// null `passo` stops it.
inline void OsservaPassiCopia(platform::db::Connection& cn, std::function<void(const QString& sql)> passo)
{
    if (!passo) {
        cn.PrimaDiOgniIstruzione(nullptr);
        return;
    }
    cn.PrimaDiOgniIstruzione([passo = std::move(passo)](const QString& sql) {
        if (PassoDiCopia(sql)) passo(sql);
    });
}

// The first statement after each one that names `dopo` fails with `errore`.
inline void GuastoDopo(platform::db::Connection& cn, const QString& dopo, const platform::Errore& errore)
{
    auto visto = std::make_shared<bool>(false);
    cn.PrimaDiOgniIstruzione([visto, dopo, errore](const QString& sql) {
        if (*visto) {
            *visto = false;
            throw errore;
        }
        *visto = sql.contains(dopo, Qt::CaseInsensitive);
    });
}

} // namespace tavro::test
