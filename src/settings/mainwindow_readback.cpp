// MainWindow: the commands that change the ESC's own record (restore
// defaults, gyro PID defaults, IMU axis detection), and reading the record
// back after them, so that a later write never puts the old values back.
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "settingsmerge.h"
#include "ui_mainwindow.h"

#include <QElapsedTimer>

namespace {
constexpr int CommandAckTimeoutMs = 1250; // as long as five command attempts
constexpr int ReadBackAttempts = 3;
constexpr int ReadBackWaitMs = 500; // a record takes about 110 ms at 9600 baud
constexpr int PollMs = 10;
} // namespace

bool MainWindow::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (closing() || elapsed.elapsed() >= timeoutMs)
            return false;
        waitMs(PollMs);
    }
    return true;
}

SettingsRecord MainWindow::knownEscRecord()
{
    const QMutexLocker locker(&settingsMutex);
    return escRecord;
}

void MainWindow::setKnownEscRecord(const SettingsRecord &record)
{
    const QMutexLocker locker(&settingsMutex);
    escRecord = record;
}

// A command from its button: sent once, as ever. When the ESC acknowledges
// it, its record is read back into the form.
void MainWindow::commandWithReadBack(std::uint8_t code, std::atomic<bool> &pending,
                                     bool restoresAll)
{
    if (refuseWhenDisconnected())
        return;
    const BusyScope busy(*this);
    const RecordHold hold(*this);
    const SettingsRecord before = knownEscRecord();
    pending.store(true);
    deviceManager.sendCommand(code);
    if (waitUntil([&pending] { return !pending.load(); }, CommandAckTimeoutMs))
        takeCommandResult(before, restoresAll, true);
}

// Pings the ESC and takes the record it answers with; the worker is held off,
// so the record comes here and not over the working copy.
bool MainWindow::readBackRecord(SettingsRecord &answer)
{
    const RecordHold hold(*this);
    deviceManager.newSettings.store(false); // only an answer to this request counts
    for (int attempt = 0; attempt < ReadBackAttempts && !closing(); ++attempt) {
        deviceManager.requestSettings();
        if (waitUntil([this] { return deviceManager.newSettings.load(); }, ReadBackWaitMs)) {
            deviceManager.takeSettings(answer);
            return true;
        }
    }
    return false;
}

// After restore defaults the ESC's record is the form's. After the others,
// the fields the ESC changed are taken and the user's other edits are kept.
// The wizard keeps the form as it is until it ends: loading it would fire
// the form's handlers into the copy the wizard is editing.
void MainWindow::takeCommandResult(const SettingsRecord &before, bool restoresAll, bool showInForm)
{
    SettingsRecord answer;
    if (!readBackRecord(answer)) {
        if (!closing())
            consoleLog(QStringLiteral("The ESC did not send its settings back after the command: "
                                      "the form keeps what it had."));
        return;
    }
    setKnownEscRecord(answer);
    if (restoresAll) {
        editSettings([&answer](SettingsRecord &s) { s = answer; });
        if (showInForm)
            loadSettingsFields();
        setSaveEnabled(false);
        return;
    }
    const SettingsMerge::Result merged =
            SettingsMerge::threeWay(before, answer, settingsSnapshot());
    editSettings([&merged](SettingsRecord &s) { s = merged.record; });
    if (showInForm)
        loadSettingsFields();
    setSaveEnabled(merged.record != answer);
    if (!merged.changedByEsc.isEmpty())
        consoleLog(QStringLiteral("The ESC changed ")
                   + merged.changedByEsc.join(QStringLiteral(", "))
                   + QStringLiteral("; the form shows its new values."));
}
