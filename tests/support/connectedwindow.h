#pragma once

// A main window talking to an emulated ESC over a pseudo-terminal (the
// station it is): the rig of the connection, write and drive tests.

#include "escstation.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"

#include <memory>

class ConnectedWindow : public EscStation
{
public:
    explicit ConnectedWindow(const SettingsRecord &record = EscDefaults::record());

    // Manual Connect on the pseudo-terminal; true once the worker reports
    // the ESC found and the form is loaded.
    bool connect(int timeoutMs = 5000);
    QString portName() const;
    QStringList consoleLines();

    std::unique_ptr<MainWindow> window;
    MainWindowProbe probe;
};

// The two drive values of a type-6 payload.
QPair<float, float> driveValuesOf(const QByteArray &payload);
// Payloads of the frames of one type that the ESC received, in order.
QList<QByteArray> payloadsOfType(const EmulatedEsc &esc, int type);
