/*
 * Operates a main window through its own widgets against the emulated ESC, and picks apart the
 * frames that ESC received.
 */
#include "connectedwindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QtEndian>

// The station is a base class, so it is built before the window and destroyed after it.
ConnectedWindow::ConnectedWindow(const SettingsRecord &record)
    : EscStation(record), window(std::make_unique<MainWindow>()), probe(*window)
{
    probe.showPorts({ portInfo() });
}

bool ConnectedWindow::connect(int timeoutMs)
{
    probe.ui().pushButton_manualConnect->click();
    // Translated in the window's own context, so the comparison holds in whichever language is
    // loaded.
    const QString connected =
            QCoreApplication::translate("MainWindow", "Connected to %1").arg(portName());
    return QTest::qWaitFor(
            [&] {
                // A child of a hidden window is never visible, so the form's visibility is
                // compared with the window's instead of with true.
                return probe.ui().label_serialPortStatus->text() == connected
                        && probe.ui().deviceProperties->isVisible() == window->isVisible()
                        && !probe.ui().pushButton_saveSettings->isEnabled();
            },
            timeoutMs);
}

QString ConnectedWindow::portName() const
{
    return portInfo().portName();
}

QStringList ConnectedWindow::consoleLines()
{
    return probe.ui().ConsoleOut->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QPair<float, float> driveValuesOf(const QByteArray &payload)
{
    // Two four-byte floats need 8 bytes; a shorter payload gives -1000 for both.
    if (payload.size() < 8)
        return { -1000.0f, -1000.0f };
    return { qFromLittleEndian<float>(payload.constData()),
             qFromLittleEndian<float>(payload.constData() + 4) };
}

QList<QByteArray> payloadsOfType(const EmulatedEsc &esc, int type)
{
    QList<QByteArray> payloads;
    const auto frames = esc.receivedFrames();
    for (const auto &frame : frames)
        if (frame.type == type)
            payloads.append(frame.payload);
    return payloads;
}
