#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velinor {

bool installQtFrenchTranslations(QCoreApplication& application) {
    // Owned by the application, which keeps using it until it is destroyed.
    auto* translator = new QTranslator(&application);
#if defined(VELINOR_QT_TRANSLATIONS)
    // A static Qt's translations folder is the one of the machine that built it.
    const QString folder = QStringLiteral(VELINOR_QT_TRANSLATIONS);
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace velinor
