#pragma once
// The company window's measuring-instrument page (tab 2): the instrument of
// the module's kind associated with the company, its components, who
// measured, where and when, and the instrument error.
#include "company/finestre/frmAziende_Pagina.h"

#include <array>
#include <memory>

class PulsanteElenco;
class QGroupBox;
class QLabel;
class QPushButton;
class cAziende;
class cStrumentiMisura;
class usrText;

class PaginaStrumento : public PaginaAzienda {
    Q_OBJECT
public:
    PaginaStrumento(QWidget* parent, IOspiteAzienda* finestra);
    ~PaginaStrumento() override;

    // Lengths and kinds of the page's fields.
    void ImpostaCampi();
    // The events of the lookup and of the tab's buttons, which the window
    // holds in the frame `tasti`.
    void ImpostaPagina(QWidget* tasti, QPushButton* salva, QPushButton* annulla, QPushButton* elimina,
                       QPushButton* tabella);
    // Its tab chosen: the detail buttons on it.
    bool Entra() override;
    // The tab's buttons shown while it is current; nothing is added here.
    void Scelta(bool corrente) override;
    // The instrument is the company's own row: nothing is saved from the
    // detail buttons, Delete removes it once there is one.
    void RegolaTasti() override;
    // A change of the company typed here: its Cancel is free.
    void Variazione() override;
    // The components of the kind of measure ("R" noise, "V" vibration),
    // which the page serves from now on.
    void MostraComponenti(const QString& tipoMisura);
    // The components and the error of an instrument (an empty one when the
    // instrument is missing).
    void MostraStrumento(cStrumentiMisura& s);
    // The instrument's defaults, in the fields the company has left empty.
    void CompletaDaStrumento(const cStrumentiMisura& s);
    // Who, where and when, as the company has them for the kind of measure.
    void CampiDaAzienda(const cAziende& a, bool rumore);
    // The page into the company's record for the kind of measure.
    void RiportaInAzienda(cAziende& a, bool rumore) const;
    // The error as the page shows it, one decimal.
    void MostraErrore(double errore);
    // The data frame is usable once an instrument is associated.
    void AbilitaDati();
    qint32 CodiceStrumento() const;
    // The record the instrument is read into.
    cStrumentiMisura& StrumentoMisura() const { return *strumento_; }

    // The detail buttons here: the instrument's data and the tab's buttons
    // follow the instrument; nothing is emptied.
    void Abilita(bool) override;
    void Pulisci() override {}
    // Delete removes the instrument's association, asked first.
    bool Elimina() override;

    // How the instrument is shown: as a company load shows it, chosen by
    // the user (its defaults fill what the company has not got), or removed
    // (the company's texts back).
    enum class ModoStrumento { Caricamento,
                               Scelta,
                               Rimozione };
    // The instrument of the key field read and shown; a noise instrument
    // whose error changed recomputes the company's sources and workers.
    void MostraStrumento(ModoStrumento modo = ModoStrumento::Caricamento);
    // The company's instrument, who, where and when shown (a company read).
    void MostraStrumentoAzienda();
    // The page into the company's record, with the noise error.
    void TrasferisciStrumento();
    void CampiStrumentoDaAzienda();
    void StrumentoScelto();
    // Clears the company's instrument and stores the removal.
    void RimuoviStrumento();
    // The error of the noise instrument as a number (the label shows it);
    // a company let go takes it back to 0.
    double Errore() const { return errore_; }
    void AzzeraErrore() { errore_ = 0; }
    void cmdCallStrumento_Click();
    void cmdTabellaStrumento_Click();
    void cmdSalvaStrumento_Click();
    void cmdAnnullaStrumento_Click();
    void cmdEliminaStrumento_Click();

    usrText* txtStruId;
    PulsanteElenco* cmdCallStrumento;
    QGroupBox* fraStru;
    usrText* txtPersQualif;
    usrText* txtLuogoMisure;
    usrText* txtDataMisure;
    QGroupBox* FraFono;
    QGroupBox* fraMicro;
    QGroupBox* fraCalibra;
    QGroupBox* fraVibro;
    QGroupBox* fraAccMB;
    QGroupBox* fraAccCI;
    std::array<QLabel*, 6> lblMarca{}, lblModello{}, lblMatricola{}, lblDataTaratura{};
    QGroupBox* fraErroreStru;
    QLabel* lblErrStru;

private:
    bool Rumore() const { return tipoMisura_ == QLatin1String("R"); }
    QString tipoMisura_;
    double errore_ = 0;
    QWidget* fraTastiStrumento = nullptr;
    QPushButton* cmdSalvaStrumento = nullptr;
    QPushButton* cmdAnnullaStrumento = nullptr;
    QPushButton* cmdEliminaStrumento = nullptr;
    std::unique_ptr<cStrumentiMisura> strumento_;
};
