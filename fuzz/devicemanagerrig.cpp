#include "devicemanagerrig.h"

#include "fuzzcheck.h"
#include "ptypair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutexLocker>

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr int TypeAt = 4;
constexpr int LengthAt = 5;
constexpr int PayloadAt = 7;

QString incompatibleText(const FrameModel::Buffer &packet)
{
    const QString version = SettingsRecord::fromPayload(packet.data() + PayloadAt).FirmwareVersion();
    return QStringLiteral("Possibly found an ESC, but it looks like its firmware (Version: ")
            + version
            + QStringLiteral(") is incompatible with this version of the companion tool "
                             "software. If this issue persists, try another version of this "
                             "companion tool...");
}

} // namespace

bool DeviceManagerRig::State::operator==(const State &other) const
{
    return queue == other.queue && writePending == other.writePending
            && axisDetectPending == other.axisDetectPending
            && calibrationPending == other.calibrationPending
            && gyroDefaultsPending == other.gyroDefaultsPending && writeOk == other.writeOk
            && newSettings == other.newSettings && settingsReceived == other.settingsReceived
            && record == other.record;
}

DeviceManagerRig::DeviceManagerRig()
{
    FUZZ_CHECK(pty.isValid(), "openpty: %d", errno);
    FUZZ_CHECK(device.openPort(pty.portInfo()) == 1, "cannot open %s",
               qPrintable(pty.slavePath()));
    QCoreApplication::instance()->installEventFilter(this);
    const QByteArray bytes = flushBytes();
    model.recognise(bytes);
    push(bytes);
    drain();
}

DeviceManagerRig::~DeviceManagerRig()
{
    device.closePort();
}

// The stream goes out all at once, so frames wait behind each other, and is
// read to its end before the flush bytes follow: a frame the stream left
// unfinished meets a call that finds no frame, then what the flush does to it
// is checked like the rest.
void DeviceManagerRig::run(const QByteArray &stream)
{
    reset();
    const QByteArray flush = flushBytes();
    expectEffects(model.recognise(stream + flush));
    checking = true;
    push(stream);
    drain();
    push(flush);
    drain();
    check();
    checking = false;
    FUZZ_CHECK(reached == expected.size() - 1, "%lld of %lld packets acted on",
               static_cast<long long>(reached), static_cast<long long>(expected.size() - 1));
}

// Brings the receive state back to the same point whatever came before: a
// zero byte ends any run of 0xFF the stream left open, a sync run starts a
// frame, and that frame of an unused type overwrites every payload byte of the
// receive buffer.
QByteArray DeviceManagerRig::flushBytes()
{
    QByteArray bytes(1, '\0');
    bytes += QByteArray(4, char(0xFF));
    bytes += char(9);
    bytes += char(150);
    bytes += char(FrameModel::checksum(FrameModel::Buffer {}.data(), 150));
    bytes += QByteArray(150, '\0');
    return bytes;
}

void DeviceManagerRig::reset()
{
    device.writePending = true;
    device.axisDetectPending = true;
    device.calibrationPending = true;
    device.gyroDefaultsPending = true;
    device.writeOk = false;
    device.newSettings = false;
    device.settingsReceived = false;
    device.takeMessages();
    expected = { observe() };
    reached = 0;
}

// The tty layer moves bytes from master to slave asynchronously: wait until
// all of them can be read, so one event-loop pass sees the whole chunk.
void DeviceManagerRig::push(const QByteArray &bytes)
{
    const qsizetype before = waitingAtSlave();
    const QDeadlineTimer deadline(5000);
    FUZZ_CHECK(pty.writeMaster(bytes, 5000), "pty write: %d", errno);
    while (waitingAtSlave() < before + bytes.size()) {
        FUZZ_CHECK(!deadline.hasExpired(), "pty delivered %lld of %lld bytes",
                   static_cast<long long>(waitingAtSlave() - before),
                   static_cast<long long>(bytes.size()));
        // Sleep until the first bytes land rather than spin: on a busy
        // machine a spinning process only delays the kernel's worker.
        if (waitingAtSlave() == before) {
            pollfd entry { pty.slaveFd(), POLLIN, 0 };
            ::poll(&entry, 1, 100);
        } else {
            ::sched_yield();
        }
    }
}

// Runs the event loop until the manager has read every byte and no call of
// onReadyRead is queued any more.
void DeviceManagerRig::drain()
{
    int before = 0;
    do {
        before = calls;
        QCoreApplication::processEvents();
    } while (calls != before || waitingAtSlave() > 0);
}

qsizetype DeviceManagerRig::waitingAtSlave() const
{
    int count = 0;
    ::ioctl(pty.slaveFd(), FIONREAD, &count);
    return count;
}

DeviceManagerRig::State DeviceManagerRig::observe()
{
    State state;
    state.queue = device.messages();
    state.writePending = device.writePending;
    state.axisDetectPending = device.axisDetectPending;
    state.calibrationPending = device.calibrationPending;
    state.gyroDefaultsPending = device.gyroDefaultsPending;
    state.writeOk = device.writeOk;
    state.settingsReceived = device.settingsReceived;
    state.newSettings = device.newSettings;
    device.takeSettings(state.record); // clears newSettings: put it back
    device.newSettings = state.newSettings;
    return state;
}

// What each handed-out packet does to the manager, as the protocol defines
// it; packets that change nothing visible leave no state of their own.
void DeviceManagerRig::expectEffects(const QList<FrameModel::Frame> &frames)
{
    static const char *const commandTexts[] = {
        "ESC settings write OK...",
        "Gyro PID settings returned to defaults.",
        "Gyro offsets calibrated...",
        "IMU axis auto-detect complete...",
        "Gyro tracker reset...",
    };
    for (const FrameModel::Frame &frame : frames) {
        if (frame.result == 0)
            continue;
        State next = expected.constLast();
        const std::uint8_t *payload = frame.packet.data() + PayloadAt;
        const int length = frame.packet[LengthAt];
        if (frame.result == -1) {
            next.queue.append(incompatibleText(frame.packet));
        } else if (frame.packet[TypeAt] == 2) {
            next.record = SettingsRecord::fromPayload(payload);
            next.newSettings = true;
            next.settingsReceived = true;
        } else if (frame.packet[TypeAt] == 0 && length >= 1 && payload[0] == 3) {
            next.queue.append(QStringLiteral("ESC settings write OK..."));
            next.writeOk = true;
            next.writePending = false;
        } else if (frame.packet[TypeAt] == 0 && length >= 2 && payload[0] == 5 && payload[1] < 5) {
            next.queue.append(QString::fromLatin1(commandTexts[payload[1]]));
            if (payload[1] == 1)
                next.gyroDefaultsPending = false;
            else if (payload[1] == 2)
                next.calibrationPending = false;
            else if (payload[1] == 3)
                next.axisDetectPending = false;
        }
        if (!(next == expected.constLast()))
            expected.append(next);
    }
}

// Between two events the manager has acted on at most one more packet.
void DeviceManagerRig::check()
{
    const State now = observe();
    if (now == expected.at(reached))
        return;
    FUZZ_CHECK(reached + 1 < expected.size() && now == expected.at(reached + 1),
               "manager state matches no packet that arrived (after %lld of %lld; queue %lld "
               "texts, expected %lld; last text '%s')",
               static_cast<long long>(reached), static_cast<long long>(expected.size() - 1),
               static_cast<long long>(now.queue.size()),
               static_cast<long long>(expected.at(reached).queue.size()),
               qPrintable(now.queue.isEmpty() ? QString() : now.queue.constLast()));
    ++reached;
}

bool DeviceManagerRig::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::SockAct || (watched == &device && event->type() == QEvent::MetaCall)) {
        ++calls;
        if (checking)
            check();
    }
    return QObject::eventFilter(watched, event);
}
