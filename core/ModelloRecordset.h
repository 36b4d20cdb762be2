#pragma once
// The grid model over a detached recordset, used by ModClassi::CaricaGriglia
// and CaricaGrigliaStatica. A window may name the columns it shows
// (field and caption); by default every field is a column with its name.
#include "platform/db/db.h"

#include <QAbstractTableModel>
#include <QStringList>

class ModelloRecordset : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloRecordset(QObject* parent = nullptr);

    void ImpostaRecordset(const platform::db::Recordset& rs);
    platform::db::Recordset& Recordset() { return rs_; }
    // Fields shown, with their captions; empty lists show every field.
    void ImpostaColonne(const QStringList& campi, const QStringList& titoli);
    // Editable cells write through the recordset at once.
    void ImpostaModificabile(bool si) { modificabile_ = si; }
    // Field name of a shown column.
    QString Campo(int colonna) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    int IndiceCampo(int colonna) const;

    platform::db::Recordset rs_;
    bool aperto_ = false;
    QStringList campi_, titoli_;
    bool modificabile_ = false;
};
