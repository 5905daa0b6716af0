// Stands in for the tool under try-without-hardware: says who it runs as and
// in which session, finds the port in the system's list, pings it the way the
// tool does and prints what came back.
// Exit code 0: the record arrived; 3: the port is not listed; 4: no answer.
#include "devicemanager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSerialPortInfo>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "user " << ::getuid() << ' ' << ::getgid() << '\n';
    for (const char *name :
         { "HOME", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS" }) {
        out << "session " << name << '=' << qEnvironmentVariable(name) << '\n';
    }
    QSerialPortInfo found;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        out << "listed " << info.portName() << " " << info.manufacturer() << '\n';
        if (info.portName() == QStringLiteral("ttyUSB0"))
            found = info;
    }
    if (found.isNull())
        return 3;

    DeviceManager manager;
    if (manager.connectToPort(found) != 1) {
        out << "open failed: " << manager.lastOpenFailure().errorString << '\n';
        return 3;
    }
    const QDeadlineTimer deadline(3000);
    while (!manager.settingsReceived && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    for (const QString &message : manager.messages())
        out << "message " << message << '\n';
    if (!manager.settingsReceived)
        return 4;
    SettingsRecord record;
    manager.takeSettings(record);
    out << "receiver-mode " << record.ReceiverMode() << '\n'
        << "firmware " << record.FirmwareVersion() << '\n';
    return 0;
}
