#pragma once
// "Aspetti tecnico-organizzativi, ambientali e caratteristiche dell'area
// interessata dal ponteggio": the 21 descriptive texts of a site's
// scaffolding sheet, on five tabs, opened on the tab the caller asks for.
#include "forms/DialogoFinestra.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class cCantieri;
class cPonteggi;

class frmPimusDes : public DialogoFinestra, public IDescrizionePonteggio {
    Q_OBJECT
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int IndTab MEMBER IndTab)
public:
    static constexpr int NumeroTesti = 21;

    explicit frmPimusDes(QWidget* parent = nullptr);
    ~frmPimusDes() override;

    qint32 CantCod = 0;
    qint16 IndTab = 0;
    void ImpostaPonteggio(qint32 cantiere, int scheda) override
    {
        CantCod = cantiere;
        IndTab = qint16(scheda);
    }

    void Form_Load() override;
    // A field changed by the user since the load.
    bool Modificato() const { return modificato_; }

    QLabel* lblRaso;
    QTabWidget* SSTab;
    std::array<QTextEdit*, NumeroTesti> txtPimusDes{};
    std::array<QPushButton*, 2> cmdOper{};

public slots:
    void cmdOper_Click(int Index);

protected:
    void reject() override;

private:
    std::unique_ptr<cCantieri> cantiere_;
    std::unique_ptr<cPonteggi> ponteggio_;
    bool modificato_ = false;
    bool caricamento_ = false;
    bool caricata_ = false;
};
