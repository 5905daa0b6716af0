// MainWindow: the ESC's adapter vanishing (unplugged, its power gone), and
// connecting again by itself when the same adapter comes back, without
// dropping the edits in the form.
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"

#include <QMessageBox>

namespace {
constexpr int AttemptPasses = 100;
constexpr int OpenRetriesPerPlug = 3; // udev may give the node its group a moment late
} // namespace

// The device manager has closed the port. The form, the working copy and the
// Save button stay as they are.
void MainWindow::onPortLost()
{
    endDriving();
    // An attempt on a vanished port has nothing to wait for.
    const bool attemptRan = connectTicks.exchange(0) != 0;
    const QString port = deviceManager.portName();
    if (!escConnected.exchange(false)) {
        onTriedPortLost(port, attemptRan);
        return;
    }
    ui->label_serialPortStatus->setText(tr("Disconnected from %1").arg(port));
    consoleLog(tr("Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool "
                  "connects again when it comes back.")
                       .arg(port));
    if (closeState == CloseState::Open) {
        reconnectOpenFailures = 0;
        reconnectWatch.start(deviceManager.currentPort());
    }
}

// A port that vanished while the tool only tried it was never the ESC's: no
// watch starts for it. The watch's own attempt on the ESC's adapter goes on
// watching for it.
void MainWindow::onTriedPortLost(const QString &port, bool attemptRan)
{
    if (reconnecting.exchange(false)) {
        keepEditsOnFind.store(false);
        ui->label_serialPortStatus->setText(tr("Disconnected from %1").arg(port));
        if (closeState == CloseState::Open)
            reconnectWatch.start(deviceManager.currentPort());
        return;
    }
    if (!attemptRan)
        return;
    // Ended as an attempt that found nothing ends.
    ui->label_serialPortStatus->setText(tr("Failed to connect to %1").arg(port));
    consoleLog(tr("%1 vanished while the tool searched for the ESC on it: the adapter was "
                  "unplugged, or its power failed.")
                       .arg(port));
    ui->deviceProperties->hide();
    ui->widget_toolbarControls->hide();
}

// The same adapter is listed again: connect as Manual Connect does.
bool MainWindow::reconnectTo(const QSerialPortInfo &adapter)
{
    if (busyDepth > 0 || closeState != CloseState::Open)
        return false; // on the next look
    if (escConnected.load() && deviceManager.isPortOpen()) {
        reconnectWatch.stop(); // never off an ESC the tool is connected to
        return true;
    }
    keepEditsOnFind.store(hasUnsavedSettings());
    reconnecting.store(true);
    if (tryPort(adapter) != 1) {
        reconnecting.store(false);
        return ++reconnectOpenFailures >= OpenRetriesPerPlug;
    }
    reconnectWatch.stop();
    connectTicks.store(AttemptPasses);
    return true;
}

// The adapter is back but no ESC answered: disconnected again, the form kept.
void MainWindow::reconnectFoundNothing()
{
    if (connectTicks.load() != 0)
        return; // the user has started an attempt of their own meanwhile
    deviceManager.closePort();
    ui->label_serialPortStatus->setText(tr("Disconnected from %1").arg(deviceManager.portName()));
    reconnectOpenFailures = 0;
    if (closeState == CloseState::Open)
        reconnectWatch.resume();
}

void MainWindow::stopReconnecting()
{
    reconnectWatch.stop();
    reconnecting.store(false);
    keepEditsOnFind.store(false);
}

bool MainWindow::refuseWhenDisconnected()
{
    if (deviceManager.isPortOpen())
        return false;
    QMessageBox::question(this, tr("No ESC connected"),
                          tr("No ESC is connected, so nothing was sent. Connect the "
                             "ESC, then try again."),
                          QMessageBox::StandardButtons(QMessageBox::Ok));
    return true;
}
