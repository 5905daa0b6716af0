// Connect latency: from the last byte of the settings frame that the ESC
// sends in answer to the ping, to the "ESC found on " console line with the
// form already showing the record. The worker polls every 10 ms, so the
// target is a median within two of its passes.
#include "benchsupport.h"
#include "escdefaults.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextStream>

#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int Warmup = 3;
constexpr int Connects = 60;
constexpr double TargetMedianMs = 20.0;
} // namespace

int main(int argc, char **argv)
{
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    BenchSupport::WindowRig rig;

    // Set by the console line; the form is checked at that very moment.
    bool found = false;
    bool formFilled = false;
    int expectedDeadzone = 0;
    Clock::time_point foundAt;
    QObject::connect(rig.probe.ui().ConsoleOut, &QTextEdit::textChanged, [&] {
        const QString last = rig.probe.ui().ConsoleOut->document()->lastBlock().text();
        if (found || !last.contains(QLatin1String("ESC found on ")))
            return;
        foundAt = Clock::now();
        found = true;
        formFilled = rig.probe.ui().spinBox_Deadzone->value() == expectedDeadzone;
    });

    QList<double> latencies;
    int unfilled = 0;
    for (int i = 0; i < Warmup + Connects; ++i) {
        // A different record each time, so a stale form would show.
        SettingsRecord record = EscDefaults::record();
        expectedDeadzone = 10 + i % 40;
        record.setDeadzone(std::uint8_t(expectedDeadzone));
        rig.station.esc.setRecord(record);
        found = false;

        const Clock::time_point clicked = Clock::now();
        rig.probe.ui().pushButton_manualConnect->click();
        if (!BenchSupport::waitFor([&] { return found; }, 3000)) {
            std::fprintf(stderr, "connect %d: no \"ESC found on \" line within 3 s\n", i);
            return 1;
        }
        const Clock::time_point lastByte = rig.station.esc.lastWriteDone();
        if (lastByte < clicked) {
            std::fprintf(stderr, "connect %d: the ESC did not answer this ping\n", i);
            return 1;
        }
        if (i < Warmup)
            continue;
        if (!formFilled)
            ++unfilled;
        latencies.append(std::chrono::duration<double, std::milli>(foundAt - lastByte).count());
        // Let the Save lock-out of this load run out before the next connect.
        BenchSupport::spin(120);
    }

    const BenchSupport::Summary summary = BenchSupport::summarise(latencies);
    out << "bench_connect: settings frame's last byte -> \"ESC found on \" line, form filled\n"
        << "  " << BenchSupport::describe(summary, "ms") << "\n"
        << "  form not yet filled at the line: " << unfilled << " of " << latencies.size() << "\n"
        << "  target: median <= " << TargetMedianMs << " ms (two worker passes): "
        << (summary.median <= TargetMedianMs ? "met" : "MISSED") << "\n";
    return 0;
}
