/*
 * Loads Qt's Japanese catalogues and installs them application-wide, then takes them out again on
 * destruction.
 */
#include "windows/common/QtDialogTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tess {

QtDialogTranslations::QtDialogTranslations(bool japanese)
{
    if (!japanese)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qtbase", "qt"}) {
        auto t = std::make_unique<QTranslator>();
        // A catalogue that fails to load or install is dropped, so installed_ holds just the
        // translators to remove, and dialogs keep their untranslated texts.
        if (t->load(QStringLiteral("%1_ja").arg(QLatin1String(catalogue)), folder) &&
            QCoreApplication::installTranslator(t.get()))
            installed_.push_back(std::move(t));
    }
}

QtDialogTranslations::~QtDialogTranslations()
{
    for (auto &t : installed_)
        QCoreApplication::removeTranslator(t.get());
}

} // namespace tess
