#pragma once
// A tab of the company sheet (SchedaAzienda) as a page of the window that
// holds it: the company's data, its other data or its revisions. These tabs
// hold the window record's own fields, not a list: the record's Save, Cancel
// and Delete serve there, the sheet follows the record's state rather than a
// detail's, and the revisions are stored with the record.
#include "forms/DatiScheda.h"
#include "forms/PaginaFinestra.h"

#include <QStringList>
#include <functional>
#include <optional>

class SchedaAzienda;

class PaginaSchedaAzienda : public PaginaFinestra {
    Q_OBJECT
public:
    // The part of the sheet laid out on the page.
    enum class Parte { Dati,
                       AltriDati,
                       Revisioni };
    // The record's values as stored (none read yet: nullopt).
    using Registrati = std::function<std::optional<DatiScheda>()>;
    // The revision rows typed (descriptions and dates) may be stored; a
    // refusal is told by it as the window wants it told.
    using ControlloRevisioni = std::function<bool(const QStringList& descrizioni, const QStringList& date)>;

    explicit PaginaSchedaAzienda(IOspitePagina* ospite, QWidget* parent = nullptr);

    // Set by the sheet laid out on the page.
    void ImpostaScheda(const SchedaAzienda* scheda, Parte parte);
    // The revisions' page: where the stored rows come from and how the
    // typed ones are checked.
    void ImpostaRevisioni(Registrati registrati, ControlloRevisioni controllo);

    // The six revision rows of the sheet may be stored.
    bool ControllaRevisioni() const;

    bool DatiDelRecord() const override { return true; }
    bool PaginaPrincipale() const override { return parte_ == Parte::Dati; }
    // The revisions are saved with the record and stay as typed.
    bool RileggiRecord() const override { return parte_ != Parte::Revisioni; }
    bool SpiegaRifiuto() const override { return parte_ == Parte::Revisioni; }
    // The revisions are always there to save, never deleted.
    std::optional<TastiRiga> TastiRigaRecord() const override;

    // The revisions' tab shows the rows as stored, numbered, with the
    // detail buttons beside them.
    bool Entra() override;
    // The name, or the first revision.
    usrText* PrimoCampo() const override;
    // The name filled; the revision rows as ControllaRevisioni.
    bool Controlla() const override;
    // The revisions through the record's save.
    bool Registra() override;
    // The record read back: the revisions as stored.
    void DopoRegistra(int) override;
    // The first field of the part, when it can take the focus.
    void Fuoco() override;
    // The sheet's fields are the record's: no detail opens, closes or
    // empties them, and no detail is deleted here (it just closes).
    void Abilita(bool) override {}
    void Pulisci() override {}
    bool Elimina() override { return true; }

private:
    void MostraRevisioni();

    const SchedaAzienda* scheda_ = nullptr;
    Parte parte_ = Parte::Dati;
    Registrati registrati_;
    ControlloRevisioni controllo_;
};
