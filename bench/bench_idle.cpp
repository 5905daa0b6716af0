// CPU the running tool uses while nobody touches it: a main window in this
// process (offscreen) with its worker polling every 10 ms, first with no port
// open, then connected to an emulated ESC. Target: at most 1% of one core.
#include "benchsupport.h"

#include <QApplication>
#include <QTextStream>

#include <ctime>

namespace {
constexpr int WindowMs = 10000;
constexpr double TargetPercent = 1.0;

double seconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Percent of one core that this process used while the event loop ran for WindowMs.
double measure()
{
    const double cpuBefore = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wallBefore = seconds(CLOCK_MONOTONIC);
    BenchSupport::spin(WindowMs);
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    const double wall = seconds(CLOCK_MONOTONIC) - wallBefore;
    return 100.0 * cpu / wall;
}
} // namespace

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    BenchSupport::WindowRig rig;
    BenchSupport::spin(500); // start-up settles

    const double idle = measure();

    if (!rig.connect(3000)) {
        out << "bench_idle: could not connect to the emulated ESC\n";
        return 1;
    }
    BenchSupport::spin(500);
    const double whileConnected = measure();

    auto verdict = [](double percent) { return percent <= TargetPercent ? "met" : "MISSED"; };
    out << "bench_idle: CPU of the whole process over " << WindowMs / 1000 << " s, % of one core\n"
        << "  no port open: " << QString::number(idle, 'f', 2) << " % (" << verdict(idle) << ")\n"
        << "  connected:    " << QString::number(whileConnected, 'f', 2) << " % ("
        << verdict(whileConnected) << ")\n"
        << "  target: <= " << TargetPercent << " %\n";
    return 0;
}
