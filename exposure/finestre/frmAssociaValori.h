#pragma once
// "Assegnazione multipla": links several items of one kind to one worker at
// once. The caller sets TipoAssociazione (1 substances, 2 noise sources,
// 3 vibration sources of the system TipoAw, 4 display-screen workstations),
// DittaCod and LavoId, and shows it modally ("frmAssociaValori" in the
// window registry); afterwards it reloads what it shows of the worker.
// A confirm replaces the worker's links of that kind by the ticked items in
// one transaction; for substances it also stores the worker's overall class.
#include "exposure/dati/IFinestreValori.h"
#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cLavoratori;
class cRecord;
class cPostazioniVdt_Lavoratori;
class cSorgRumoriLavoratori;
class cVibrazioniLavoratori;

class frmAssociaValori : public DialogoFinestra, public IAssociaValori {
    Q_OBJECT
    Q_PROPERTY(qint16 TipoAssociazione MEMBER TipoAssociazione)
    Q_PROPERTY(qint32 DittaCod MEMBER DittaCod)
    Q_PROPERTY(qint32 LavoId MEMBER LavoId)
    Q_PROPERTY(QString TipoAw MEMBER TipoAw)

public:
    enum : qint16 { assSostanze = 1,
                    assRumori = 2,
                    assVibrazioni = 3,
                    assPostazioni = 4 };

    explicit frmAssociaValori(QWidget* parent = nullptr);
    ~frmAssociaValori() override;

    qint16 TipoAssociazione = 0;
    qint32 DittaCod = 0;
    qint32 LavoId = 0;
    QString TipoAw; // "M" hand-arm, "C" whole body; kind 3 only
    void ImpostaAssociazione(qint16 tipo, qint32 ditta, qint32 lavoratore, const QString& sistema) override
    {
        TipoAssociazione = tipo;
        DittaCod = ditta;
        LavoId = lavoratore;
        TipoAw = sistema;
    }

    // Icon, position, records, the list and the ticks of the worker's links.
    // Runs once: by the registry's show step, or when first shown.
    Q_INVOKABLE void Form_Load() override;

    QFrame* fraLav;
    QLabel* lblFieldLabel;
    QLabel* lblLavo;
    QLabel* lblValutazione;
    QTreeWidget* LvElenco;
    QFrame* Frame0;
    QPushButton* cmdSelTutti;
    QPushButton* cmdDeselTutti;
    QPushButton* cmdConferma;
    QPushButton* cmdAnnulla;

public slots:
    void cmdConferma_Click();
    void cmdAnnulla_Click();
    void cmdSelTutti_Click();
    void cmdDeselTutti_Click();
    void LvElenco_ItemCheck(QTreeWidgetItem* item, int colonna);

protected:
private:
    void CaricaElenco();
    void SpuntaAssociati();
    void ImpostaSelezione(bool valore);
    void ValutaClasseRischio();
    // Each carries out the confirm of its kind; false when it failed, and
    // then nothing of it is kept (the failure has been shown).
    bool RegistraSostanze();
    bool RegistraRumori();
    bool RegistraVibrazioni();
    bool RegistraPostazioni();
    // The delete of the kind and one insert of `riga` per ticked row, its
    // values set by `valori`, in one transaction; a failed insert keeps nothing.
    bool Registra(const QString& elimina, cRecord& riga, const std::function<void(qint32 chiave)>& valori);
    // The key of a row: its last column, as a number.
    qint32 ChiaveRiga(const QTreeWidgetItem* item) const;
    QList<QTreeWidgetItem*> RigheSpuntate() const;
    void ColoraValutazione(long colore);
    QString Sistema() const;

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cSorgRumoriLavoratori> rumore_;
    std::unique_ptr<cVibrazioniLavoratori> vibrazione_;
    std::unique_ptr<cPostazioniVdt_Lavoratori> postazione_;
    bool caricata_ = false;
    bool spuntaInCorso_ = false;
};
