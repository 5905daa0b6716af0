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
    connectTicks.store(0); // an attempt on a vanished port has nothing to wait for
    const QString port = deviceManager.portName();
    ui->label_serialPortStatus->setText(QStringLiteral("Disconnected from ") + port);
    consoleLog(QStringLiteral("Lost the ESC on ") + port
               + QStringLiteral(": the adapter was unplugged, or its power failed. The tool "
                                "connects again when it comes back."));
    if (closeState == CloseState::Open) {
        reconnectOpenFailures = 0;
        reconnectWatch.start(deviceManager.currentPort());
    }
}

// The same adapter is listed again: connect as Manual Connect does.
bool MainWindow::reconnectTo(const QSerialPortInfo &adapter)
{
    if (busyDepth > 0 || closeState != CloseState::Open)
        return false; // on the next look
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
    ui->label_serialPortStatus->setText(QStringLiteral("Disconnected from ")
                                        + deviceManager.portName());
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
    QMessageBox::question(this, QStringLiteral("No ESC connected"),
                          QStringLiteral("No ESC is connected, so nothing was sent. Connect the "
                                         "ESC, then try again."),
                          QMessageBox::StandardButtons(QMessageBox::Ok));
    return true;
}
