// The floor bench_startup holds the tool's start against: the least any
// program with this job does before its first frame. An empty main window of
// the tool's size, the serial port list, and one polling worker in the global
// thread pool, as the tool's window has. It reports its first frame as the
// tool does when COMPANION_QUIT_AFTER_FIRST_FRAME is set.
#include "firstframe.h"

#include <QApplication>
#include <QMainWindow>
#include <QSerialPortInfo>
#include <QThread>
#include <QThreadPool>

#include <atomic>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.resize(997, 873);
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();

    std::atomic<bool> stop { false };
    QThreadPool::globalInstance()->start([&stop] {
        while (!stop.load())
            QThread::msleep(10);
    });

    if (qEnvironmentVariableIsSet("COMPANION_QUIT_AFTER_FIRST_FRAME"))
        FirstFrame::quitAfterFirstFrame(&window);
    window.show();
    const int code = app.exec();
    stop.store(true);
    QThreadPool::globalInstance()->waitForDone();
    return code;
}
