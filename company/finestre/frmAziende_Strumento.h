#pragma once
// The company window's measuring-instrument page (tab 2): the instrument of
// the module's kind associated with the company, its components, who
// measured, where and when, and the instrument error.
#include <QWidget>
#include <array>
#include <memory>

class PulsanteElenco;
class QGroupBox;
class QLabel;
class cAziende;
class cStrumentiMisura;
class usrText;

class PaginaStrumento : public QWidget {
    Q_OBJECT
public:
    explicit PaginaStrumento(QWidget* parent);
    ~PaginaStrumento() override;

    // Lengths and kinds of the page's fields.
    void ImpostaCampi();
    // The components of the kind of measure ("R" noise, "V" vibration).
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
    std::unique_ptr<cStrumentiMisura> strumento_;
};
