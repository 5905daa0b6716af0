#include "filemenus.h"

#include "settingscomparison.h"
#include "settingsfile.h"
#include "settingsformfields.h"
#include "settingsloaddialog.h"
#include "settingsstate.h"
#include "systemreason.h"
#include "translationlookup.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString ProgramName = QStringLiteral("TorvanESC Companion Tool");

// The file dialogs' filters, in the user's language: a function, as the
// translation is installed after static data is made.
QString settingsFilter()
{
    return FileMenus::tr("Settings files (*.json);;All files (*)");
}

QString textFilter()
{
    return FileMenus::tr("Text files (*.txt);;All files (*)");
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &path,
                        const QString &filter)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the first filter's suffix itself, so that its own
    // question about replacing a file asks about the name that is written.
    const QRegularExpressionMatch suffix =
            QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &path,
                        const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, path, filter);
}

// Copies the named fields' bytes from one record into another.

} // namespace

FileMenus::FileMenus(const Window &window)
    : QObject(window.window), askSaveFileName(::askSaveFileName),
      askOpenFileName(::askOpenFileName), w(window), lastDirectory(QDir::homePath())
{
    QMenuBar *bar = w.window->menuBar();
    // The arrow keys drive the robot: the bar never takes the keyboard from
    // the window, and no action has a key of its own but Quit.
    bar->setFocusPolicy(Qt::NoFocus);

    QMenu *file = bar->addMenu(tr("File"));
    saveSettings = file->addAction(tr("Save Settings to File…"));
    connect(saveSettings, &QAction::triggered, this, &FileMenus::saveSettingsToFile);
    loadSettings = file->addAction(tr("Load Settings from File…"));
    connect(loadSettings, &QAction::triggered, this, &FileMenus::loadSettingsFromFile);
    file->addSeparator();
    saveConsoleLog = file->addAction(tr("Save Console Log…"));
    connect(saveConsoleLog, &QAction::triggered, this, &FileMenus::saveConsoleLogToFile);
    file->addSeparator();
    // The same close, and so the same question about unsaved settings, as
    // the window's close button.
    quit = file->addAction(tr("Quit"));
    // Ctrl+Q on every platform (the platform's own Quit key is not Ctrl+Q
    // everywhere).
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, w.window, &QWidget::close);

    QMenu *help = bar->addMenu(tr("Help"));
    about = help->addAction(tr("About"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &FileMenus::showAbout);

    w.recordPanel->installEventFilter(this);
    updateRecordActions();
}

QString FileMenus::defaultSettingsFileName(const QString &firmwareVersion, const QDate &date)
{
    // The version is the ESC's text: keep only what is safe in a file name.
    QString version = firmwareVersion.trimmed();
    version.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
    QString name = QStringLiteral("torvanesc-settings");
    if (!version.isEmpty())
        name += QStringLiteral("_fw") + version;
    return name + QLatin1Char('_') + date.toString(Qt::ISODate) + QStringLiteral(".json");
}

// The panel is shown by a load of the ESC's record and hidden when a
// connection attempt finds nothing; its explicit state counts, whether the
// window is on screen or not.
bool FileMenus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == w.recordPanel
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        updateRecordActions();
    }
    return QObject::eventFilter(watched, event);
}

// A settings file is saved from, and loaded into, an ESC's record only: before
// one is in the form the working copy holds nothing worth keeping.
void FileMenus::updateRecordActions()
{
    const bool recordShown = !w.recordPanel->isHidden();
    saveSettings->setEnabled(recordShown);
    loadSettings->setEnabled(recordShown);
}

void FileMenus::saveSettingsToFile()
{
    const SettingsRecord record = w.settings();
    const QString path = askSaveFileName(
            w.window, tr("Save Settings to File"),
            suggestedPath(defaultSettingsFileName(record.FirmwareVersion(), QDate::currentDate())),
            settingsFilter());
    if (path.isEmpty())
        return;
    rememberDirectory(path);
    QString error;
    if (!SettingsFile::save(path, record, &error, SettingsFormFields::Language::Translated)) {
        tell(tr("Save Settings to File"), error);
        return;
    }
    w.consoleLog(tr("Settings saved to %1").arg(QDir::toNativeSeparators(path)));
}

// Loading never applies blindly: the user sees every field the file would
// change and picks those to apply, as edits of the form.
void FileMenus::loadSettingsFromFile()
{
    const QString title = tr("Load Settings from File");
    const QString path = askOpenFileName(w.window, title, lastDirectory, settingsFilter());
    if (path.isEmpty())
        return;
    rememberDirectory(path);

    // The file is read onto the ESC's record, where a value the form cannot
    // show is accepted if the ESC holds it; its fields then go onto the
    // working copy exactly as the file holds them.
    const SettingsFileLoad loaded = SettingsFile::load(
            path, w.escSettings(), SettingsFile::OutsideTheForm::RefusedUnlessHeld,
            SettingsFormFields::Language::Translated);
    if (!loaded.ok()) {
        w.consoleLog(tr("Settings not loaded: %1").arg(loaded.error));
        tell(title, loaded.error);
        return;
    }
    const SettingsRecord current = w.settings();
    SettingsRecord fromFile = current;
    SettingsState::copyFields(loaded.record, loaded.fields, fromFile);
    const QList<SettingsDifference> differences = SettingsComparison::differences(
            current, fromFile, SettingsFormFields::Language::Translated);
    if (differences.isEmpty()) {
        tell(title, tr("The settings in \"%1\" are the same as the form's; nothing was changed.")
                            .arg(QFileInfo(path).fileName()));
        return;
    }

    SettingsLoadDialog dialog(differences, path, w.window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The connection attempt that found nothing while the dialog was open
    // has taken the form away.
    if (w.recordPanel->isHidden())
        return;
    const QStringList chosen = dialog.chosenFields();
    if (chosen.isEmpty())
        return;
    // The chosen fields go onto the working copy as it is now, which a
    // record from the ESC may have replaced meanwhile.
    w.applyEdit([&](SettingsRecord &record) {
        SettingsState::copyFields(loaded.record, chosen, record);
    });
    // One setting keeps a text of its own; the others take the language's
    // plural forms.
    const QString count = chosen.size() == 1 ? tr("1 setting")
                                             : tr("%n settings", nullptr, int(chosen.size()));
    w.consoleLog(tr("Applied %1 from %2, not yet written to the ESC")
                         .arg(count, QDir::toNativeSeparators(path)));
}

void FileMenus::saveConsoleLogToFile()
{
    const QString title = tr("Save Console Log");
    const QString name = QStringLiteral("torvanesc-console_%1.txt")
                                 .arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path = askSaveFileName(w.window, title, suggestedPath(name), textFilter());
    if (path.isEmpty())
        return;
    rememberDirectory(path);
    // Replaces an older log only once the new one is complete.
    QSaveFile file(path);
    const QByteArray text = (w.consoleText() + QLatin1Char('\n')).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        tell(title, tr("Cannot save the console log to \"%1\": %2.")
                            .arg(QDir::toNativeSeparators(path), systemReason(file.errorString())));
    }
}

void FileMenus::showAbout()
{
    QMessageBox::about(
            w.window, tr("About %1").arg(ProgramName),
            tr("%1\nVersion %2, running on Qt %3.\n\n"
               "A companion tool for the TorvanESC dual motor controller: it reads, edits, "
               "saves and writes the ESC's settings.\n\n"
               "Licensed under the GNU General Public License, version 3 or (at your option) "
               "any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.")
                            .arg(ProgramName, QStringLiteral(COMPANION_VERSION),
                                 QString::fromLatin1(qVersion()))
                    + QStringLiteral("\n\n") + languageLine());
}

// Which catalogue the texts come from, so that a report of a wrong text can
// say which one to fix.
QString FileMenus::languageLine()
{
    const QString language = TranslationLookup::languageInUse();
    if (language.isEmpty())
        return tr("Language: English, as written in the program");
    return tr("Language: %1").arg(TranslationLookup::languageName(language));
}

// A message for the user to acknowledge, in the window's style of boxes.
void FileMenus::tell(const QString &title, const QString &text)
{
    QMessageBox::question(w.window, title, text, QMessageBox::StandardButtons(QMessageBox::Ok));
}

QString FileMenus::suggestedPath(const QString &fileName) const
{
    return QDir(lastDirectory).filePath(fileName);
}

void FileMenus::rememberDirectory(const QString &path)
{
    lastDirectory = QFileInfo(path).absolutePath();
}
