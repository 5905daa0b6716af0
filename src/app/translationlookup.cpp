#include "translationlookup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace TranslationLookup {

QStringList candidates(const QStringList &uiLanguages)
{
    QStringList names;
    for (const QString &language : uiLanguages)
        names << QStringLiteral(":/i18n/Olvani_Companion_") + QLocale(language).name();
    return names;
}

bool install(QCoreApplication &app, QTranslator &translator, const QStringList &uiLanguages)
{
    for (const QString &name : candidates(uiLanguages)) {
        if (translator.load(name)) {
            app.installTranslator(&translator);
            return true;
        }
    }
    return false;
}

} // namespace TranslationLookup
