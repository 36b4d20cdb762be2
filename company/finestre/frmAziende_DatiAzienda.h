#pragma once
// The company's own data in the company window (the sheet of tabs 0, 1 and
// 11 and the instrument's fields of the company): read, shown, collected,
// its revisions checked and the keys typed in its fields tracked as changes.
// The sheet's tabs are pages of their own (PaginaSchedaAzienda); this page
// tells the revisions' one where the company's stored rows are.
#include "company/finestre/frmAziende_Pagina.h"
#include "forms/ValoriMostrati.h"

#include <QList>
#include <memory>

class PaginaStrumento;
class QLabel;
class SchedaAzienda;

class PaginaDatiAzienda : public PaginaAzienda {
    Q_OBJECT
public:
    // `azienda` is the window's company (none before the window loads);
    // `codice` its code field, `raso` the name shown over the other tabs.
    PaginaDatiAzienda(QWidget* parent, IOspiteAzienda* ospite, const std::unique_ptr<cAziende>& azienda,
                      SchedaAzienda* scheda, usrText* codice, QLabel* raso, PaginaStrumento* strumento);

    // The company of the code field read and shown; false when none is
    // stored under it.
    bool LeggiAzienda();
    void MostraAzienda();
    // The fields into the company.
    void TrasferisciAzienda();
    // The revision rows typed may be stored (the revisions' page's check).
    bool ControllaRevisioni();
    // Removes the company loaded and every row of its data; false, with one
    // message, when anything failed (then nothing was removed).
    bool EliminaAzienda();

    // The company's fields, and their texts as last read, saved or cleared.
    QList<usrText*> CampiAzienda() const;
    void MemorizzaValori();
    ValoriMostrati& Valori() { return valoriMostrati_; }
    // A field (the name and the production cycle included) holds a text
    // other than the one shown: a new company is not tracked key by key.
    bool CampiVariati() const;

private:
    // A typed key in a company field: a change only when its text differs
    // from the one shown when the company was last read, saved or cleared.
    void CampoAzienda_Cambia(const usrText* campo);
    void txtRaso_Cambia();
    void txtDesAttivita_Change();

    const std::unique_ptr<cAziende>& azienda_;
    SchedaAzienda* scheda_;
    usrText* codice_;
    QLabel* raso_;
    PaginaStrumento* strumento_;
    ValoriMostrati valoriMostrati_;
};
