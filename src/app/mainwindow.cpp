// MainWindow: construction and teardown of the window and its members.
#include "mainwindow.h"

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    setWindowTitle(tr("TorvanESC Companion Tool V0.2.0"));
}

MainWindow::~MainWindow()
{
    deviceManager.closePort();
}
