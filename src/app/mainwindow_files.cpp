// MainWindow: the File and Help menus, wired to the working copy, the form
// and the console. FileMenus does the work.
#include "filemenus.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"

#include <QMenu>
#include <QMenuBar>

void MainWindow::setUpFileMenus()
{
    FileMenus::Window hooks;
    hooks.window = this;
    hooks.recordPanel = ui->deviceProperties;
    hooks.settings = [this] { return settingsSnapshot(); };
    hooks.escSettings = [this] { return knownEscRecord(); };
    // A file's fields are edits like the user's own: the form shows them and
    // Save follows, but nothing goes to the ESC before Save is pressed.
    hooks.applyEdit = [this](const std::function<void(SettingsRecord &)> &edit) {
        editSettings(edit);
        loadSettingsFields();
    };
    hooks.consoleText = [this] { return ui->ConsoleOut->toPlainText(); };
    hooks.consoleLog = [this](const QString &text) { consoleLog(text); };
    new FileMenus(hooks);
    setUpEditMenu();
}

// Edit: write, revert and compare, between File and Help. The Save button
// decides when writing is possible; the others follow "unsaved".
void MainWindow::setUpEditMenu()
{
    QMenuBar *bar = menuBar();
    const QList<QAction *> menus = bar->actions();
    auto *edit = new QMenu(tr("Edit"), bar);
    bar->insertMenu(menus.isEmpty() ? nullptr : menus.last(), edit);

    QAction *write = edit->addAction(tr("Write Settings to ESC"));
    write->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    write->setShortcutContext(Qt::WindowShortcut);
    connect(write, &QAction::triggered, this, [this] {
        if (ui->hasSettings() && ui->pushButton_saveSettings->isEnabled())
            ui->pushButton_saveSettings->click();
    });
    edit->addSeparator();
    QAction *revertAll = edit->addAction(tr("Revert All Changes"));
    connect(revertAll, &QAction::triggered, this, [this] {
        if (!controlLock.isLocked())
            revertAllChanges();
    });
    QAction *compare = edit->addAction(tr("Compare with ESC…"));
    connect(compare, &QAction::triggered, this, [this] {
        if (!controlLock.isLocked())
            compareWithEsc();
    });
    // Each entry is there while it can do something.
    connect(edit, &QMenu::aboutToShow, this, [this, write, revertAll, compare] {
        const bool record = ui->hasSettings() && !ui->deviceProperties->isHidden();
        const bool idle = !controlLock.isLocked();
        write->setEnabled(ui->hasSettings() && ui->pushButton_saveSettings->isEnabled());
        revertAll->setEnabled(record && idle && hasUnsavedSettings());
        compare->setEnabled(record && idle);
    });
    // Its key works whenever the Save button does.
    connect(edit, &QMenu::aboutToHide, write, [write] { write->setEnabled(true); });
}
