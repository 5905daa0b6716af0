#pragma once

#include "escframereader.h"
#include "settingsrecord.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class PtyPair;
class QSocketNotifier;
class QTimer;

// Plays the ESC on the master side of a pseudo-terminal, on a thread of its
// own so that it answers while the tool's thread is busy, as hardware does.
// It answers a ping with its settings record, a settings write with an ack
// (and keeps the written record), a command with an ack (and command 5 with
// the gyro tracker reading). Faults are switched on through the setters; all
// public functions are safe to call from any thread.
class EmulatedEsc : public QObject
{
    Q_OBJECT

public:
    struct ReceivedFrame
    {
        std::uint8_t type = 0;
        QByteArray payload;
        bool checksumOk = false;
        std::chrono::steady_clock::time_point received;
    };

    // Starts serving at once. The pair must outlive the emulator.
    explicit EmulatedEsc(PtyPair &pty, QObject *parent = nullptr);
    ~EmulatedEsc() override;

    void setRecord(const SettingsRecord &record);
    SettingsRecord record() const;
    void setGyroReading(std::int16_t reading);

    // Fault behaviours; all off by default.
    void setSilent(bool silent);
    void setAcknowledgeWrites(bool acknowledge);
    void setAcknowledgeCommands(bool acknowledge);
    void setAcknowledgeCommand(std::uint8_t code, bool acknowledge);
    void setAnswerDelay(int milliseconds);
    void setCorruptChecksums(bool corrupt);
    // Answers pings with format byte 3 and this version text.
    void setIncompatibleFirmware(bool incompatible, const QString &version = QString());
    // Writes each answer in chunks of chunkSize bytes, chunkDelayMs apart; 0 writes it whole.
    void setSplitAnswers(int chunkSize, int chunkDelayMs = 5);
    // Puts noise bytes and a header with an oversize length before each answer.
    void setNoise(bool noise);

    // What an acknowledged command does to the ESC's record (restore defaults,
    // detect the IMU axes, ...): the edit runs on the record before the ack.
    using RecordEdit = std::function<void(SettingsRecord &)>;
    void setCommandEffect(std::uint8_t code, RecordEdit effect);
    // What the ESC makes of each record written to it (clamping a value it
    // does not accept, say): the edit runs on the stored record before the ack.
    void setWriteEffect(RecordEdit effect);

    // Pushes arbitrary bytes at the tool, behind any answer still queued.
    void sendRaw(const QByteArray &bytes);
    // Closes the master side: to the tool the device has gone.
    void closeSide();

    QList<ReceivedFrame> receivedFrames() const;
    int frameCount() const;
    int countOfType(std::uint8_t type) const;
    std::optional<SettingsRecord> lastSettingsWritten() const;
    // When the last byte of the latest answer went to the tool.
    std::chrono::steady_clock::time_point lastWriteDone() const;
    void clearLog();

signals:
    // Emitted on the emulator's thread for each frame that completed.
    void frameReceived(int type, const QByteArray &payload, bool checksumOk);

private:
    struct Behaviour
    {
        bool silent = false;
        bool acknowledgeWrites = true;
        bool acknowledgeCommands = true;
        // A plain array: the behaviour is copied to the emulator's thread, and
        // an implicitly shared set would share its data across threads.
        std::array<bool, 256> unacknowledgedCodes {};
        int answerDelayMs = 0;
        bool corruptChecksums = false;
        bool incompatible = false;
        QString incompatibleVersion;
        int chunkSize = 0;
        int chunkDelayMs = 5;
        bool noise = false;
        std::int16_t gyroReading = 0;
    };
    struct PendingWrite
    {
        std::chrono::steady_clock::time_point due;
        QByteArray bytes;
    };

    // start() builds the thread's objects before it runs; everything else
    // below runs on the emulator's thread.
    void start();
    void stop();
    void readFromTool();
    void answer(const EscFrameReader::Frame &frame);
    QByteArray answerFrame(std::uint8_t type, const QByteArray &payload, const Behaviour &now);
    QByteArray noiseBytes();
    void queueAnswer(const QByteArray &bytes, const Behaviour &now);
    void queueWrite(std::chrono::steady_clock::time_point due, const QByteArray &bytes);
    void writeDue();
    void closeMaster();
    void wakeWriter();
    Behaviour behaviour() const;

    PtyPair &pty;
    QThread thread;
    QObject *context = nullptr; // lives on the thread; parent of notifier and timer
    QSocketNotifier *notifier = nullptr;
    QTimer *writeTimer = nullptr;
    EscFrameReader reader;
    QList<PendingWrite> pendingWrites;
    std::uint32_t noiseState = 0x2545F491;

    std::atomic<std::chrono::steady_clock::rep> lastWrite { 0 };

    mutable QMutex lock; // guards the members below
    Behaviour settings;
    SettingsRecord current;
    QList<ReceivedFrame> log;
    std::optional<SettingsRecord> lastWritten;
    QHash<std::uint8_t, RecordEdit> commandEffects;
    RecordEdit writeEffect;
    QList<QByteArray> rawToSend; // sendRaw() to the thread
    bool closeRequested = false; // closeSide() to the thread
};
