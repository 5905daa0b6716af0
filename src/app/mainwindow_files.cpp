// MainWindow: the File and Help menus, wired to the working copy, the form
// and the console. FileMenus does the work.
#include "filemenus.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"

void MainWindow::setUpFileMenus()
{
    FileMenus::Window hooks;
    hooks.window = this;
    hooks.recordPanel = ui->deviceProperties;
    hooks.settings = [this] { return settingsSnapshot(); };
    // A file's fields are edits like the user's own: the form shows them and
    // Save is enabled, but nothing goes to the ESC before Save is pressed.
    hooks.applyEdit = [this](const std::function<void(SettingsRecord &)> &edit) {
        editSettings(edit);
        loadSettingsFields();
        setSaveEnabled(true);
    };
    hooks.consoleText = [this] { return ui->ConsoleOut->toPlainText(); };
    hooks.consoleLog = [this](const QString &text) { consoleLog(text); };
    new FileMenus(hooks);
}
