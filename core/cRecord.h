#pragma once
// The record-class protocol: one row of one table, read by key, shown by a
// window, written back by insert, update or delete. A record class is its
// column list, its three texts and what is particular to it:
//
//   class cEsempio : public cRecord {
//   public:
//       qint32 EsemId = 0; QString EsemDes; double EsemPrezzo = 0;
//       cEsempio() : cRecord(QStringLiteral("Esempi"), {"Esempio inesistente",
//                            "Confermi la creazione dell'esempio?", "Confermi la cancellazione dell'esempio?"}) {
//           Chiave(EsemId, "EsemId", AutoNumero::Rileggi);
//           Colonna(EsemDes, "EsemDes");
//           Colonna(EsemPrezzo, "EsemPrezzo");
//       }
//   };
//
// Values reach statements only as quoted text (ApiciSQL), DataSQL dates,
// VirgolaInPunto decimals or plain digits; no column name comes from outside.
#include "platform/db/db.h"

#include "platform/errori.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <variant>
#include <vector>

// An indexed property over a numbered run of columns (LavoMinTot1..7 as
// LavoMinTot(1..7)): an index outside Primo..Ultimo raises error 9, on reading
// and on writing alike.
template <typename T, int Primo, int Ultimo>
class Indicizzata {
    static_assert(Ultimo >= Primo);

public:
    static constexpr int Inizio = Primo;
    static constexpr int Fine = Ultimo;
    static constexpr int Numero = Ultimo - Primo + 1;

    T& operator()(int i) { return valori_[Posizione(i)]; }
    const T& operator()(int i) const { return valori_[Posizione(i)]; }
    // Element by position 0..Numero-1, for the column list.
    T& Elemento(int pos) { return valori_[size_t(pos)]; }

private:
    static size_t Posizione(int i)
    {
        if (i < Primo || i > Ultimo)
            throw platform::errori::Di(platform::errori::IndiceFuoriIntervallo);
        return size_t(i - Primo);
    }
    std::array<T, size_t(Numero)> valori_{};
};

class cRecord {
public:
    struct Testi {
        QString nonTrovato;    // Leggi with ModClassi::ConMessaggio
        QString creazione;     // LeggiNuovo with ModClassi::ConMessaggio
        QString cancellazione; // EliminaRecord with confirmation flag 1
    };
    // How a numeric key is numbered: by the program, or by the database
    // (left out of the insert), and then possibly read back after it.
    enum class AutoNumero { No,
                            Si,
                            Rileggi };

    virtual ~cRecord() = default;
    cRecord(const cRecord&) = delete;
    cRecord& operator=(const cRecord&) = delete;

    bool Leggi(const QString& chiave, int messaggio);
    bool LeggiNuovo(const QString& chiave, const QString& utente, int messaggio, int blocco);
    void Inserisci();
    void Aggiorna(const QString& chiave, const QString& utente);
    void EliminaRecord(const QString& chiave, const QString& utente, int conferma);
    void Sblocca(const QString& chiave, const QString& utente);
    // The save step of a record window: updates the row read (TipoOper
    // tipoTrovato) or inserts the new one; the window then ends the operation.
    void Salva(const QString& chiave, const QString& utente);
    void Pulisci();
    // Builds the where clause of a key and stores the key in the key property.
    QString KeyRicerca(const QString& chiave);
    bool RecordTrovato(const QString& chiave);
    // Inserts a copy of the loaded row ("Copia di " + description); the
    // object keeps the row that was copied. The copy's key, 0 when the insert
    // failed. Only for classes that name a description column.
    long Copia(const QString& chiaveCorrente, long& nuovaChiave);

    const QString& NomeTabella() const { return nomeTabella_; }
    int TipoOper = 0;
    int StatoOper() const { return statoOper_; }
    // The shared ending of a record window's operation: after an error or a
    // refusal the window keeps its values and the focus; otherwise it clears.
    bool Riuscita() const;

    // Statement texts (for tests and for classes that add their own steps);
    // a class whose statements have a shape of their own overrides them.
    virtual QString TestoInsert() const;
    virtual QString TestoUpdate(const QString& where) const;
    // Why the loaded values may not be written (empty: they may). Insert and
    // update refuse such a record with that text and outcome 1.
    virtual QString ValoriNonAmmessi() const { return QString(); }

protected:
    cRecord(QString tabella, Testi testi);

    // Column list, in the table's column order. Text and date properties are
    // QString (a date as regional short text); whole numbers qint32, qint16
    // or quint8 (flags); decimals double; yes/no bool.
    enum class Tipo { Testo,
                      Data,
                      Intero,
                      Decimale,
                      SiNo };
    void Colonna(QString& p, const char* nome, Tipo tipo = Tipo::Testo);
    void Colonna(qint32& p, const char* nome);
    void Colonna(qint16& p, const char* nome);
    void Colonna(quint8& p, const char* nome);
    void Colonna(double& p, const char* nome);
    // valoreVero: what a true value is written as (-1 by default).
    void Colonna(bool& p, const char* nome, int valoreVero = -1);
    // An indexed property: one column per index, named in index order
    // ({"FariFattore", "FariNote", ...}) or as a prefix followed by the index
    // ("LavoMinTot" gives LavoMinTot1..LavoMinTot7).
    template <typename T, int P, int U, typename... Extra>
    void Colonne(Indicizzata<T, P, U>& p, std::initializer_list<const char*> nomi, Extra... extra)
    {
        Q_ASSERT(int(nomi.size()) == p.Numero);
        int pos = 0;
        for (const char* n : nomi) Colonna(p.Elemento(pos++), n, extra...);
    }
    template <typename T, int P, int U, typename... Extra>
    void Colonne(Indicizzata<T, P, U>& p, const char* prefisso, Extra... extra)
    {
        for (int i = P; i <= U; ++i) {
            const QByteArray nome = QByteArray(prefisso) + QByteArray::number(i);
            Colonna(p.Elemento(i - P), nome.constData(), extra...);
        }
    }

    void Chiave(QString& p, const char* nome);                               // text key
    void Chiave(qint32& p, const char* nome, AutoNumero a = AutoNumero::No); // numeric key
    // A numeric key held in a text property: read as its leading number,
    // never loaded from the row.
    void ChiaveNumericaTesto(QString& p, const char* nome);
    // The column that Copia prefixes with "Copia di ".
    void Descrizione(QString& p) { descrizione_ = &p; }

    // Rows of another table that a row owns: the owner column holds the
    // row's key; the key column is the other table's autonumber.
    struct TabellaCollegata {
        const char* tabella;
        const char* proprietario;
        const char* chiave;
    };
    // Copia, and in the same transaction a set copy of the owned rows of each
    // table in turn (ModClassi::CopiaTabellaLavoro). Any failing step undoes the whole copy and is
    // shown once; the result is then 0 and StatoOper 1.
    long CopiaConCollegate(std::initializer_list<TabellaCollegata> collegate);
    // Checked inside the copy's transaction (another program may have
    // deleted a row since it was read): why the copy of row `sorgente` cannot
    // be made, "" when it can. The source row must still exist; a class adds
    // the rows its copy belongs to.
    virtual QString CopiaImpossibile(qint32 sorgente) const;

    // Loads a read's first row (or clears the fields when it has none).
    // Classes with columns that need another reader override it.
    virtual void CaricaCampi(platform::db::Recordset& rs);
    void CopiaStato();
    // An operation a class concludes its own way: its kind and outcome become
    // the program's last operation (ModClassi) and this record's.
    void ConcludiOperazione(int tipo, int stato);
    void AzzeraCampi();
    // The outcome of an operation that a class runs its own way.
    void ImpostaStato(int stato) { statoOper_ = stato; }
    // A row written or deleted with rows it owns (the revisions of a company
    // or of a site): `righe` are the owned rows' statements, run in the row's
    // own batch, so that both or neither are stored. The key is numeric.
    void InserisciConRighe(const QString& righe);
    void AggiornaConRighe(const QString& chiave, const QString& utente, const QString& righe);
    void EliminaConRighe(const QString& chiave, const QString& utente, int conferma, const QString& righe);

    struct Col {
        QString nome;
        Tipo tipo;
        std::variant<QString*, qint32*, qint16*, quint8*, double*, bool*> p;
        int valoreVero = -1;
    };
    const std::vector<Col>& Colonne() const { return colonne_; }
    // Value of a column for a statement, formatted by its kind.
    static QString ValoreSQL(const Col& c);
    static void CaricaColonna(const Col& c, const QVariant& v);

private:
    enum class TipoChiave { Nessuna,
                            Testo,
                            Numero,
                            NumeroTesto };
    bool LeggiModo(int modo, const QString& chiave, const QString& utente, int messaggio, const QString& testo, int blocco);
    bool Connesso();
    bool Ammessi();
    // Whether the class's update is the common statement (TestoUpdate not
    // given a shape of its own).
    bool UpdateComune(const QString& where) const;
    // The common update with its values and key as parameters ("" when the
    // class has no key).
    QString TestoUpdateParametri(QVariantList& valori) const;
    // " WHERE key = ?" with the key property's value added to `valori`.
    QString WhereParametro(QVariantList& valori) const;

    QString nomeTabella_;
    Testi testi_;
    std::vector<Col> colonne_;
    int indiceChiave_ = -1;
    TipoChiave tipoChiave_ = TipoChiave::Nessuna;
    AutoNumero auto_ = AutoNumero::No;
    QString* descrizione_ = nullptr;
    int statoOper_ = 0;
};
