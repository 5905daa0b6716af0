// MainWindow: keyboard drive. Arrow keys set the drive values that the
// connection worker sends to the ESC.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (closeState != CloseState::Open)
        return; // nothing moves once the window is asked to close
    const auto speed = static_cast<float>(ui->spinBox_keyboardSpeed->value());
    switch (event->key()) {
    case Qt::Key_Up:
        driveValues[0].store(speed);
        break;
    case Qt::Key_Down:
        driveValues[0].store(-speed);
        break;
    case Qt::Key_Left:
        driveValues[1].store(-speed);
        break;
    case Qt::Key_Right:
        driveValues[1].store(speed);
        break;
    default:
        break;
    }
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        driveValues[0].store(0.0f);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        driveValues[1].store(0.0f);
        break;
    default:
        break;
    }
}

// A key held while the window loses the keyboard (another application, a
// dialog, a click into a control) never sends its release here: stop, so the
// next drive step sends the closing zero packet instead of driving on.
void MainWindow::focusOutEvent(QFocusEvent *event)
{
    stopDriving();
    QMainWindow::focusOutEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        stopDriving();
    QMainWindow::changeEvent(event);
}

void MainWindow::stopDriving()
{
    driveValues[0].store(0.0f);
    driveValues[1].store(0.0f);
}

// Driving ends for a reason other than a key release (close, keyboard control
// cleared, the port switched or lost, the wizard's wheel test answered): the
// stop goes out now, on the port that drove, and any drive packet the worker
// posted before this moment is dropped rather than sent after the stop.
void MainWindow::endDriving()
{
    stopDriving();
    ++driveSession;
    deviceManager.sendStopIfDriving();
}
