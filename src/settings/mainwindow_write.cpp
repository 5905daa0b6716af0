// MainWindow: writing the working copy to the ESC with acknowledgement and
// retries, the device command buttons, and the unsaved-settings question.
#include "ackretry.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"
#include "waitprogress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The likely cause and the next step, under every box that says the ESC did
// not answer.
QString checkTheEsc()
{
    return QCoreApplication::translate(
            "MainWindow", "The ESC did not acknowledge. Check that it is powered and that the "
                          "port is the ESC's, then try again.");
}

// Asks before a command that changes the ESC: go, or Cancel, which is the
// default and Escape's answer. The box is gone before the command waits.
bool confirmCommand(QWidget *parent, const QString &title, const QString &text, const QString &go)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Cancel, parent);
    const QAbstractButton *goButton = box.addButton(go, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == goButton;
}

} // namespace

// The acknowledgement with retries of a write and of the wizard's commands,
// as the command-line program waits for it too; it gives up once the window
// closes. An attempt takes its full time even when acknowledged early: an
// acknowledgement names no attempt, and one to an earlier attempt still on
// its way could be taken by the next write for its own. answered() learns of
// the acknowledgement at once.
bool MainWindow::sendUntilAcknowledged(std::atomic<bool> &pending,
                                       const std::function<void(int attempt)> &send,
                                       const std::function<void()> &answered)
{
    if (closing())
        return false; // the user has left; the close question had its say
    return AckRetry::sendUntilAcknowledged(pending, send, [&](int milliseconds) {
        QElapsedTimer elapsed;
        elapsed.start();
        if (waitUntil([&pending] { return !pending.load(); }, milliseconds) && answered)
            answered();
        const qint64 left = milliseconds - elapsed.elapsed();
        if (left > 0 && !closing())
            waitMs(int(left));
        return !closing();
    });
}

int MainWindow::writeSettings()
{
    if (refuseWhenDisconnected())
        return -1;
    const BusyScope busy(*this);
    writeInProgress = true;
    unconfirmedWrite.reset();
    const auto attemptText = [](int attempt) {
        return tr("Writing settings… attempt %1 of %2").arg(attempt + 1).arg(AckRetry::Attempts);
    };
    // Gone with the acknowledgement, and before the failure box opens.
    std::optional<WaitProgress> progress(std::in_place, waitLabel, attemptText(0));
    const bool acknowledged = sendUntilAcknowledged(
            deviceManager.writePending,
            [this, &progress, &attemptText](int attempt) {
                qDebug().nospace() << "settings write attempt: " << attempt;
                progress->setText(attemptText(attempt));
                sendWorkingCopy();
            },
            [&progress] { progress.reset(); });
    progress.reset();
    writeInProgress = false;
    if (acknowledged) {
        // The ESC takes every record in the order sent: it holds the last.
        // An edit made after that send stays unsaved.
        {
            const QMutexLocker locker(&settingsMutex);
            settingsState.acknowledged(lastSentRecord);
        }
        settingsChanged();
        return 0;
    }
    // Nothing is marked saved; an acknowledgement that comes late still is.
    unconfirmedWrite = lastSentRecord;
    if (closing())
        return -1;
    consoleLog(tr("Write settings: the ESC did not acknowledge; the settings are "
                  "not saved."));
    QMessageBox::warning(this, tr("Write settings"),
                         tr("ERROR settings write failed...") + QLatin1Char('\n') + checkTheEsc());
    return -1;
}

// Sends the working copy as it is now, and remembers it for the ack.
void MainWindow::sendWorkingCopy()
{
    lastSentRecord = settingsSnapshot();
    deviceManager.sendSettings(lastSentRecord);
}

// An acknowledgement of a write that had given up: the ESC holds what it
// last sent, unless the ESC has sent its own record since.
void MainWindow::lateWriteAcknowledged()
{
    if (writeInProgress || !unconfirmedWrite)
        return;
    {
        const QMutexLocker locker(&settingsMutex);
        settingsState.acknowledged(*unconfirmedWrite);
    }
    unconfirmedWrite.reset();
    consoleLog(tr("The ESC acknowledged the last write late: those settings are "
                  "saved."));
    settingsChanged();
}

bool MainWindow::hasUnsavedSettings()
{
    const QMutexLocker locker(&settingsMutex);
    return settingsState.unsaved();
}

void MainWindow::on_pushButton_saveSettings_clicked()
{
    saveNow();
}

// What Save does: the write with its retries, whose first attempt is the
// button's own send.
int MainWindow::saveNow()
{
    return writeSettings();
}

// Edits not yet written, before an operation that would drop or send them
// unasked: save them, discard them, or stay. False when the user cancelled,
// or the write failed.
bool MainWindow::settleUnsaved(const QString &title, const QString &text)
{
    if (!hasUnsavedSettings())
        return true;
    const auto answer = QMessageBox::question(
            this, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
            QMessageBox::NoButton);
    if (answer == QMessageBox::Save)
        return saveNow() == 0;
    if (answer != QMessageBox::Discard)
        return false;
    revertAllChanges();
    return true;
}

// A new connection reloads the form.
bool MainWindow::settleUnsavedBeforeConnect()
{
    return settleUnsaved(tr("Unsaved settings before connecting"),
                         tr("You have unsaved settings, save them before connecting?"));
}

// The wizard writes the whole working copy at its first write point.
bool MainWindow::settleUnsavedBeforeWizard()
{
    return settleUnsaved(tr("Setup Wizard"),
                         tr("You have unsaved settings. The wizard writes the whole "
                            "form to the ESC: save your changes first, or discard "
                            "them?"));
}

void MainWindow::on_pushButton_resetDefaults_clicked()
{
    if (refuseWhenDisconnected())
        return; // the edits stay unsaved: nothing was reset
    const QString name = tr("Reset Defaults");
    QString question = tr("Restore the ESC's factory settings? Your current settings on the ESC "
                          "will be replaced.");
    // The form takes what the ESC restored: the edits go with the one answer.
    if (hasUnsavedSettings())
        question += QLatin1Char(' ') + tr("Your unsaved changes will be discarded too.");
    if (!confirmCommand(this, name, question, tr("Restore")))
        return;
    commandFromButton(PacketFrame::RestoreDefaults, deviceManager.restoreDefaultsPending,
                      ReadBack::RestoresAll, name,
                      tr("Waiting for the ESC to restore its defaults…"));
}

void MainWindow::on_pushButton_gyroDefaults_clicked()
{
    commandFromButton(PacketFrame::RestoreGyroPidDefaults, deviceManager.gyroDefaultsPending,
                      ReadBack::Merge, tr("Set PID defaults"),
                      tr("Waiting for the ESC to set its gyro PID defaults…"));
}

void MainWindow::on_pushButton_caliubrateIMU_clicked()
{
    if (refuseWhenDisconnected())
        return;
    // The ESC takes the offsets while the robot lies as it is now.
    const QString name = tr("Calibrate IMU");
    if (!confirmCommand(this, name,
                        tr("Place the robot on a flat, level surface and keep it still, then press "
                           "Calibrate."),
                        tr("Calibrate")))
        return;
    commandFromButton(PacketFrame::CalibrateGyroOffsets, deviceManager.calibrationPending,
                      ReadBack::None, name, tr("Waiting for the ESC to calibrate its IMU…"));
}

void MainWindow::on_pushButton_autoSetIMUAxis_clicked()
{
    commandFromButton(PacketFrame::AutoDetectImuAxes, deviceManager.axisDetectPending,
                      ReadBack::Merge, tr("Autoset IMU axis"),
                      tr("Waiting for the ESC to detect its IMU axes…"));
}

void MainWindow::on_pushButton_gyroTrackerReset_clicked()
{
    deviceManager.sendCommand(PacketFrame::ResetGyroTracker);
}

void MainWindow::on_pushButton_gyroTracker_read_clicked()
{
    deviceManager.sendCommand(PacketFrame::ReadGyroTracker);
}

// A failed command is said twice: in the console, which keeps it, and in a
// box, with what to do next.
void MainWindow::commandFailed(const QString &name, const QString &console, const QString &box)
{
    if (closing())
        return;
    consoleLog(name + QStringLiteral(": ") + console);
    QMessageBox::warning(this, name, box);
}

// The question is asked once per close. A close that comes while a write, a
// search or the wizard waits ends that work at its next step; the window
// then closes from its own event loop, so the program always exits. Cancel,
// or a Save that fails, keeps the window open with the edits.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeState == CloseState::Asking) {
        event->ignore(); // the question or its write is still on screen
        return;
    }
    if (closeState == CloseState::Open) {
        closeState = CloseState::Asking;
        endDriving();
        if (hasUnsavedSettings()) {
            const auto answer = QMessageBox::question(
                    this, tr("Unsaved settings"), tr("You have unsaved settings, save them now?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QMessageBox::NoButton);
            const bool stay = answer == QMessageBox::Cancel
                              || (answer == QMessageBox::Save && saveNow() != 0)
                              || answer == QMessageBox::NoButton;
            if (stay) {
                closeState = CloseState::Open;
                event->ignore();
                return;
            }
        }
        stopReconnecting();
        closeState = CloseState::Closing;
        endDriving();
    }
    if (busyDepth > 0) {
        event->ignore();
        closeOpenDialogs();
        return;
    }
    event->accept();
}
