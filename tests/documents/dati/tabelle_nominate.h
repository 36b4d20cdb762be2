#pragma once
// The tie between the manifests and the built templates: every declared
// table name is a real table of the built template with the shape its
// manifest states. (The chapters name tables by the types the build writes
// per template from the manifests: a name the template's manifest lacks does
// not compile.)
#include "documents/dati/Costruttore.h"
#include "platform/wordproc/modelli.h"
#include "tests/documents/dati/documento_prova.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tavro::test {

// `sottosistema`: "companydocs" or "sitedocs"; `tabelle`: its TabelleNominate.
inline void VerificaTabelleNominate(const QString& sottosistema, const documents::TabelleModelli& tabelle)
{
    const QString sorgenti = CartellaSorgenti() + u'/' + sottosistema;
    const QString bin = CartellaBinCostruita() + u'/';
    // the built templates carry what their manifests say, the named tables with their shapes
    for (const QFileInfo& d : QDir(sorgenti + QStringLiteral("/templates")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList problemi =
            platform::wordproc::VerificaManifesto(d.filePath() + QStringLiteral("/manifest.txt"), bin + d.fileName());
        EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    }
    // each name leads the builder to its table
    for (const documents::TabellaModello& t : tabelle) {
        SCOPED_TRACE(std::string(t.cartella) + '/' + t.file + ' ' + t.tabella.nome);
        RapportoProva rapporto;
        documents::Costruttore doc(bin + QString::fromLatin1(t.cartella) + u'/', QString::fromLatin1(t.file), rapporto,
                                   &tabelle);
        doc.Avvia();
        doc.ApriModello();
        try {
            EXPECT_EQ(doc.PosizioneTabella(t.tabella), t.indice);
            EXPECT_GE(doc.Tabella(t.tabella).Rows().Count(), 1);
        } catch (const platform::Errore& e) {
            ADD_FAILURE() << e.Description().toStdString();
        }
    }
}

} // namespace tavro::test
