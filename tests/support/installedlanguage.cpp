/*
 * Installs the program's own catalogue first and then Qt's for the language which that one
 * reports, so the two match; without the first, the second is not tried. The destructor removes
 * only what was installed. The application object must already exist, since the constructor uses
 * qApp.
 */
#include "installedlanguage.h"

#include "translationlookup.h"

#include <QCoreApplication>
#include <QDir>

InstalledLanguage::InstalledLanguage(const QStringList &uiLanguages)
{
    ownInstalled = TranslationLookup::install(*qApp, own, uiLanguages);
    if (ownInstalled)
        qtInstalled = TranslationLookup::installQt(*qApp, qt, own.language());
}

InstalledLanguage::~InstalledLanguage()
{
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qt);
    if (ownInstalled)
        QCoreApplication::removeTranslator(&own);
}

QStringList catalogueLanguages()
{
    const QString prefix = QStringLiteral("Olvani_Companion_");
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(":/i18n"))
                                      .entryList({ prefix + QStringLiteral("*.qm") }, QDir::Files,
                                                 QDir::Name);
    // Cuts the prefix and the three characters of ".qm": "Olvani_Companion_pt_BR.qm" gives
    // "pt_BR".
    for (const QString &file : files)
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}
