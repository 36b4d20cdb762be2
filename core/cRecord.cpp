/*
 * Maps the members of a derived record object to the columns of one table and turns reads,
 * inserts, updates, deletes and copies into SQL. A derived constructor registers pointers to its
 * members in colonne_, one of them as the key, and the operations walk that list. KeyRicerca
 * stores the requested key in its member, from which the parameter forms later bind it, so it has
 * to run first. The outcome of an operation lands in statoOper_; reads and deletes also set
 * TipoOper, by which Salva chooses between update and insert.
 */
#include "core/cRecord.h"

#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QHash>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeindex>
#include <unordered_map>

namespace {

// The leading whole number of a key text (0 when it has none): the rest of
// the text never reaches the statement.
qint64 NumeroIniziale(const QString& testo)
{
    // " -12abc" gives -12; "abc", an empty text or a number too large for 64 bits gives 0.
    qsizetype i = 0;
    while (i < testo.size() && testo.at(i).isSpace()) ++i;
    const qsizetype inizio = i;
    if (i < testo.size() && (testo.at(i) == u'-' || testo.at(i) == u'+')) ++i;
    while (i < testo.size() && testo.at(i) >= u'0' && testo.at(i) <= u'9') ++i;
    bool ok = false;
    const qint64 n = testo.mid(inizio, i - inizio).toLongLong(&ok);
    return ok ? n : 0;
}

// A column name as text. Record objects are built over and over with the
// same names (a recomputation builds one per worker): each is made once.
QString NomeColonna(const char* nome)
{
    // Names are mostly literals: found first by their address (checked
    // against the text, as a buffer may be reused), then by their text.
    struct Noto {
        QByteArray testo;
        QString nome;
    };
    // Each thread has its own caches, so no lock is needed.
    thread_local QHash<const char*, Noto> perIndirizzo;
    thread_local QHash<QByteArray, QString> perTesto;
    const auto a = perIndirizzo.constFind(nome);
    if (a != perIndirizzo.constEnd() && std::strcmp(a->testo.constData(), nome) == 0) return a->nome;
    const QByteArray testo(nome);
    auto t = perTesto.constFind(testo);
    if (t == perTesto.constEnd()) t = perTesto.insert(testo, QString::fromLatin1(testo));
    // Names passed from temporary buffers could fill the address table without end. Emptying it
    // costs a slower lookup and no more, as perTesto still holds the names.
    if (perIndirizzo.size() > 4096) perIndirizzo.clear();
    perIndirizzo.insert(nome, Noto{testo, t.value()});
    return t.value();
}

} // namespace

cRecord::cRecord(QString tabella, Testi testi) : nomeTabella_(std::move(tabella)), testi_(std::move(testi))
{
    colonne_.reserve(16);
}

// The list holds the member's address, not its value, so later changes to the member reach the
// next statement. A copied list would still point to the members of the source object.
void cRecord::Colonna(QString& p, const char* nome, Tipo tipo) { colonne_.push_back({NomeColonna(nome), tipo, &p}); }
void cRecord::Colonna(qint32& p, const char* nome) { colonne_.push_back({NomeColonna(nome), Tipo::Intero, &p}); }
void cRecord::Colonna(qint16& p, const char* nome) { colonne_.push_back({NomeColonna(nome), Tipo::Intero, &p}); }
void cRecord::Colonna(quint8& p, const char* nome) { colonne_.push_back({NomeColonna(nome), Tipo::Intero, &p}); }
void cRecord::Colonna(double& p, const char* nome) { colonne_.push_back({NomeColonna(nome), Tipo::Decimale, &p}); }
// `valoreVero` is the number written for true; false is written as 0.
void cRecord::Colonna(bool& p, const char* nome, int valoreVero)
{
    colonne_.push_back({NomeColonna(nome), Tipo::SiNo, &p, valoreVero});
}

void cRecord::Chiave(QString& p, const char* nome)
{
    // Taken before Colonna appends the column, when the size is still the position the key is
    // about to get.
    indiceChiave_ = int(colonne_.size());
    tipoChiave_ = TipoChiave::Testo;
    Colonna(p, nome);
}

// With `a` other than No the key stays out of the INSERT; with Rileggi, Inserisci also puts the
// new number into this member.
void cRecord::Chiave(qint32& p, const char* nome, AutoNumero a)
{
    indiceChiave_ = int(colonne_.size());
    tipoChiave_ = TipoChiave::Numero;
    auto_ = a;
    Colonna(p, nome);
}

// For a numeric column whose member is text: the member keeps the text as given, while statements
// use its leading number.
void cRecord::ChiaveNumericaTesto(QString& p, const char* nome)
{
    indiceChiave_ = int(colonne_.size());
    tipoChiave_ = TipoChiave::NumeroTesto;
    Colonna(p, nome);
}

// Besides building the clause it overwrites the key member, even when the operation that follows
// fails. For a numeric key, "12 bis" stores 12 and gives " WHERE <name> = 12"; the leading space
// lets callers append the clause directly.
QString cRecord::KeyRicerca(const QString& chiave)
{
    Q_ASSERT(indiceChiave_ >= 0);
    const Col& k = colonne_[size_t(indiceChiave_)];
    const QString testa = QStringLiteral(" WHERE ") + k.nome + QStringLiteral(" = ");
    switch (tipoChiave_) {
    case TipoChiave::Testo:
        *std::get<QString*>(k.p) = chiave;
        return testa + u'\'' + modFunzioni::ApiciSQL(chiave) + u'\'';
    case TipoChiave::Numero: {
        const qint32 n = modFunzioni::Intero<qint32>(double(NumeroIniziale(chiave)));
        *std::get<qint32*>(k.p) = n;
        return testa + QString::number(n);
    }
    case TipoChiave::NumeroTesto:
        *std::get<QString*>(k.p) = chiave;
        // With "007" the member keeps "007" and the clause compares with 7.
        return testa + QString::number(NumeroIniziale(chiave));
    case TipoChiave::Nessuna:
        break;
    }
    return QString();
}

// Connessione is called for its exception: a failure is shown to the user and turned into false,
// and callers use ConnessioneDati after true.
bool cRecord::Connesso()
{
    try {
        ModClassi::Connessione();
        return true;
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return false;
    }
}

bool cRecord::LeggiModo(int modo, const QString& chiave, const QString& utente, int messaggio, const QString& testo,
                        int blocco)
{
    // Must come before WhereParametro, which takes the key from the member this call fills.
    const QString where = KeyRicerca(chiave);
    if (!Connesso()) {
        // Nothing was read: the kind of the previous operation must not
        // make this read look found.
        ModClassi::TipoOperCorrente = ModClassi::tipoNessuna;
        ModClassi::StatoOperCorrente = ModClassi::statoErrore;
    } else {
        // The key is bound, so the read is prepared once per table.
        QVariantList chiavi;
        // Empty when the class has no key; the literal clause is used then.
        const QString conParametro = WhereParametro(chiavi);
        auto rs = ModClassi::LeggiChiave(modo, *ConnessioneDati, nomeTabella_, chiave,
                                         conParametro.isEmpty() ? where : conParametro, utente, messaggio, testo,
                                         blocco, chiavi);
        if (rs) {
            try {
                CaricaCampi(*rs);
            } catch (const platform::Errore& e) {
                ModClassi::StatoOperCorrente = ModClassi::AvvisoErrore(e);
            }
        } else {
            // A read that failed (its warning shown) is a missing row: no
            // field or kind of an earlier read may survive it.
            ModClassi::TipoOperCorrente = ModClassi::tipoNessuna;
            AzzeraCampi();
        }
    }
    // ModClassi reports through globals that the next operation overwrites; the object keeps its
    // own copy.
    CopiaStato();
    return TipoOper == ModClassi::tipoTrovato;
}

bool cRecord::Leggi(const QString& chiave, int messaggio)
{
    return LeggiModo(ModClassi::OpLettura, chiave, QString(), messaggio, testi_.nonTrovato, 1);
}

// Same path as Leggi, but the mode and the message are those for offering a new record, and the
// caller chooses the lock.
bool cRecord::LeggiNuovo(const QString& chiave, const QString& utente, int messaggio, int blocco)
{
    return LeggiModo(ModClassi::OpLetturaNuovo, chiave, utente, messaggio, testi_.creazione, blocco);
}

// A refusal by the user counts as not done, just like an error.
bool cRecord::Riuscita() const
{
    return statoOper_ != ModClassi::statoErrore && statoOper_ != ModClassi::statoNo;
}

// Relies on the kind left by the last read or delete: found leads to an update, any other kind to
// an insert, as after Pulisci.
void cRecord::Salva(const QString& chiave, const QString& utente)
{
    if (TipoOper == ModClassi::tipoTrovato)
        Aggiorna(chiave, utente);
    else
        Inserisci();
}

void cRecord::CaricaCampi(platform::db::Recordset& rs)
{
    // No row clears the fields but leaves the key, so the object still tells which record was
    // asked for.
    if (rs.Eof()) {
        AzzeraCampi();
        return;
    }
    for (size_t i = 0; i < colonne_.size(); ++i) {
        // The member keeps the text that was searched, such as "007", instead of the column's 7.
        if (int(i) == indiceChiave_ && tipoChiave_ == TipoChiave::NumeroTesto) continue;
        const Col& c = colonne_[i];
        // A "SELECT *" of the table gives the columns in the list's order.
        const int campo = rs.IndiceCampo(c.nome, int(i));
        // The list position is passed along with the name; when no index comes back, the field is
        // asked for by name.
        CaricaColonna(c, campo >= 0 ? rs.Fields(campo) : rs.Fields(c.nome));
    }
}

// The type of the bound member, not that of the database column, selects the conversion.
void cRecord::CaricaColonna(const Col& c, const QVariant& v)
{
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, QString>) {
                *p = modFunzioni::NullAStringa(v);
            } else if constexpr (std::is_same_v<T, double>) {
                *p = v.typeId() == QMetaType::Double ? *static_cast<const double*>(v.constData())
                                                     : modFunzioni::ValoreDouble(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                // What a yes/no column or Null gives, without the round trip through text.
                if (v.isNull() || !v.isValid()) {
                    *p = false;
                } else if (v.typeId() == QMetaType::Bool) {
                    *p = v.toBool();
                } else {
                    // "vero", " TRUE " and "-1" give true; "0" gives false.
                    const QString t = modFunzioni::NullAStringa(v).trimmed();
                    *p = t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
                         t.compare(QStringLiteral("Vero"), Qt::CaseInsensitive) == 0 ||
                         modFunzioni::ValoreDouble(t) != 0;
                }
            } else {
                // A whole number reads as itself; anything else as Val of its text.
                const int tipo = v.typeId();
                // The range test prevents silent wrapping: 300 for a quint8 member gives 0, where
                // a plain cast would give 44.
                if (tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
                    // out of T's range gives 0, as Intero does
                    const qint64 x = v.toLongLong();
                    *p = x >= std::numeric_limits<T>::min() && x <= std::numeric_limits<T>::max() ? T(x) : T(0);
                } else
                    *p = modFunzioni::Intero<T>(modFunzioni::ValoreVal(v));
            }
        },
        c.p);
}

QString cRecord::ValoreSQL(const Col& c)
{
    return std::visit(
        [&](auto* p) -> QString {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, QString>) {
                // Date columns are held in text members too, so they are told apart before the
                // ordinary quoting.
                if (c.tipo == Tipo::Data) return modFunzioni::DataSQL(*p);
                return u'\'' + modFunzioni::ApiciSQL(*p) + u'\'';
            } else if constexpr (std::is_same_v<T, double>) {
                const QString s = ModClassi::VirgolaInPunto(*p);
                // An empty text would leave a gap in the statement, as in "SET A = , B = 1".
                return s.isEmpty() ? QStringLiteral("0") : s;
            } else if constexpr (std::is_same_v<T, bool>) {
                return QString::number(*p ? c.valoreVero : 0);
            } else {
                return QString::number(*p);
            }
        },
        c.p);
}

void cRecord::CopiaStato()
{
    TipoOper = ModClassi::TipoOperCorrente;
    statoOper_ = ModClassi::StatoOperCorrente;
}

// Sets the globals first and then copies them, so the object and ModClassi agree on the outcome.
void cRecord::ConcludiOperazione(int tipo, int stato)
{
    ModClassi::TipoOperCorrente = tipo;
    ModClassi::StatoOperCorrente = stato;
    CopiaStato();
}

QString cRecord::TestoInsert() const
{
    QStringList nomi, valori;
    // Names and values are added in the same pass, which keeps the two lists paired.
    for (size_t i = 0; i < colonne_.size(); ++i) {
        const Col& c = colonne_[i];
        if (int(i) == indiceChiave_) {
            // An automatic key is left out for the database to assign.
            if (auto_ != AutoNumero::No) continue;
            if (tipoChiave_ == TipoChiave::NumeroTesto) {
                // Held as text, written as the number it holds.
                nomi << c.nome;
                valori << QString::number(NumeroIniziale(*std::get<QString*>(c.p)));
                continue;
            }
        }
        nomi << c.nome;
        valori << ValoreSQL(c);
    }
    return QStringLiteral("INSERT INTO ") + nomeTabella_ + QStringLiteral(" (") + nomi.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + valori.join(QStringLiteral(", ")) + u')';
}

// `where` brings its own leading space and goes straight after the last assignment.
QString cRecord::TestoUpdate(const QString& where) const
{
    QStringList set;
    for (size_t i = 0; i < colonne_.size(); ++i) {
        // The key selects the row and is not itself rewritten.
        if (int(i) == indiceChiave_) continue;
        set << colonne_[i].nome + QStringLiteral(" = ") + ValoreSQL(colonne_[i]);
    }
    return QStringLiteral("UPDATE ") + nomeTabella_ + QStringLiteral(" SET ") + set.join(QStringLiteral(", ")) + where;
}

// Gate before each write: the reason given by ValoriNonAmmessi comes first, then the first column
// that is not finite. A refusal is shown and stored as the status, so callers just return.
bool cRecord::Ammessi()
{
    QString motivo = ValoriNonAmmessi();
    // A number that is not finite (an overflowing computation) has no place
    // in a statement: it is refused here, before it is written as text.
    for (const Col& c : colonne_) {
        if (!motivo.isEmpty()) break;
        if (const auto* p = std::get_if<double*>(&c.p); p && !std::isfinite(**p))
            motivo = QStringLiteral("Il valore di %1 non è un numero finito: i dati non sono stati registrati").arg(c.nome);
    }
    if (motivo.isEmpty()) return true;
    statoOper_ = ModClassi::AvvisoErrore(platform::Errore(platform::db::ErrGenerico, motivo));
    return false;
}

void cRecord::Inserisci()
{
    if (!Ammessi()) return;
    if (!Connesso()) {
        statoOper_ = ModClassi::statoErrore;
        return;
    }
    if (auto_ == AutoNumero::Rileggi) {
        qint32& chiave = *std::get<qint32*>(colonne_[size_t(indiceChiave_)].p);
        // The executor gives the number back through a long, while the member has 32 bits, hence
        // the local.
        long nuova = chiave;
        statoOper_ = ModClassi::EseguiSQL(*ConnessioneDati, TestoInsert(), 1, nomeTabella_, &nuova);
        // On failure the key keeps its earlier value; Copia and CopiaConCollegate test the status
        // before they trust it.
        if (statoOper_ == ModClassi::statoOk) chiave = qint32(nuova);
    } else {
        statoOper_ = ModClassi::EseguiSQL(*ConnessioneDati, TestoInsert());
    }
}

void cRecord::Aggiorna(const QString& chiave, const QString& utente)
{
    // Also puts the key into the member that TestoUpdateParametri binds.
    const QString where = KeyRicerca(chiave);
    if (!Ammessi()) return;
    if (!Connesso()) {
        statoOper_ = ModClassi::statoErrore;
        return;
    }
    // A class with its own statement runs it; the common statement runs with
    // its values and key bound, so that it is prepared once per connection.
    QVariantList valori;
    // An empty text, from a class with its own statement or one without a key, selects the literal
    // form.
    const QString conParametri = UpdateComune(where) ? TestoUpdateParametri(valori) : QString();
    statoOper_ = conParametri.isEmpty() ? ModClassi::EseguiSQLRecord(*ConnessioneDati, TestoUpdate(where))
                                        : ModClassi::EseguiSQLRecord(*ConnessioneDati, conParametri, valori);
    // The lock is released after a successful update only; after a failure the record stays
    // locked.
    if (statoOper_ == ModClassi::statoOk) Sblocca(chiave, utente);
}

bool cRecord::UpdateComune(const QString& where) const
{
    // Building both texts on every update cost more than the update itself:
    // whether a class writes the common statement is learnt on its first one.
    static std::unordered_map<std::type_index, bool> comune;
    // typeid of the object gives the derived class, so each class has its own entry.
    const std::type_index classe(typeid(*this));
    const auto it = comune.find(classe);
    if (it != comune.end()) return it->second;
    // The first call is virtual and the second names the base version; equal texts mean the class
    // writes the common statement. The answer is kept for the whole run, so an override has to
    // differ from the common text on the class's first update to be used.
    const bool si = TestoUpdate(where) == cRecord::TestoUpdate(where);
    comune.emplace(classe, si);
    return si;
}

// Fills `valori` in the order of the "?" marks and gives the matching text. Columns A and B with
// key Id give "UPDATE T SET A = ?, B = ? WHERE Id = ?" with the values of A, B and Id.
QString cRecord::TestoUpdateParametri(QVariantList& valori) const
{
    if (indiceChiave_ < 0) return QString();
    // Without date columns (whose values stay literals) the text depends on
    // the columns alone: it is kept for the class's next update.
    struct Testo {
        QString tabella;
        int chiave = -1;
        std::vector<QString> nomi;
        QString testo;
    };
    static std::unordered_map<std::type_index, Testo> testi;
    bool conDate = false;
    for (const Col& c : colonne_) conDate = conDate || c.tipo == Tipo::Data;
    Testo* noto = nullptr;
    if (!conDate) {
        Testo& t = testi[std::type_index(typeid(*this))];
        // The kept text holds for one table, key position and exact sequence of column names; a
        // difference in any of them discards it.
        bool uguale = t.tabella == nomeTabella_ && t.chiave == indiceChiave_ && t.nomi.size() == colonne_.size();
        for (size_t i = 0; uguale && i < colonne_.size(); ++i) uguale = t.nomi[i] == colonne_[i].nome;
        if (uguale && !t.testo.isEmpty()) noto = &t;
        else t = Testo{};
    }
    QString set;
    if (!noto) set.reserve(qsizetype(colonne_.size()) * 24);
    valori.clear();
    valori.reserve(qsizetype(colonne_.size()));
    // Runs even when the text is known, because the values must be collected for each update.
    for (size_t i = 0; i < colonne_.size(); ++i) {
        if (int(i) == indiceChiave_) continue;
        const Col& c = colonne_[i];
        if (!noto) {
            if (!set.isEmpty()) set += QLatin1String(", ");
            set += c.nome;
        }
        // Dates stay literals of DataSQL, as in the text form.
        if (c.tipo == Tipo::Data) {
            // A date column rules out the kept text, so `noto` is null here and the column name
            // has just been added.
            set += QLatin1String(" = ");
            set += ValoreSQL(c);
            continue;
        }
        if (!noto) set += QLatin1String(" = ?");
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                // Binds the same number ValoreSQL writes, so both forms store an equal yes/no
                // value.
                if constexpr (std::is_same_v<T, bool>) valori << (*p ? c.valoreVero : 0);
                else if constexpr (std::is_same_v<T, QString>) valori << *p;
                else if constexpr (std::is_same_v<T, double>) valori << *p;
                else valori << qint64(*p);
            },
            c.p);
    }
    // Appends the key value last, matching the final "?".
    const QString where = WhereParametro(valori);
    if (where.isEmpty()) return QString();
    if (noto) return noto->testo;
    const QString testo = QStringLiteral("UPDATE ") + nomeTabella_ + QStringLiteral(" SET ") + set + where;
    if (!conDate) {
        Testo& t = testi[std::type_index(typeid(*this))];
        t.tabella = nomeTabella_;
        t.chiave = indiceChiave_;
        t.nomi.clear();
        for (const Col& c : colonne_) t.nomi.push_back(c.nome);
        t.testo = testo;
    }
    return testo;
}

// Reads the key from its member and takes no argument, so KeyRicerca must already have stored it.
// A text key with a number is bound as its leading number, as in the literal clause.
QString cRecord::WhereParametro(QVariantList& valori) const
{
    if (indiceChiave_ < 0) return QString();
    const Col& k = colonne_[size_t(indiceChiave_)];
    switch (tipoChiave_) {
    case TipoChiave::Testo: valori << *std::get<QString*>(k.p); break;
    case TipoChiave::Numero: valori << qint64(*std::get<qint32*>(k.p)); break;
    case TipoChiave::NumeroTesto: valori << NumeroIniziale(*std::get<QString*>(k.p)); break;
    case TipoChiave::Nessuna: return QString();
    }
    return QStringLiteral(" WHERE ") + k.nome + QStringLiteral(" = ?");
}

void cRecord::EliminaRecord(const QString& chiave, const QString& utente, int conferma)
{
    const QString where = KeyRicerca(chiave);
    if (!Connesso()) {
        statoOper_ = ModClassi::statoErrore;
        return;
    }
    // The confirmation text and flag go along, and the outcome comes back through the globals,
    // which CopiaStato then takes over.
    ModClassi::CancellaRecord(*ConnessioneDati, nomeTabella_, chiave, where, utente, testi_.cancellazione, conferma);
    CopiaStato();
    if (statoOper_ == ModClassi::statoOk) Sblocca(chiave, utente);
}

// The insert and the row statements go to the executor in one call, with "[]" between them. The
// new key is not read back on this path, so the key member stays as it was.
void cRecord::InserisciConRighe(const QString& righe)
{
    if (!Ammessi()) return;
    if (!ModClassi::ConnessioneAperta()) {
        Inserisci(); // reports the closed connection
        return;
    }
    statoOper_ = ModClassi::EseguiSQL(*ConnessioneDati, TestoInsert() + QStringLiteral("[]") + righe);
}

// Uses the literal text of TestoUpdate, including a class's own version, so that the row
// statements can follow it in the same call.
void cRecord::AggiornaConRighe(const QString& chiave, const QString& utente, const QString& righe)
{
    const QString where = KeyRicerca(chiave);
    if (!ModClassi::ConnessioneAperta()) {
        // Aggiorna reports the missing connection; `righe` is not run with it.
        Aggiorna(chiave, utente);
        return;
    }
    if (!Ammessi()) return;
    statoOper_ = ModClassi::EseguiSQL(*ConnessioneDati, TestoUpdate(where) + QStringLiteral("[]") + righe);
    if (statoOper_ == ModClassi::statoOk) Sblocca(chiave, utente);
}

// Needs a qint32 key: another member type makes std::get throw. The row is chosen by the key
// member, while `chiave` serves to release the lock.
void cRecord::EliminaConRighe(const QString& chiave, const QString& utente, int conferma, const QString& righe)
{
    int risposta = platform::ui::vbYes;
    // Only the value 1 asks, with No as the default button; other values delete at once.
    if (conferma == 1) risposta = platform::ui::MsgBox(testi_.cancellazione, platform::ui::vbYesNo | platform::ui::vbDefaultButton2);
    if (risposta == platform::ui::vbYes) {
        if (!ModClassi::ConnessioneAperta()) {
            ModClassi::StatoOperCorrente = ModClassi::AvvisoErrore(
                platform::Errore(platform::db::ErrGenerico, QStringLiteral("Connessione al database non aperta.")));
        } else {
            // The row loaded, whatever key text is passed.
            const Col& c = colonne_[size_t(indiceChiave_)];
            ModClassi::StatoOperCorrente = ModClassi::EseguiSQL(
                *ConnessioneDati, QStringLiteral("DELETE * FROM ") + nomeTabella_ + QStringLiteral(" WHERE ") + c.nome +
                                      QStringLiteral(" = ") + QString::number(*std::get<qint32*>(c.p)) +
                                      QStringLiteral("[]") + righe);
        }
        // Set whether or not the statement succeeded: the status tells the outcome.
        ModClassi::TipoOperCorrente = ModClassi::tipoCancellato;
    } else {
        // The kind is left alone here, so CopiaStato takes over whatever the previous operation
        // set.
        ModClassi::StatoOperCorrente = ModClassi::statoNo;
    }
    CopiaStato();
    if (statoOper_ == ModClassi::statoOk) Sblocca(chiave, utente);
}

void cRecord::Sblocca(const QString& chiave, const QString& utente)
{
    if (ConnessioneDati) ModClassi::RilasciaBlocco(*ConnessioneDati, nomeTabella_, chiave, utente);
}

// Leaves the other fields as they are but replaces the key member with `chiave`.
bool cRecord::RecordTrovato(const QString& chiave)
{
    const QString where = KeyRicerca(chiave);
    // Without a connection the answer is false and no warning is shown, unlike a read.
    if (!ConnessioneDati) return false;
    return ModClassi::EsisteChiave(*ConnessioneDati, nomeTabella_, where);
}

void cRecord::AzzeraCampi()
{
    for (size_t i = 0; i < colonne_.size(); ++i) {
        if (int(i) == indiceChiave_) continue;
        // Gives an empty text, 0 or false, according to the member's type.
        std::visit([](auto* p) { *p = {}; }, colonne_[i].p);
    }
}

void cRecord::Pulisci()
{
    if (indiceChiave_ >= 0) std::visit([](auto* p) { *p = {}; }, colonne_[size_t(indiceChiave_)].p);
    AzzeraCampi();
    // Makes a following Salva insert instead of updating the row that was loaded before.
    TipoOper = ModClassi::tipoNessuna;
}

// Inserts the loaded fields under the description "Copia di ..." and then puts the old key and
// description back, so the object still stands for the source. Returns the new key, or 0 on
// failure.
long cRecord::Copia(const QString&, long& nuovaChiave)
{
    Q_ASSERT(descrizione_ && tipoChiave_ == TipoChiave::Numero);
    qint32& chiave = *std::get<qint32*>(colonne_[size_t(indiceChiave_)].p);
    const qint32 vecchiaChiave = chiave;
    const QString vecchiaDes = *descrizione_;
    *descrizione_ = QStringLiteral("Copia di ") + vecchiaDes;
    Inserisci();
    // A failed insert left the key as it was: that is not the copy's.
    nuovaChiave = statoOper_ == ModClassi::statoOk ? chiave : 0;
    chiave = vecchiaChiave;
    *descrizione_ = vecchiaDes;
    return nuovaChiave;
}

// An empty text means the copy may go ahead; otherwise it is the reason shown to the user, here
// that the source row no longer exists.
QString cRecord::CopiaImpossibile(qint32 sorgente) const
{
    const QString sql = QStringLiteral("SELECT Count(*) FROM ") + nomeTabella_ + QStringLiteral(" WHERE ") +
                        colonne_[size_t(indiceChiave_)].nome + QStringLiteral(" = ") + QString::number(sorgente);
    if (ConnessioneDati->Execute(sql).Fields(0).toLongLong() == 0) return testi_.nonTrovato;
    return QString();
}

// Copies the record and the rows that belong to it as one unit. With source 5 and new key 9, the
// rows of each linked table whose owner column is 5 are copied with owner 9. Returns 0 on failure.
long cRecord::CopiaConCollegate(std::initializer_list<TabellaCollegata> collegate)
{
    Q_ASSERT(descrizione_ && tipoChiave_ == TipoChiave::Numero && auto_ == AutoNumero::Rileggi);
    if (!Connesso()) {
        statoOper_ = ModClassi::statoErrore;
        return 0;
    }
    platform::db::Connection& cn = *ConnessioneDati;
    qint32& chiave = *std::get<qint32*>(colonne_[size_t(indiceChiave_)].p);
    const qint32 vecchiaChiave = chiave;
    const QString vecchiaDes = *descrizione_;
    // Each way out after this point calls it, since Inserisci puts the new key into the member and
    // the description is changed.
    auto ripristina = [&] {
        chiave = vecchiaChiave;
        *descrizione_ = vecchiaDes;
    };
    try {
        platform::db::Transazione t(cn);
        // Checked inside the transaction, before anything is written.
        const QString motivo = CopiaImpossibile(vecchiaChiave);
        if (!motivo.isEmpty()) throw platform::Errore(platform::db::ErrGenerico, motivo);
        *descrizione_ = QStringLiteral("Copia di ") + vecchiaDes;
        Inserisci(); // the executor has shown its own failure
        if (statoOper_ != ModClassi::statoOk) {
            // Returns instead of throwing, as the catch below would show a second warning.
            t.Annulla();
            ripristina();
            return 0;
        }
        // Saved now, because ripristina puts the old key back before the return.
        const qint32 nuova = chiave;
        // Within the loop `t` is the linked table and hides the transaction of the same name.
        for (const TabellaCollegata& t : collegate) {
            const QString proprietario = QString::fromLatin1(t.proprietario);
            ModClassi::CopiaTabellaLavoro(cn, QString::fromLatin1(t.tabella),
                                          proprietario + QStringLiteral(" = ") + QString::number(vecchiaChiave),
                                          proprietario + QStringLiteral(" = ") + QString::number(nuova),
                                          QString::fromLatin1(t.chiave));
        }
        // Confirmed after the last linked table, so a failure in one of them skips this step and
        // goes to the catch.
        t.Conferma();
        ripristina();
        return nuova;
    } catch (const platform::Errore& e) {
        statoOper_ = ModClassi::AvvisoErrore(e);
        ripristina();
        return 0;
    }
}
