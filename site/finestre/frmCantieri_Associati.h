#pragma once
// A page of the site window (frmCantieri): what a contractor brings to the
// site (its workers, its machines and equipment). Each item is a row of the
// contractor's own table, linked to the site under its principal by a row of
// Rel_Lavo_Attr; the two pages differ only in the table, its columns and the
// routine that writes the link.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class QTableView;
class PaginaCantiereImprese;

class PaginaCantiereAssociati : public PaginaCantiere {
public:
    // Links an item of a contractor to the site (or unlinks it).
    using Associa = void (*)(qint32 cantiere, qint32 principale, qint32 impresa, qint32 id, int operazione);
    struct Voci {
        const char* tabella;   // the items' table, also the lookup's
        const char* chiave;    // its key column
        const char* ditta;     // its column of the company
        const char* relazione; // the key's column in Rel_Lavo_Attr
        Associa associa;
        // On the tab: the company grid's height and the detail buttons' top,
        // in twips.
        int altezzaImprese;
        int altoTasti;
    };

    bool Entra() override;
    bool TastiDettaglio() const override { return true; }
    bool Elenco() const override { return true; }
    QList<QWidget*> Dettaglio() const override;
    // The item updated, or a new one inserted with its link on the site.
    bool Registra() override;
    // The item unlinked from the site; the item itself stays.
    bool Elimina() override;
    // An item of the contractor picked from its archive and linked.
    void Chiama() override;
    void ImpresaScelta() override;
    void ImpresaAperta() override;
    bool MostraCommittente() const override { return true; }

    // The grid's current row shown in the detail; a double click brings it
    // in for editing.
    void GridVoci_RowColChange();
    void GridVoci_DblClick();

protected:
    PaginaCantiereAssociati(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese, const Voci& voci);
    // The grid and the detail frame, once built: the frame locked, the
    // grid's rows followed.
    void Collega(QTableView* griglia, QGroupBox* dettaglio);
    QWidget* Griglia() const override;
    // " FROM ... Where ..." of the items linked to the site under its
    // principal: the chosen contractor's, or (`tutte`) every contractor's.
    QString Collegati(bool tutte) const;
    // By contractor, then item.
    QString Ordine() const;

    // The item's key in the record.
    virtual qint32 Id() const = 0;
    // The record shown in the fields; the fields put into the record
    // (`nuovo`: for an insert).
    virtual void Mostra() = 0;
    virtual void Scrivi(bool nuovo) = 0;

    // The contractors' page: the company whose items these are.
    PaginaCantiereImprese& imprese_;

private:
    // The link written (`operazione`); a failure shown.
    void Lega(qint32 impresa, qint32 id, int operazione);

    Voci voci_;
    QTableView* griglia_ = nullptr;
    QGroupBox* dettaglio_ = nullptr;
};
