// MainWindow: the connection worker, the background loop that moves what the
// ESC said into the window, and the console it writes to.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QTime>

namespace {
constexpr int PassSleepMs = 10;
constexpr int DriveEveryPasses = 6;
// How long a port stays open after a search gave up on it, to tell an ESC
// that answers too late from none.
constexpr int LateAnswerListenMs = 10000;
} // namespace

void MainWindow::connectionWorker()
{
    int driveTick = 0;
    for (;;) {
        QThread::msleep(PassSleepMs);

        if (deviceManager.writeOk.exchange(false))
            onGuiThread([this] { lateWriteAcknowledged(); });

        for (const QString &text : deviceManager.takeMessages(DeviceManager::Language::Translated))
            consoleLog(text);

        runConnectionStep();

        if (++driveTick >= DriveEveryPasses) {
            driveTick = 0;
            driveStep();
        }

        if (workerState.load() == 1) {
            workerState.store(2);
            return;
        }
    }
}

// One pass of the connection countdown, and of watching for a record from
// the ESC. The record itself is taken on the GUI thread, which owns the
// working copy and the form; a take already asked for is not asked again.
bool MainWindow::runConnectionStep()
{
    int n = connectTicks.load();
    const bool found = deviceManager.newSettings.load();
    if (n > 0) {
        // A new attempt may restart the count meanwhile; then leave it alone.
        if (!connectTicks.compare_exchange_strong(n, n - 1))
            return false;
        const bool reconnect = reconnecting.load();
        if (!found && deviceManager.incompatibleFirmware.load()) {
            endAttemptOnIncompatibleFirmware(reconnect);
            return true;
        }
        if (found) {
            reconnecting.store(false);
            escConnected.store(true);
            const QString port = deviceManager.portName();
            // Found again with edits in the form: they are kept, unwritten.
            const Arrival arrival = keepEditsOnFind.exchange(false) ? Arrival::Reconnect
                                                                    : Arrival::Connect;
            showStatus(tr("Connected to %1").arg(port));
            consoleLog(tr("ESC found on %1").arg(port));
            recordTakeAsked.store(true);
            onGuiThread([this, arrival] { takeRecordFromEsc(arrival); });
            connectTicks.store(0);
            return true;
        }
        if (n - 1 == 0) {
            const QString port = deviceManager.portName();
            if (reconnect) {
                // The adapter came back without an answering ESC: the form
                // and its edits stay, and the tool watches for the next plug.
                reconnecting.store(false);
                keepEditsOnFind.store(false);
                consoleLog(tr("Nothing found on %1").arg(port));
                onGuiThread([this] { reconnectFoundNothing(); });
                return false;
            }
            showStatus(tr("Failed to connect to %1").arg(port));
            consoleLog(tr("Nothing found on %1").arg(port));
            onGuiThread([this] { closeAfterFailedAttempt(true); });
            return true;
        }
        return false;
    }
    // While held (the wizard runs, a command is read back), the record waits.
    if (found && recordHolds.load() == 0 && !recordTakeAsked.exchange(true)) {
        onGuiThread([this] { takeRecordFromEsc(Arrival::Stray); });
        return true;
    }
    return false;
}

// The ESC answered in a format this tool cannot read: the attempt ends at
// once and says so, and no "Nothing found" follows for that port. A
// reconnect keeps the form and watches on, as when nothing answered.
void MainWindow::endAttemptOnIncompatibleFirmware(bool reconnect)
{
    const QString status =
            tr("ESC on %1 has incompatible firmware (version %2)")
                    .arg(deviceManager.portName(), deviceManager.incompatibleFirmwareVersion());
    connectTicks.store(0);
    if (reconnect) {
        reconnecting.store(false);
        keepEditsOnFind.store(false);
        onGuiThread([this] { reconnectFoundNothing(); });
        showStatus(status);
        return;
    }
    showStatus(status);
    onGuiThread([this] { closeAfterFailedAttempt(false); });
}

// GUI thread: an attempt found no ESC the tool can use. After a silence the
// port listens a while longer, so that an ESC too slow for the search is
// told apart from none.
void MainWindow::closeAfterFailedAttempt(bool listenForLateAnswer)
{
    ui->deviceProperties->hide();
    ui->widget_toolbarControls->hide();
    // Unless the user has started another attempt by the time this runs:
    // that one owns the port now.
    if (connectTicks.load() != 0)
        return;
    if (listenForLateAnswer)
        deviceManager.closeAfterListening(LateAnswerListenMs);
    else
        deviceManager.closePort();
}

void MainWindow::driveStep()
{
    // The session is read first: when driving ends on the GUI thread the
    // values are cleared before the session changes, so a packet built from
    // values read before the clearing carries the old session and is dropped.
    const unsigned session = driveSession.load();
    if (session != lastDriveSession) {
        lastDriveSession = session;
        wasDriving = false; // the GUI thread has sent the stop already
    }
    if (!keyboardControlEnabled.load())
        return;
    const float forwardBackward = driveValues[0].load();
    const float leftRight = driveValues[1].load();
    if (forwardBackward == 0.0f && leftRight == 0.0f && !wasDriving)
        return;
    onGuiThread([this, session, forwardBackward, leftRight] {
        if (session != driveSession.load())
            return;
        deviceManager.sendDrive(forwardBackward, leftRight);
    });
    qDebug() << forwardBackward << leftRight;
    wasDriving = forwardBackward != 0.0f || leftRight != 0.0f;
}

// The one way from the worker into the GUI thread: every call runs there, in
// the order asked, and the worker never waits for it. On the GUI thread
// itself the call runs at once.
void MainWindow::onGuiThread(std::function<void()> call)
{
    if (QThread::currentThread() == thread())
        call();
    else
        guiCalls.post(std::move(call));
}

void MainWindow::showStatus(const QString &text)
{
    onGuiThread([this, text] { ui->label_serialPortStatus->setText(text); });
}

void MainWindow::consoleLog(const QString &text)
{
    if (QThread::currentThread() != thread()) {
        onGuiThread([this, text] { consoleLog(text); });
        return;
    }
    const QString line = QString::number(lineCounter) + QStringLiteral(": [")
                         + QTime::currentTime().toString(Qt::TextDate) + QStringLiteral("] ")
                         + QStringLiteral(":\t") + text;
    // Console lines can carry device text (a firmware version): insert them
    // as plain text, never as markup.
    QTextCursor cursor(ui->ConsoleOut->document());
    cursor.movePosition(QTextCursor::End);
    if (lineCounter > 0)
        cursor.insertBlock();
    cursor.insertText(line);
    ui->ConsoleOut->setTextCursor(cursor);
    ui->ConsoleOut->ensureCursorVisible();
    ++lineCounter;
}
