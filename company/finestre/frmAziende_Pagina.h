#pragma once
// A list page of the company window: a grid of the company's rows and a
// detail frame for the row chosen. The window's detail commands (New,
// Cancel, Save, Delete, Duplicate) reach the current tab's page through
// this interface instead of switching on the tab number.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QTableView;
class cRecord;
class usrText;

class PaginaDettaglio : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The field that holds the key of the row in the detail.
    virtual usrText* CampoChiave() const = 0;
    // The detail may be saved (its required fields are filled).
    virtual bool Controlla() const = 0;
    // The page's record object.
    virtual cRecord* Record() const = 0;
    // The grid of the company's rows and the detail frame.
    virtual QTableView* Griglia() const = 0;
    virtual QWidget* Area() const = 0;
    // The page's record shown in the detail.
    virtual void Mostra() = 0;
    // The field the user is sent to when the detail opens or is refused.
    virtual usrText* PrimoCampo() const = 0;
    // The grid loaded with the rows of company `ditta`.
    virtual void Carica(qint64 ditta) = 0;
    // The record and every field of the detail emptied.
    virtual void Pulisci();
    // The detail open for editing (the grid locked, the focus on the first
    // field) or closed (the grid loaded again for company `ditta`).
    virtual void Abilita(bool abilita, qint64 ditta);
    // The row may be deleted while its detail is open.
    virtual bool EliminaInModifica() const { return true; }
    // The row of the key field deleted, with what hangs from it; the state
    // of the operation (ModClassi::statoOk closes the detail). `titolo`
    // heads the questions asked on the way.
    virtual int Elimina(const QString& titolo);
    // A copy of the row of the key field, and the grid loaded again for
    // company `ditta`.
    virtual void Duplica(qint64 ditta);

protected:
    // The delete of a row whose workers follow it: `cascata` runs the step
    // it is handed (the delete of the key field's row through `r`) inside
    // its transaction. The delete's state; statoOk when the cascade stopped
    // before it (the user declined).
    int EliminaInCascata(cRecord& r, const std::function<void(const std::function<bool()>&)>& cascata);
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

// The list page of each tab of the company window (nullptr for the tabs
// that have none), built when asked for.
class PagineDettaglio {
public:
    void Imposta(int tab, std::function<PaginaDettaglio*()> pagina) { pagine_[size_t(tab)] = std::move(pagina); }
    PaginaDettaglio* operator[](size_t tab) const
    {
        return tab < pagine_.size() && pagine_[tab] ? pagine_[tab]() : nullptr;
    }
    static constexpr size_t size() { return 12; }

private:
    std::array<std::function<PaginaDettaglio*()>, 12> pagine_;
};
