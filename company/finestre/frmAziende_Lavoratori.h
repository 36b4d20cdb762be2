#pragma once
// The company window's workers page (tab 9): the environment chosen on the
// left (the environment page's grid, placed here by the tab change), its
// workers on the right, or all the company's, and the worker chosen.
#include "company/finestre/frmAziende_Pagina.h"

#include <QGroupBox>
#include <memory>

class PaginaAmbienti;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class cLavoratori;
class usrText;

class PaginaLavoratori : public PaginaDettaglio {
    Q_OBJECT
public:
    // The workers are listed by the environment chosen on `ambienti`.
    PaginaLavoratori(QWidget* parent, IOspiteAzienda* finestra, PaginaAmbienti* ambienti);
    ~PaginaLavoratori() override;

    // Lengths of the fields, the grid's columns.
    void ImpostaCampi();
    // The events of the grids and of the evaluation button.
    void ImpostaPagina();
    // The worker columns and the evaluation button of module m.
    void ImpostaModulo(int m);
    // The page into the record (all but the company code), with the
    // environment in the environment page's key field.
    void Riporta(cLavoratori& l) const;
    cLavoratori& Lavoratore() const { return *lavoratore_; }
    // The text a cell of the worker grid shows.
    QString TestoGrigliaLavo(int riga, int colonna) const;

    // Its tab chosen: the environment grid here, its first row chosen;
    // false (the user told) when the company has no environment.
    bool Entra() override;
    // The show-all switch holds the shared detail buttons back here only.
    void Scelta(bool corrente) override;
    usrText* CampoChiave() const override { return txtLavoId; }
    bool Controlla() const override;
    cRecord* Record() const override;
    QTableView* Griglia() const override { return GridLavo; }
    QWidget* Area() const override { return fraLavo; }
    void Mostra() override;
    void Trasferisci() override { TrasferisciLavoratore(); }
    // The launcher opens the evaluation with the key of a new worker.
    void DopoRegistra(int tipoPrima) override;
    usrText* PrimoCampo() const override { return txtNomi; }
    // The workers of the environment chosen (all, with the switch on), and
    // their count.
    void Carica() override;
    // The copy with his links and his manual-handling row, in one go.
    void Duplica() override;

    // The fields into the record, with the company's code.
    void TrasferisciLavoratore();
    void GridLavo_RowColChange();
    void GridLavo_DblClick();
    // The environment grid on this tab: its row lists its workers.
    void GridAmbi_RowColChange();
    void GridAmbi_DblClick();
    // The worker saved, then the current module's evaluation window opened
    // for him.
    void cmdValutaLav_Click();
    // All the company's workers or the environment's: the environments and
    // the detail buttons serve the environment's only.
    void chkTuttiLavo_Click();

    // An evaluation window is open (its reloads of the grid leave the
    // worker in the detail).
    bool ValutazioneAperta = false;

    QLabel* lblAmbi;
    QCheckBox* chkTuttiLavo;
    QTableView* GridLavo;
    QLabel* lblTotaleLav;
    QGroupBox* fraLavo;
    usrText* txtLavoId;
    usrText* txtNomi;
    usrText* txtMans;
    usrText* txtNote;
    QCheckBox* chkPrimoSoccorso;
    QCheckBox* chkPrevIncendi;
    QPushButton* cmdValutaLav;

protected:
    // His links and his manual-handling row go with him.
    int EliminaRiga(const QString& titolo) override;

private:
    // The environment grid sits on this page's tab, which is the one shown.
    bool GrigliaAmbientiQui() const;
    // The shared detail frame and its New free or held back.
    void LiberaTasti(bool liberi);
    PaginaAmbienti* ambienti_;
    std::unique_ptr<cLavoratori> lavoratore_;
};
