#pragma once
// "Associa Imprese al Cantiere": the workers and the equipment that one
// company brings to a site under a principal, ticked in two lists. The
// caller sets CantCod, ImprPrinc, ImprSub and TipoAssociazione and shows it
// modally. A confirm writes both lists in one transaction: a ticked item gets
// its link when it has none, an unticked one loses it; a list never opened
// stays as it was.
#include "forms/DialogoFinestra.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class cAziende;

class frmAssociaImprese : public DialogoFinestra {
    Q_OBJECT
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int ImprPrinc MEMBER ImprPrinc)
    Q_PROPERTY(int ImprSub MEMBER ImprSub)
    Q_PROPERTY(int TipoAssociazione MEMBER TipoAssociazione)

public:
    enum : int { assLavoratori = 1,
                 assAttrezzature = 2 };

    explicit frmAssociaImprese(QWidget* parent = nullptr);
    ~frmAssociaImprese() override;

    qint32 CantCod = 0;
    qint32 ImprPrinc = 0;
    qint32 ImprSub = 0;
    int TipoAssociazione = assLavoratori;

    // Icon, position and the company's name; no list is read yet.
    Q_INVOKABLE void Form_Load() override;

    QLabel* lblRaso;
    // Indexes 1 (workers) and 2 (equipment); 0 unused.
    std::array<QRadioButton*, 3> optAssocia{};
    std::array<QTreeWidget*, 3> LvElenco{};
    QPushButton* cmdSelTutti;
    QPushButton* cmdDeselTutti;
    QPushButton* cmdConferma;
    QPushButton* cmdAnnulla;

public slots:
    void optAssocia_Click(int Index);
    void cmdSelTutti_Click();
    void cmdDeselTutti_Click();
    void cmdConferma_Click();
    void cmdAnnulla_Click();

private:
    void CaricaElenco();
    void SpuntaAssociati();
    void SpuntaTutti(bool flag);
    // Write one list's links each; raise platform::Errore.
    void RegistraLavoratori();
    void RegistraAttrezzature();
    void Registra(int tipo);

    std::unique_ptr<cAziende> azienda_;
    std::array<bool, 3> caricato_{};
    bool caricata_ = false;
    bool spuntaInCorso_ = false;
    QWidget* fraVuoto_ = nullptr;
};
