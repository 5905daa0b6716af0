// MainWindow: writing the working copy to the ESC with acknowledgement and
// retries, the device command buttons, and the unsaved-settings question.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>

namespace {
constexpr int WriteAttempts = 5;
constexpr int AckWaitMs = 250;
} // namespace

int MainWindow::writeSettings()
{
    deviceManager.writePending.store(true);
    for (int attempt = 0; attempt < WriteAttempts; ++attempt) {
        qDebug().nospace() << "settings write attempt: " << attempt;
        deviceManager.sendSettings(settingsSnapshot());
        waitMs(AckWaitMs);
        if (!deviceManager.writePending.load()) {
            ui->pushButton_saveSettings->setEnabled(false);
            return 0;
        }
    }
    QMessageBox::question(this, QStringLiteral("Setup Wizard"),
                          QStringLiteral("ERROR settings write failed..."),
                          QMessageBox::StandardButtons(QMessageBox::Ok));
    return -1;
}

void MainWindow::on_pushButton_saveSettings_clicked()
{
    deviceManager.sendSettings(settingsSnapshot());
    writeSettings();
}

void MainWindow::on_pushButton_resetDefaults_clicked()
{
    ui->pushButton_saveSettings->setEnabled(false);
    deviceManager.sendCommand(PacketFrame::RestoreDefaults);
}

void MainWindow::on_pushButton_gyroDefaults_clicked()
{
    deviceManager.sendCommand(PacketFrame::RestoreGyroPidDefaults);
}

void MainWindow::on_pushButton_caliubrateIMU_clicked()
{
    deviceManager.sendCommand(PacketFrame::CalibrateGyroOffsets);
}

void MainWindow::on_pushButton_autoSetIMUAxis_clicked()
{
    deviceManager.sendCommand(PacketFrame::AutoDetectImuAxes);
}

void MainWindow::on_pushButton_gyroTrackerReset_clicked()
{
    deviceManager.sendCommand(PacketFrame::ResetGyroTracker);
}

void MainWindow::on_pushButton_gyroTracker_read_clicked()
{
    deviceManager.sendCommand(PacketFrame::ReadGyroTracker);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (ui->pushButton_saveSettings->isEnabled()) {
        const auto answer = QMessageBox::question(
                this, QStringLiteral("Unsaved settings"),
                QStringLiteral("You have unsaved settings, save them now?"),
                QMessageBox::Save | QMessageBox::Discard, QMessageBox::NoButton);
        if (answer == QMessageBox::Save)
            on_pushButton_saveSettings_clicked();
    }
    event->accept();
}
