#pragma once
// "Anagrafica ambiente": creates one work environment of the company
// DittaCod and hands its key back in AmbiId (0 when closed without saving).
// Modal; the caller reads AmbiId once it has closed and then deletes it.
#include "company/dati/IAmbienti.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QPushButton;
class cAmbienti;
class usrText;

class frmAmbienti : public QDialog, public IAmbienti {
    Q_OBJECT
    Q_PROPERTY(int AmbiId MEMBER AmbiId)
    Q_PROPERTY(int DittaCod MEMBER DittaCod)
public:
    explicit frmAmbienti(QWidget* parent = nullptr);
    ~frmAmbienti() override;

    qint32 AmbiId = 0;
    qint32 DittaCod = 0;
    void ImpostaDitta(qint32 ditta) override { DittaCod = ditta; }
    qint32 AmbienteRegistrato() const override { return AmbiId; }

    // Loading: position, a fresh environment record, no key to give back.
    Q_INVOKABLE void Form_Load();

    QGroupBox* FraAmbi;
    usrText* txtAmbiId;
    usrText* txtAmbiDes;
    usrText* txtAmbiAtt;
    QPushButton* cmdSalva;
    QPushButton* cmdAnnulla;

public slots:
    void cmdSalva_Click();
    void cmdAnnulla_Click();

protected:
    void done(int r) override;

private:
    std::unique_ptr<cAmbienti> ambiente_;
    bool salvato_ = false;
};
