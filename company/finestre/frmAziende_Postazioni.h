#pragma once
// The company window's display-screen workstation page (tab 8, module 7):
// the company's workstations in a grid and the one chosen.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <memory>

class QTableView;
class cPostazioniVDT;
class usrText;

class PaginaPostazioni : public PaginaDettaglio {
    Q_OBJECT
public:
    PaginaPostazioni(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaPostazioni() override;

    // Lengths and kinds of the fields, the grid's columns.
    void ImpostaCampi();
    // The fields and the grid's events.
    void ImpostaPagina();
    // Its tab chosen: the detail buttons on it.
    bool Entra() override;
    // The page into the record (all but the company code).
    void Riporta(cPostazioniVDT& p) const;
    cPostazioniVDT& Postazione() const { return *postazione_; }

    usrText* CampoChiave() const override { return txtVdtId; }
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return gridVdt; }
    QWidget* Area() const override { return fraVdt; }
    void Mostra() override { MostraPostazioneVdt(); }
    void Trasferisci() override { TrasferisciPostazioneVdt(); }
    usrText* PrimoCampo() const override { return txtVdtDes; }
    void Carica() override { GrigliaVdt(); }

    void MostraPostazioneVdt();
    // The fields into the record, with the company's code.
    void TrasferisciPostazioneVdt();
    void GrigliaVdt();
    void gridVdt_DblClick();
    void gridVdt_RowColChange();

    QTableView* gridVdt;
    QGroupBox* fraVdt;
    usrText* txtVdtId;
    usrText* txtVdtDes;
    usrText* txtVdtAttivita;

private:
    std::unique_ptr<cPostazioniVDT> postazione_;
};
