#pragma once

// Helpers shared by the window benchmarks: the window and its emulated ESC,
// waiting in the event loop and summarising samples.

#include "escstation.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"

#include <QList>
#include <QString>

#include <functional>

namespace BenchSupport {

// A main window in this process, shown, with an emulated ESC on a
// pseudo-terminal as the one port in its list.
struct WindowRig
{
    WindowRig();
    // Manual Connect; true once the status line says the window is connected
    // to the ESC's port, false when timeoutMs ran out first.
    bool connect(int timeoutMs);

    EscStation station;
    MainWindow window;
    MainWindowProbe probe { window };
};

// Runs the event loop until done() holds or timeoutMs ran out; false on time-out.
bool waitFor(const std::function<bool()> &done, int timeoutMs);
// Runs the event loop for this long.
void spin(int milliseconds);

struct Summary
{
    int count = 0;
    double median = 0.0;
    double p95 = 0.0;
    double max = 0.0;
};
Summary summarise(QList<double> samples);
QString describe(const Summary &summary, const char *unit);

// Makes the window's platform offscreen unless one was chosen, and mutes
// the worker's debug lines.
void prepareEnvironment();

} // namespace BenchSupport
