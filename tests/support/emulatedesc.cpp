#include "emulatedesc.h"

#include "packetframe.h"
#include "ptypair.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QMutexLocker>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <poll.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

namespace {
constexpr int IncompatibleFormat = 3;
constexpr std::uint8_t OversizeLength = 200;
constexpr int WriteStallMs = 2000;

// The master is non-blocking; a full pty buffer means the tool is not reading
// yet, so wait for room the way a UART transmitter would.
void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0) {
            done += written;
        } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd entry { fd, POLLOUT, 0 };
            if (::poll(&entry, 1, WriteStallMs) <= 0)
                return;
        } else {
            return;
        }
    }
}
} // namespace

EmulatedEsc::EmulatedEsc(PtyPair &pty, QObject *parent) : QObject(parent), pty(pty)
{
    thread.setObjectName(QStringLiteral("emulated ESC"));
    // Everything the thread will use is built here, before it starts, and
    // torn down on the thread itself as it finishes: the thread's start and
    // end order it all, where a queued call would leave the hand-over inside
    // Qt's event queue, which the thread sanitizer cannot see into.
    context = new QObject;
    start();
    context->moveToThread(&thread);
    connect(&thread, &QThread::finished, context, [this] { stop(); }, Qt::DirectConnection);
    thread.start();
}

EmulatedEsc::~EmulatedEsc()
{
    thread.quit();
    thread.wait();
    // Qt's threads are detached and wait() synchronises inside Qt: taking
    // the lock that stop() took last orders the thread's work before ours.
    QMutexLocker locker(&lock);
    delete context;
}

void EmulatedEsc::start()
{
    writeTimer = new QTimer(context);
    writeTimer->setSingleShot(true);
    connect(writeTimer, &QTimer::timeout, context, [this] { writeDue(); });
    if (pty.masterFd() < 0)
        return;
    notifier = new QSocketNotifier(qintptr(pty.masterFd()), QSocketNotifier::Read, context);
    connect(notifier, &QSocketNotifier::activated, context, [this] { readFromTool(); });
}

void EmulatedEsc::stop()
{
    delete notifier;
    notifier = nullptr;
    delete writeTimer;
    writeTimer = nullptr;
    QMutexLocker locker(&lock); // the destructor takes it after the thread ended
}

void EmulatedEsc::readFromTool()
{
    char chunk[256];
    for (;;) {
        const int fd = pty.masterFd();
        const ssize_t got = fd >= 0 ? ::read(fd, chunk, sizeof chunk) : -1;
        if (got <= 0) {
            // EIO: the slave has no open descriptor left; nothing to read
            // until it is opened again, so stop listening instead of spinning.
            if (got == 0 || (errno != EAGAIN && errno != EINTR))
                notifier->setEnabled(false);
            return;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (auto frame = reader.feed(std::uint8_t(chunk[i])))
                answer(*frame);
        }
    }
}

void EmulatedEsc::setCommandEffect(std::uint8_t code, RecordEdit effect)
{
    QMutexLocker locker(&lock);
    commandEffects.insert(code, std::move(effect));
}

void EmulatedEsc::setWriteEffect(RecordEdit effect)
{
    QMutexLocker locker(&lock);
    writeEffect = std::move(effect);
}

void EmulatedEsc::answer(const EscFrameReader::Frame &frame)
{
    {
        QMutexLocker locker(&lock);
        log.append({ frame.type, frame.payload, frame.checksumOk, Clock::now() });
        if (frame.checksumOk && frame.type == PacketFrame::SettingsWrite
            && frame.payload.size() == int(SettingsRecord::Size)) {
            current = SettingsRecord::fromPayload(
                    reinterpret_cast<const std::uint8_t *>(frame.payload.constData()));
            lastWritten = current;
            if (writeEffect)
                writeEffect(current);
        }
    }
    emit frameReceived(frame.type, frame.payload, frame.checksumOk);

    const Behaviour now = behaviour();
    if (!frame.checksumOk || now.silent)
        return;

    switch (frame.type) {
    case PacketFrame::Ping: {
        SettingsRecord reply = record();
        if (now.incompatible) {
            reply.setEscType(IncompatibleFormat);
            reply.setFirmwareVersion(now.incompatibleVersion);
        }
        queueAnswer(answerFrame(PacketFrame::SettingsFromEsc, recordBytes(reply), now), now);
        break;
    }
    case PacketFrame::SettingsWrite:
        if (now.acknowledgeWrites)
            queueAnswer(
                answerFrame(PacketFrame::Ack, QByteArray(1, char(PacketFrame::SettingsWrite)), now),
                now);
        break;
    case PacketFrame::Command: {
        const std::uint8_t code = frame.payload.isEmpty() ? 0 : std::uint8_t(frame.payload.at(0));
        QByteArray reply;
        if (now.acknowledgeCommands && !now.unacknowledgedCodes[code]) {
            {
                QMutexLocker locker(&lock);
                if (const auto effect = commandEffects.value(code))
                    effect(current);
            }
            const char ack[] = { char(PacketFrame::Command), char(code) };
            reply += answerFrame(PacketFrame::Ack, QByteArray(ack, 2), now);
        }
        if (code == PacketFrame::ReadGyroTracker) {
            QByteArray reading(2, '\0');
            qToLittleEndian(now.gyroReading, reading.data());
            reply += answerFrame(PacketFrame::GyroTracker, reading, now);
        }
        if (!reply.isEmpty())
            queueAnswer(reply, now);
        break;
    }
    default:
        break; // drive packets and anything else are not answered
    }
}

QByteArray EmulatedEsc::answerFrame(std::uint8_t type, const QByteArray &payload,
                                    const Behaviour &now)
{
    QByteArray bytes = now.noise ? noiseBytes() : QByteArray();
    return bytes + WireFrame::build(type, payload, now.corruptChecksums);
}

// Line noise as a loose connector gives it: a few random bytes (never 0xFF,
// so no sync run forms by chance), then a frame header whose length the
// tool's buffer cannot hold, then more random bytes it has to swallow.
QByteArray EmulatedEsc::noiseBytes()
{
    auto next = [this] {
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        return std::uint8_t(noiseState % 255); // 0..254
    };
    QByteArray noise;
    for (int i = 0, n = 3 + next() % 8; i < n; ++i)
        noise.append(char(next()));
    noise.append(QByteArray(PacketFrame::SyncSize, char(PacketFrame::SyncByte)));
    noise.append(char(PacketFrame::Ack));
    noise.append(char(OversizeLength));
    noise.append(char(next()));
    for (int i = 0, n = 5 + next() % 20; i < n; ++i)
        noise.append(char(next()));
    return noise;
}

void EmulatedEsc::queueAnswer(const QByteArray &bytes, const Behaviour &now)
{
    auto due = Clock::now() + std::chrono::milliseconds(now.answerDelayMs);
    if (now.chunkSize <= 0) {
        queueWrite(due, bytes);
        return;
    }
    for (int offset = 0; offset < bytes.size(); offset += now.chunkSize) {
        queueWrite(due, bytes.mid(offset, now.chunkSize));
        due += std::chrono::milliseconds(now.chunkDelayMs);
    }
}

// Writes leave in the order they were queued; a later write is never due
// before an earlier one.
void EmulatedEsc::queueWrite(Clock::time_point due, const QByteArray &bytes)
{
    if (!pendingWrites.isEmpty())
        due = std::max(due, pendingWrites.constLast().due);
    pendingWrites.append({ due, bytes });
    writeDue();
}

void EmulatedEsc::writeDue()
{
    if (!writeTimer)
        return;
    QList<QByteArray> raw;
    bool close = false;
    {
        QMutexLocker locker(&lock);
        raw.swap(rawToSend);
        close = std::exchange(closeRequested, false);
    }
    for (const QByteArray &bytes : std::as_const(raw))
        queueWrite(Clock::now(), bytes);
    if (close) {
        closeMaster();
        return;
    }
    const auto now = Clock::now();
    while (!pendingWrites.isEmpty() && pendingWrites.constFirst().due <= now) {
        writeAll(pty.masterFd(), pendingWrites.takeFirst().bytes);
        lastWrite.store(Clock::now().time_since_epoch().count());
    }
    if (pendingWrites.isEmpty())
        return;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            pendingWrites.constFirst().due - now);
    writeTimer->start(int(std::max<qint64>(wait.count(), 0)) + 1);
}

void EmulatedEsc::closeMaster()
{
    delete notifier;
    notifier = nullptr;
    pendingWrites.clear();
    pty.closeMaster();
}

EmulatedEsc::Behaviour EmulatedEsc::behaviour() const
{
    QMutexLocker locker(&lock);
    return settings;
}

void EmulatedEsc::setRecord(const SettingsRecord &record)
{
    QMutexLocker locker(&lock);
    current = record;
}

SettingsRecord EmulatedEsc::record() const
{
    QMutexLocker locker(&lock);
    return current;
}

void EmulatedEsc::setGyroReading(std::int16_t reading)
{
    QMutexLocker locker(&lock);
    settings.gyroReading = reading;
}

void EmulatedEsc::setSilent(bool silent)
{
    QMutexLocker locker(&lock);
    settings.silent = silent;
}

void EmulatedEsc::setAcknowledgeWrites(bool acknowledge)
{
    QMutexLocker locker(&lock);
    settings.acknowledgeWrites = acknowledge;
}

void EmulatedEsc::setAcknowledgeCommands(bool acknowledge)
{
    QMutexLocker locker(&lock);
    settings.acknowledgeCommands = acknowledge;
}

void EmulatedEsc::setAcknowledgeCommand(std::uint8_t code, bool acknowledge)
{
    QMutexLocker locker(&lock);
    if (acknowledge)
        settings.unacknowledgedCodes[code] = false;
    else
        settings.unacknowledgedCodes[code] = true;
}

void EmulatedEsc::setAnswerDelay(int milliseconds)
{
    QMutexLocker locker(&lock);
    settings.answerDelayMs = std::max(milliseconds, 0);
}

void EmulatedEsc::setCorruptChecksums(bool corrupt)
{
    QMutexLocker locker(&lock);
    settings.corruptChecksums = corrupt;
}

void EmulatedEsc::setIncompatibleFirmware(bool incompatible, const QString &version)
{
    QMutexLocker locker(&lock);
    settings.incompatible = incompatible;
    settings.incompatibleVersion = version;
}

void EmulatedEsc::setSplitAnswers(int chunkSize, int chunkDelayMs)
{
    QMutexLocker locker(&lock);
    settings.chunkSize = std::max(chunkSize, 0);
    settings.chunkDelayMs = std::max(chunkDelayMs, 0);
}

void EmulatedEsc::setNoise(bool noise)
{
    QMutexLocker locker(&lock);
    settings.noise = noise;
}

void EmulatedEsc::sendRaw(const QByteArray &bytes)
{
    {
        QMutexLocker locker(&lock);
        rawToSend.append(bytes);
    }
    wakeWriter();
}

// Requests reach the thread through members under the lock; this only makes
// the thread look at them, through a call by name that carries no data of ours.
void EmulatedEsc::wakeWriter()
{
    QMetaObject::invokeMethod(writeTimer, "start", Qt::QueuedConnection, Q_ARG(int, 0));
}

void EmulatedEsc::closeSide()
{
    {
        QMutexLocker locker(&lock);
        closeRequested = true;
    }
    wakeWriter();
}

QList<EmulatedEsc::ReceivedFrame> EmulatedEsc::receivedFrames() const
{
    QMutexLocker locker(&lock);
    // Deep copies: a list that shared its data with the log would be copied
    // or moved out by the emulator's next append depending on a reference
    // count it reads relaxed, an order the thread sanitizer cannot follow.
    QList<ReceivedFrame> frames;
    frames.reserve(log.size());
    for (const ReceivedFrame &frame : log) {
        frames.append(frame);
        frames.last().payload = QByteArray(frame.payload.constData(), frame.payload.size());
    }
    return frames;
}

int EmulatedEsc::frameCount() const
{
    QMutexLocker locker(&lock);
    return int(log.size());
}

int EmulatedEsc::countOfType(std::uint8_t type) const
{
    QMutexLocker locker(&lock);
    return int(std::count_if(log.cbegin(), log.cend(),
                             [type](const ReceivedFrame &frame) { return frame.type == type; }));
}

std::optional<SettingsRecord> EmulatedEsc::lastSettingsWritten() const
{
    QMutexLocker locker(&lock);
    return lastWritten;
}

Clock::time_point EmulatedEsc::lastWriteDone() const
{
    return Clock::time_point(Clock::duration(lastWrite.load()));
}

void EmulatedEsc::clearLog()
{
    QMutexLocker locker(&lock);
    log.clear();
    lastWritten.reset();
}
