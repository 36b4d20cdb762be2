#pragma once
// The form protocol of the data-entry framework (ModSicurCant.h) as a base
// class: a catalogue window derives from it and overrides the members it
// needs, marked override, so that a misspelt member fails to compile. The
// defaults do nothing and give what a missing member gives. The framework
// still reaches every member by name through the meta-object, so a window
// that offers them as Q_INVOKABLE members of its own keeps working.
#include <QString>
#include <QVariant>
#include <QWidget>

namespace ModSicurCant {

// What WriteExternalVal and GetCombo give for "no value": the item is left
// out of the statement, as when the window lacks the member.
struct NessunValoreT {};
inline QVariant NessunValore() { return QVariant::fromValue(NessunValoreT{}); }
inline bool ENessunValore(const QVariant& v) { return v.metaType() == QMetaType::fromType<NessunValoreT>(); }

} // namespace ModSicurCant

class FinestraDati : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(int FlagOper MEMBER FlagOper)
    Q_PROPERTY(QString Var_Filtro MEMBER Var_Filtro)

public:
    using QWidget::QWidget;

    QString Tabella;
    int FlagOper = 0;
    QString Var_Filtro;

    Q_INVOKABLE virtual void frmInit() {}
    Q_INVOKABLE virtual void SetCampi() {}
    Q_INVOKABLE virtual QString CampiTabula() { return QString(); }
    Q_INVOKABLE virtual void DefaultCampiKey() {}
    Q_INVOKABLE virtual void DefaultCampiDati() {}
    Q_INVOKABLE virtual void ControlliTestata(bool /*attivo*/) {}
    Q_INVOKABLE virtual QString SetObj() { return QString(); }
    Q_INVOKABLE virtual QString SetFld() { return QString(); }
    Q_INVOKABLE virtual void AdjExternal(const QString& /*passo*/) {}
    Q_INVOKABLE virtual void ReadExternalVal(QVariant& /*valore*/, const QString& /*chiave*/) {}
    Q_INVOKABLE virtual QVariant WriteExternalVal(const QString& /*chiave*/) { return ModSicurCant::NessunValore(); }
    Q_INVOKABLE virtual void SetCombo(int& /*indice*/, QString& /*nome*/, const QString& /*valore*/) {}
    Q_INVOKABLE virtual QVariant GetCombo(int& /*indice*/, QString& /*nome*/) { return ModSicurCant::NessunValore(); }
    Q_INVOKABLE virtual void AltreTransazioni() {}
    Q_INVOKABLE virtual void OperazioniPers() {}
};
