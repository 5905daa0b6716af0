// MainWindow: keyboard drive. Arrow keys set the drive values that the
// connection worker sends to the ESC; while keyboard control is on they are
// taken whatever has focus, Space and Escape stop, and a banner in the
// status bar says that the robot is being driven.
#include "keyboarddrivekeys.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

void MainWindow::setUpKeyboardDrive()
{
    driveKeys = new KeyboardDriveKeys(this, { [this](QKeyEvent *event) { keyPressEvent(event); },
                                              [this](QKeyEvent *event) { keyReleaseEvent(event); },
                                              [this] { stopKeyboardDriving(); } });
    driveBanner = new QLabel(this);
    driveBanner->setObjectName(QStringLiteral("label_driveBanner"));
    driveBanner->setTextFormat(Qt::PlainText);
    // The selection colours of the theme: a strong contrast in light and
    // dark themes alike, and bold, so it does not rest on colour alone.
    driveBanner->setAutoFillBackground(true);
    driveBanner->setForegroundRole(QPalette::HighlightedText);
    driveBanner->setBackgroundRole(QPalette::Highlight);
    QFont bold = driveBanner->font();
    bold.setBold(true);
    driveBanner->setFont(bold);
    driveBanner->setContentsMargins(6, 1, 6, 1);
    driveBanner->hide();
    statusBar()->addWidget(driveBanner);
}

// Space or Escape: the one stop packet now, and keyboard control off until
// the box is ticked again.
void MainWindow::stopKeyboardDriving()
{
    endDriving();
    if (ui->hasSettings())
        ui->checkBox_EnableKeyboardControls->setChecked(false);
    updateDriveBanner();
}

void MainWindow::updateDriveBanner()
{
    const float forwardBackward = driveValues[0].load();
    const float leftRight = driveValues[1].load();
    const bool moving = forwardBackward != 0.0f || leftRight != 0.0f;
    if (!moving && !keyboardControlEnabled.load()) {
        driveBanner->hide();
        return;
    }
    QString text = tr("Keyboard driving: arrows drive, Space stops");
    if (moving) {
        QStringList directions;
        if (forwardBackward != 0.0f)
            directions.append(forwardBackward > 0 ? tr("forward") : tr("backward"));
        if (leftRight != 0.0f)
            directions.append(leftRight > 0 ? tr("right") : tr("left"));
        // Both directions as one phrase, so that a language may order them.
        const QString direction = directions.size() == 2
                                          ? tr("%1 and %2").arg(directions.at(0), directions.at(1))
                                          : directions.constFirst();
        const float speed = std::max(std::abs(forwardBackward), std::abs(leftRight));
        text = tr("Keyboard driving: %1 at %2 %, Space stops").arg(direction).arg(double(speed));
    }
    driveBanner->setText(text);
    driveBanner->show();
}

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
        return;
    }
    updateDriveBanner();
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
        return;
    }
    updateDriveBanner();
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
    if (driveBanner)
        updateDriveBanner();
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
