/*
 * Installs the system's French translation of Qt's built-in texts, or removes it. The one
 * translator installed is kept in a static between calls, so each call replaces the previous
 * choice.
 */
#include "app/ui/shell/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plio {

void TraduitBoitesQt(std::string_view langue)
{
    static QTranslator* traduction = nullptr;
    if (traduction) {
        // The previous translator is removed first, so a switch to any other language falls back
        // to Qt's English.
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
        traduction = nullptr;
    }
    if (langue != "french") return;
    auto* nouvelle = new QTranslator;
    if (!nouvelle->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // If loading fails, no translator stays installed.
        delete nouvelle;
        return;
    }
    QCoreApplication::installTranslator(nouvelle);
    traduction = nouvelle;
}

} // namespace plio
