#pragma once
// Tab "Grafici" of the activity sheets window: every graphic sheet of the
// catalogue with its tick. The store LViewGrafApp holds the ticks; the
// visible list LViewGraf shows all of them and hands each tick back.
#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSchedeRischio_Grafici : public QWidget {
    Q_OBJECT
public:
    explicit frmSchedeRischio_Grafici(QWidget* parent = nullptr);

    // A graphic sheet of the store: SkgrDes, SkgrId (the tag), SkgrDoc, tick.
    struct Scheda {
        QString des;
        qint32 id = 0;
        QString doc;
        bool spunta = false;
    };
    QList<Scheda> LViewGrafApp;

    void CaricaSchedeGrafici();
    void VisualizzaSchedeGrafici();
    // After the graphic-sheet catalogue was edited: the store read again, the
    // ticks on screen kept.
    void AggiornaSchedeGrafici();
    bool Spunta(qint32 id);
    QList<qint32> Selezionate() const;

    QPushButton* cmdNewSchedaAtt1; // cmdNewSchedaAtt(1)
    QTreeWidget* LViewGraf;

public slots:
    void cmdNewSchedaAtt_Click();

private:
    void LViewGraf_ItemCheck(QTreeWidgetItem* item, int colonna);

    bool ricostruzione_ = false;
};
