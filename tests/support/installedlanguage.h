#pragma once

// The interface in one language for the life of an object, as the program
// sets it up at start: its own catalogue for the user's languages, and Qt's
// catalogue for the same language.

#include <QStringList>
#include <QTranslator>

class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QStringList &uiLanguages);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;

    // Whether a catalogue of the program's own was installed.
    bool installed() const { return ownInstalled; }

private:
    QTranslator own;
    QTranslator qt;
    bool ownInstalled = false;
    bool qtInstalled = false;
};

// The languages the program carries a catalogue for, as locale names ("de",
// "pt_BR", ...), in the order of their names.
QStringList catalogueLanguages();
