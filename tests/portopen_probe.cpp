// Opens one serial port the way the tool does and prints what the device
// manager learnt when that failed, one "key=value" line each. The port-open
// tests run it as another user, or while another process holds the port.
#include "devicemanager.h"
#include "portopenadvice.h"
#include "ptyportinfo.h"

#include <QCoreApplication>
#include <QSerialPortInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: portopen_probe /dev/ttyXXX\n";
        return 2;
    }
    // As the port list gives it; a device the system does not list is
    // opened by its path.
    QSerialPortInfo info = ptyPortInfo(args.at(1));
    const QList<QSerialPortInfo> listed = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : listed) {
        if (port.systemLocation() == args.at(1))
            info = port;
    }
    DeviceManager manager;
    const int opened = manager.openPort(info);
    const PortOpenFailure failure = manager.lastOpenFailure();
    QTextStream out(stdout);
    out << "opened=" << opened << '\n'
        << "error=" << int(failure.error) << '\n'
        << "errorString=" << failure.errorString << '\n'
        << "nodeDenied=" << int(failure.nodeDenied) << '\n'
        << "nodeGroup=" << failure.nodeGroup << '\n'
        << "nodeMode=" << QString::number(failure.nodeMode, 8) << '\n'
        << "advice=" << PortOpenAdvice::text(failure) << '\n';
    return 0;
}
