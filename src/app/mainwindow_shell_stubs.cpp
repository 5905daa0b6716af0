// MainWindow: connection, console and keyboard drive (not wired up yet).
#include "mainwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

void MainWindow::on_comboBox_serialPorts_activated(int index)
{
    Q_UNUSED(index);
}
void MainWindow::on_button_refresh_clicked() { }
void MainWindow::on_pushButton_manualConnect_clicked() { }
void MainWindow::on_pushButton_autoConnect_clicked() { }
void MainWindow::on_pushButton_resetDefaults_clicked() { }
void MainWindow::on_pushButton_saveSettings_clicked() { }
void MainWindow::on_pushButton_caliubrateIMU_clicked() { }
void MainWindow::on_pushButton_autoSetIMUAxis_clicked() { }
void MainWindow::on_pushButton_gyroDefaults_clicked() { }
void MainWindow::on_pushButton_setupWizard_clicked() { }
void MainWindow::on_pushButton_gyroTrackerReset_clicked() { }
void MainWindow::on_pushButton_gyroTracker_read_clicked() { }
void MainWindow::closeEvent(QCloseEvent *event)
{
    // Accepting the event lets the window close at once, without a question to the user.
    event->accept();
}
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // The key is not passed to QMainWindow, whose handler would ignore it and so offer it to a
    // parent widget; a key event starts out accepted, so it ends here.
    Q_UNUSED(event);
}
void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event);
}
void MainWindow::focusOutEvent(QFocusEvent *event)
{
    // Only the base class acts on the loss of focus.
    QMainWindow::focusOutEvent(event);
}
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}
int MainWindow::writeSettings()
{
    // Nothing is sent, and the caller gets -1 whatever the form holds.
    return -1;
}
