#include "core/CopiaTabellaLavoro.h"

#include "core/Globali.h"

namespace ModClassi {

using platform::db::Connection;

QString NomeTabellaLavoro(const QDateTime& quando)
{
    return QStringLiteral("Wk") + quando.toString(QStringLiteral("ddMMyy")) + quando.toString(QStringLiteral("HHmmss"));
}

namespace {

// A table of that name, the connection's own (a work table) or the file's.
bool EsisteTabella(Connection& cn, const QString& nome)
{
    return !cn.Execute(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name = ? "
                                      "UNION ALL SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"),
                       {nome, nome})
                .Eof();
}

} // namespace

void CopiaTabellaLavoro(Connection& cn, const QString& tabella, const QString& filtro, const QString& assegnazioni,
                        const QString& colonnaChiave, const std::function<bool(const platform::Errore&)>& ignora)
{
    const QString w = NomeTabellaLavoro();
    // A left-over work table would be read as if it were this copy's.
    for (int i = 0; i < 2 && EsisteTabella(cn, w); ++i) cn.Execute(QStringLiteral("Drop table ") + w);
    const QString passi[] = {
        QStringLiteral("Select * into ") + w + QStringLiteral(" From ") + tabella + QStringLiteral(" Where ") + filtro,
        QStringLiteral("Update ") + w + QStringLiteral(" Set ") + assegnazioni,
        QStringLiteral("Alter Table [") + w + QStringLiteral("] Drop Column [") + colonnaChiave + u']',
        QStringLiteral("Insert into ") + tabella + QStringLiteral(" select * from ") + w,
        QStringLiteral("Drop table ") + w,
    };
    int passo = passoCrea;
    for (const QString& sql : passi) {
        if (passo == passoChiave && colonnaChiave.isEmpty()) {
            ++passo;
            continue;
        }
        TestoSQL = sql;
        try {
            if (PassoTabellaLavoro) PassoTabellaLavoro(passo, sql);
            cn.Execute(sql);
        } catch (const platform::Errore& e) {
            if (!ignora || !ignora(e)) throw;
        }
        ++passo;
    }
}

} // namespace ModClassi
