#pragma once
// The tie between the chapters, the manifests and the built templates: every
// table name a chapter writes at a call is one the subsystem's manifests
// declare, and every declared name is a real table of the built template
// with the shape its manifest states.
#include "documents/dati/Costruttore.h"
#include "platform/wordproc/modelli.h"
#include "tests/documents/dati/documento_prova.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace tavro::test {

// The names written as literals where a chapter addresses a table.
inline QSet<QString> NomiTabelleNelCodice(const QString& cartellaSorgenti)
{
    static const QRegularExpression chiamata(
        QStringLiteral("\\b(?:ScriviCella|Tabella|Elenco(?:\\s+\\w+)?)\\s*\\(\\s*(?:doc\\s*,\\s*)?"
                       "(?:QStringLiteral\\(\\s*)?\"(\\w+)\""));
    QSet<QString> nomi;
    for (const QFileInfo& f : QDir(cartellaSorgenti).entryInfoList({QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(f.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << f.filePath().toStdString();
        for (const auto& m : chiamata.globalMatch(QString::fromUtf8(file.readAll())))
            nomi << m.captured(1);
    }
    return nomi;
}

// `sottosistema`: "companydocs" or "sitedocs"; `tabelle`: its TabelleNominate.
inline void VerificaTabelleNominate(const QString& sottosistema, const documents::TabelleModelli& tabelle)
{
    const QString sorgenti = CartellaSorgenti() + u'/' + sottosistema;
    const QString bin = CartellaBinCostruita() + u'/';
    QSet<QString> dichiarati;
    for (const documents::TabellaModello& t : tabelle)
        dichiarati << QString::fromLatin1(t.nome);
    // the built templates carry what their manifests say, the named tables with their shapes
    for (const QFileInfo& d : QDir(sorgenti + QStringLiteral("/templates")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList problemi =
            platform::wordproc::VerificaManifesto(d.filePath() + QStringLiteral("/manifest.txt"), bin + d.fileName());
        EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    }
    // each name leads the builder to its table
    for (const documents::TabellaModello& t : tabelle) {
        SCOPED_TRACE(std::string(t.cartella) + '/' + t.file + ' ' + t.nome);
        RapportoProva rapporto;
        documents::Costruttore doc(bin + QString::fromLatin1(t.cartella) + u'/', QString::fromLatin1(t.file), rapporto,
                                   &tabelle);
        doc.Avvia();
        doc.ApriModello();
        try {
            EXPECT_EQ(doc.PosizioneTabella(QString::fromLatin1(t.nome)), t.indice);
            EXPECT_GE(doc.Tabella(QString::fromLatin1(t.nome)).Rows().Count(), 1);
        } catch (const platform::Errore& e) {
            ADD_FAILURE() << e.Description().toStdString();
        }
    }
    // the chapters use no name the manifests lack
    const QSet<QString> usati = NomiTabelleNelCodice(sorgenti + QStringLiteral("/dati"));
    EXPECT_FALSE(usati.isEmpty());
    for (const QString& nome : usati)
        EXPECT_TRUE(dichiarati.contains(nome)) << nome.toStdString() << ": non dichiarato nei manifesti";
}

} // namespace tavro::test
