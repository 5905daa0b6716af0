/*
 * Puts a main window and an emulated ESC together for a benchmark, waits on them, and turns the
 * samples into one line of figures. Waiting runs the Qt event loop, so the window keeps working
 * meanwhile. A QApplication must exist before a WindowRig, and prepareEnvironment has to come
 * before both.
 */
#include "benchsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace BenchSupport {

// Members are destroyed in reverse order, so the window goes before the station whose port it may
// hold open.
WindowRig::WindowRig()
{
    probe.showPorts({ station.portInfo() });
    window.show();
}

bool WindowRig::connect(int timeoutMs)
{
    probe.ui().pushButton_manualConnect->click();
    const QString connected = QStringLiteral("Connected to ") + station.portInfo().portName();
    return waitFor([this, &connected] { return probe.ui().label_serialPortStatus->text() == connected; },
                   timeoutMs);
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Blocks until something happens, so the wait costs no CPU of its own;
    // the tick bounds each block, so the deadline is seen.
    QTimer tick;
    tick.start(5);
    // The condition is tested before the deadline, so one that comes true during the last block
    // still counts. It may be called many times.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

Summary summarise(QList<double> samples)
{
    Summary summary;
    if (samples.isEmpty())
        return summary;
    std::sort(samples.begin(), samples.end());
    summary.count = int(samples.size());
    summary.median = samples.at(samples.size() / 2);
    const auto p95Index = qsizetype(std::ceil(0.95 * double(samples.size()))) - 1;
    // Nearest rank: 150 samples give ceil(142.5) - 1, index 142. The median above takes the upper
    // middle value when the count is even.
    summary.p95 = samples.at(std::clamp<qsizetype>(p95Index, 0, samples.size() - 1));
    summary.max = samples.constLast();
    return summary;
}

QString describe(const Summary &summary, const char *unit)
{
    // Each arg() fills the lowest-numbered marker left, wherever it repeats, so one unit serves
    // all three %4 places.
    return QStringLiteral("median %1 %4, 95th percentile %2 %4, max %3 %4 (n = %5)")
            .arg(summary.median, 0, 'f', 1)
            .arg(summary.p95, 0, 'f', 1)
            .arg(summary.max, 0, 'f', 1)
            .arg(QLatin1String(unit))
            .arg(summary.count);
}

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

} // namespace BenchSupport
