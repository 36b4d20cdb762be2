#pragma once
// Tab "Attività collegate" of the activity sheets window: the risk sheets of
// the catalogue grouped by catalogue activity. The store LViewApp holds every
// risk sheet with its tick (the window's selection); the visible list LView
// shows the sheets of the chosen catalogue activity, or every ticked sheet,
// and hands each tick back to the store.
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSchedeRischio_Rischi : public QWidget {
    Q_OBJECT
public:
    explicit frmSchedeRischio_Rischi(QWidget* parent = nullptr);

    // A risk sheet of the store: SkriDes, SkriId (the tag), AnatId, SkriDoc,
    // AnatDes and the tick.
    struct Scheda {
        QString des;
        qint32 id = 0;
        qint32 anatId = 0;
        QString doc;
        QString anatDes;
        bool spunta = false;
    };
    QList<Scheda> LViewApp;
    // The catalogue activity chosen in cmbAtti.
    qint32 AttivitaCorrente = 0;

    void CaricaAttivita();
    void CaricaSchedeRischio();
    void VisualizzaSchedeRischio();
    // After the risk-sheet catalogue was edited: the sheets of the current
    // catalogue activity read again, the ticks on screen kept.
    void AggiornaSchedeRischio();
    // Ticks the store item of that sheet id; false when there is none.
    bool Spunta(qint32 id);
    // Ids of the ticked sheets, in store order.
    QList<qint32> Selezionate() const;

    QComboBox* cmbAtti;
    QPushButton* cmdNewAtt;
    QPushButton* cmdNewSchedaAtt0; // cmdNewSchedaAtt(0)
    QCheckBox* chkSchedeSel;
    QTreeWidget* LView;

public slots:
    void cmbAtti_Click();
    void chkSchedeSel_Click();
    void LView_ColumnClick();
    void cmdNewAtt_Click();
    void cmdNewSchedaAtt_Click();

private:
    void LView_ItemCheck(QTreeWidgetItem* item, int colonna);
    QList<Scheda> LeggiSchede(const QString& filtro) const;

    bool ricostruzione_ = false;
    int chiaveOrdine_ = 0;
};
