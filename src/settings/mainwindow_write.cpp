// MainWindow: writing the working copy to the ESC with acknowledgement and
// retries, the device command buttons, and the unsaved-settings question.
#include "ackretry.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>

// The acknowledgement with retries of a write and of the wizard's commands,
// as the command-line program waits for it too; it gives up once the window
// closes.
bool MainWindow::sendUntilAcknowledged(std::atomic<bool> &pending,
                                       const std::function<void(int attempt)> &send)
{
    if (closing())
        return false; // the user has left; the close question had its say
    return AckRetry::sendUntilAcknowledged(pending, send, [this](int milliseconds) {
        waitMs(milliseconds);
        return !closing();
    });
}

int MainWindow::writeSettings()
{
    if (refuseWhenDisconnected())
        return -1;
    const BusyScope busy(*this);
    // A new write: only the records it sends decide whether its ack saves.
    lastSentRecord = settingsSnapshot();
    sentRecordsDiffer = false;
    const bool acknowledged =
            sendUntilAcknowledged(deviceManager.writePending, [this](int attempt) {
                qDebug().nospace() << "settings write attempt: " << attempt;
                sendWorkingCopy();
            });
    if (acknowledged) {
        setKnownEscRecord(lastSentRecord);
        settleSaveAfterWriteAck();
        return 0;
    }
    if (closing())
        return -1;
    QMessageBox::question(this, QStringLiteral("Setup Wizard"),
                          QStringLiteral("ERROR settings write failed..."),
                          QMessageBox::StandardButtons(QMessageBox::Ok));
    return -1;
}

// Sends the working copy as it is now, and remembers it for the ack.
void MainWindow::sendWorkingCopy()
{
    const SettingsRecord record = settingsSnapshot();
    if (record != lastSentRecord)
        sentRecordsDiffer = true;
    lastSentRecord = record;
    deviceManager.sendSettings(record);
}

// An ack says the ESC took a record, not which one. The working copy counts
// as saved only when it is what every packet of the write carried: an edit
// made while the write waited stays unsaved.
void MainWindow::settleSaveAfterWriteAck()
{
    if (!sentRecordsDiffer && settingsSnapshot() == lastSentRecord)
        setSaveEnabled(false);
}

void MainWindow::setSaveEnabled(bool enabled)
{
    controlLock.setEnabled(ui->pushButton_saveSettings, enabled);
}

bool MainWindow::hasUnsavedSettings() const
{
    return controlLock.isEnabled(ui->pushButton_saveSettings);
}

void MainWindow::on_pushButton_saveSettings_clicked()
{
    saveNow();
}

// What Save does: the record once, then the write with its retries.
int MainWindow::saveNow()
{
    deviceManager.sendSettings(settingsSnapshot());
    return writeSettings();
}

// A new connection reloads the form: edits not yet written are not dropped
// without asking. False when the user cancelled, or the write failed.
bool MainWindow::settleUnsavedBeforeConnect()
{
    if (!hasUnsavedSettings())
        return true;
    const auto answer = QMessageBox::question(
            this, QStringLiteral("Unsaved settings before connecting"),
            QStringLiteral("You have unsaved settings, save them before connecting?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Save)
        return saveNow() == 0;
    return answer == QMessageBox::Discard;
}

void MainWindow::on_pushButton_resetDefaults_clicked()
{
    if (refuseWhenDisconnected())
        return; // the edits stay unsaved: nothing was reset
    setSaveEnabled(false);
    commandWithReadBack(PacketFrame::RestoreDefaults, deviceManager.restoreDefaultsPending, true);
}

void MainWindow::on_pushButton_gyroDefaults_clicked()
{
    commandWithReadBack(PacketFrame::RestoreGyroPidDefaults, deviceManager.gyroDefaultsPending,
                        false);
}

void MainWindow::on_pushButton_caliubrateIMU_clicked()
{
    if (refuseWhenDisconnected())
        return;
    deviceManager.sendCommand(PacketFrame::CalibrateGyroOffsets);
}

void MainWindow::on_pushButton_autoSetIMUAxis_clicked()
{
    commandWithReadBack(PacketFrame::AutoDetectImuAxes, deviceManager.axisDetectPending, false);
}

void MainWindow::on_pushButton_gyroTrackerReset_clicked()
{
    deviceManager.sendCommand(PacketFrame::ResetGyroTracker);
}

void MainWindow::on_pushButton_gyroTracker_read_clicked()
{
    deviceManager.sendCommand(PacketFrame::ReadGyroTracker);
}

// The question is asked once per close. A close that comes while a write, a
// search or the wizard waits ends that work at its next step; the window
// then closes from its own event loop, so the program always exits.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeState == CloseState::Asking) {
        event->ignore(); // the question or its write is still on screen
        return;
    }
    if (closeState == CloseState::Open) {
        closeState = CloseState::Asking;
        stopReconnecting();
        endDriving();
        if (hasUnsavedSettings()) {
            const auto answer = QMessageBox::question(
                    this, QStringLiteral("Unsaved settings"),
                    QStringLiteral("You have unsaved settings, save them now?"),
                    QMessageBox::Save | QMessageBox::Discard, QMessageBox::NoButton);
            if (answer == QMessageBox::Save)
                saveNow();
        }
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
