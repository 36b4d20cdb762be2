#pragma once
// Small documents for the word-processor tests, written from template text,
// and a look inside the parts of a saved package.
#include "platform/wordproc/interno.h"
#include "platform/wordproc/modelli.h"
#include "platform/wordproc/wordproc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavro::test::wp {

inline QString Scrivi(const QTemporaryDir& dir, const QString& nome, const QString& testo)
{
    QString file = dir.filePath(nome);
    platform::wordproc::CompilaModello(testo, file);
    return file;
}

// The XML of one part of a saved package.
inline std::string Parte(const QString& file, const std::string& parte)
{
    auto p = platform::wordproc::interno::LeggiPacchetto(file);
    auto* dom = p.Dom(parte);
    return dom ? platform::wordproc::interno::Serializza(*dom) : std::string();
}

// Paragraph texts of the main text of an open document, in reading order.
inline QStringList Paragrafi(platform::wordproc::Document doc)
{
    return doc.Range().Text().split(QLatin1Char('\r'));
}

#define EXPECT_ERRORE(istr, numero)                                         \
    do {                                                                    \
        try {                                                               \
            istr;                                                           \
            ADD_FAILURE() << "nessun errore da " #istr;                     \
        } catch (const platform::Errore& e) {                               \
            EXPECT_EQ(e.Number(), numero) << e.Description().toStdString(); \
            EXPECT_FALSE(e.Description().isEmpty());                        \
        }                                                                   \
    } while (0)

} // namespace tavro::test::wp
