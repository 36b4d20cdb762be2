#pragma once
// "Ambienti di lavoro": the fire-risk texts (module 8) or the emergency plan
// (module 9) of one saved environment of a company, sixteen boxes on two
// tabs, one row of MisurePrevenzione per module, company and environment.
// Modal; the opener sets NTab, DittaCod, AmbiId and AmbiDes and may hide
// the tab it does not offer (IMisurePrevenzione) before showing it.
#include "company/dati/IFinestreMisure.h"

#include <QDialog>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class cMisurePrevProtGen;
class cMisurePrevenzione;
class usrText;

class frmMisurePrevenzione : public QDialog, public IMisurePrevenzione {
    Q_OBJECT
    Q_PROPERTY(int NTab READ LeggiNTab WRITE ScriviNTab)
    Q_PROPERTY(int DittaCod MEMBER DittaCod)
    Q_PROPERTY(int AmbiId MEMBER AmbiId)
    Q_PROPERTY(QString AmbiDes MEMBER AmbiDes)
public:
    explicit frmMisurePrevenzione(QWidget* parent = nullptr);
    ~frmMisurePrevenzione() override;

    qint16 NTab = 0;
    qint32 DittaCod = 0;
    qint32 AmbiId = 0;
    QString AmbiDes;
    qint32 TipoMipr = 0;
    qint16 rtbindice = 1;

    void ImpostaAmbiente(int nTab, qint32 ditta, qint32 ambiente, const QString& descrizione) override
    {
        NTab = qint16(nTab);
        DittaCod = ditta;
        AmbiId = ambiente;
        AmbiDes = descrizione;
    }
    void NascondiScheda(int scheda) override;

    // Opening: records, captions, module layout, tab, the environment's row.
    // False (after saying why) for an environment not saved yet: the window
    // is then not shown.
    bool Form_Load();
    bool Modificato() const { return modificato_; }
    cMisurePrevenzione& Misura() { return *misura_; }

    QTabWidget* SSTab;
    std::array<QLabel*, 2> lblDesAmbiente{};
    std::array<QTextEdit*, 17> rtbDes{}; // 1..16
    std::array<QPushButton*, 2> cmdLook{};
    std::array<QPushButton*, 2> cmdNuovo{};
    QPushButton* cmdRegistra;
    QPushButton* cmdElimina;
    QPushButton* cmdUscita;
    usrText* txtMiprId;
    usrText* txtMippId;
    QGroupBox* fraPianoEmerg;

public slots:
    void SSTab_Click();
    void cmdLook_Click(int Index);
    void cmdNuovo_Click(int Index);
    void cmdRegistra_Click();
    void cmdElimina_Click();
    void cmdUscita_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int LeggiNTab() const { return NTab; }
    void ScriviNTab(int n) { NTab = qint16(n); }
    void CercaMisura();
    void LeggiMisura();
    void MostraMisura();
    void FuocoPrimoTesto();
    bool ControllaTesti();
    void RaccogliTesti();
    void SegnaModifica() { modificato_ = true; }
    void rtbDes_GotFocus(int k);
    void rtbDes_Validate(int k);
    // The box being edited counts as left: its change is not lost on closing.
    void ValidaFuoco();
    bool PuoChiudere();
    void Form_Unload();

    std::unique_ptr<cMisurePrevenzione> misura_;
    std::unique_ptr<cMisurePrevProtGen> libreria_;
    bool modificato_ = false;
    bool letta_ = false;
    bool chiusuraDecisa_ = false;
    bool scaricata_ = false;
};

// Loads the window and shows it modally; a window refused by its loading is
// not shown.
void MostraFrmMisurePrevenzione(QWidget* w);
