#pragma once
// Small routines every subsystem calls: conversions, statement text, window
// positions, status bar, backup, printer set-up, list-view filling.
#include "platform/db/db.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class QTreeWidget;
class QWidget;

namespace modFunzioni {

QString NullAStringa(const QVariant& valore);
double ValoreDouble(const QVariant& valore);
double ValoreVal(const QVariant& valore);
QString ApiciSQL(const QString& testo);
QString DataATesto(const QString& data, int meseprima);
QString DataSQL(const QString& data);
QDateTime StringaAData(const QString& data, int meseprima = 0);
QDateTime StringaAOra(const QString& ora, const QVariant& nonUsato = QVariant());
int ContaSeparatoriDecimali(const QString& testo);
int ContaCarattere(const QString& testo, const QString& carattere);
bool EsisteFile(const QString& percorso);

// An empty key takes the window's objectName and gives it back.
void LeggiPosizioneForm(QWidget* finestra, QString& chiave);
void SalvaPosizioneForm(QWidget* finestra, QString& chiave);
void AggiornaBarraStato(int pannello);
void BackupDatabase();
void ImpostaStampante();
void RiempiListView(QTreeWidget* lista, platform::db::Recordset& rs, long limite);
QVariant ScriviTraccia(const QString& traccia);

} // namespace modFunzioni
