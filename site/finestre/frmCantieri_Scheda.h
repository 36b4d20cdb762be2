#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

class QComboBox;
class QTreeWidget;

// Tabs 7 and 8: a sheet of the site (scaffolding, demolition) given to one
// of its contractors without a principal, with its activity list. The
// window's sheet buttons (save, cancel, delete) serve the one shown.
class SchedaCantiere : public QWidget, public PaginaCantiere {
public:
    explicit SchedaCantiere(frmCantieri& finestra) : PaginaCantiere(finestra) {}

    // The contractors the sheet may be given: the site's contractors
    // without a principal, outside the client companies. False when there
    // is none.
    bool CaricaImprese();

    // The window's buttons placed, the contractors offered, the sheet
    // loaded and the focus on its contractor; false (the user told) for a
    // site without contractors.
    bool Entra() override;
    // No detail pane: the sheet is loaded on entering.
    void Abilita(bool) override {}
    bool TastiScheda() const override { return true; }

protected:
    // A checked list of activities, one heading a column.
    static QTreeWidget* ListaAttivita(const char* nome, QWidget* padre, int left, int top, int width, int height,
                                      const QStringList& intestazioni);
    // The list of the sheet's contractor.
    virtual QComboBox* ListaImprese() const = 0;
    // Where the window's buttons lie on the tab, in twips; the filter of
    // the activities just above them.
    virtual int SinistraTasti() const = 0;
    virtual int AltoTasti() const = 0;

    // The sheet read (`registrata`: a stored one) shown on the buttons,
    // nothing changed yet.
    void SchedaCaricata(bool registrata);
    // Selects the combo's item of that contractor; warns when it is missing.
    void SelezionaImpresa(QComboBox* combo, qint32 codice, const QString& avviso);
    // Fills a checked list from a statement; the ticked rows are then those
    // Spunta reads, by their second column.
    void RiempiLista(QTreeWidget* lista, const QString& sql, const QVariantList& parametri,
                     const QString& intestazione);
    void Spunta(QTreeWidget* lista, const QString& sql, const QVariantList& parametri);
    QString Chiave() const;
    void Avviso(const QString& testo) const;
};
