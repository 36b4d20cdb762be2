#pragma once
// A list page of the company window: a grid of the company's rows and a
// detail frame for the row chosen. The window's detail commands (New,
// Cancel, Save, Delete, Duplicate) reach the current tab's page through the
// page hooks instead of switching on the tab number; the page reaches the
// window through IOspiteAzienda only.
#include "forms/PaginaFinestra.h"

#include <QString>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

class cAziende;
class cRecord;
class usrText;

// Whether module m is one of `moduli`.
inline bool ModuloTra(int m, std::initializer_list<int> moduli)
{
    return std::find(moduli.begin(), moduli.end(), m) != moduli.end();
}

// A control the window's tabs share put on the tab `scheda`, at twips,
// above what the tab holds.
void PosaSuScheda(QWidget* w, QWidget* scheda, int left, int top);

// The window's detail buttons a page may hold back while its tab is
// current: their whole frame, New, Save, Delete.
enum class TastoDettaglio { Tutti,
                            Nuovo,
                            Registra,
                            Elimina };

// The company window as its pages reach it.
class IOspiteAzienda : public IOspitePagina {
public:
    // The company being worked on.
    virtual cAziende& Azienda() = 0;
    // The window's caption, which heads the questions its pages ask.
    virtual QString Titolo() const = 0;
    // The error of the noise instrument as a number (the label shows it).
    virtual double ErroreStrumento() const = 0;
    // A row of the current tab's grid read into its detail: it may be
    // duplicated (and, with `elimina`, deleted).
    virtual void RigaLetta(bool elimina = false) = 0;
    // The current tab's detail open for editing or closed, with the
    // window's detail buttons that follow it.
    virtual void AbilitaAreaDettaglio(bool abilita) = 0;
    // The buttons of the tabs that hold the company's own row.
    virtual void TastiDettaglioAzienda() = 0;
    // One detail button (or their frame) free or held back.
    virtual void AbilitaTastoDettaglio(TastoDettaglio tasto, bool abilita) = 0;
    // The company's values shown are the stored ones now.
    virtual void ValoriRegistrati() = 0;
    // Opens a window of another subsystem by name, modal, handed its values
    // by `prima` first; false (and why, to the user) when it is missing or
    // `prima` refuses it (it is not the window asked for). `dopo` reads the
    // window once it has closed.
    using Prepara = std::function<bool(QWidget*)>;
    virtual bool ApriFinestra(const QString& nome, const Prepara& prima, const Prepara& dopo = {}) = 0;
};

// A page of the company window: its tab's code, the window reached as
// IOspiteAzienda.
class PaginaAzienda : public PaginaFinestra {
    Q_OBJECT
public:
    explicit PaginaAzienda(QWidget* parent, IOspiteAzienda* ospite = nullptr) : PaginaFinestra(parent, ospite) {}

    // The window as the page reaches it.
    IOspiteAzienda& Finestra() const { return *static_cast<IOspiteAzienda*>(Ospite()); }
};

class PaginaDettaglio : public PaginaAzienda {
    Q_OBJECT
public:
    using PaginaAzienda::PaginaAzienda;

    // The field that holds the key of the row in the detail.
    usrText* CampoChiave() const override = 0;
    // The detail may be saved (its required fields are filled).
    bool Controlla() const override = 0;
    // The page's record object.
    cRecord* Record() const override = 0;
    // The grid of the company's rows and the detail frame.
    QTableView* Griglia() const override = 0;
    virtual QWidget* Area() const = 0;
    QList<QWidget*> Aree() const override { return {Area()}; }
    // The page's record shown in the detail.
    void Mostra() override = 0;
    // The field the user is sent to when the detail opens or is refused.
    usrText* PrimoCampo() const override = 0;
    // The grid loaded with the rows of the company.
    void Carica() override = 0;
    // The detail stored: the fields into the record, then its insert or
    // update by its TipoOper, then DopoRegistra; false when the database
    // refused it (the warning shown).
    bool Registra() override;
    // The row of the key field deleted, with what hangs from it; false
    // when it was not (the user declined or the failure shown).
    bool Elimina() override;
    // A copy of the row of the key field, and the grid loaded again.
    void Duplica() override;
    // The row may be deleted while its detail is open.
    virtual bool EliminaInModifica() const { return true; }

protected:
    // The delete of the row, with what hangs from it; the state of the
    // operation (ModClassi::statoOk closes the detail). `titolo` heads the
    // questions asked on the way.
    virtual int EliminaRiga(const QString& titolo);
    // The delete of a row whose workers follow it: `cascata` runs the step
    // it is handed (the delete of the key field's row through `r`) inside
    // its transaction. The delete's state; statoOk when the cascade stopped
    // before it (the user declined).
    int EliminaInCascata(cRecord& r, const std::function<void(const std::function<bool()>&)>& cascata);
    // The grid's current row read into the detail (a row change).
    void LeggiDettaglioGriglia();
    // The grid's current row opened for editing (a double click).
    void ApriDettaglioGriglia();
    // The row of the grid in the key field, read with a lock and opened for
    // editing; nothing when it cannot be read.
    void ApriRiga(qint64 chiave);
    // A New served by the tab's own window `apri`, the detail emptied
    // before and after it; true.
    bool NuovoInFinestra(const std::function<void()>& apri);
};

// A page of the company window built the first time anything reaches it
// (its tab chosen, a command, a test): the window opens with the pages of
// its first tab only. `crea` makes the page, `pronta` then sets it up (it
// may reach the page through this pointer again).
template <class T>
class PaginaPigra {
public:
    void Imposta(std::function<T*()> crea, std::function<void(T*)> pronta)
    {
        crea_ = std::move(crea);
        pronta_ = std::move(pronta);
    }
    T* get() const
    {
        if (!p_ && crea_) {
            p_ = crea_();
            // A child made after its parent was shown stays hidden unless
            // shown; under a hidden tab it waits for the tab. The page fills
            // its tab: made last, it would lie over the controls the tabs
            // share (put there before) and take their clicks.
            p_->lower();
            p_->show();
            if (pronta_) pronta_(p_);
        }
        return p_;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    // The page, or nullptr while it is not built.
    T* Costruita() const { return p_; }

private:
    std::function<T*()> crea_;
    std::function<void(T*)> pronta_;
    mutable T* p_ = nullptr;
};

// The page of each tab of the company window (nullptr for the tabs that
// have none), built when asked for.
class PagineDettaglio {
public:
    // `costruita` gives the page only once it is built (none: the page is
    // built with the window).
    void Imposta(int tab, std::function<PaginaFinestra*()> pagina, std::function<PaginaFinestra*()> costruita = {})
    {
        pagine_[size_t(tab)] = std::move(pagina);
        costruite_[size_t(tab)] = std::move(costruita);
    }
    PaginaFinestra* operator[](size_t tab) const
    {
        return tab < pagine_.size() && pagine_[tab] ? pagine_[tab]() : nullptr;
    }
    // The page of the tab if it is built; nothing is built.
    PaginaFinestra* Costruita(size_t tab) const
    {
        if (tab < costruite_.size() && costruite_[tab]) return costruite_[tab]();
        return (*this)[tab];
    }
    static constexpr size_t size() { return 12; }

private:
    std::array<std::function<PaginaFinestra*()>, 12> pagine_;
    std::array<std::function<PaginaFinestra*()>, 12> costruite_;
};
