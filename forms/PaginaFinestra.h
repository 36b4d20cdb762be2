#pragma once
// A page of a window made of tabs: one tab's widget with its own members.
// The window's shared commands (the tab change, the detail buttons, the
// window record's load and save) reach the current tab's page through these
// hooks instead of switching on the tab number; the page reaches the window
// only through IOspitePagina, never through the concrete window.
#include <QList>
#include <QWidget>
#include <optional>

class cRecord;
class usrText;

// What a page may ask of the window that holds it.
class IOspitePagina {
public:
    virtual ~IOspitePagina() = default;

    // ---- the window's record ----
    // A stored record is open (the pages may read and write its rows).
    virtual bool RecordCaricato() const = 0;
    // The key of the open record (0: none stored).
    virtual qint64 CodiceRecord() const = 0;
    // The window's own fields hold a change not stored.
    virtual bool RecordVariato() const = 0;
    // Code is filling the fields: their changes are no user's.
    virtual bool InVisualizzazione() const { return false; }

    // ---- the frame ----
    // The tabs (and the controls outside them) free or locked while a
    // detail is open.
    virtual void AbilitaSchede(bool abilita) = 0;
    // The detail buttons' state: 0 closed, 1 a new row, 2 a row open.
    virtual void StatoDettaglio(int) {}
    // A value of the record changed (typed or put there by the program).
    virtual void VariazioneCampo() = 0;
    // The window's record stored as its Save does; false when it was not
    // (the reason shown to the user).
    virtual bool RegistraRecord() = 0;
    // The detail buttons put on the current tab, at twips (a window without
    // them there: nothing).
    virtual void PosaTastiDettaglio(int, int) {}
};

class PaginaFinestra : public QWidget {
    Q_OBJECT
public:
    explicit PaginaFinestra(QWidget* parent = nullptr, IOspitePagina* ospite = nullptr)
        : QWidget(parent), ospite_(ospite) {}

    // The window the page serves (set before the page is used).
    void ImpostaOspite(IOspitePagina* ospite) { ospite_ = ospite; }
    IOspitePagina* Ospite() const { return ospite_; }

    // ---- the tab ----
    // Its tab chosen: the shared controls placed on it, its rows loaded.
    // False when it has nothing to show (the user told): the window goes
    // back to the tab before.
    virtual bool Entra() { return true; }
    // Its tab left for another one.
    virtual void Esci() {}
    // The tab changed: the page's controls that show only while it is
    // current (`corrente`) shown or hidden.
    virtual void Scelta(bool) {}
    // Its rows (a sheet: the sheet itself) loaded again.
    virtual void Carica() {}
    // The detail buttons serve here.
    virtual bool TastiDettaglio() const { return false; }
    // The detail buttons just set by the window's rule: a page whose row is
    // the window's own record sets them its way.
    virtual void RegolaTasti() {}

    // ---- the detail of a row ----
    // The field that holds the key of the row in the detail (none: nullptr).
    virtual usrText* CampoChiave() const { return nullptr; }
    // The field the user is sent to when the detail opens.
    virtual usrText* PrimoCampo() const { return nullptr; }
    // The page's record object (none: nullptr).
    virtual cRecord* Record() const { return nullptr; }
    // What the detail's fields live in.
    virtual QList<QWidget*> Aree() const { return {}; }
    // The grid of the detail's rows (none: nullptr).
    virtual QWidget* Griglia() const { return nullptr; }
    // The record shown in the detail.
    virtual void Mostra() {}
    // The detail's fields put into the record.
    virtual void Trasferisci() {}
    // The detail may be saved (its required fields are filled).
    virtual bool Controlla() const { return true; }
    // The detail refused: the user sent back to it.
    virtual void Rifiutato();
    // The detail open for editing (the grid locked, the focus on the first
    // field) or closed (the rows loaded again).
    virtual void Abilita(bool modifica);
    // The record and every field of the detail emptied.
    virtual void Pulisci();
    // A New of its own in place of the new-row state: true when done.
    virtual bool Nuovo() { return false; }
    // The detail (a sheet: the sheet) stored; false when nothing was (the
    // failure shown): the entry stays open.
    virtual bool Registra() { return true; }
    // After a save: the record's TipoOper before it.
    virtual void DopoRegistra(int) {}
    // The detail's state shown (0 closed, 1 new, 2 a row open).
    virtual void StatoDettaglio(int) {}
    // The row (a sheet: the sheet) deleted, asked and shown; true when the
    // detail closes after.
    virtual bool Elimina() { return false; }
    // A copy of the row in the detail made, and the rows loaded again.
    virtual void Duplica() {}
    // The lookup button: a row picked from the archive added.
    virtual void Chiama() {}

    // ---- the window's record ----
    // The record opened: the focus on the page's first field.
    virtual void Fuoco() {}
    // The focus once the window's record is read, begun or let go (`aperto`:
    // there is one): the current page's Fuoco; with none, the record's
    // `codice` field, from the front tab.
    static void FuocoRecord(PaginaFinestra* corrente, bool aperto, usrText* codice);
    // A pane of the page holds a change not stored (its own save is on).
    virtual bool ModificheInSospeso() const { return false; }
    // The window's record holds a change not stored now (its first one).
    virtual void Variazione() {}
    // The tab holds the record's own fields, not a list of its rows: the
    // record's Save, Cancel and Delete serve there, and a record not stored
    // yet may reach it.
    virtual bool DatiDelRecord() const { return false; }
    // The record's front tab: there it is named (the name shown above the
    // tabs is hidden) and, while there is none, chosen by its code.
    virtual bool PaginaPrincipale() const { return false; }
    // A save of the record from this tab reads it back: its state, its
    // commands and its tabs set anew.
    virtual bool RileggiRecord() const { return false; }
    // Controlla tells the user itself why it refuses: the window adds no
    // message of its own.
    virtual bool SpiegaRifiuto() const { return false; }
    // A tab that holds one row of the record, always open, served by the
    // detail buttons: nothing is added or copied there, Save and Delete as
    // given. A list page: nullopt, its buttons follow its detail.
    struct TastiRiga {
        bool salva = false;
        bool elimina = false;
    };
    virtual std::optional<TastiRiga> TastiRigaRecord() const { return std::nullopt; }

protected:
    // Every field of the detail (in Aree) emptied.
    void PulisciCampi();

private:
    IOspitePagina* ospite_ = nullptr;
};
