#pragma once
// The generic lookup window: lists the rows of one catalogue list, narrows
// them by one search condition, sorts them by a header click and hands back
// the key of the row chosen with Enter or a double click.
#include "forms/ModTAVRO_Lookup.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QTableView;
class usrText;
class ModelloRecordset;

class frmLookUp : public QDialog {
    Q_OBJECT
public:
    explicit frmLookUp(QWidget* parent = nullptr);
    ~frmLookUp() override;

    // Set by the opener.
    QString strTabella;
    QString strMultiKey;
    // Read by the opener after the window has closed.
    QString CampoChiave;
    bool SwRecSelezionato = false;

    // Opens modally for a table and its extra keys; the chosen key, or no
    // value when nothing was chosen.
    static std::optional<QString> Scegli(const QString& tabella, const QString& multiKey);

    // Controls.
    QTableView* Grid = nullptr;
    QGroupBox* fraRicerca = nullptr;
    QLabel* lblCampo = nullptr;
    QComboBox* cboCampi = nullptr;
    QLabel* lblCriterio = nullptr;
    QComboBox* cboCriteri = nullptr;
    QLabel* lblValore = nullptr;
    usrText* txtValore = nullptr;
    QLabel* lblRecord = nullptr;

    // The load step (run on the first show).
    void Form_Load();
    void Cerca();
    void ScegliRiga();
    // Sorting by a header click on grid column k.
    void Grid_HeadClick(int k);

    const ModTAVRO::ElencoLookUp& Definizione() const { return def_; }
    QString UltimaIstruzione() const { return ultima_; }
    QString Direzione() const { return direzione_; }
    bool Caricato() const { return caricato_; }
    // Whether the window uses the wide arrangement.
    static bool Larga(const QString& tabella);

public slots:
    void cboCampi_Click();
    void cboCriteri_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

public:
    void done(int esito) override;

private:
    void ImpostaFinestra();
    void SeguiFinestra();
    void ImpostaColonne();
    void NascondiColonne();
    void RiempiElencoCampi();
    void LeggiImpostazioni();
    void SalvaImpostazioni();
    QString Applicazione() const;

    ModelloRecordset* modello_ = nullptr;
    ModTAVRO::ElencoLookUp def_;
    QString ultima_;
    QString direzione_;
    int colonnaOrdinata_ = 0;
    bool caricato_ = false;
    bool avviato_ = false;
    bool adattate_ = false;
    bool chiuso_ = false;
};
