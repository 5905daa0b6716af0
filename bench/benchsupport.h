#pragma once

// Helpers shared by the window benchmarks: waiting in the event loop and
// summarising samples.

#include <QList>
#include <QString>

#include <functional>

namespace BenchSupport {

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
