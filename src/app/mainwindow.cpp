// MainWindow: construction and teardown of the window and its members.
#include "mainwindow.h"

MainWindow::MainWindow() : QMainWindow(nullptr), ui(nullptr)
{
    setWindowTitle(tr("TorvanESC Companion Tool V0.2.0"));
    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, &waitLoop, &QEventLoop::quit);
}

MainWindow::~MainWindow()
{
    deviceManager.closePort();
}

void MainWindow::waitMs(int milliseconds)
{
    waitTimer.start(milliseconds);
    waitLoop.exec();
}
