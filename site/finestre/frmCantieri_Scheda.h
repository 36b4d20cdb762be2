#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

class QComboBox;
class QTreeWidget;
class cRecord;
class usrText;

// Tabs 7 and 8: a sheet of the site (scaffolding, demolition) given to one
// of its contractors without a principal, with its activity list. The
// window's sheet buttons (save, cancel, delete) serve the one shown.
class PaginaCantiereScheda : public PaginaCantiere {
public:
    explicit PaginaCantiereScheda(IOspiteCantiere& finestra) : PaginaCantiere(finestra) {}

    // The contractors the sheet may be given: the site's contractors
    // without a principal, outside the client companies. False when there
    // is none.
    bool CaricaImprese();

    // The window's buttons placed, the contractors offered, the sheet
    // loaded and the focus on its contractor; false (the user told) for a
    // site without contractors.
    bool Entra() override;
    // The sheet read and shown with its contractor and its activities,
    // nothing changed.
    void Carica() override;
    // The sheet stored (the required choices checked first) and shown
    // again.
    bool Registra() override;
    // No detail pane: the sheet is loaded on entering.
    void Abilita(bool) override {}
    bool TastiScheda() const override { return true; }
    // The activity list with the sheet's ticks.
    virtual void CaricaAttivita() = 0;

    // The fields hold what the sheet needs (its save and the document ask).
    virtual bool Completa() const = 0;

protected:
    // The top of the tab: the caption's and the fields' columns, the
    // fields' width.
    static constexpr int Sinistra = 90, Campi = 2250, Largo = 4250, Etichette = 2130;
    // The list of the contractors offered and the hidden field of the
    // contractor's code, first on the tab.
    void CreaImpresa(const char* lista, const char* codice, QComboBox*& combo, usrText*& campo);
    // A checked list of activities, one heading a column; a tick is a
    // change of the sheet.
    QTreeWidget* ListaAttivita(const char* nome, int left, int top, int width, int height,
                               const QStringList& intestazioni);
    // The list of the sheet's contractor.
    virtual QComboBox* ListaImprese() const = 0;
    // Where the window's buttons lie on the tab, in twips; the filter of
    // the activities just above them.
    virtual int SinistraTasti() const = 0;
    virtual int AltoTasti() const = 0;
    // The sheet's record.
    virtual cRecord& Scheda() const = 0;
    // The sheet read into its record and shown in the fields: the code of
    // its contractor (0: none stored).
    virtual qint32 MostraScheda() = 0;
    // Told when the sheet's contractor is not among those offered.
    virtual QString ImpresaMancante() const = 0;
    // The sheet written; false when it was not (the failure shown).
    virtual bool RegistraScheda() = 0;

    // Fills a checked list from a statement; the ticked rows are then those
    // Spunta reads, by their second column.
    void RiempiLista(QTreeWidget* lista, const QString& sql, const QVariantList& parametri,
                     const QString& intestazione);
    void Spunta(QTreeWidget* lista, const QString& sql, const QVariantList& parametri);
    // A list's choice other than the one before (kept in `ultima`, then
    // following it).
    static bool SceltaNuova(const QComboBox* lista, QString& ultima);
    QString Chiave() const;
    void Avviso(const QString& testo) const;
};
