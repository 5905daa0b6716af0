// Keyboard drive latency: from an arrow-key press to the first drive packet
// on the wire, and from its release to the stop packet. The worker sends on
// every sixth 10 ms pass, so about 60 ms is the wait at worst; the target is
// a 95th percentile within 70 ms.
#include "benchsupport.h"
#include "packetframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int Presses = 150;
// The limit is inclusive. Of 150 sorted samples the 95th percentile is the 143rd, so up to seven
// slower ones may exceed it with the target still met.
constexpr double TargetP95Ms = 70.0;

// sendEvent runs the window's handling before it returns, so the event can live on the stack. The
// callers take their start time before this call, so that handling counts towards the latency.
void sendKey(MainWindow &window, QEvent::Type type)
{
    QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// Arrival of the first drive packet received after since, moving (or
// stopping), if any.
std::optional<Clock::time_point> drivePacketAfter(const EmulatedEsc &esc, Clock::time_point since,
                                                  bool moving)
{
    const auto frames = esc.receivedFrames();
    for (const auto &frame : frames) {
        // The time test drops packets from before the key event, such as the last moving one when
        // the stop is awaited. The size test must precede the read below, which takes four payload
        // bytes.
        if (frame.type != PacketFrame::Drive || frame.received < since
            || frame.payload.size() != 8)
            continue;
        const float forward = qFromLittleEndian<float>(frame.payload.constData());
        // The Up key drives only the first float. Packets of the other kind are passed over: after
        // a press, a zero packet at 5 ms and a moving one at 30 ms give 30 ms.
        if ((forward != 0.0f) == moving)
            return frame.received;
    }
    return std::nullopt;
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}
} // namespace

int main(int argc, char **argv)
{
    // QApplication picks its platform plugin when constructed, so the environment has to be set
    // first.
    BenchSupport::prepareEnvironment();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    BenchSupport::WindowRig rig;
    rig.window.activateWindow();
    if (!BenchSupport::waitFor([&] { return rig.window.isActiveWindow(); }, 3000)) {
        out << "bench_drive: the window never became active\n";
        return 1;
    }
    if (!rig.connect(3000)) {
        out << "bench_drive: could not connect to the emulated ESC\n";
        return 1;
    }
    rig.probe.ui().checkBox_EnableKeyboardControls->setChecked(true);
    rig.window.setFocus();

    // Random pauses spread the key events over the phase of the drive step.
    QRandomGenerator random(11);
    QList<double> pressLatencies;
    QList<double> releaseLatencies;
    for (int i = 0; i < Presses; ++i) {
        rig.station.esc.clearLog();
        // A pause of 0 to 59 ms, about one drive step; the fixed seed repeats the same sequence in
        // every run.
        BenchSupport::spin(int(random.bounded(60)));
        const Clock::time_point pressed = Clock::now();
        sendKey(rig.window, QEvent::KeyPress);
        std::optional<Clock::time_point> moving;
        // The latency is taken from the packet's own receive time, so the delay until this poll
        // notices it is not counted.
        if (!BenchSupport::waitFor(
                    [&] { return (moving = drivePacketAfter(rig.station.esc, pressed, true)).has_value(); },
                    1000)) {
            std::fprintf(stderr, "press %d: no drive packet within 1 s\n", i);
            return 1;
        }
        pressLatencies.append(msBetween(pressed, *moving));

        // The wait above ends soon after a packet arrives; without this pause the releases would
        // bunch at one point of the drive step.
        BenchSupport::spin(int(random.bounded(60)));
        const Clock::time_point released = Clock::now();
        sendKey(rig.window, QEvent::KeyRelease);
        std::optional<Clock::time_point> stopped;
        if (!BenchSupport::waitFor(
                    [&] { return (stopped = drivePacketAfter(rig.station.esc, released, false)).has_value(); },
                    1000)) {
            std::fprintf(stderr, "release %d: no stop packet within 1 s\n", i);
            return 1;
        }
        releaseLatencies.append(msBetween(released, *stopped));
    }

    const BenchSupport::Summary press = BenchSupport::summarise(pressLatencies);
    const BenchSupport::Summary release = BenchSupport::summarise(releaseLatencies);
    auto verdict = [](const BenchSupport::Summary &s) {
        return s.p95 <= TargetP95Ms ? "met" : "MISSED";
    };
    out << "bench_drive: arrow key -> drive packet received by the ESC\n"
        << "  press -> first drive packet: " << BenchSupport::describe(press, "ms") << " ("
        << verdict(press) << ")\n"
        << "  release -> stop packet:      " << BenchSupport::describe(release, "ms") << " ("
        << verdict(release) << ")\n"
        << "  target: 95th percentile <= " << TargetP95Ms << " ms\n";
    // A missed target shows only in the text; status 1 means that the run could not be completed.
    return 0;
}
