#pragma once
// "Gestione tabella Misure di Prevenzione e Protezione": the editor of the
// library texts offered for one measure box (the current module, the area
// AreaMipp and the box IndiceMipp). Always modal; the opener may give it its
// own caption before showing it.
#include "company/dati/IFinestreMisure.h"
#include "forms/FinestraArchivio.h"

#include <QDialog>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class PulsanteElenco;
class cMisurePrevProtGen;

class frmAnagMisurePrevProt : public Archivio::FinestraArchivio<QDialog>, public ILibreriaMisure {
    Q_OBJECT
    Q_PROPERTY(int AreaMipp READ LeggiArea WRITE ScriviArea)
    Q_PROPERTY(int IndiceMipp READ LeggiIndice WRITE ScriviIndice)
public:
    explicit frmAnagMisurePrevProt(QWidget* parent = nullptr);
    ~frmAnagMisurePrevProt() override;

    qint16 AreaMipp = 0;
    qint16 IndiceMipp = 0;
    void ImpostaVoce(int area, int indice) override
    {
        AreaMipp = qint16(area);
        IndiceMipp = qint16(indice);
    }

    // Opening: position, record object, grid, browse state.
    Q_INVOKABLE void Form_Load();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;

    cMisurePrevProtGen& Misura() { return *misura_; }

    std::array<PulsanteElenco*, 1> cmdLook{};
    QFrame* fraDett;
    usrText* txtMippId;
    QPlainTextEdit* txtDes;
    QLabel* lblFieldLabel;
    QPushButton* cmdRegistra; // the base's cmdSalva, under this window's name

public slots:
    void cmdRegistra_Click() { cmdSalva_Click(); }
    void cmdLook_MouseDown();
    // Reads the row on screen while the grid is in use.
    void Grid_DblClick();

protected:
    void done(int r) override;

    cRecord* Record() override;
    void MettiFuoco() override;
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override;
    void RecordInCampi() override;

private:
    int LeggiArea() const { return AreaMipp; }
    void ScriviArea(int v) { AreaMipp = qint16(v); }
    int LeggiIndice() const { return IndiceMipp; }
    void ScriviIndice(int v) { IndiceMipp = qint16(v); }

    std::unique_ptr<cMisurePrevProtGen> misura_;
};
