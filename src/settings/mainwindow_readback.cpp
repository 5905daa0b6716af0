// MainWindow: the device commands, and reading the ESC's record back after
// those that change it (restore defaults, gyro PID defaults, IMU axis
// detection), so that a later write never puts the old values back.
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"
#include "waitprogress.h"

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
    return settingsState.esc();
}

// A command from its button: sent once, as ever, then waited for. When the
// ESC acknowledges one that changes its record, the record is read back into
// the form. Nothing is marked saved or replaced unless that all happened.
// While the ESC works, the status bar says what it does.
void MainWindow::commandFromButton(std::uint8_t code, std::atomic<bool> &pending, ReadBack readBack,
                                   const QString &name, const QString &waitText)
{
    if (refuseWhenDisconnected())
        return;
    const BusyScope busy(*this);
    const RecordHold hold(*this);
    pending.store(true);
    deviceManager.sendCommand(code);
    bool acknowledged = false;
    {
        const WaitProgress progress(waitLabel, waitText);
        acknowledged = waitUntil([&pending] { return !pending.load(); }, CommandAckTimeoutMs);
    }
    if (!acknowledged) {
        commandFailed(name,
                      tr("the ESC did not acknowledge the command; nothing was "
                         "changed."),
                      tr("The ESC did not acknowledge \"%1\": nothing was changed.\n"
                         "Check that it is powered and that the port is the ESC's, "
                         "then try again.")
                              .arg(name));
        return;
    }
    if (readBack != ReadBack::None)
        takeCommandResult(readBack, true, name);
}

// Pings the ESC and takes the record it answers with; the worker is held off,
// so the record comes here and not over the working copy.
bool MainWindow::readBackRecord(SettingsRecord &answer)
{
    const RecordHold hold(*this);
    const WaitProgress progress(waitLabel, tr("Reading the ESC's settings…"));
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

// After restore defaults the ESC's record is the form's: the user agreed to
// drop the edits. After the others, the fields the ESC changed are taken and
// the user's other edits are kept. The wizard keeps the form as it is until
// it ends. False when the ESC sent nothing back: the form and what the tool
// knows of the ESC stay as they were.
bool MainWindow::takeCommandResult(ReadBack readBack, bool showInForm, const QString &name)
{
    SettingsRecord answer;
    if (!readBackRecord(answer)) {
        commandFailed(name,
                      tr("The ESC did not send its settings back after the command: "
                         "the form keeps what it had."),
                      tr("The ESC acknowledged \"%1\" but did not send its settings "
                         "back, so the form still shows the settings from before.\n"
                         "Connect again to read what the ESC holds now.")
                              .arg(name));
        return false;
    }
    unconfirmedWrite.reset();
    SettingsState::Received received;
    {
        const QMutexLocker locker(&settingsMutex);
        if (readBack == ReadBack::RestoresAll)
            settingsState.discardEdits();
        received = settingsState.receive(answer, SettingsState::Conflicts::TakeEsc);
    }
    if (showInForm)
        loadSettingsFields();
    else
        settingsChanged();
    reportReceived(received, false);
    return true;
}
