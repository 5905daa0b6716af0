#pragma once

#include <QStringList>

class QCoreApplication;
class QTranslator;

// Finds the catalogue the interface is shown in from the user's interface
// languages, and Qt's own catalogue for the same language.
namespace TranslationLookup {

// Resource names tried for the given interface languages, in order: each
// language with its territory, then without. The source texts are English,
// so English closes the list and a language without a catalogue gets the
// proofread English; a C or POSIX locale asks for the source texts as they
// are and yields no name.
QStringList candidates(const QStringList &uiLanguages);

// Loads the first candidate that exists into translator and installs it on
// app. Returns whether a translation was installed.
bool install(QCoreApplication &app, QTranslator &translator, const QStringList &uiLanguages);

// Loads Qt's own catalogue (standard buttons, file dialogs, context menus)
// for language from the system's Qt translations, or from "translations"
// beside the program, into translator and installs it on app. Returns
// whether one was found.
bool installQt(QCoreApplication &app, QTranslator &translator, const QString &language);

// The language of the catalogue install() last installed, as a locale name
// ("en", "de", ...), or empty when the source texts are shown.
QString languageInUse();

// The name of a language given as a locale name, in that language: "English",
// "Deutsch", "português".
QString languageName(const QString &language);

} // namespace TranslationLookup
