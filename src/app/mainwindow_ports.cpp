// MainWindow: the port list and the start of a connection attempt, manual
// or automatic. The worker decides how an attempt ends.
#include "mainwindow.h"
#include "portopenadvice.h"
#include "ui_mainwindow.h"
#include "waitprogress.h"

namespace {
constexpr int AttemptPasses = 100;
constexpr int AutoConnectWaitMs = 500;
} // namespace

void MainWindow::refreshPortList()
{
    ui->comboBox_serialPorts->clear();
    portList = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : std::as_const(portList))
        ui->comboBox_serialPorts->addItem(info.portName());
}

void MainWindow::on_button_refresh_clicked()
{
    refreshPortList();
}

void MainWindow::on_comboBox_serialPorts_activated(int index)
{
    stopReconnecting(); // the user has chosen for themselves
    // Refresh, but keep the port the user has just chosen current, so that
    // Manual Connect opens that one.
    const QString chosen = index >= 0 && index < portList.size() ? portList.at(index).portName()
                                                                 : QString();
    refreshPortList();
    for (int i = 0; i < portList.size(); ++i) {
        if (portList.at(i).portName() == chosen) {
            ui->comboBox_serialPorts->setCurrentIndex(i);
            break;
        }
    }
}

int MainWindow::tryPort(const QSerialPortInfo &info)
{
    // Another port, or the same one anew: the robot stops before the switch.
    endDriving();
    escConnected.store(false);
    const QString name = info.portName();
    if (deviceManager.connectToPort(info) == 1) {
        ui->label_serialPortStatus->setText(tr("Testing %1").arg(name));
        consoleLog(tr("Searching for device on %1").arg(name));
        return 1;
    }
    ui->label_serialPortStatus->setText(tr("Failed to open %1").arg(name));
    consoleLog(tr("Failed to open %1").arg(name));
    const QString advice = PortOpenAdvice::text(deviceManager.lastOpenFailure());
    if (!advice.isEmpty())
        consoleLog(advice);
    return 0;
}

void MainWindow::on_pushButton_manualConnect_clicked()
{
    const int index = ui->comboBox_serialPorts->currentIndex();
    if (index < 0 || index >= portList.size() || !settleUnsavedBeforeConnect())
        return;
    stopReconnecting();
    if (tryPort(portList.at(index)) == 1)
        connectTicks.store(AttemptPasses);
}

void MainWindow::on_pushButton_autoConnect_clicked()
{
    // The port list must not change under the loop: the controls that would
    // change it or start another attempt stay locked until the search is over.
    if (!settleUnsavedBeforeConnect())
        return;
    stopReconnecting();
    const BusyScope busy(*this);
    refreshPortList();
    // One wait for the whole search, so the status bar does not blink
    // between ports.
    const auto searching = [this](int i) {
        return tr("Searching %1 (%2 of %3)…")
                .arg(portList.at(i).portName())
                .arg(i + 1)
                .arg(portList.size());
    };
    WaitProgress progress(waitLabel, QString());
    for (int i = 0; i < portList.size() && !closing(); ++i) {
        progress.setText(searching(i));
        if (tryPort(portList.at(i)) == 0)
            continue;
        deviceManager.settingsReceived.store(false);
        connectTicks.store(AttemptPasses);
        waitMs(AutoConnectWaitMs);
        if (deviceManager.settingsReceived.load()) {
            ui->comboBox_serialPorts->setCurrentIndex(i);
            break;
        }
    }
}
