#include "translationlookup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString Prefix = QStringLiteral(":/i18n/Olvani_Companion_");

// Kept for the About box, which has no way to the entry point's translator.
QString installedLanguage;

bool isSourceLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

} // namespace

namespace TranslationLookup {

QStringList candidates(const QStringList &uiLanguages)
{
    QStringList names;
    for (const QString &language : uiLanguages) {
        const QLocale locale(language);
        if (isSourceLocale(locale))
            continue;
        // "de-Latn-DE" and "de-DE" both name "de_DE"; the bare language
        // follows its territories.
        const QString name = locale.name();
        for (const QString &found : { name, name.section(QLatin1Char('_'), 0, 0) }) {
            if (!names.contains(Prefix + found))
                names << Prefix + found;
        }
    }
    if (!names.isEmpty() && !names.contains(Prefix + QStringLiteral("en")))
        names << Prefix + QStringLiteral("en");
    return names;
}

bool install(QCoreApplication &app, QTranslator &translator, const QStringList &uiLanguages)
{
    installedLanguage.clear();
    for (const QString &name : candidates(uiLanguages)) {
        if (translator.load(name)) {
            app.installTranslator(&translator);
            installedLanguage = translator.language();
            return true;
        }
    }
    return false;
}

bool installQt(QCoreApplication &app, QTranslator &translator, const QString &language)
{
    // The system's Qt translations; beside the program where Qt is built in
    // (the Windows zip carries them in "translations").
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    for (const QString &folder : folders) {
        if (translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                            folder)) {
            app.installTranslator(&translator);
            return true;
        }
    }
    return false;
}

QString languageInUse()
{
    return installedLanguage;
}

QString languageName(const QString &language)
{
    const QLocale locale(language);
    // A bare "en" stands for no country's English, where the locale would
    // name American English.
    if (locale.language() == QLocale::English && !language.contains(QLatin1Char('_')))
        return QLocale::languageToString(QLocale::English);
    return locale.nativeLanguageName();
}

} // namespace TranslationLookup
