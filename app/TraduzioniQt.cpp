/*
 * Loads Qt's Italian texts into a translator owned by the application object, which must therefore
 * exist first.
 */
#include "app/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace TraduzioniQt {

QTranslator* Carica(const QString& cartella)
{
    const QString dove = cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : cartella;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_it"), dove) || !QCoreApplication::installTranslator(t)) {
        // Reached on a failed load and on a refused installation alike, so no unused translator
        // stays behind.
        delete t;
        return nullptr;
    }
    return t;
}

} // namespace TraduzioniQt
