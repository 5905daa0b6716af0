#pragma once

#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace TranslationLookup {

// Resource names tried for the given interface languages, in order.
QStringList candidates(const QStringList &uiLanguages);

// Loads the first candidate that exists into translator and installs it on
// app. Returns whether a translation was installed.
bool install(QCoreApplication &app, QTranslator &translator, const QStringList &uiLanguages);

} // namespace TranslationLookup
