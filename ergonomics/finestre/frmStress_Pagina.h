#pragma once
// A list tab of the stress window (environments, workers, groups,
// questionnaires): a grid of the company's rows and a detail of the row
// chosen. The window's shared detail buttons reach the current tab's page
// through the page hooks; the page reaches the window only through
// IOspiteStress.
#include "forms/PaginaFinestra.h"

#include <QString>
#include <QTableView>
#include <functional>

class QCheckBox;
class QLabel;

// What a list page of the stress window asks of the window besides the
// record's state, the tabs and the detail state.
class IOspiteStress : public IOspitePagina {
public:
    // New (and the detail buttons' frame) allowed or not.
    virtual void AbilitaNuovoDettaglio(bool attivo) = 0;
    // Delete allowed or not.
    virtual void AbilitaEliminaDettaglio(bool attivo) = 0;
    // The window's caption, the title of the page's messages.
    virtual QString Titolo() const = 0;
    // The page is the current tab.
    virtual bool Corrente(const QWidget* pagina) const = 0;
};

class PaginaStress : public PaginaFinestra {
    Q_OBJECT
public:
    explicit PaginaStress(IOspiteStress& ospite, QWidget* parent = nullptr);

    // Lengths of the detail's fields.
    virtual void ImpostaCampi() {}
    // Its show-all box is ticked: no row is added or opened.
    virtual bool Tutti() const { return false; }

    bool TastiDettaglio() const override { return true; }
    // The hidden key of the row emptied too.
    void Pulisci() override;
    // The first field is the one required.
    bool Controlla() const override;
    // The detail into the record, stored under the key field.
    bool Registra() override;
    // The row of the detail deleted, asked and shown: true when it went.
    bool Elimina() override;

protected:
    // The delete itself: the state of the operation (ModClassi::statoOk
    // closes the detail).
    virtual int EliminaRiga() = 0;
    // The code of the company in the window.
    qint32 Ditta() const;
    // A row double-clicked, once read (`letta`): shown in the detail, open
    // for editing; a row no longer there empties the detail and reloads the
    // grid.
    void ApriDettaglio(bool letta);
    // Puts a control shared with another tab on this page, at twips.
    void Posa(QWidget* w, int left, int top);
    // Connects a grid's click and current-row change to `riga`. A click
    // shows its row even when it is the current one already (a reload makes
    // the first row current without showing it); showing a row twice reads
    // it twice and changes nothing.
    void SeguiRiga(QTableView* griglia, const std::function<void()>& riga);
    // A check box at twips, one field high.
    static QCheckBox* Casella(const char* nome, const QString& testo, QWidget* padre, int left, int top, int width);

    IOspiteStress& ospite_;
};

// A list page whose grid heads another tab's rows (environments for
// workers, groups for questionnaires): on its own tab a row is shown, on the
// other tab it chooses whose rows are listed.
class PaginaCapogruppo : public PaginaStress {
    Q_OBJECT
public:
    using PaginaStress::PaginaStress;

    QTableView* Griglia() const override = 0;
    // The page listing the rows of the one chosen, and its label of that row.
    void ImpostaFigli(PaginaStress* figli, QLabel* descrizione);

    void Griglia_RowColChange();
    void Griglia_DblClick();

private:
    PaginaStress* figli_ = nullptr;
    QLabel* descrizione_ = nullptr;
};
