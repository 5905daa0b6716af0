#pragma once

// The main window's File and Help menus: settings files, the console log,
// quitting through the window's close question, and the About box.

#include "settingsrecord.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QDate;
class QMainWindow;
class QWidget;

class FileMenus : public QObject
{
    Q_OBJECT

public:
    // What the menus need of the window they serve.
    struct Window
    {
        QMainWindow *window = nullptr; // owns the menus; parent of every box
        // Shown exactly while an ESC's record is in the form.
        QWidget *recordPanel = nullptr;
        std::function<SettingsRecord()> settings; // the working copy
        // What the ESC holds, as far as the tool knows: the base a file is
        // read onto, so that a backup of this ESC restores whole.
        std::function<SettingsRecord()> escSettings;
        // Applies the edit to the working copy, shows the result in the form
        // and leaves it unsaved; nothing is written to the ESC.
        std::function<void(const std::function<void(SettingsRecord &)> &)> applyEdit;
        std::function<QString()> consoleText;
        std::function<void(const QString &)> consoleLog;
    };

    // Asks for a file name: parent, caption, suggested path, filter. An empty
    // result means the user cancelled.
    using FileNameQuestion =
            std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit FileMenus(const Window &window);

    // The name offered for saving a record: its firmware version and the date.
    static QString defaultSettingsFileName(const QString &firmwareVersion, const QDate &date);

    QAction *saveSettingsAction() const { return saveSettings; }
    QAction *loadSettingsAction() const { return loadSettings; }
    QAction *saveConsoleLogAction() const { return saveConsoleLog; }
    QAction *quitAction() const { return quit; }
    QAction *aboutAction() const { return about; }

    // The file dialogs, replaceable so that no native dialog opens in tests.
    FileNameQuestion askSaveFileName;
    FileNameQuestion askOpenFileName;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateRecordActions();
    void saveSettingsToFile();
    void loadSettingsFromFile();
    void saveConsoleLogToFile();
    void showAbout();
    static QString languageLine();
    void tell(const QString &title, const QString &text);
    QString suggestedPath(const QString &fileName) const;
    void rememberDirectory(const QString &path);

    Window w;
    QString lastDirectory; // where the last file was saved or loaded, this run only
    QAction *saveSettings = nullptr;
    QAction *loadSettings = nullptr;
    QAction *saveConsoleLog = nullptr;
    QAction *quit = nullptr;
    QAction *about = nullptr;
};
